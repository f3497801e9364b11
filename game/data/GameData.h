#pragma once

#include "game/data/GameDataSave.h"
#include "game/framework/Enums.h"
#include "game/framework/ISaveData.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class PlatformServices;
}

namespace game {

class BossConfig;
class CharacterConfig;
class GameCatalog;
class ItemResourceData;
class SoundSettingsTarget;
struct BossInfoConfig;
struct CharConfig;
struct ItemResourceInfo;

// The progress store: the one owner and writer of everything the player has earned or
// chosen, kept in the saved record GameDataSave, plus lookups into the shipped character,
// boss and reward configuration. A component on the persistent root, alive for the whole
// run; it loads the record when created and saves it through the save service after
// every change. It posts no bus events: the callers announce their changes.
class GameData : public engine::RegisteredService<GameData>, public ISaveData {
public:
	static constexpr const char *kSaveKey = "GameDataSave";
	// Shown on the home screen when the save came from a newer version of the game.
	static constexpr const char *kNewerSaveNotice = "Your progress is from a newer version: update the game to keep it";

	// Without a catalogue the shipped one is read from the assets folder.
	explicit GameData(std::shared_ptr<const GameCatalog> catalog = nullptr);
	~GameData() override;

	GameDataSave Data;
	int32_t valueZombieInProgress = 1;
	int32_t valueBossInProgress = 2;
	// A character rescued in this level without being owned, waiting to be offered for
	// keeps (-1: none). Not saved: the offer belongs to the level it was made in.
	int32_t prepareToUnlockCharacterAdsID = -1;
	std::shared_ptr<const CharacterConfig> charaterConfig;
	std::shared_ptr<const ItemResourceData> itemResourceData;
	std::shared_ptr<const BossConfig> bossConfig;
	// Set by a running level while it runs: brings a character unlocked in bulk into the
	// squad (the level itself skips the characters it started with).
	std::function<void(int32_t id)> spawnCharacterInLevel;

	// The save service's side.
	engine::Json GetData() override;
	// Empty text gives a fresh record; other text replaces the record when it is a JSON
	// object (a bad value keeps that field's default), and values outside what the data
	// allows are repaired (one log line).
	void SetData(std::string_view data) override;
	// A stored record the game can play on (GameDataSave::Check).
	bool IsUsableData(const engine::Json &stored, std::string &why) const override;
	void OnAllDataLoaded() override;
	void RegisterSaveData() override;
	void Save();
	void SaveData();
	// Registers, loads, and on a first run without any stored record sets the first-open
	// date and flag and saves. Run when the store is created.
	void LoadData();
	// The stored on/off switches and volumes, for the sound service.
	void ApplySoundSettings(SoundSettingsTarget &target) const;
	const GameCatalog *Catalog() const { return catalog.get(); }

