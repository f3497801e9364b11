/*
 * Reads, changes and saves the player's record, held in memory as Data, and answers questions that
 * combine it with the shipped configuration. On creation it fetches the platform services,
 * registers with the save manager and loads; the stored text arrives through SetData, which parses
 * and repairs it before it replaces Data. From then on, changes go into Data first and Save then
 * marks the record as changed and asks the save manager to write. Lists in the record are searched
 * from the front, so the first matching entry counts. Configuration pointers can be null, and the
 * lookups then answer null or zero.
 */
#include "game/data/GameData.h"

#include "game/data/GameCatalog.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataSaveRepair.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/SoundSettingsTarget.h"
#include "game/framework/ToastMgr.h"
#include "game/framework/SaveGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/platform/PlatformServices.h"
#include "game/store/TrackingManager.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// How much a balance fell, without overflow for any pair of balances.
int64_t Decrease(int64_t from, int64_t to)
{
	// The builtin returns true when the exact difference does not fit in int64. A fall from 500 to
	// 380 gives 120; a fall from the int64 maximum to -1 does not fit and gives the maximum. The
	// caller passes a lower second balance, so the overflow can only be upwards.
	int64_t difference = 0;
	if(__builtin_sub_overflow(from, to, &difference))
		return std::numeric_limits<int64_t>::max();
	return difference;
}

bool Contains(const std::vector<int32_t> &values, int32_t value)
{
	return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

GameData::GameData(std::shared_ptr<const GameCatalog> assets) : catalog(std::move(assets))
{
	// The fallback must come before the three configuration pointers are taken, as they are read
	// through the catalogue.
	if(!catalog)
		catalog = GameCatalog::LoadShipped();
	charaterConfig = catalog->characters;
	itemResourceData = catalog->itemResources;
	bossConfig = catalog->bosses;
}

GameData::~GameData() = default;

void GameData::OnCreate()
{
	// Fetched before LoadData, because a first open asks NowText for the date and that needs the
	// platform clock.
	platform = engine::PlatformServices::Of(GetEngine());
	if(!platform)
		engine::Log::Once("gamedata-no-platform", engine::LogLevel::Error,
			"GameData: no platform services; dates and analytics are unavailable");
	LoadData();
	// The provider captures this object, so it may stay installed only while the object lives;
	// OnDestroy takes it out again.
	SoundSettingsTarget::SetProvider([this](SoundSettingsTarget &target) { ApplySoundSettings(target); });
}

void GameData::OnStart()
{
	// A sound target that is already active gets the stored settings directly, without waiting for
	// the provider to be called.
	if(SoundSettingsTarget *sound = SoundSettingsTarget::Active())
		ApplySoundSettings(*sound);
	if(SaveGameManager::I().NewerSaveKept())
		StartRoutine("NewerSaveNotice", TellNewerSaveKept());
}

engine::Routine GameData::TellNewerSaveKept()
{
	// Once the home screen is up, so that the player sees it.
	co_await engine::WaitUntil([] {
		const CanvasManager *canvas = CanvasManager::TryGet();
		return ToastMgr::TryGet() && canvas && canvas->GetUIStackCount(eUILayer::Menu) > 0;
	});
	co_await engine::WaitRealSeconds(0.5f);
	// Looked up again after the wait, since the toast manager found by the condition may be gone
	// half a second later.
	if(ToastMgr *toast = ToastMgr::TryGet())
		toast->Show(kNewerSaveNotice);
}

void GameData::OnDestroy()
{
	// Both the provider and the save manager's registration refer to this object, so they are
	// released before it goes away.
	SoundSettingsTarget::SetProvider(nullptr);
	SaveGameManager::I().Unregister(*this);
}

void GameData::ApplySoundSettings(SoundSettingsTarget &target) const
{
	target.SetMasterWithVolume(Data.MasterVolume);
	target.SetMusicVolume(Data.MusicVolume);
	target.SetSoundFXVolume(Data.SoundFXVolume);
	// The switches too: a player who turned music off must not hear it on the next launch.
	target.SetMusic(Data.Music);
	target.SetSoundFX(Data.SoundFX);
}

// [Saving]

engine::Json GameData::GetData() { return Data.ToJson(); }

void GameData::SetData(std::string_view data)
{
	// Cleared first, so that a failed parse leaves it false. LoadData reads this flag after the
	// load to tell a first open from a stored record.
	storedRecordFound = false;
	std::optional<GameDataSave> record = GameDataSave::FromText(data, kSaveKey);
	if(!record)
	{
		// The save service has kept every copy it could not use aside, so starting this
		// run as a first open writes over nothing of the player's.
		engine::Log::Error("GameDataSave: the stored record is not a JSON object; the game starts afresh");
		Data = GameDataSave{};
		return;
	}
	// Empty text also parses to a fresh record, but it does not count as a stored one.
	storedRecordFound = !data.empty();
	// Repairs work on the local record, so Data receives the values only once they are playable.
	const std::vector<std::string> repairs = GameDataSaveRepair::Repair(*record, charaterConfig.get());
	if(!repairs.empty())
	{
		std::string line = "GameDataSave: repaired values the game cannot play with:";
		for(size_t i = 0; i < repairs.size(); ++i)
			line += (i == 0 ? " " : "; ") + repairs[i];
		engine::Log::Warning(line);
		// The repaired values now differ from the stored text, so the record counts as changed.
		DataChanged = true;
	}
	Data = std::move(*record);
}

bool GameData::IsUsableData(const engine::Json &stored, std::string &why) const
{
	// Judges the stored copy alone; Data is not touched.
	return GameDataSave::Check(stored, why);
}

void GameData::OnAllDataLoaded() { engine::Log::Info("All Data Loaded!!!"); }

void GameData::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData(kSaveKey, *this); }

