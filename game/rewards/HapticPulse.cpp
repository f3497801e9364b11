/*
 * Maps a haptic type to a strength and a duration, then hands both to the platform's haptics
 * together with the type's name.
 */
#include "game/rewards/HapticPulse.h"

#include "engine/platform/PlatformServices.h"
#include "game/data/GameData.h"
#include "game/framework/EnumNames.h"

namespace game {

namespace {

struct Pattern {
	float strength;
	int milliseconds;
};

Pattern PatternOf(HapticType type)
{
	switch(type)
	{
	case HapticType::LightImpact:
	case HapticType::Selection: return {0.3f, 20};
	case HapticType::MediumImpact: return {0.6f, 35};
	case HapticType::HeavyImpact:
	case HapticType::RigidImpact: return {1.f, 50};
	case HapticType::SoftImpact: return {0.4f, 30};
	case HapticType::Success:
	case HapticType::Warning:
	case HapticType::Failure: return {0.7f, 60};
	case HapticType::None: break;
	}
	// Reached by None, and by a value that matches no case; Play has already returned for None.
	return {0.f, 0};
}

} // namespace

void HapticPulse::Play(engine::Engine &engine, HapticType type)
{
	// Without a GameData instance there is no vibration setting to consult, and the pulse goes on
	// as if vibration were on.
	if(type == HapticType::None || (GameData::IsInstanceValid() && !GameData::I().Vibrate()))
		return;
	engine::PlatformServices *platform = engine::PlatformServices::Of(engine);
	if(!platform)
		return;
	const Pattern pattern = PatternOf(type);
	platform->GetHaptics().Play(EnumName(type), pattern.strength, pattern.milliseconds);
}

} // namespace game
