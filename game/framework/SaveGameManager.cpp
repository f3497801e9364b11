#include "game/framework/SaveGameManager.h"

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/SaveRegistryFile.h"
#include "engine/data/Json.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Whether a copy's records are good enough to play on: every record there and usable.
engine::SaveRecordsCheck UsableCheck(const std::vector<std::pair<std::string, ISaveData *>> &registry)
{
	return [&registry](const engine::Json &records, std::string &why) {
		for(const auto &[name, record] : registry)
		{
			const auto it = records.find(name);
			if(it == records.end())
			{
				why = "it holds no " + name + " record";
				return false;
			}
			if(!record->IsUsableData(*it, why))
				return false;
		}
		return true;
	};
}

} // namespace

void SaveGameManager::Configure(engine::FileStore &store, std::string scrambleKey)
{
	files = &store;
	key = std::move(scrambleKey);
}

void SaveGameManager::Register(Registry &registry, std::string name, ISaveData &record)
{
	// A name registered again swaps the record in place, so a name stays unique within its
	// registry and keeps its position in the load order.
	for(auto &entry : registry)
		if(entry.first == name)
		{
			entry.second = &record;
			return;
		}
	registry.emplace_back(std::move(name), &record);
}

void SaveGameManager::RegisterMandatoryData(std::string name, ISaveData &record)
{
	Register(mandatoryRecords, std::move(name), record);
}

void SaveGameManager::RegisterOptionalData(std::string name, ISaveData &record)
{
	Register(optionalRecords, std::move(name), record);
}

void SaveGameManager::Unregister(ISaveData &record)
{
	// Matches by address and not by name, so a record registered under several names or in both
	// registries loses all its entries.
	const auto same = [&record](const auto &entry) { return entry.second == &record; };
	std::erase_if(mandatoryRecords, same);
	std::erase_if(optionalRecords, same);
}

bool SaveGameManager::SaveRegistry(Registry &registry, std::string_view file, bool hasBackup)
{
	const bool changed = std::any_of(registry.begin(), registry.end(), [](const auto &e) { return e.second->DataChanged; });
	if(!changed)
		return true;
	FileState &state = StateOf(file);
	if(state.writeBlocked)
	{
		engine::Log::Once("save-blocked-" + std::string(file), engine::LogLevel::Error,
			"Saves: " + std::string(file) + " is kept as it was found (written by a newer version of the game, or"
			" damaged and not movable); this run does not save over it");
		return false;
	}
	engine::Json records = *state.stored;
	for(auto &[name, record] : registry)
		records[name] = record->GetData();
	if(!engine::SaveRegistryFile::Write(*files, file, records, key, hasBackup))
	{
		engine::Log::Error("save failed: " + std::string(file));
		return false;
	}
	*state.stored = std::move(records);
	for(auto &entry : registry)
		entry.second->DataChanged = false;
	return true;
}

bool SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup)
{
	if(!files)
	{
		engine::Log::Once("save-unconfigured", engine::LogLevel::Error, "save service used before its files were set");
		return false;
	}
	++saveCalls;
	if(batchDepth > 0)
	{
		batchMandatory |= mandatory;
		batchOptional |= optional;
		batchBackup |= hasBackup;
		return true;
	}
	bool ok = true;
	if(mandatory)
		ok &= SaveRegistry(mandatoryRecords, kMandatoryFile, hasBackup);
	if(optional)
		ok &= SaveRegistry(optionalRecords, kOptionalFile, hasBackup);
	return ok;
}

void SaveGameManager::LoadRegistry(Registry &registry, std::string_view file, bool isMandatory)
{
	// A mandatory record that is missing or unusable makes the whole copy unusable: playing
	// on defaults would write them over the player's progress at the first save.
	const engine::SaveRecordsCheck check = isMandatory ? UsableCheck(registry) : engine::SaveRecordsCheck{};
	engine::SaveLoadResult result = engine::SaveRegistryFile::Load(*files, file, key, check);
	if(isMandatory)
	{
		// Several records load from the one file; what the first load found (a damaged copy
		// moved aside, the backup used) stays known to the later ones and to the notice.
		loadedFromBackup = loadedFromBackup || result.loadedFromBackup;
		startedFresh = result.startedFresh;
		foundDamaged = foundDamaged || !result.movedAside.empty();
	}
	FileState &state = StateOf(file);
	// What this run would write must not replace a copy it could not keep aside.
	state.writeBlocked = result.newerFormat || result.damagedKeptInPlace;
	if(!result.records && result.salvage)
	{
		engine::Log::Warning("Saves: no good copy of " + std::string(file)
			+ "; the game keeps what it can read of the copy set aside");
		result.records = std::move(result.salvage);
	}
	*state.stored = result.records ? *result.records : engine::Json::object();
	for(auto &[name, record] : registry)
	{
		std::string text;
		if(result.records && result.records->contains(name))
			text = engine::JsonDocument::Serialise((*result.records)[name]);
		record->SetData(text);
	}
}

void SaveGameManager::BeginBatch() { ++batchDepth; }

bool SaveGameManager::EndBatch()
{
	if(batchDepth == 0)
		return true;
	if(--batchDepth > 0)
		return true;
	const bool mandatory = std::exchange(batchMandatory, false);
	const bool optional = std::exchange(batchOptional, false);
	const bool backup = std::exchange(batchBackup, false);
	if(!mandatory && !optional)
		return true;
	return Save(mandatory, optional, backup);
}

void SaveGameManager::LoadRecord(ISaveData &record)
{
	if(!files)
	{
		engine::Log::Once("save-unconfigured", engine::LogLevel::Error, "save service used before its files were set");
		return;
	}
	// Only read: the copy the whole file's load will keep (the main file, else its backup,
	// each as that load checks it). Moving damaged copies aside and telling the player is
	// that load's work, which must still find them.
	const auto load = [&](Registry &registry, std::string_view file, bool isMandatory) {
		for(auto &[name, entry] : registry)
			if(entry == &record)
			{
				const engine::SaveRecordsCheck check = isMandatory ? UsableCheck(registry) : engine::SaveRecordsCheck{};
				std::string text;
				for(const std::string &candidate : {std::string(file), engine::FileStore::BackupName(file)})
				{
					const std::optional<std::string> bytes = files->Read(candidate);
					std::string error;
					const std::optional<engine::Json> records =
						bytes ? engine::SaveRegistryFile::DecodeRecords(*bytes, key, candidate, error) : std::nullopt;
					if(!records || (check && !check(*records, error)))
						continue;
					if(records->contains(name))
						text = engine::JsonDocument::Serialise((*records)[name]);
					break;
				}
				record.SetData(text);
				return true;
			}
		return false;
	};
	if(!load(mandatoryRecords, kMandatoryFile, true))
		load(optionalRecords, kOptionalFile, false);
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification)
{
	if(!files)
	{
		engine::Log::Once("save-unconfigured", engine::LogLevel::Error, "save service used before its files were set");
		return;
	}
	if(mandatory)
		LoadRegistry(mandatoryRecords, kMandatoryFile, true);
	if(optional)
		LoadRegistry(optionalRecords, kOptionalFile, false);
	if(!notification)
		return;
	// A separate pass after all chosen registries are filled, so a record can rely on the others'
	// data here, even a mandatory one on an optional one.
	if(mandatory)
		for(auto &entry : mandatoryRecords)
			entry.second->OnAllDataLoaded();
	if(optional)
		for(auto &entry : optionalRecords)
			entry.second->OnAllDataLoaded();
}

} // namespace game
