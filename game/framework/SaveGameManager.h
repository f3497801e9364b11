#pragma once

#include "engine/data/JsonValue.h"
#include "engine/scene/Services.h"
#include "game/framework/ISaveData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class FileStore;
}

namespace game {

// The save service: two registries (mandatory and optional) of named records, each
// written to its own file in the save folder, scrambled with the install id and
// written atomically with the last good copy kept. A damaged file, or one whose mandatory
// records are missing or unusable, is moved aside and the backup used; defaults only when
// neither can be read (keeping what is readable of a refused copy). A file of a newer
// format is left alone and never written. Lives for the process.
class SaveGameManager : public engine::PlainService<SaveGameManager> {
public:
	static constexpr std::string_view kMandatoryFile = "gamedatamandatoryrecordfile";
	static constexpr std::string_view kOptionalFile = "optionaldatarecordstorage";

	// The files and the scramble key of this run; until then Save and Load log and do nothing.
	void Configure(engine::FileStore &files, std::string key);
	bool IsConfigured() const { return files != nullptr; }

	void RegisterMandatoryData(std::string name, ISaveData &record);
	void RegisterOptionalData(std::string name, ISaveData &record);
	void Unregister(ISaveData &record);

	// Writes each chosen registry that holds a changed record. False when a write failed
	// (the previous file is intact and the records stay marked as changed).
	bool Save(bool mandatory, bool optional, bool hasBackup);
	// Reads the chosen registries, gives every record its text, then (with notification)
	// calls OnAllDataLoaded on each.
	void Load(bool mandatory, bool optional, bool notification);
	// Gives one registered record its text from its file, leaving the other records alone
	// (a record registered after the progress store has loaded).
	void LoadRecord(ISaveData &record);

	// Between these two, saves are only noted; EndBatch writes what they asked for in one
	// write per file, so changes that belong together (a purchase's grant and its
	// transaction id) reach the disk together or not at all. Batches nest; EndBatch of the
	// outermost returns whether that write succeeded.
	void BeginBatch();
	bool EndBatch();

	// What the last load of the mandatory registry found.
	bool LoadedFromBackup() const { return loadedFromBackup; }
	bool StartedFresh() const { return startedFresh; }
	// The mandatory file came from a newer version of the game (or is a damaged copy that
	// could not be moved aside): this run never writes it.
	bool NewerSaveKept() const { return mandatoryFile.writeBlocked; }
	// A copy of the mandatory file did not read and was moved aside.
	bool FoundDamaged() const { return foundDamaged; }
	// How many times a save was asked for (batched ones included) since the service began.
	int64_t SaveCalls() const { return saveCalls; }

private:
	using Registry = std::vector<std::pair<std::string, ISaveData *>>;
	// What a file held when loaded: records nobody registered this run (written by a
	// newer version, or by a part of the game not started) are written back as read.
	struct FileState {
		engine::JsonValue stored;
		bool writeBlocked = false;
	};
	FileState &StateOf(std::string_view file) { return file == kMandatoryFile ? mandatoryFile : optionalFile; }

	bool SaveRegistry(Registry &registry, std::string_view file, bool hasBackup);
	void LoadRegistry(Registry &registry, std::string_view file, bool isMandatory);
	static void Register(Registry &registry, std::string name, ISaveData &record);

	engine::FileStore *files = nullptr;
	std::string key;
	Registry mandatoryRecords;
	Registry optionalRecords;
	bool loadedFromBackup = false;
	bool startedFresh = false;
	bool foundDamaged = false;
	int64_t saveCalls = 0;
	FileState mandatoryFile;
	FileState optionalFile;
	int batchDepth = 0;
	bool batchMandatory = false;
	bool batchOptional = false;
	bool batchBackup = false;
};

} // namespace game
