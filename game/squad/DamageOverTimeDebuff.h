#pragma once

#include "game/squad/Debuff.h"
#include "game/squad/TickSchedule.h"

#include <cstdint>

namespace game {

// The shared body of poison and burn: totalTurn hits of TickDamage on the holder, the
// first at once, spread over Duration seconds of game time. A squad member also shows
// the effect's icon on its first tick (suppressed by its shields); a zombie takes the
// hits as not critical.
class DamageOverTimeDebuff : public Debuff {
public:
	DamageOverTimeDebuff(float duration, int totalTurn, int64_t tickDame);

	int64_t TickDamage = 0;
	bool SetBuff = false;
	float Elapsedd = 0.f;
	float TimeToDamage = 0.f;

	void Remove() override;
	void Update(float deltaTime) override;

	int TicksDone() const { return ticks.Done(); }

private:
	void TickHolder();

	TickSchedule ticks;
};

} // namespace game
