#pragma once

#include "game/data/CharacterStatsBaseData.h"
#include "game/data/SkinStatsBaseData.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What makes a character available: nothing, a level reached (LevelUnlocked at least
// worldCompleteID) or a boss path of the game.
struct ConditionCharacterUnlock {
	TypeConditionCharacterUnlock typeCondition = TypeConditionCharacterUnlock::None;
	int32_t worldCompleteID = 0;
};

// The authored description of one squad character: its id in the player's record, its
// weapon kind, stats sheet, skins and how it is unlocked. Read from the shipped
// configuration at start-up and never changed.
struct CharConfig {
	std::string nameCharater;
	int32_t id = 0;
	CharacterNameType type = CharacterNameType::Pistol;
	std::shared_ptr<const CharacterStatsBaseData> characterStatsBaseData;
	std::string skeletonDataAsset;   // skeleton name of the character's animation data
	std::string objCharater;         // template path of the in-level character
	bool isFreeChar = false;
	int32_t skinCount = 1;
	int32_t selectedSkin = 0;
	std::vector<int32_t> listIdSkinAds;
	SkinStatsBaseData skinStatsBaseData;
	ConditionCharacterUnlock conditionCharacterUnlock;

	// The first row of the stats sheet; null when the sheet is missing or empty.
	const CharacterStatsInfo *FirstStatsRow() const
	{
		return characterStatsBaseData ? characterStatsBaseData->FirstRow() : nullptr;
	}
};

} // namespace game