void GameData::Save()
{
	DataChanged = true;
	SaveGameManager::I().Save(true, false, true);
}

void GameData::SaveData()
{
	RegisterSaveData();
	Save();
}

void GameData::LoadData()
{
	// Registration comes before Load, because the save manager hands the stored text to this
	// object through SetData.
	RegisterSaveData();
	storedRecordFound = false;
	SaveGameManager::I().Load(true, true, true);
	// Only a run that found no record at all is a first open: a record that came back from
	// the backup, or one that could not be adopted, must never be written over with defaults.
	if(!Data.FirstOpen && !storedRecordFound)
	{
		// Read once, so that both dates hold exactly the same text.
		const std::string now = NowText();
		Data.FirstDate = now;
		Data.SubDate = now;
		Data.FirstOpen = true;
		Save();
	}
}

std::string GameData::NowText() const
{
	// Without platform services the date is empty text, and a first open then stores empty dates.
	if(!platform)
		return {};
	return engine::FormatDateTime(platform->Clock().LocalNow());
}

// [Levels and currencies]

void GameData::SetCurrentLevel(int32_t value)
{
	// With TotalLevel at 8, a value of 9 leaves the old level in place.
	if(value <= GameConfig::TotalLevel)
		Data.CurrentLevel = value;
	Save();
}

void GameData::SetLevelUnlocked(int32_t value) { Store(Data.LevelUnlocked, std::min(value, GameConfig::TotalLevel)); }

void GameData::SetCurrency(int64_t &balance, int64_t &used, int64_t value, std::string_view event,
	std::string_view param)
{
	if(value < balance)
	{
		used = Decrease(balance, value);
		Save();
		// Through the tracking service, so its analytics switch holds for these too.
		if(TrackingManager *tracking = TrackingManager::TryGet())
			tracking->TrackEvent(event, AnalyticParams{{std::string(param), used}});
	}
	// The old balance is needed for the comparison and for the amount spent, so it is overwritten
	// only after both. The reference points into Data, which puts the new balance in the save that
	// follows.
	balance = value;
	Save();
}

void GameData::SetCoin(int64_t value)
{
	SetCurrency(Data.Coin, Data.TotalUsedCoin, value, "coin_tracking", "used_coin");
}

void GameData::SetDiamond(int64_t value)
{
	SetCurrency(Data.Diamond, Data.TotalUsedDiamond, value, "diamond_tracking", "used_diamond");
}

// [Characters]

CharacterData *GameData::FindCharacter(int32_t id)
{
	// The pointer refers to an entry inside the vector: adding or removing a character can
	// invalidate it, so use it at once and do not keep it.
	for(CharacterData &character : Data.listCharacterData)
		if(character.id == id)
			return &character;
	return nullptr;
}

