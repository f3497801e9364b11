/*
 * Turns a character record and a skin index into a drawn rig: the index is clamped to a skin name,
 * the rig comes from the engine's RigLibrary, and the graphic then receives rig, skin and tint.
 */
#include "game/roster/CharacterPortrait.h"

#include "game/data/CharConfig.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/MixSkinManager.h"
#include "game/squad/RigLibrary.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SkeletonImage.h"

namespace game {

std::string CharacterPortrait::SkinNameOf(const CharConfig *config, int32_t skin)
{
	// A negative index also lands on the last skin: with skinCount 4, both -1 and 6 give 3, while
	// a skinCount of 0 gives 0.
	int32_t shown = 0;
	if(config)
		shown = skin >= config->skinCount || skin < 0 ? std::max(config->skinCount - 1, 0) : skin;
	return std::string(CharacterSkinPath::CharacterPath) + std::to_string(shown);
}

engine::SkeletonGraphic &CharacterPortrait::AddTo(engine::GameObject &object)
{
	engine::SkeletonGraphic &graphic = object.AddComponent<engine::SkeletonGraphic>();
	object.AddComponent<engine::SkeletonImage>();
	return graphic;
}

bool CharacterPortrait::Show(engine::SkeletonGraphic &graphic, const CharConfig *config, int32_t skin,
	engine::Colour tint)
{
	graphic.Owner().SetActive(config != nullptr);
	if(!config)
		return false;
	RigLibrary *rigs = graphic.GetEngine().FindSystem<RigLibrary>();
	if(!rigs)
		return false;
	const engine::SkeletonData &rig = rigs->Character(config->type);
	const std::string skinName = SkinNameOf(config, skin);
	// Rigs are compared by address, so a skin change on the same rig skips setting the skeleton
	// again.
	if(graphic.State().Data() != &rig)
		MixSkinManager::SetSkeletonDataAsset(graphic, rig, skinName);
	else
		MixSkinManager::SetSkinSkeletonGraphic(graphic, skinName);
	graphic.State().SetColour(tint);
	return true;
}

} // namespace game
