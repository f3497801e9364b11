#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CharacterConfig;
struct GameDataSave;

// Brings the values of a loaded progress record back into what the shipped data allows,
// so that a damaged or edited save plays a real level with a real squad instead of being
// obeyed (a level -7, a squad of unknown characters, a character at level 99999). Only
// what is out of range changes; balances and stocks are the player's and stay.
class GameDataSaveRepair {
public:
	// No player reaches it: the upgrade to level 100 alone costs hundreds of millions of
	// coins, while the costs past a few hundred levels no longer fit a balance.
	static constexpr int32_t kMaxCharacterLevel = 100;

	// Repairs record in place; one text per change ("CurrentLevel -7 -> 0"), empty when
	// the record was sound.
	static std::vector<std::string> Repair(GameDataSave &record, const CharacterConfig *characters);
};

} // namespace game