const CharacterData *GameData::FindCharacter(int32_t id) const
{
	for(const CharacterData &character : Data.listCharacterData)
		if(character.id == id)
			return &character;
	return nullptr;
}

bool GameData::IsCharacterAvailable(int32_t id) const { return Contains(Data.ListCharacterAvailableID, id); }

void GameData::SetCharacterAvailable(int32_t id)
{
	// Keeps each id at most once in the list through this path, and avoids a needless save.
	if(IsCharacterAvailable(id))
		return;
	Data.ListCharacterAvailableID.push_back(id);
	Save();
}

bool GameData::IsCharacterUnlocked(int32_t id) const { return FindCharacter(id) != nullptr; }

void GameData::UnlockCharacter(int32_t id)
{
	// Availability and ownership are two separate lists. A character must be in the first before
	// it can enter the second, and a second unlock must not add a duplicate entry.
	if(!IsCharacterAvailable(id) || IsCharacterUnlocked(id))
		return;
	CharacterData character;
	character.id = id;
	Data.listCharacterData.push_back(std::move(character));
	Save();
}

void GameData::LockCharacter(int32_t id)
{
	auto &list = Data.listCharacterData;
	const auto it = std::find_if(list.begin(), list.end(), [id](const CharacterData &c) { return c.id == id; });
	if(it == list.end())
		return;
	// Drops the owned entry with its level and skins, but leaves the id available. A later
	// UnlockCharacter therefore starts again from a new entry.
	list.erase(it);
	Save();
}

const CharacterData *GameData::GetCharacterData(int32_t id) const
{
	if(!IsCharacterAvailable(id))
		return nullptr;
	return FindCharacter(id);
}

void GameData::SetCharacterData(const CharacterData &data)
{
	CharacterData *character = FindCharacter(data.id);
	if(!character)
		return;
	character->level = data.level;
	Save();
}

int32_t GameData::NumberCharater() const
{
	// Counts the configured characters, owned or not.
	return charaterConfig ? static_cast<int32_t>(charaterConfig->charConfig.size()) : 0;
}

void GameData::UnlockAllCharacter()
{
	if(!charaterConfig)
		return;
	for(const CharConfig &config : charaterConfig->charConfig)
	{
		// Must precede UnlockCharacter, which ignores an id that is not available.
		SetCharacterAvailable(config.id);
		UnlockCharacter(config.id);
		if(spawnCharacterInLevel)
			spawnCharacterInLevel(config.id);
	}
}

void GameData::UnlockFullSkin()
{
	if(!charaterConfig)
		return;
	for(const CharConfig &config : charaterConfig->charConfig)
	{
		if(!IsCharacterAvailable(config.id) || !IsCharacterUnlocked(config.id))
			continue;
		// Skins are numbered from 0: a skinCount of 3 grants 0, 1 and 2 and leaves 2 selected.
		// Each grant saves separately.
		for(int32_t skin = 0; skin < config.skinCount; ++skin)
			UnlockSkinByIdCharacter(config.id, skin);
	}
}

// [Skins]

void GameData::GrantSkin(int32_t charId, int32_t skin, bool select)
{
	CharacterData *character = FindCharacter(charId);
	if(!character)
		return;
	// Granting a skin twice adds no second entry, yet the selection below still applies to a skin
	// that was already unlocked.
	if(!Contains(character->UnlockedSkin, skin))
		character->UnlockedSkin.push_back(skin);
	if(select)
		character->selectedSkin = skin;
	RegisterSaveData();
	Save();
}

void GameData::UnlockSkinByIdCharacter(int32_t charId, int32_t skin) { GrantSkin(charId, skin, true); }

void GameData::UnlockSkinByIdCharacterNotSelected(int32_t charId, int32_t skin) { GrantSkin(charId, skin, false); }

void GameData::SetSkinByIdCharacter(int32_t charId, int32_t skin)
{
	CharacterData *character = FindCharacter(charId);
	if(!character)
		return;
	character->selectedSkin = skin;
	RegisterSaveData();
	Save();
}

