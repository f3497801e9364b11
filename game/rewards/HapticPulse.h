#pragma once

#include "game/framework/Enums.h"

namespace engine {
class Engine;
}

namespace game {

// One haptic pulse of a pattern through the platform's haptics, skipped when the
// player switched vibration off or the platform has none. Stateless.
class HapticPulse {
public:
	static void Play(engine::Engine &engine, HapticType type);
};

} // namespace game
