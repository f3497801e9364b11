#pragma once

#include <array>
#include <string_view>

namespace game {

// The fixed skin-name prefixes of every rig family and the skin ids each family ships:
// a squad member's body is CharacterPath + id, its corpse CharacterDeadPath + id; the
// zombie and boss tables are read by the zombie behaviours. Constants only.
struct CharacterSkinPath {
	static constexpr std::string_view CharacterPath = "B";
	static constexpr std::string_view EnemyPath = "Enemy/E";
	static constexpr std::string_view CharacterDeadPath = "skin/";
	static constexpr std::string_view ZombiePath = "Char/zombie";
	static constexpr std::string_view BossZombie1To4Path = "boss";
	static constexpr std::string_view BossZombie5Path = "default";

	static constexpr std::array<int, 10> BotSkinID{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
	static constexpr std::array<int, 1> EnemySkinID{1};
	static constexpr std::array<int, 6> ZombieSkin{1, 2, 3, 4, 5, 6};
	static constexpr std::array<int, 4> BossZombie1To4Skin{1, 2, 3, 4};
};

} // namespace game
