#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace game {

class CharacterZombieBase;
class Debuff;
class ZombieBase;

// The acid pool's contact effect: every squad member (tagged "Player") stepping in gets a
// fresh poison of duration seconds in totalTurn ticks of tickHealth each; the debuff rules
// decide whether it replaces one in force. Lives on the pool object of the acid ball.
class DebuffHeathItemController : public engine::Component {
public:
	// The last poison built (its clones go to the members).
	std::shared_ptr<Debuff> debuff;
	float duration = 3.f;
	int32_t totalTurn = 4;
	int64_t tickHealth = 5;

	void SetTickHealth(int64_t value) { tickHealth = value; }
	// Poisons the member (zombie: the thrower, may be null).
	void Collect(CharacterZombieBase *character, ZombieBase *zombie);
	// Poisons applied in this life, for tests and tools.
	int AppliedCount() const { return applied; }

protected:
	void OnEnable() override;
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	int applied = 0;
};

} // namespace game
