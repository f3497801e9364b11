#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RumbleDevice;

struct HapticRequest {
	std::string label;
	float strength = 0.f;     // clamped to 0..1
	int milliseconds = 0;     // at least 0
	bool rumbled = false;     // a device played it
};

// Haptic feedback: plays each request on the rumble device when there is one, and
// records every request either way (tests and headless runs read the record). One per
// run, owned by the platform services; main thread only. The device must outlive it.
class Haptics {
public:
	static constexpr std::size_t kMaxRecorded = 4096;

	// The record is made at its full size: hits ask for feedback all through play.
	explicit Haptics(RumbleDevice *device = nullptr) : device(device) { requests.reserve(kMaxRecorded); }

	void Play(std::string_view label, float strength, int milliseconds);
	void SetDevice(RumbleDevice *newDevice) { device = newDevice; }
	const std::vector<HapticRequest> &Requests() const { return requests; }
	void ClearRequests() { requests.clear(); }

private:
	RumbleDevice *device;
	std::vector<HapticRequest> requests;
};

} // namespace engine
