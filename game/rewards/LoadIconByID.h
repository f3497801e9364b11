#pragma once

#include "game/framework/Enums.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class SkeletonComponent;
class SkeletonGraphic;
} // namespace engine

namespace game {

class GameData;

// One skin's icon: the character drawn in that skin (our icons are the figures themselves).
struct SkinIcon {
	CharacterNameType character = CharacterNameType::Pistol;
	// The rig skin the figure wears ("B" + skin index).
	std::string skin;
};

// The skin icons of every character, one list per character id (0 to 9), filled from
// the character configuration: skin index i of a character is its figure in skin "B" + i.
// Screens that show a skin (the skin reveal, the skin pickup, the roster's skin slots)
// ask it for the icon and draw the figure with Dress.
class LoadIconByID {
public:
	std::vector<SkinIcon> listIconSkinCharacter1;
	std::vector<SkinIcon> listIconSkinCharacter2;
	std::vector<SkinIcon> listIconSkinCharacter3;
	std::vector<SkinIcon> listIconSkinCharacter4;
	std::vector<SkinIcon> listIconSkinCharacter5;
	std::vector<SkinIcon> listIconSkinCharacter6;
	std::vector<SkinIcon> listIconSkinCharacter7;
	std::vector<SkinIcon> listIconSkinCharacter8;
	std::vector<SkinIcon> listIconSkinCharacter9;
	std::vector<SkinIcon> listIconSkinCharacter10;

	// The lists of every configured character of the progress store.
	static LoadIconByID FromConfig(const GameData &data);
	// The lists of the running game's progress store (empty lists without one).
	static LoadIconByID FromGame();

	// The list of id + 1 for ids 1 to 9, the first list for id 0 and any other id; the
	// icon at the skin index, or the list's last when the index is past its end; none for
	// a negative index or an empty list.
	const SkinIcon *GetIconByCharacter(int32_t id, int32_t skinIndex) const;

	// Puts the icon's character rig on the skeleton in the icon's skin; false when the
	// engine has no rigs.
	static bool Dress(engine::Engine &engine, engine::SkeletonComponent &skeleton, const SkinIcon &icon);
	// A screen figure (skeleton graphic drawn inside its rectangle) under parent, empty
	// until dressed.
	static engine::SkeletonGraphic &AddFigure(engine::GameObject &parent, std::string name);

private:
	std::vector<SkinIcon> &List(int32_t id);
	const std::vector<SkinIcon> &List(int32_t id) const;
};

} // namespace game
