#pragma once

#include "engine/platform/RumbleDevice.h"

namespace engine {

// Rumble on the first attached game controller. Does nothing (and reports false)
// while SDL's game-controller subsystem is not initialised or no controller is
// attached, so it is safe in headless runs and tests. Owned by the platform services.
class SdlRumbleDevice : public RumbleDevice {
public:
	SdlRumbleDevice() = default;
	~SdlRumbleDevice() override;
	SdlRumbleDevice(const SdlRumbleDevice &) = delete;
	SdlRumbleDevice &operator=(const SdlRumbleDevice &) = delete;

	bool Rumble(float strength, int milliseconds) override;

private:
	void *controller = nullptr;   // SDL_GameController, kept out of the header
};

} // namespace engine
