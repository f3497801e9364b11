#pragma once

namespace engine {

// Something that can vibrate: a game controller (SdlRumbleDevice), a phone motor.
class RumbleDevice {
public:
	virtual ~RumbleDevice() = default;

	// strength 0..1; false when no device is there to rumble.
	virtual bool Rumble(float strength, int milliseconds) = 0;
};

} // namespace engine
