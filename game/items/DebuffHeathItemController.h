#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace game {

class CharacterZombieBase;
class Debuff;
class ZombieTarget;

// The contact effect of an acid pool: every squad member touching it is poisoned
// (3 s, 4 ticks, the thrower's damage per tick); each new touch applies a fresh copy and
// the debuff rules decide whether it replaces the one in force. Lives on the pool.
class DebuffHeathItemController : public engine::Component {
public:
	std::shared_ptr<Debuff> debuff;
	float duration = 3.f;
	int32_t totalTurn = 4;
	int64_t tickHealth = 5;

	void SetTickHealth(int64_t value);
	// Poisons the member; zombie is the thrower, or none.
	void Collect(CharacterZombieBase &character, ZombieTarget *zombie);

protected:
	void OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace game