int32_t GameData::GetSkinByIdCharacter(int32_t charId) const
{
	const CharacterData *character = FindCharacter(charId);
	// A character that is not owned also gives 0, so the result alone does not tell it from one
	// wearing skin 0.
	return character ? character->selectedSkin : 0;
}

bool GameData::CheckSkinUnlockByCharId(int32_t charId, int32_t skin) const
{
	const CharacterData *character = FindCharacter(charId);
	return character && Contains(character->UnlockedSkin, skin);
}

bool GameData::CheckIdSkinBuyWithAds(CharacterNameType type, int32_t skin) const
{
	const CharConfig *config = GetConfigCharacterByType(type);
	return config && Contains(config->listIdSkinAds, skin);
}

// [In-level items]

int64_t GameData::AmountItemIngame(ItemIngameType type) const
{
	for(const ItemIngameDataBase &item : Data.ListItemIngameData)
		if(item.type == static_cast<int32_t>(type))
			return item.amount;
	return 0;
}

void GameData::SetAmountItemIngame(ItemIngameType type, int64_t delta)
{
	if(type == ItemIngameType::None)
		return;
	for(ItemIngameDataBase &item : Data.ListItemIngameData)
		if(item.type == static_cast<int32_t>(type))
		{
			// Saturates at the int64 limits instead of wrapping. An existing stock of 2 with a
			// delta of -3 becomes -1, while the same delta for a kind without an entry creates one
			// with 0.
			item.amount = engine::SaturatingAdd(item.amount, delta);
			Save();
			return;
		}
	Data.ListItemIngameData.push_back(ItemIngameDataBase{static_cast<int32_t>(type), std::max<int64_t>(delta, 0)});
	Save();
}

bool GameData::IsItemIngameEquiped(ItemIngameType type) const
{
	// None marks an emptied slot, so without this test an emptied entry would count as an equipped
	// item.
	if(type == ItemIngameType::None)
		return false;
	for(const ItemIngameSlotEquipData &slot : Data.ListItemIngameSlotEquiped)
		if(slot.type == static_cast<int32_t>(type))
			return true;
	return false;
}

ItemIngameType GameData::GetTypeItemInSlot(int32_t slot) const
{
	// By the slot an entry names, not its place in the list: slots are filled in any order.
	for(const ItemIngameSlotEquipData &entry : Data.ListItemIngameSlotEquiped)
		if(entry.slotID == slot)
			return static_cast<ItemIngameType>(entry.type);
	return ItemIngameType::None;
}

void GameData::SetItemIngameEquip(ItemIngameType type, int32_t slot)
{
	// A kind fills one slot at a time; to move it, remove it first. None always passes this test,
	// so equipping None empties the named slot.
	if(IsItemIngameEquiped(type))
		return;
	const int32_t kind = static_cast<int32_t>(type);
	bool replaced = false;
	for(ItemIngameSlotEquipData &entry : Data.ListItemIngameSlotEquiped)
		if(entry.slotID == slot)
		{
			entry.type = kind;
			replaced = true;
			break;
		}
	if(!replaced)
		Data.ListItemIngameSlotEquiped.push_back(ItemIngameSlotEquipData{slot, kind});
	Save();
}

void GameData::RemoveItemIngameEquiped(ItemIngameType type)
{
	if(!IsItemIngameEquiped(type))
		return;
	for(ItemIngameSlotEquipData &entry : Data.ListItemIngameSlotEquiped)
		if(entry.type == static_cast<int32_t>(type))
		{
			// The entry keeps its slotID, so SetItemIngameEquip can fill it again instead of
			// adding another entry for that slot.
			entry.type = static_cast<int32_t>(ItemIngameType::None);
			break;
		}
	Save();
}

// [Bosses]

bool GameData::IsBossInLevelDefeated(int32_t bossId) const
{
	for(const BossDefeatLevelData &boss : Data.ListBossDefeatInLevel)
		if(boss.bossID == bossId)
			return true;
	return false;
}

