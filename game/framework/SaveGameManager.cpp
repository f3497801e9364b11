#include "game/framework/SaveGameManager.h"

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/SaveRegistryFile.h"
#include "engine/data/Json.h"

#include <algorithm>
#include <utility>

namespace game {

void SaveGameManager::Configure(engine::FileStore &store, std::string scrambleKey)
{
	files = &store;
	key = std::move(scrambleKey);
}

void SaveGameManager::Register(Registry &registry, std::string name, ISaveData &record)
{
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
	engine::SaveRecordsCheck check;
	if(isMandatory)
		check = [&registry](const engine::Json &records, std::string &why) {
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
	engine::SaveLoadResult result = engine::SaveRegistryFile::Load(*files, file, key, check);
	if(isMandatory)
	{
		loadedFromBackup = result.loadedFromBackup;
		startedFresh = result.startedFresh;
		foundDamaged = !result.movedAside.empty();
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
	const auto load = [&](Registry &registry, std::string_view file) {
		for(auto &[name, entry] : registry)
			if(entry == &record)
			{
				const engine::SaveLoadResult result = engine::SaveRegistryFile::Load(*files, file, key);
				record.SetData(result.records && result.records->contains(name) ? (*result.records)[name].dump()
					: std::string());
				return true;
			}
		return false;
	};
	if(!load(mandatoryRecords, kMandatoryFile))
		load(optionalRecords, kOptionalFile);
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
	if(mandatory)
		for(auto &entry : mandatoryRecords)
			entry.second->OnAllDataLoaded();
	if(optional)
		for(auto &entry : optionalRecords)
			entry.second->OnAllDataLoaded();
}

} // namespace game
