/*
 * Maps a character id and skin index to the figure and rig skin that serve as its icon. FromConfig
 * fills the lists from the character configuration, GetIconByCharacter looks an icon up, and
 * AddFigure and Dress turn it into a drawn skeleton.
 */
#include "game/rewards/LoadIconByID.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonImage.h"
#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/RigLibrary.h"

namespace game {

std::vector<SkinIcon> &LoadIconByID::List(int32_t id)
{
	// Reuses the const lookup; casting const away is valid because this overload runs only on a
	// non-const object.
	return const_cast<std::vector<SkinIcon> &>(static_cast<const LoadIconByID &>(*this).List(id));
}

const std::vector<SkinIcon> &LoadIconByID::List(int32_t id) const
{
	const std::array<const std::vector<SkinIcon> *, 10> lists{&listIconSkinCharacter1, &listIconSkinCharacter2,
		&listIconSkinCharacter3, &listIconSkinCharacter4, &listIconSkinCharacter5, &listIconSkinCharacter6,
		&listIconSkinCharacter7, &listIconSkinCharacter8, &listIconSkinCharacter9, &listIconSkinCharacter10};
	// Id 3 gives listIconSkinCharacter4, while 0, -1 and 12 all give the first list.
	return *lists[id >= 1 && id <= 9 ? static_cast<size_t>(id) : 0];
}

LoadIconByID LoadIconByID::FromConfig(const GameData &data)
{
	LoadIconByID icons;
	for(int32_t id = 0; id < 10; ++id)
	{
		const CharConfig *config = data.GetConfigCharaterById(id);
		if(!config)
			continue;
		std::vector<SkinIcon> &list = icons.List(id);
		// The position in the list is the skin index: a skinCount of 3 adds entries ending in 0, 1
		// and 2, in that order.
		for(int32_t skin = 0; skin < config->skinCount; ++skin)
			list.push_back({config->type, std::string(CharacterSkinPath::CharacterPath) + std::to_string(skin)});
	}
	return icons;
}

LoadIconByID LoadIconByID::FromGame()
{
	return GameData::IsInstanceValid() ? FromConfig(GameData::I()) : LoadIconByID{};
}

const SkinIcon *LoadIconByID::GetIconByCharacter(int32_t id, int32_t skinIndex) const
{
	const std::vector<SkinIcon> &list = List(id);
	// The negative test must come before the cast to size_t, which would turn -1 into a huge index
	// and pick the last icon. The empty test keeps size() - 1 from wrapping. With 3 icons, index 5
	// gives entry 2. The pointer refers into this object's list, so it is valid only while that
	// list lives unchanged.
	if(skinIndex < 0 || list.empty())
		return nullptr;
	return &list[std::min(static_cast<size_t>(skinIndex), list.size() - 1)];
}

bool LoadIconByID::Dress(engine::Engine &engine, engine::SkeletonComponent &skeleton, const SkinIcon &icon)
{
	RigLibrary *rigs = engine.FindSystem<RigLibrary>();
	if(!rigs)
		return false;
	skeleton.SetData(rigs->Character(icon.character), icon.skin);
	return true;
}

engine::SkeletonGraphic &LoadIconByID::AddFigure(engine::GameObject &parent, std::string name)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Stretch();
	engine::SkeletonGraphic &figure = rect.Owner().AddComponent<engine::SkeletonGraphic>();
	rect.Owner().AddComponent<engine::SkeletonImage>();
	return figure;
}

} // namespace game
