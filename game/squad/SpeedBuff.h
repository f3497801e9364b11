#pragma once

#include "game/squad/Buff.h"

namespace game {

// The speed boost of the speed pickup: the member walks at its base speed + TickSpeed
// for Duration seconds of game time. The boost is absolute, so a second one replaces
// rather than adds to the first. Named "Speed".
class SpeedBuff : public Buff {
public:
	SpeedBuff(float duration, float tickSpeed);

	float TickSpeed = 0.f;
	float Elapsedd = 0.f;
	bool SetBuff = false;

	BuffDebuffType Type() const override { return BuffDebuffType::SpeedBuff; }
	std::string_view Name() const override { return "Speed"; }
	// Also gives the member its base speed back when the boost was applied.
	void Remove() override;
	std::shared_ptr<Buff> Clone() const override;
	void Update(float deltaTime) override;
};

} // namespace game