void GameData::SetBossDefeatInLevel(int32_t bossId)
{
	for(BossDefeatLevelData &boss : Data.ListBossDefeatInLevel)
		if(boss.bossID == bossId)
		{
			// Stops counting at the int32 maximum, as a signed overflow is undefined behaviour.
			// IsBossInLevelDefeated looks only for the entry, not at this count.
			if(boss.defeatTimes < std::numeric_limits<int32_t>::max())
				++boss.defeatTimes;
			Save();
			return;
		}
	Data.ListBossDefeatInLevel.push_back(BossDefeatLevelData{bossId, 1});
	Save();
}

// [Configuration lookups]

const CharConfig *GameData::GetConfigCharaterById(int32_t id) const
{
	return charaterConfig ? charaterConfig->ById(id) : nullptr;
}

const CharConfig *GameData::GetConfigCharacterByType(CharacterNameType type) const
{
	return charaterConfig ? charaterConfig->ByType(type) : nullptr;
}

const CharConfig *GameData::GetConfigCharacterRandom()
{
	if(!charaterConfig)
		return nullptr;
	const std::optional<size_t> index =
		GetEngine().Random(engine::RandomStreamId::Gameplay).PickIndex(charaterConfig->charConfig.size());
	// No index means there was nothing to pick from, and the caller gets null.
	return index ? &charaterConfig->charConfig[*index] : nullptr;
}

const BossInfoConfig *GameData::GetConfigBossById(int32_t id) const
{
	return bossConfig ? bossConfig->ById(id) : nullptr;
}

const BossInfoConfig *GameData::GetConfigBossByType(BossType type) const
{
	return bossConfig ? bossConfig->ByType(type) : nullptr;
}

const ItemResourceInfo *GameData::GetItemResourceInfo(ItemResourceType type) const
{
	return itemResourceData ? itemResourceData->ByType(type) : nullptr;
}

// [Economy]

int64_t GameData::HighestCoinUpgradeCharacterCurrent() const
{
	// Starting from 0 makes 0 the answer when no character is owned.
	int64_t highest = 0;
	for(const CharacterData &character : Data.listCharacterData)
		highest = std::max(highest, GameConfig::GetCoinUpgradeChar(character.id, character.level));
	return highest;
}

int64_t GameData::LowestCoinUpgradeCharacterCurrent() const
{
	const auto &list = Data.listCharacterData;
	if(list.empty())
		return 0;
	// Starts from a real cost, because a start value of 0 would win against every positive one.
	int64_t lowest = GameConfig::GetCoinUpgradeChar(list.front().id, list.front().level);
	for(const CharacterData &character : list)
		lowest = std::min(lowest, GameConfig::GetCoinUpgradeChar(character.id, character.level));
	return lowest;
}

int64_t GameData::TotalCoinUpgradeCharacterCurrent() const
{
	int64_t total = 0;
	for(const CharacterData &character : Data.listCharacterData)
		total = engine::SaturatingAdd(total, GameConfig::GetCoinUpgradeChar(character.id, character.level));
	return total;
}

int64_t GameData::AverageCoinUpgradeCharacter() const
{
	// The extra one also keeps the divisor above zero when nothing is owned. Costs of 100, 200 and
	// 300 give 600 / 4 = 150.
	return TotalCoinUpgradeCharacterCurrent() / (static_cast<int64_t>(Data.listCharacterData.size()) + 1);
}

int64_t GameData::TotalDameOfAllCharacter() const
{
	int64_t total = 0;
	for(const CharacterData &character : Data.listCharacterData)
	{
		const CharConfig *config = GetConfigCharaterById(character.id);
		const CharacterStatsInfo *row = config ? config->FirstStatsRow() : nullptr;
		// A character without configuration or without a stats row adds nothing to the sum.
		if(!row)
			continue;
		// Grown with the health coefficient on purpose: the turret's strength follows it.
		const int32_t exponent = character.level >= 2 ? character.level - 1 : 0;
		// Levels 0 and 1 give exponent 0 and so the plain damage. Damage 100 with coefficient 1.5
		// at level 3 gives 100 x 1.5^2 = 225.
		const float grown = static_cast<float>(row->damage)
			* std::pow(row->upgradeHealthCoefficient, static_cast<float>(exponent));
		// Each character's value is truncated before it is added, so fractions do not accumulate
		// across the squad.
		total = engine::SaturatingAdd(total, engine::TruncToInt64(static_cast<double>(grown)));
	}
	return total;
}

} // namespace game
