/*
 * Finds a controller when a rumble is asked for and keeps it open between calls, until it is
 * detached or the device is destroyed.
 */
#include "engine/platform/SdlRumbleDevice.h"

#include "engine/core/MathUtil.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlRumbleDevice::~SdlRumbleDevice()
{
	// Once the subsystem has shut down, the handle must not be passed to SDL any more.
	if(controller && SDL_WasInit(SDL_INIT_GAMECONTROLLER))
		SDL_GameControllerClose(static_cast<SDL_GameController *>(controller));
}

bool SdlRumbleDevice::Rumble(float strength, int milliseconds)
{
	if(!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
		return false;
	auto *pad = static_cast<SDL_GameController *>(controller);
	if(pad && !SDL_GameControllerGetAttached(pad))
	{
		SDL_GameControllerClose(pad);
		pad = nullptr;
	}
	// The first controller found when one is needed: controllers come and go while playing.
	for(int i = 0; !pad && i < SDL_NumJoysticks(); ++i)
		if(SDL_IsGameController(i))
			pad = SDL_GameControllerOpen(i);
	// Stored even when null, so a closed pad is not used again.
	controller = pad;
	if(!pad)
		return false;
	const auto level = static_cast<Uint16>(std::clamp(TruncToInt32(double(Clamp01(strength)) * 65535.0), 0, 65535));
	// A negative length would wrap to a huge unsigned one.
	const auto length = static_cast<Uint32>(std::max(0, milliseconds));
	return SDL_GameControllerRumble(pad, level, level, length) == 0;
}

} // namespace engine
