#pragma once

#include "game/enemies/ZombieBase.h"

#include <cstdint>

namespace game {

// The jumping kind: when its target is within jump reach but out of attack reach it
// leaps to where the target stands, lands, and goes back to the chase; it cannot attack
// or leap again until it has landed. Dies without a sound, drops or achievement progress.
class JumpZombie : public ZombieBase {
public:
	int32_t idSkin = 1;
	// A jump or its landing is under way.
	bool justJump = false;
	// Height of the jump arc and seconds of the jump (set on the template).
	float jumpForce = 1.5f;
	float jumpDuration = 0.6f;

	void SetupStatsDataPrivate() override;
	void InitZombie() override;
	void InitZombiePrivate() override;
	void Attack() override;
	void JumpToPlayer() override;
	void ActionDeadPrivate() override;

	// Skin "Char/zombie" + skinID.
	void SetSkin(int32_t skinID);
	void WaitForNextJump() { justJump = false; }

private:
	void Land();
	void ShowShadow(bool show);
};

} // namespace game
