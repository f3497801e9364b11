#pragma once

#include "engine/data/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One owned character: its upgrade level and skins.
struct CharacterData {
	int32_t id = 0;
	int32_t level = 1;
	int32_t selectedSkin = 0;
	std::vector<int32_t> UnlockedSkin{0};

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("id", self.id);
		visit("level", self.level);
		visit("selectedSkin", self.selectedSkin);
		visit("UnlockedSkin", self.UnlockedSkin);
	}
};

// The stock of one in-level item kind (an ItemIngameType number).
struct ItemIngameDataBase {
	int32_t type = 0;
	int64_t amount = 0;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("type", self.type);
		visit("amount", self.amount);
	}
};

// Which item kind sits in one item slot; type 0 (None) is an empty slot.
struct ItemIngameSlotEquipData {
	int32_t slotID = 0;
	int32_t type = 0;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("slotID", self.slotID);
		visit("type", self.type);
	}
};

// How often one boss has been beaten.
struct BossDefeatLevelData {
	int32_t bossID = 0;
	int32_t defeatTimes = 1;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("bossID", self.bossID);
		visit("defeatTimes", self.defeatTimes);
	}
};

// The player's saved progress: everything earned or chosen, kept by the progress store
// and written by the save service after every change. Saved as a JSON object whose keys
// are the field names in declaration order; a fresh record is what a new player starts
// with. Dates are texts in the form "dd-MM-yyyy HH:mm:ss".
struct GameDataSave {
	static constexpr const char *kDefaultTimeStamp = "01-01-2021 01:01:01";

	bool MuteAll = false;
	bool Music = true;
	bool SoundFX = true;
	bool Vibrate = true;
	float MasterVolume = 1.f;
	float MusicVolume = 1.f;
	float SoundFXVolume = 1.f;
	bool FixedJoystick = false;
	bool FirstOpen = false;
	bool FirstPlay = false;
	std::string FirstDate;
	std::string SubDate;
	bool Rated = false;
	bool RemoveAds = false;
	bool RemoveStarterPack = false;
	bool RemoveRamboPack = false;
	bool RemoveWeaponSupportPack = false;
	bool RemoveBillionarePack = false;
	bool JoystickTut = false;
	bool MissionTut = false;
	bool UpgradeTut = false;
	int32_t BestScore = 0;
	bool SelectSkinTut = false;
	int32_t IdSelectSkinTut = -1;
	int64_t Coin = 150;
	int64_t Diamond = 0;
	int64_t TotalUsedCoin = 0;
	int64_t TotalUsedDiamond = 0;
	int32_t CurrentLevel = 0;
	int32_t LevelUnlocked = -1;
	int32_t CountPlayGame = 0;
	int32_t MaxWave = 0;
	int32_t LevelBonusPlayed = -1;
	int32_t CharacterType = 0;
	int32_t LastCharacterUpgrade = -1;
	std::vector<CharacterData> listCharacterData{CharacterData{}};
	std::vector<int32_t> ListCharacterAvailableID{0};
	int32_t indexOfDayDaily = 0;
	int32_t dayClamReward = 0;
	int32_t Day = 0;
	int32_t FirstDay = 0;
	float StartAngleSpin = 0.f;
	std::string timeSpinFree = kDefaultTimeStamp;
	std::string TimeSpin;
	// The spin wheel's won segment while its reward panel waits for a claim (kind 0: none),
	// so that closing the app there loses nothing.
	int32_t pendingSpinType = 0;
	int64_t pendingSpinValue = 0;
	int32_t numberSpin = 0;
	std::string timeEventFree = kDefaultTimeStamp;
	std::string TimeEvent;
	int32_t indexUpgradeMagnet = 0;
	std::vector<ItemIngameDataBase> ListItemIngameData;
	std::vector<ItemIngameSlotEquipData> ListItemIngameSlotEquiped;
	std::vector<BossDefeatLevelData> ListBossDefeatInLevel;

