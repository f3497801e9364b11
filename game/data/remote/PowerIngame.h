#pragma once

#include <string>

namespace game::remote {

// The remote record "PowerIngame": the in-level power-up cycle (on or off, the seconds of
// the powered and the normal phase) and the strength factor it applies to characters.
struct PowerIngame {
	static constexpr const char *kKey = "PowerIngame";

	bool canPower = false;
	float countTimePower = 0.f;
	float countTimeNormal = 0.f;
	float powerValue = 0.f;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("canPower", self.canPower);
		visit("countTimePower", self.countTimePower);
		visit("countTimeNormal", self.countTimeNormal);
		visit("powerValue", self.powerValue);
	}
	// powerValue must be above 0 (it multiplies the firing speed) and the times at least 0.
	std::string Problem() const;
};

} // namespace game::remote
