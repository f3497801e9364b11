/*
 * Turns the shipped JSON and stats files into one GameCatalog and gathers the problems found on
 * the way in a single error list. GameCatalog::Load runs one loader per kind of data, all sharing
 * a CatalogReader that opens files, walks their lists and appends to the caller's list. A loader
 * first reads an entry's fields, then checks its values against the entries before it, and after
 * the walk looks for kinds that never appeared. The remote defaults come last, because their check
 * compares them with the characters and reward items already loaded. A problem does not stop the
 * load, so one run can report faults from several files.
 */
#include "game/data/GameCatalog.h"

#include "game/data/DataFolder.h"
#include "game/data/GameConfig.h"
#include "game/framework/EnumFields.h"

#include "engine/core/Log.h"
#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Resources.h"

#include <set>

namespace game {

namespace {

using engine::DataErrors;
using engine::Json;

// Builds the position part of an error message: Entry("charConfig", 3) gives "charConfig[3]". The
// list argument may itself be a path, as in "charConfig[0].listIdSkinAds[1]".
std::string Entry(std::string_view list, size_t index)
{
	return std::string(list) + "[" + std::to_string(index) + "]";
}

// The reading of one shipped data folder: files are read once, sheets are shared by
// path, and every problem ends up in one list.
class CatalogReader {
public:
	CatalogReader(const DataFolder &folder, std::vector<std::string> &errors) : folder(folder), errors(errors) {}

	// The file as a JSON object holding an array under listKey; null after reporting.
	const Json *ReadList(std::string_view path, std::string_view listKey, Json &storage)
	{
		const std::optional<std::string> text = folder.ReadText(path, errors);
		if(!text)
			return nullptr;
		// Parse fills this message only for its own failure; it is a separate string so that it
		// can be appended to the shared list as one entry.
		std::string error;
		std::optional<Json> json = engine::JsonDocument::Parse(*text, path, error);
		if(!json)
		{
			errors.push_back(error);
			return nullptr;
		}
		// The returned pointer points into storage, so the caller must keep storage alive and
		// unchanged for as long as it uses the list.
		storage = std::move(*json);
		// A top level that is not an object takes end() here, so a file holding a bare array gets
		// the same message as one that lacks the key.
		const auto it = storage.is_object() ? storage.find(listKey) : storage.end();
		if(it == storage.end() || !it->is_array())
		{
			errors.push_back(std::string(path) + ": expected an object with the list \"" + std::string(listKey) + "\"");
			return nullptr;
		}
		return &*it;
	}

	// Calls read(item, index, where, errors) for every entry of the file's list, where names
	// the entry ("list[3]") and errors collects what its fields lack. The number of entries,
	// or none when the file could not be read.
	template<class Read>
	std::optional<size_t> ForEachEntry(std::string_view path, std::string_view listKey, Read &&read)
	{
		// Owns the parsed document for the whole walk; list and the items handed to read point
		// into it.
		Json file;
		const Json *list = ReadList(path, listKey, file);
		if(!list)
			return std::nullopt;
		for(size_t i = 0; i < list->size(); ++i)
		{
			const std::string where = Entry(listKey, i);
			// Hides the member of the same name: field problems of this entry collect here first
			// and reach the shared list through Take. What the callback sends through Report goes
			// straight to the shared list, so it stands ahead of the entry's field problems.
			DataErrors errors{std::string(path), engine::LogLevel::Info};
			DataErrors::Scope scope(errors, where);
			read((*list)[i], i, where, errors);
			Take(errors);
		}
		// Counts the entries in the file, including those the callback refused, so a caller
		// comparing it with an expected number judges the file's length and not how many entries
		// were usable.
		return list->size();
	}

