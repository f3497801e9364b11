#include "game/shell/VibrationManager.h"

#include "game/rewards/HapticPulse.h"

namespace game {

void VibrationManager::Vibrate(engine::Engine &engine, HapticType type)
{
	if(static_cast<int32_t>(type) > static_cast<int32_t>(HapticType::SoftImpact))
		type = HapticType::None;
	// The pulse itself keeps to the player's vibration setting.
	HapticPulse::Play(engine, type);
}

} // namespace game