	// [Properties: each setter stores and saves]
	bool FirstOpen() const { return Data.FirstOpen; }
	void SetFirstOpen(bool value) { Store(Data.FirstOpen, value); }
	const std::string &FirstDate() const { return Data.FirstDate; }
	void SetFirstDate(std::string value) { Store(Data.FirstDate, std::move(value)); }
	const std::string &SubDate() const { return Data.SubDate; }
	void SetSubDate(std::string value) { Store(Data.SubDate, std::move(value)); }
	bool FirstPlay() const { return Data.FirstPlay; }
	void SetFirstPlay(bool value) { Store(Data.FirstPlay, value); }
	bool Rated() const { return Data.Rated; }
	void SetRated(bool value) { Store(Data.Rated, value); }
	bool RemoveAds() const { return Data.RemoveAds; }
	void SetRemoveAds(bool value) { Store(Data.RemoveAds, value); }
	bool RemoveStartPack() const { return Data.RemoveStarterPack; }
	void SetRemoveStartPack(bool value) { Store(Data.RemoveStarterPack, value); }
	bool RemoveRamboPack() const { return Data.RemoveRamboPack; }
	void SetRemoveRamboPack(bool value) { Store(Data.RemoveRamboPack, value); }
	bool RemoveWeaponSupportPack() const { return Data.RemoveWeaponSupportPack; }
	void SetRemoveWeaponSupportPack(bool value) { Store(Data.RemoveWeaponSupportPack, value); }
	bool RemoveBillionarePack() const { return Data.RemoveBillionarePack; }
	void SetRemoveBillionarePack(bool value) { Store(Data.RemoveBillionarePack, value); }
	bool JoystickTut() const { return Data.JoystickTut; }
	void SetJoystickTut(bool value) { Store(Data.JoystickTut, value); }
	bool MissionTut() const { return Data.MissionTut; }
	void SetMissionTut(bool value) { Store(Data.MissionTut, value); }
	bool UpgradeTut() const { return Data.UpgradeTut; }
	void SetUpgradeTut(bool value) { Store(Data.UpgradeTut, value); }
	bool SelectSkinTut() const { return Data.SelectSkinTut; }
	void SetSelectSkinTut(bool value) { Store(Data.SelectSkinTut, value); }
	int32_t IdSelectSkinTut() const { return Data.IdSelectSkinTut; }
	void SetIdSelectSkinTut(int32_t value) { Store(Data.IdSelectSkinTut, value); }
	int32_t BestScore() const { return Data.BestScore; }
	void SetBestScore(int32_t value) { Store(Data.BestScore, value); }
	bool MuteAll() const { return Data.MuteAll; }
	void SetMuteAll(bool value) { Store(Data.MuteAll, value); }
	bool Vibrate() const { return Data.Vibrate; }
	void SetVibrate(bool value) { Store(Data.Vibrate, value); }
	bool Music() const { return Data.Music; }
	void SetMusic(bool value) { Store(Data.Music, value); }
	bool SoundFX() const { return Data.SoundFX; }
	void SetSoundFX(bool value) { Store(Data.SoundFX, value); }
	float MasterVolume() const { return Data.MasterVolume; }
	void SetMasterVolume(float value) { Store(Data.MasterVolume, value); }
	float MusicVolume() const { return Data.MusicVolume; }
	void SetMusicVolume(float value) { Store(Data.MusicVolume, value); }
	float SoundFXVolume() const { return Data.SoundFXVolume; }
	void SetSoundFXVolume(float value) { Store(Data.SoundFXVolume, value); }
	bool FixedJoystick() const { return Data.FixedJoystick; }
	void SetFixedJoystick(bool value) { Store(Data.FixedJoystick, value); }
	int32_t MaxWave() const { return Data.MaxWave; }
	void SetMaxWave(int32_t value) { Store(Data.MaxWave, value); }
	int32_t CountPlayGame() const { return Data.CountPlayGame; }
	void SetCountPlayGame(int32_t value) { Store(Data.CountPlayGame, value); }
	int32_t LevelBonusPlayed() const { return Data.LevelBonusPlayed; }
	void SetLevelBonusPlayed(int32_t value) { Store(Data.LevelBonusPlayed, value); }
	int64_t TotalUsedCoin() const { return Data.TotalUsedCoin; }
	void SetTotalUsedCoin(int64_t value) { Store(Data.TotalUsedCoin, value); }
	int64_t TotalUsedDiamond() const { return Data.TotalUsedDiamond; }
	void SetTotalUsedDiamond(int64_t value) { Store(Data.TotalUsedDiamond, value); }
	int32_t CharacterType() const { return Data.CharacterType; }
	void SetCharacterType(int32_t value) { Store(Data.CharacterType, value); }
	int32_t LastCharacterUpgrade() const { return Data.LastCharacterUpgrade; }
	void SetLastCharacterUpgrade(int32_t value) { Store(Data.LastCharacterUpgrade, value); }
	float StartAngleSpin() const { return Data.StartAngleSpin; }
	void SetStartAngleSpin(float value) { Store(Data.StartAngleSpin, value); }
	const std::string &TimeSpineFree() const { return Data.timeSpinFree; }
	void SetTimeSpineFree(std::string value) { Store(Data.timeSpinFree, std::move(value)); }
	const std::string &TimeSpin() const { return Data.TimeSpin; }
	void SetTimeSpin(std::string value) { Store(Data.TimeSpin, std::move(value)); }
	ItemResourceType PendingSpinType() const { return static_cast<ItemResourceType>(Data.pendingSpinType); }
	int64_t PendingSpinValue() const { return Data.pendingSpinValue; }
	// Keeps (or, with None, clears) the spin reward waiting for its claim; one save.
	void SetPendingSpin(ItemResourceType type, int64_t value)
	{
		Data.pendingSpinType = static_cast<int32_t>(type);
		Data.pendingSpinValue = type == ItemResourceType::None ? 0 : value;
		Save();
	}
	int32_t NumberSpin() const { return Data.numberSpin; }
	void SetNumberSpin(int32_t value) { Store(Data.numberSpin, value); }
	const std::string &TimeEvent() const { return Data.TimeEvent; }
	void SetTimeEvent(std::string value) { Store(Data.TimeEvent, std::move(value)); }
	int32_t IndexOfDayDaily() const { return Data.indexOfDayDaily; }
	void SetIndexOfDayDaily(int32_t value) { Store(Data.indexOfDayDaily, value); }
	int32_t DayClamReward() const { return Data.dayClamReward; }
	void SetDayClamReward(int32_t value) { Store(Data.dayClamReward, value); }
	int32_t Day() const { return Data.Day; }
	void SetDay(int32_t value) { Store(Data.Day, value); }
	int32_t FirstDay() const { return Data.FirstDay; }
	void SetFirstDay(int32_t value) { Store(Data.FirstDay, value); }
	int32_t IndexUpgradeMagnet() const { return Data.indexUpgradeMagnet; }
	void SetIndexUpgradeMagnet(int32_t value) { Store(Data.indexUpgradeMagnet, value); }