	// Reads and parses one stats sheet. A file that cannot be read or parsed gives null, while a
	// sheet that parses but breaks a rule is reported and still returned, so the entry naming it
	// keeps its rows.
	template<class Sheet>
	std::shared_ptr<const Sheet> LoadSheet(std::string_view path, ZombieType type = ZombieType::Normal)
	{
		const std::optional<std::string> text = folder.ReadText(path, errors);
		if(!text)
			return nullptr;
		auto sheet = std::make_shared<Sheet>();
		// Only zombie sheets carry a type, and it is set before parsing. The if constexpr drops
		// the assignment for other sheet classes, which therefore need no such field.
		if constexpr(std::is_same_v<Sheet, ZombieStatsBaseData>)
			sheet->type = type;
		std::string error;
		if(!sheet->ParseText(*text, path, error))
		{
			errors.push_back(error);
			return nullptr;
		}
		for(const std::string &problem : Sheet::Problems(sheet->characterStatsInfos))
			errors.push_back(std::string(path) + ": " + problem);
		return sheet;
	}

	// Adds a rule violation in the form "path: where: problem", for checks made on values that
	// were read successfully.
	void Report(std::string_view path, std::string_view where, std::string_view problem)
	{
		errors.push_back(std::string(path) + ": " + std::string(where) + ": " + std::string(problem));
	}
	void Take(const DataErrors &read)
	{
		errors.insert(errors.end(), read.Messages().begin(), read.Messages().end());
	}

private:
	// Both are references: the folder and the error list must outlive the reader.
	const DataFolder &folder;
	std::vector<std::string> &errors;
};

// Fills config and sheetPath from one entry; false when a field did not read. The results are
// joined with &=, which does not short-circuit, so the remaining fields are still read after a
// failure and one run names all the bad fields of the entry. The sheet itself is not opened here.
bool ReadCharacter(const Json &item, CharConfig &config, std::string &sheetPath, DataErrors &errors)
{
	bool ok = engine::ReadField(item, "nameCharater", config.nameCharater, errors);
	ok &= engine::ReadField(item, "id", config.id, errors);
	ok &= ReadEnumName(item, "type", config.type, errors, "a character kind");
	ok &= engine::ReadField(item, "characterStatsBaseData", sheetPath, errors);
	ok &= engine::ReadField(item, "skeletonDataAsset", config.skeletonDataAsset, errors);
	ok &= engine::ReadField(item, "objCharater", config.objCharater, errors);
	ok &= engine::ReadField(item, "isFreeChar", config.isFreeChar, errors);
	ok &= engine::ReadField(item, "skinCount", config.skinCount, errors);
	ok &= engine::ReadField(item, "selectedSkin", config.selectedSkin, errors);
	ok &= engine::ReadField(item, "listIdSkinAds", config.listIdSkinAds, errors);
	std::vector<std::string> skinNames;
	if(engine::ReadField(item, "skinStatsBaseData", skinNames, errors))
		for(std::string &name : skinNames)
			config.skinStatsBaseData.listSkinStatsInfoData.push_back(SkinStatsInfo{std::move(name)});
	else
		ok = false;
	if(const Json *condition = engine::FindField(item, "conditionCharacterUnlock", errors, true))
	{
		DataErrors::Scope scope(errors, "conditionCharacterUnlock");
		ok &= ReadEnumName(*condition, "typeCondition", config.conditionCharacterUnlock.typeCondition, errors,
			"an unlock condition");
		ok &= engine::ReadField(*condition, "worldCompleteID", config.conditionCharacterUnlock.worldCompleteID, errors);
	}
	else
		ok = false;
	return ok;
}

// Checks the values of a character whose fields have all been read. Problems are only reported;
// the character is kept either way. The index is the position in the file, which must equal the id
// because other code uses the position as the id.
void CheckCharacter(CatalogReader &reader, const CharConfig &config, size_t index)
{
	const char *path = GameCatalog::kCharactersPath;
	const std::string where = Entry("charConfig", index);
	if(config.id != static_cast<int32_t>(index))
		reader.Report(path, where + ".id", "expected " + std::to_string(index) + ": characters are listed in id order");
	if(config.skinCount < 1)
		reader.Report(path, where + ".skinCount", "a character has at least its own skin 0");
	const size_t names = config.skinStatsBaseData.listSkinStatsInfoData.size();
	// Compared only for a count of at least 1: a smaller one has been reported just above, and a
	// negative one would turn into a huge number in the cast.
	if(config.skinCount >= 1 && names != static_cast<size_t>(config.skinCount))
		reader.Report(path, where + ".skinStatsBaseData",
			std::to_string(names) + " names for " + std::to_string(config.skinCount) + " skins");
	// Skin ids run from 0 to skinCount - 1: with skinCount 3, ids 0 to 2 pass and 3 is reported.
	const auto checkSkin = [&](const std::string &field, int32_t skin) {
		if(skin < 0 || skin >= config.skinCount)
			reader.Report(path, field,
				"unknown skin id " + std::to_string(skin) + " (the character has " + std::to_string(config.skinCount)
					+ ")");
	};
	checkSkin(where + ".selectedSkin", config.selectedSkin);
	for(size_t i = 0; i < config.listIdSkinAds.size(); ++i)
		checkSkin(Entry(where + ".listIdSkinAds", i), config.listIdSkinAds[i]);
	// The tutorial hands out skin 2 of the first character and the daily rewards skin 3.
	if(config.id == 0 && config.skinCount < 4)
		reader.Report(path, where + ".skinCount", "character 0 needs its skins 2 and 3");
	const ConditionCharacterUnlock &condition = config.conditionCharacterUnlock;
	// The level matters only for the CompleteWorld condition; for other conditions worldCompleteID
	// may hold any number. Both ends of the range, 1 and TotalLevel, are allowed.
	if(condition.typeCondition == TypeConditionCharacterUnlock::CompleteWorld
		&& (condition.worldCompleteID < 1 || condition.worldCompleteID > GameConfig::TotalLevel))
		reader.Report(path, where + ".conditionCharacterUnlock.worldCompleteID",
			"must be a level between 1 and " + std::to_string(GameConfig::TotalLevel));
}

// Reads the characters with their sheets. An entry with an unreadable field is left out, which
// moves later characters down a position: if entry 2 is refused, id 3 ends up at position 2.
// Position and id therefore agree only when the list loaded without problems. The result is never
// null, even when the file is unreadable.
std::shared_ptr<const CharacterConfig> LoadCharacters(CatalogReader &reader)
{
	const char *path = GameCatalog::kCharactersPath;
	auto characters = std::make_shared<CharacterConfig>();
	std::set<CharacterNameType> kinds;
	const std::optional<size_t> count = reader.ForEachEntry(path, "charConfig",
		[&](const Json &item, size_t index, const std::string &where, DataErrors &errors) {
			CharConfig config;
			std::string sheetPath;
			if(!ReadCharacter(item, config, sheetPath, errors))
				return;
			// insert tells whether the kind was new. A repeated kind is reported but the character
			// stays in the list, where ByType finds the first one.
			if(!kinds.insert(config.type).second)
				reader.Report(path, where + ".type",
					std::string(EnumName(config.type)) + " is already the kind of another character");
			config.characterStatsBaseData = reader.LoadSheet<CharacterStatsBaseData>(sheetPath);
			CheckCharacter(reader, config, index);
			characters->charConfig.push_back(std::move(config));
		});
	// The unreadable file is already in the error list; stopping here avoids a further message for
	// every character that is then missing.
	if(!count)
		return characters;
	if(*count != EnumCount<CharacterNameType>())
		reader.Report(path, "charConfig",
			"expected " + std::to_string(EnumCount<CharacterNameType>()) + " characters (ids 0 to 9), found "
				+ std::to_string(*count));
	// Runs after the walk because the roster order may name a character listed anywhere in the
	// file. A character refused for a bad field shows up here too if the roster names it.
	for(const int32_t id : GameConfig::listIDCharacter)
		if(!characters->ById(id))
			reader.Report(path, "charConfig", "unknown character id " + std::to_string(id) + " in the roster order");
	return characters;
}

// Reads the bosses with their sheets. Repeated ids and kinds are reported yet kept, and the
// lookups then return the first match. A boss whose sheet fails to load stays in the list with a
// null sheet.
std::shared_ptr<const BossConfig> LoadBosses(CatalogReader &reader)
{
	const char *path = GameCatalog::kBossesPath;
	auto bosses = std::make_shared<BossConfig>();
	std::set<int32_t> ids;
	const std::optional<size_t> count = reader.ForEachEntry(path, "listBossInfo",
		[&](const Json &item, size_t, const std::string &where, DataErrors &errors) {
			BossInfoConfig boss;
			std::string sheetPath;
			bool ok = engine::ReadField(item, "nameBoss", boss.nameBoss, errors);
			ok &= engine::ReadField(item, "id", boss.id, errors);
			ok &= ReadEnumName(item, "type", boss.type, errors, "a boss kind");
			ok &= engine::ReadField(item, "bossIcon", boss.bossIcon, errors);
			ok &= engine::ReadField(item, "zombieStatsBaseData", sheetPath, errors);
			ok &= engine::ReadField(item, "skeletonDataAsset", boss.skeletonDataAsset, errors);
			if(!ok)
				return;
			if(!ids.insert(boss.id).second)
				reader.Report(path, where + ".id", "boss id " + std::to_string(boss.id) + " is used twice");
			// Must come before the push_back below, or the boss would find itself and be reported
			// as a duplicate.
			if(bosses->ByType(boss.type))
				reader.Report(path, where + ".type", std::string(EnumName(boss.type)) + " is listed twice");
			boss.zombieStatsBaseData = reader.LoadSheet<ZombieStatsBaseData>(sheetPath, ZombieType::Boss);
			bosses->listBossInfo.push_back(std::move(boss));
		});
	if(!count)
		return bosses;
	// Walks the enum by number, which relies on the boss kinds being numbered from 0 without gaps.
	for(size_t t = 0; t < EnumCount<BossType>(); ++t)
		if(!bosses->ByType(static_cast<BossType>(t)))
			reader.Report(path, "listBossInfo", "no boss of kind " + std::string(EnumName(static_cast<BossType>(t))));
	return bosses;
}

// Builds the map from zombie kind to sheet. Unlike characters and bosses, an entry is stored only
// if it passes every test and its sheet loads, so the map holds no null sheet, and for a repeated
// kind the first one stays.
std::map<ZombieType, std::shared_ptr<const ZombieStatsBaseData>> LoadZombies(CatalogReader &reader)
{
	const char *path = GameCatalog::kZombiesPath;
	std::map<ZombieType, std::shared_ptr<const ZombieStatsBaseData>> sheets;
	const std::optional<size_t> count = reader.ForEachEntry(path, "zombieSheets",
		[&](const Json &item, size_t, const std::string &where, DataErrors &errors) {
			ZombieType type = ZombieType::Normal;
			std::string sheetPath;
			bool ok = ReadEnumName(item, "type", type, errors, "a zombie kind");
			ok &= engine::ReadField(item, "sheet", sheetPath, errors);
			if(!ok)
				return;
			// The tests form one chain so that a sheet is opened only for a kind that will be
			// stored.
			if(type == ZombieType::Boss)
				reader.Report(path, where + ".type",
					"bosses take their sheets from " + std::string(GameCatalog::kBossesPath));
			else if(sheets.contains(type))
				reader.Report(path, where + ".type", std::string(EnumName(type)) + " is listed twice");
			else if(auto sheet = reader.LoadSheet<ZombieStatsBaseData>(sheetPath, type))
				sheets.emplace(type, std::move(sheet));
		});
	if(!count)
		return sheets;
	for(size_t t = 0; t < EnumCount<ZombieType>(); ++t)
	{
		const auto type = static_cast<ZombieType>(t);
		// A kind whose sheet failed to load is also missing from the map, so it is reported twice:
		// once for the file and once here. Boss is exempt, as its sheets come with the boss list.
		if(type != ZombieType::Boss && !sheets.contains(type))
			reader.Report(path, "zombieSheets", "no sheet for the zombie kind " + std::string(EnumName(type)));
	}
	return sheets;
}

// Reads the display entries of the reward kinds. An entry of kind None or of a repeated kind is
// reported but still added; ByType returns the first match.
std::shared_ptr<const ItemResourceData> LoadItemResources(CatalogReader &reader)
{
	const char *path = GameCatalog::kItemResourcesPath;
	auto items = std::make_shared<ItemResourceData>();
	const std::optional<size_t> count = reader.ForEachEntry(path, "listItemResource",
		[&](const Json &item, size_t, const std::string &where, DataErrors &errors) {
			ItemResourceInfo info;
			bool ok = engine::ReadField(item, "nameItem", info.nameItem, errors);
			ok &= ReadEnumName(item, "type", info.type, errors, "a reward kind");
			ok &= engine::ReadField(item, "icon", info.icon, errors);
			ok &= engine::ReadField(item, "detail", info.detail, errors);
			if(!ok)
				return;
			if(info.type == ItemResourceType::None)
				reader.Report(path, where + ".type", "None is not a reward kind");
			else if(items->ByType(info.type))
				reader.Report(path, where + ".type", std::string(EnumName(info.type)) + " is listed twice");
			items->listItemResource.push_back(std::move(info));
		});
	if(!count)
		return items;
	// Starts at 1 so that the kind numbered 0 needs no entry.
	for(size_t t = 1; t < EnumCount<ItemResourceType>(); ++t)
		if(!items->ByType(static_cast<ItemResourceType>(t)))
			reader.Report(path, "listItemResource",
				"no entry for the reward kind " + std::string(EnumName(static_cast<ItemResourceType>(t))));
	return items;
}

// One list of the slot machine's symbols: ids in order, known kinds, amounts of at least 0,
// and an entry 0 of the list's currency that is always eligible.
std::vector<BoosterItemRewardConfig> LoadBoosterList(CatalogReader &reader, std::string_view listKey,
	ItemResourceType firstKind)
{
	const char *path = GameCatalog::kBoosterRewardsPath;
	std::vector<BoosterItemRewardConfig> list;
	// The returned count is not needed: the empty-list test below covers an unreadable file as
	// well as a list without usable entries. The file is read anew for each of its two lists, so a
	// missing file is reported for both.
	reader.ForEachEntry(path, listKey, [&](const Json &item, size_t i, const std::string &where, DataErrors &errors) {
		BoosterItemRewardConfig config;
		bool ok = engine::ReadField(item, "id", config.id, errors);
		ok &= ReadEnumName(item, "itemResourceType", config.itemResourceType, errors, "a reward kind");
		ok &= engine::ReadField(item, "valueReward", config.valueReward, errors);
		ok &= engine::ReadField(item, "canAddToSlotMachine", config.canAddToSlotMachine, errors);
		if(!ok)
			return;
		if(config.id != static_cast<int32_t>(i))
			reader.Report(path, where + ".id", "must be " + std::to_string(i) + ", the entry's position");
		if(config.itemResourceType == ItemResourceType::None)
			reader.Report(path, where + ".itemResourceType", "None is not a reward kind");
		for(int64_t value : config.valueReward)
			if(value < 0)
				reader.Report(path, where + ".valueReward", "amounts must be at least 0");
		// A reel draws from eligible symbols, so entry 0 must be the list's own currency and must
		// not be excluded: Coin for the normal list, Diamond for the premium one.
		if(i == 0 && (config.itemResourceType != firstKind || !config.canAddToSlotMachine))
			reader.Report(path, where, "entry 0 must be " + std::string(EnumName(firstKind)) +
				" and eligible, so that a reel always has a symbol to land on");
		list.push_back(std::move(config));
	});
	if(list.empty())
		reader.Report(path, listKey, "the list needs at least entry 0");
	return list;
}

void CheckRemoteAgainstCatalog(CatalogReader &reader, const RemoteDefaults &remote, const GameCatalog &catalog)
{
	const char *path = RemoteDefaults::kPath;
	for(const CharConfig &config : catalog.characters->charConfig)
	{
		// An id without a price list is passed over here, which also keeps the indexing below from
		// going past the coin lists.
		if(config.id < 0 || static_cast<size_t>(config.id) >= remote.buyCharacterConfig.ListPriceCoinSkinChar.size())
			continue;
		const auto index = static_cast<size_t>(config.id);
		// The price fields are numbered from 1 and the ids from 0: character 0 is reported under
		// "ListPriceCoinSkinChar1".
		const std::string list = std::to_string(config.id + 1);
		const auto check = [&](const std::vector<int32_t> &prices, const std::string &field) {
			// Too few prices is the problem; extra ones are accepted. With 4 skins, 3 prices are
			// reported, while 4 or 5 pass.
			if(prices.size() < static_cast<size_t>(config.skinCount))
				reader.Report(path, "BuyCharacterConfig." + field,
					std::to_string(prices.size()) + " prices for the " + std::to_string(config.skinCount)
						+ " skins of character " + std::to_string(config.id));
		};
		check(remote.buyCharacterConfig.ListPriceCoinSkinChar[index], "ListPriceCoinSkinChar" + list);
		check(remote.buyCharacterConfig.ListPriceDiamonSkinChar[index], "ListPriceDiamonSkinChar" + list);
	}
	const std::vector<int32_t> &kinds = remote.spinConfig.ListTypeSpin;
	// Numbers outside the enum, and those of 0 or less, are skipped before the cast; this loop
	// only looks for known kinds that lack an item entry.
	for(size_t i = 0; i < kinds.size(); ++i)
		if(kinds[i] > 0 && static_cast<size_t>(kinds[i]) < EnumCount<ItemResourceType>()
			&& !catalog.itemResources->ByType(static_cast<ItemResourceType>(kinds[i])))
			reader.Report(path, Entry("SpinConfig.ListTypeSpin", i),
				"the reward kind " + std::to_string(kinds[i]) + " has no entry in " + GameCatalog::kItemResourcesPath);
}

} // namespace

// The loaders return a non-null object even after a failure, so the pointers in the result can be
// followed, though the lists behind them may be empty or incomplete.
std::shared_ptr<const GameCatalog> GameCatalog::Load(const DataFolder &folder, std::vector<std::string> &errors)
{
	CatalogReader reader(folder, errors);
	auto catalog = std::make_shared<GameCatalog>();
	catalog->characters = LoadCharacters(reader);
	catalog->bosses = LoadBosses(reader);
	catalog->zombieSheets = LoadZombies(reader);
	catalog->itemResources = LoadItemResources(reader);
	auto boosters = std::make_shared<BoosterRewardData>();
	boosters->normalRewardConfig = LoadBoosterList(reader, "normalRewardConfig", ItemResourceType::Coin);
	boosters->premiumRewardConfig = LoadBoosterList(reader, "premiumRewardConfig", ItemResourceType::Diamond);
	catalog->boosterRewards = std::move(boosters);
	std::optional<RemoteDefaults> remote = RemoteDefaults::Load(folder, errors);
	// When the defaults did not load, an empty record takes their place so that remoteDefaults is
	// never null.
	catalog->remoteDefaults = std::make_shared<const RemoteDefaults>(remote ? std::move(*remote) : RemoteDefaults{});
	// Moving the value out leaves the optional engaged, so this still tells whether the load
	// succeeded. Without real defaults the comparison is skipped, since it would only measure the
	// catalogue against the placeholder record.
	if(remote)
		CheckRemoteAgainstCatalog(reader, *catalog->remoteDefaults, *catalog);
	return catalog;
}

// The problems go to the log and the catalogue is returned either way, so a caller that needs the
// list itself should use Load.
std::shared_ptr<const GameCatalog> GameCatalog::LoadShipped()
{
	std::vector<std::string> errors;
	std::shared_ptr<const GameCatalog> catalog = Load(DataFolder(engine::Resources::Root()), errors);
	for(const std::string &error : errors)
		engine::Log::Error(error);
	return catalog;
}

// The pointer belongs to the catalogue and lasts as long as the sheet stays in the map. Boss gives
// null, since LoadZombies never stores that kind.
const ZombieStatsBaseData *GameCatalog::ZombieSheet(ZombieType type) const
{
	const auto it = zombieSheets.find(type);
	return it == zombieSheets.end() ? nullptr : it->second.get();
}

// Runs the same Load as the game and drops the catalogue, so data that passes here has met the
// same rules that are applied at start-up.
std::vector<std::string> CheckAllData(const std::string &assetsRoot)
{
	std::vector<std::string> errors;
	GameCatalog::Load(DataFolder(assetsRoot), errors);
	return errors;
}

} // namespace game
