#pragma once

#include "game/squad/Buff.h"
#include "game/squad/TickSchedule.h"

namespace game {

// The heal over time of the health pickup: totalTurn heals of TickHealthPercent percent
// of the member's maximum health, the first at once, spread over Duration seconds of
// game time. Named "Health"; it runs beside a speed boost.
class HealthBuff : public Buff {
public:
	HealthBuff(float duration, int totalTurn, float tickHealthPercent);

	float TickHealthPercent = 0.f;
	bool SetBuff = false;
	float Elapsedd = 0.f;
	float TimeToHealth = 0.f;

	BuffDebuffType Type() const override { return BuffDebuffType::HealthBuff; }
	std::string_view Name() const override { return "Health"; }
	void Remove() override;
	std::shared_ptr<Buff> Clone() const override;
	void Update(float deltaTime) override;

	int TicksDone() const { return ticks.Done(); }

private:
	TickSchedule ticks;
};

} // namespace game
