#pragma once

#include "game/framework/Enums.h"

namespace engine {
class Engine;
}

namespace game {

// The shell's haptics: a pattern plays only while the player's vibration setting is on,
// and kinds past SoftImpact play as None (nothing). Stateless.
class VibrationManager {
public:
	static void Vibrate(engine::Engine &engine, HapticType type);
};

} // namespace game