	// Keys of the stored record this version does not know (written by a newer one), kept
	// as they were read and written back with the record.
	engine::Json unknownFields = engine::Json::object();

	engine::Json ToJson() const;
	// Stored text as a record: empty text gives a fresh record. Otherwise the text must be
	// one JSON object; a missing key keeps its default, an unknown key is kept aside in
	// unknownFields and a value of the wrong type keeps the default (logged with its key).
	// None (logged) when the text is not a JSON object.
	static std::optional<GameDataSave> FromText(std::string_view text, std::string_view source = "GameDataSave");
	// Whether a stored record is one to play on: an object holding at least one known key,
	// every known key with a value of its type. False with the reason otherwise; the save
	// service then keeps that copy aside and tries the backup.
	static bool Check(const engine::Json &stored, std::string &why);

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit);
};

template<class Self, class Visit>
void GameDataSave::Fields(Self &self, Visit &&visit)
{
	visit("MuteAll", self.MuteAll);
	visit("Music", self.Music);
	visit("SoundFX", self.SoundFX);
	visit("Vibrate", self.Vibrate);
	visit("MasterVolume", self.MasterVolume);
	visit("MusicVolume", self.MusicVolume);
	visit("SoundFXVolume", self.SoundFXVolume);
	visit("FixedJoystick", self.FixedJoystick);
	visit("FirstOpen", self.FirstOpen);
	visit("FirstPlay", self.FirstPlay);
	visit("FirstDate", self.FirstDate);
	visit("SubDate", self.SubDate);
	visit("Rated", self.Rated);
	visit("RemoveAds", self.RemoveAds);
	visit("RemoveStarterPack", self.RemoveStarterPack);
	visit("RemoveRamboPack", self.RemoveRamboPack);
	visit("RemoveWeaponSupportPack", self.RemoveWeaponSupportPack);
	visit("RemoveBillionarePack", self.RemoveBillionarePack);
	visit("JoystickTut", self.JoystickTut);
	visit("MissionTut", self.MissionTut);
	visit("UpgradeTut", self.UpgradeTut);
	visit("BestScore", self.BestScore);
	visit("SelectSkinTut", self.SelectSkinTut);
	visit("IdSelectSkinTut", self.IdSelectSkinTut);
	visit("Coin", self.Coin);
	visit("Diamond", self.Diamond);
	visit("TotalUsedCoin", self.TotalUsedCoin);
	visit("TotalUsedDiamond", self.TotalUsedDiamond);
	visit("CurrentLevel", self.CurrentLevel);
	visit("LevelUnlocked", self.LevelUnlocked);
	visit("CountPlayGame", self.CountPlayGame);
	visit("MaxWave", self.MaxWave);
	visit("LevelBonusPlayed", self.LevelBonusPlayed);
	visit("CharacterType", self.CharacterType);
	visit("LastCharacterUpgrade", self.LastCharacterUpgrade);
	visit("listCharacterData", self.listCharacterData);
	visit("ListCharacterAvailableID", self.ListCharacterAvailableID);
	visit("indexOfDayDaily", self.indexOfDayDaily);
	visit("dayClamReward", self.dayClamReward);
	visit("Day", self.Day);
	visit("FirstDay", self.FirstDay);
	visit("StartAngleSpin", self.StartAngleSpin);
	visit("timeSpinFree", self.timeSpinFree);
	visit("TimeSpin", self.TimeSpin);
	visit("pendingSpinType", self.pendingSpinType);
	visit("pendingSpinValue", self.pendingSpinValue);
	visit("numberSpin", self.numberSpin);
	visit("timeEventFree", self.timeEventFree);
	visit("TimeEvent", self.TimeEvent);
	visit("indexUpgradeMagnet", self.indexUpgradeMagnet);
	visit("ListItemIngameData", self.ListItemIngameData);
	visit("ListItemIngameSlotEquiped", self.ListItemIngameSlotEquiped);
	visit("ListBossDefeatInLevel", self.ListBossDefeatInLevel);
}

} // namespace game
