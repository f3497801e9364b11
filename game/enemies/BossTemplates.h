#pragma once

#include "game/framework/Enums.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

// The object templates of the twelve bosses ("Templates/Boss1" ... "Templates/Boss12")
// and of the winged boss's green death burst ("Templates/BossHitGreen"), registered
// with their pool kinds once per engine. A boss is a zombie body built on the boss's
// own rig and stats sheet, with a boss health bar that reports to the HUD.
class BossTemplates {
public:
	// Also routes every boss health bar to the HUD's boss bar while a HUD lives.
	static void Register(engine::Engine &engine);
	// Builds one boss of the kind on root (what the pool's template does); exposed for
	// tests and previews that place a boss without a pool.
	static void BuildBoss(engine::GameObject &root, BossType type);
};

} // namespace game