	int32_t CurrentLevel() const { return Data.CurrentLevel; }
	// Stored only when at most the level count; saved in any case.
	void SetCurrentLevel(int32_t value);
	int32_t LevelUnlocked() const { return Data.LevelUnlocked; }
	// Stored clamped to the level count.
	void SetLevelUnlocked(int32_t value);
	int64_t Coin() const { return Data.Coin; }
	// A lower balance first records the amount spent (TotalUsedCoin) and reports it as
	// "coin_tracking"; a rise reports nothing. Never clamped.
	void SetCoin(int64_t value);
	int64_t Diamond() const { return Data.Diamond; }
	// As SetCoin, with TotalUsedDiamond and "diamond_tracking".
	void SetDiamond(int64_t value);

	// [Characters]
	bool IsCharacterAvailable(int32_t id) const;
	void SetCharacterAvailable(int32_t id);
	const std::vector<int32_t> &ListCharacterAvailableID() const { return Data.ListCharacterAvailableID; }
	const std::vector<CharacterData> &ListCharacterData() const { return Data.listCharacterData; }
	bool IsCharacterUnlocked(int32_t id) const;
	// Adds the character at level 1 with skin 0, only when it is available and not owned.
	void UnlockCharacter(int32_t id);
	void LockCharacter(int32_t id);
	// The owned entry; null unless the id is both available and unlocked.
	const CharacterData *GetCharacterData(int32_t id) const;
	// Copies only the level into the owned entry of data's id.
	void SetCharacterData(const CharacterData &data);
	int32_t NumberCharaterUnlock() const { return static_cast<int32_t>(Data.listCharacterData.size()); }
	int32_t NumberCharater() const;
	void UnlockAllCharacter();
	// Every skin of every owned character, each selected in turn (the last stays selected).
	void UnlockFullSkin();

	// [Skins: the character must be owned; otherwise nothing happens]
	void UnlockSkinByIdCharacter(int32_t charId, int32_t skin);
	void UnlockSkinByIdCharacterNotSelected(int32_t charId, int32_t skin);
	// Selects without checking ownership.
	void SetSkinByIdCharacter(int32_t charId, int32_t skin);
	int32_t GetSkinByIdCharacter(int32_t charId) const;
	bool CheckSkinUnlockByCharId(int32_t charId, int32_t skin) const;
	bool CheckIdSkinBuyWithAds(CharacterNameType type, int32_t skin) const;

	// [In-level items]
	int64_t AmountItemIngame(ItemIngameType type) const;
	// Adds delta (which may be negative; the stock is not clamped); a new entry starts at
	// max(delta, 0). Kind None is ignored.
	void SetAmountItemIngame(ItemIngameType type, int64_t delta);
	bool IsItemIngameEquiped(ItemIngameType type) const;
	ItemIngameType GetTypeItemInSlot(int32_t slot) const;
	// Nothing when the kind is already in some slot.
	void SetItemIngameEquip(ItemIngameType type, int32_t slot);
	// Empties the first slot holding the kind; the slot entry stays.
	void RemoveItemIngameEquiped(ItemIngameType type);
	const std::vector<ItemIngameSlotEquipData> &ListItemIngameSlotEquiped() const
	{
		return Data.ListItemIngameSlotEquiped;
	}

	// [Bosses]
	bool IsBossInLevelDefeated(int32_t bossId) const;
	void SetBossDefeatInLevel(int32_t bossId);

	// [Configuration lookups: the first match, or null]
	const CharConfig *GetConfigCharaterById(int32_t id) const;
	const CharConfig *GetConfigCharacterByType(CharacterNameType type) const;
	const CharConfig *GetConfigCharacterRandom();
	const CharacterConfig *ListCharacterConfig() const { return charaterConfig.get(); }
	const BossInfoConfig *GetConfigBossById(int32_t id) const;
	const BossInfoConfig *GetConfigBossByType(BossType type) const;
	const ItemResourceInfo *GetItemResourceInfo(ItemResourceType type) const;

	// [Economy over the owned characters: next coin upgrade cost of each]
	int64_t HighestCoinUpgradeCharacterCurrent() const;
	int64_t LowestCoinUpgradeCharacterCurrent() const;
	int64_t TotalCoinUpgradeCharacterCurrent() const;
	// The total divided by one more than the number of owned characters.
	int64_t AverageCoinUpgradeCharacter() const;
	// Sum of each owned character's first-row damage grown with its health coefficient.
	int64_t TotalDameOfAllCharacter() const;

protected:
	void OnCreate() override;
	void OnStart() override;
	void OnDestroy() override;

private:
	template<class T, class V>
	void Store(T &field, V &&value)
	{
		field = std::forward<V>(value);
		Save();
	}
	CharacterData *FindCharacter(int32_t id);
	const CharacterData *FindCharacter(int32_t id) const;
	void GrantSkin(int32_t charId, int32_t skin, bool select);
	void SetCurrency(int64_t &balance, int64_t &used, int64_t value, std::string_view event, std::string_view param);
	std::string NowText() const;
	engine::Routine TellNewerSaveKept();

	std::shared_ptr<const GameCatalog> catalog;
	engine::PlatformServices *platform = nullptr;
	bool storedRecordFound = false;
};

} // namespace game
