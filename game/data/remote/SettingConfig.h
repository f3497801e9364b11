#pragma once

#include <string>

namespace game::remote {

// The remote record "SettingConfig": the joystick mode levels use.
struct SettingConfig {
	static constexpr const char *kKey = "SettingConfig";

	bool FixedJoystick = false;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("FixedJoystick", self.FixedJoystick);
	}
	std::string Problem() const { return {}; }
};

} // namespace game::remote
