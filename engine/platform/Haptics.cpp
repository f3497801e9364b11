#include "engine/platform/Haptics.h"

#include "engine/platform/RumbleDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Haptics::Play(std::string_view label, float strength, int milliseconds)
{
	HapticRequest request;
	request.label = std::string(label);
	request.strength = std::isnan(strength) ? 0.f : std::clamp(strength, 0.f, 1.f);
	request.milliseconds = std::max(0, milliseconds);
	if(device && request.strength > 0.f && request.milliseconds > 0)
		request.rumbled = device->Rumble(request.strength, request.milliseconds);
	// Hits can ask for feedback many times a second; a long run keeps only the latest.
	if(requests.size() >= kMaxRecorded)
		requests.erase(requests.begin(), requests.begin() + kMaxRecorded / 2);
	requests.push_back(std::move(request));
}

} // namespace engine
