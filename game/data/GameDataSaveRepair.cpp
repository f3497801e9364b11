/*
 * Brings a progress record back into range in place and collects one text per repair. Plain
 * numbers come first, then the owned characters, then the available ids and the chosen character.
 * That order matters, because the last two steps draw on the list of owned characters left by the
 * one before.
 */
#include "game/data/GameDataSaveRepair.h"

#include "game/data/CharacterConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataSave.h"

#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

// Appends to the caller's list through a reference, so that list must outlive this object.
class Repairs {
public:
	explicit Repairs(std::vector<std::string> &changes) : changes(changes) {}

	// Notes a change just when the value moves: a level of -7 with the range 0 to 50 becomes 0 and
	// adds one text, while 12 adds none. low must not exceed high, or std::clamp is undefined.
	template<class T>
	void Clamp(const std::string &name, T &value, T low, T high)
	{
		const T repaired = std::clamp(value, low, high);
		if(repaired != value)
			Note(name, value, repaired);
		value = repaired;
	}

	void Volume(const std::string &name, float &value)
	{
		// std::clamp would let NaN through, since comparisons with it are false. Any non-finite
		// volume becomes full volume, so even minus infinity gives 1, while -0.2 gives 0 and 1.5
		// gives 1.
		const float repaired = std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 1.f;
		if(repaired != value || !std::isfinite(value))
			changes.push_back(name + " " + engine::FormatShortest(value) + " -> " + engine::FormatShortest(repaired));
		value = repaired;
	}

	template<class T>
	void Note(const std::string &name, T from, T to)
	{
		changes.push_back(name + " " + std::to_string(from) + " -> " + std::to_string(to));
	}

	void Text(std::string text) { changes.push_back(std::move(text)); }

private:
	std::vector<std::string> &changes;
};

} // namespace

std::vector<std::string> GameDataSaveRepair::Repair(GameDataSave &record, const CharacterConfig *characters)
{
	std::vector<std::string> changes;
	Repairs repairs(changes);
	const int32_t lastLevel = GameConfig::TotalLevel;
	repairs.Clamp("CurrentLevel", record.CurrentLevel, 0, lastLevel);
	// A fresh record holds -1 here and in LevelBonusPlayed, so a lower bound of 0 would change
	// every new player's save.
	repairs.Clamp("LevelUnlocked", record.LevelUnlocked, -1, lastLevel);
	repairs.Clamp("LevelBonusPlayed", record.LevelBonusPlayed, -1, lastLevel);
	repairs.Clamp("indexOfDayDaily", record.indexOfDayDaily, 0, 7);
	repairs.Clamp("numberSpin", record.numberSpin, 0, 1000000);
	repairs.Volume("MasterVolume", record.MasterVolume);
	repairs.Volume("MusicVolume", record.MusicVolume);
	repairs.Volume("SoundFXVolume", record.SoundFXVolume);
	if(!std::isfinite(record.StartAngleSpin))
	{
		repairs.Text("StartAngleSpin not a number -> 0");
		record.StartAngleSpin = 0.f;
	}

	// Characters: only ids the game ships, each once, at a level and with skins it has.
	const auto configOf = [characters](int32_t id) { return characters ? characters->ById(id) : nullptr; };
	std::set<int32_t> seen;
	std::vector<CharacterData> owned;
	for(size_t i = 0; i < record.listCharacterData.size(); ++i)
	{
		CharacterData character = record.listCharacterData[i];
		// The index is the position in the stored list, before any entry is dropped.
		const std::string name = "listCharacterData[" + std::to_string(i) + "]";
		// A null config has two meanings: no character data was given, or the id is unknown. Just
		// the second drops the entry; without data the id stays and the skin repairs below are
		// skipped.
		const CharConfig *config = configOf(character.id);
		if(characters && !config)
		{
			repairs.Text(name + " unknown character " + std::to_string(character.id) + " dropped");
			continue;
		}
		// The first entry of an id wins, even if a later one has a higher level.
		if(!seen.insert(character.id).second)
		{
			repairs.Text(name + " second entry of character " + std::to_string(character.id) + " dropped");
			continue;
		}
		repairs.Clamp(name + ".level", character.level, 1, kMaxCharacterLevel);
		const int32_t skins = config ? std::max(config->skinCount, 1) : 1;
		// Skin 0 is granted whatever was stored. With a skinCount of 3, a stored {2, 0, 5, 2}
		// becomes {0, 2}: 5 is out of range and the second 2 is a repeat.
		std::vector<int32_t> unlocked{0};
		for(int32_t skin : character.UnlockedSkin)
			if(skin > 0 && skin < skins && std::find(unlocked.begin(), unlocked.end(), skin) == unlocked.end())
				unlocked.push_back(skin);
		std::sort(unlocked.begin(), unlocked.end());
		// Sorted copies are compared, so a stored {2, 0} counts as sound and keeps its order.
		std::vector<int32_t> sortedBefore = character.UnlockedSkin;
		std::sort(sortedBefore.begin(), sortedBefore.end());
		if(config && unlocked != sortedBefore)
		{
			repairs.Text(name + ".UnlockedSkin kept to the character's skins");
			character.UnlockedSkin = unlocked;
		}
		// This must follow the skin list repair: a selected skin that was just removed falls back
		// to 0, which the repaired list holds.
		if(config && std::find(character.UnlockedSkin.begin(), character.UnlockedSkin.end(), character.selectedSkin)
			== character.UnlockedSkin.end())
		{
			repairs.Note(name + ".selectedSkin", character.selectedSkin, 0);
			character.selectedSkin = 0;
		}
		owned.push_back(std::move(character));
	}
	// Keeps the list from being empty, which the front() calls further down rely on.
	if(owned.empty())
	{
		repairs.Text("listCharacterData had no character the game knows; the first character is given back");
		owned.push_back(CharacterData{});
	}
	record.listCharacterData = std::move(owned);

	// Stored order is kept and missing ids go at the end: {3, 3} with characters 0 and 5 owned
	// becomes {3, 0, 5}.
	std::vector<int32_t> available;
	for(int32_t id : record.ListCharacterAvailableID)
		if((!characters || configOf(id)) && std::find(available.begin(), available.end(), id) == available.end())
			available.push_back(id);
	const auto makeAvailable = [&available](int32_t id) {
		if(std::find(available.begin(), available.end(), id) == available.end())
			available.push_back(id);
	};
	makeAvailable(0);
	for(const CharacterData &character : record.listCharacterData)
		makeAvailable(character.id);
	if(available != record.ListCharacterAvailableID)
	{
		repairs.Text("ListCharacterAvailableID kept to known characters, with every owned one");
		record.ListCharacterAvailableID = std::move(available);
	}
	if(characters && !configOf(record.CharacterType))
	{
		repairs.Note("CharacterType", record.CharacterType, record.listCharacterData.front().id);
		record.CharacterType = record.listCharacterData.front().id;
	}
	return changes;
}

} // namespace game
