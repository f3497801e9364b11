/*
 * Changes skins and skeleton data on animated instances and drives their body animation on track
 * 0. The world and screen calls for skins and animations forward to ApplySkin, ApplySkinMix and
 * PlayOnBody, which work on the shared SkeletonComponent base. Successful skin and data changes
 * end in Refresh, so the new look is posed before the call returns.
 */
#include "game/squad/MixSkinManager.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

namespace {

// An instance without skeleton data gives false and logs nothing. The log key joins skeleton and
// skin name, so a skin missing from two skeletons is reported for both.
bool HasSkin(const engine::SkeletonComponent &instance, std::string_view name)
{
	const engine::SkeletonData *data = instance.State().Data();
	if(!data)
		return false;
	if(data->FindSkin(name))
		return true;
	// The engine's own fallback would swap in the default skin; a wrong name must not
	// undress a character, so the current skin stays.
	engine::Log::Once(std::string("skin-missing:") + data->Name() + ":" + std::string(name), engine::LogLevel::Warning,
		"skeleton '" + data->Name() + "' has no skin '" + std::string(name) + "'; current skin kept");
	return false;
}

// Slots return to the setup pose before Apply, so that what the running animation sets on them
// goes back on top; the other order would wipe it.
void Refresh(engine::SkeletonComponent &instance)
{
	engine::AnimationState &state = instance.State();
	state.SetSlotsToSetupPose();
	state.Apply();
}

} // namespace

bool MixSkinManager::ApplySkin(engine::SkeletonComponent &instance, std::string_view name)
{
	if(!HasSkin(instance, name))
		return false;
	instance.State().SetSkin(name);
	Refresh(instance);
	return true;
}

bool MixSkinManager::ApplySkinMix(engine::SkeletonComponent &instance, std::span<const std::string> names)
{
	// Keeps the given order: for a, x, b with x unknown, a and b are combined. With none left it
	// returns before touching the instance.
	std::vector<std::string> present;
	for(const std::string &name : names)
		if(HasSkin(instance, name))
			present.push_back(name);
	if(present.empty())
		return false;
	instance.State().SetSkinCombined(present);
	Refresh(instance);
	return true;
}

bool MixSkinManager::SetSkinSkeleton(engine::SkeletonRenderer &instance, std::string_view name)
{
	return ApplySkin(instance, name);
}

bool MixSkinManager::SetSkinMixSkeleton(engine::SkeletonRenderer &instance, std::span<const std::string> names)
{
	return ApplySkinMix(instance, names);
}

bool MixSkinManager::SetSkinSkeletonGraphic(engine::SkeletonGraphic &instance, std::string_view name)
{
	return ApplySkin(instance, name);
}

void MixSkinManager::SetSkeletonDataAsset(engine::SkeletonGraphic &instance, const engine::SkeletonData &skeleton,
	std::string_view skinName)
{
	instance.SetData(skeleton, skinName);
	Refresh(instance);
}

void MixSkinManager::SetSkeletonDataAsset(engine::SkeletonRenderer &instance, const engine::SkeletonData &skeleton,
	std::string_view skinName)
{
	// Cleared first so that entries set up for the old skeleton do not run against the new data.
	instance.State().ClearTracks();
	instance.SetData(skeleton, skinName);
	Refresh(instance);
}

engine::TrackEntry *MixSkinManager::PlayOnBody(engine::SkeletonComponent &instance, std::string_view name, bool loop,
	float timeScale, Callback onComplete)
{
	// Without an instance the callback is dropped uncalled, so a caller waiting on it must check
	// for null.
	if(!instance.InstanceExists())
		return nullptr;
	engine::TrackEntry &entry = instance.State().SetAnimation(0, name, loop);
	entry.timeScale = timeScale;
	entry.onComplete = std::move(onComplete);
	return &entry;
}

engine::TrackEntry *MixSkinManager::SetAnimation(engine::SkeletonRenderer &instance, std::string_view name, bool loop,
	float timeScale, Callback onComplete)
{
	return PlayOnBody(instance, name, loop, timeScale, std::move(onComplete));
}

engine::TrackEntry *MixSkinManager::SetAnimation(engine::SkeletonGraphic &instance, std::string_view name, bool loop,
	float timeScale, Callback onComplete)
{
	return PlayOnBody(instance, name, loop, timeScale, std::move(onComplete));
}

void MixSkinManager::SetTimeScaleCurrentAnim(engine::SkeletonComponent &instance, float value)
{
	// Changes just the entry now on track 0; the next PlayOnBody sets its own timeScale.
	if(engine::TrackEntry *entry = instance.State().GetCurrent(0))
		entry->timeScale = value;
}

bool MixSkinManager::HasAnimation(const engine::SkeletonComponent &instance, std::string_view name)
{
	return instance.State().HasAnimation(name);
}

bool MixSkinManager::IsCurrentAnimation(engine::SkeletonComponent &instance, std::string_view name)
{
	const engine::TrackEntry *entry = instance.State().GetCurrent(0);
	// An entry can carry the requested name while its animation is missing, so the name alone
	// would not prove that it plays.
	return entry && !entry->missing && entry->animationName == name;
}

} // namespace game
