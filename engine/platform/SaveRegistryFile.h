#pragma once

#include "engine/data/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileStore;

// What loading a registry file found.
struct SaveLoadResult {
	std::optional<Json> records;         // record name -> record object; none when nothing loaded
	bool loadedFromBackup = false;       // the main file was missing or damaged, its backup was good
	bool startedFresh = false;           // nothing could be loaded (first run, or every copy damaged)
	bool newerFormat = false;            // a copy came from a newer version: kept, and nothing loaded
	bool damagedKeptInPlace = false;     // a bad copy could not be moved aside: writing would lose it
	std::vector<std::string> movedAside; // the names the damaged copies were moved to
	// When nothing could be loaded: the records of the first copy that decoded but was
	// refused, so that what is readable in them can still be kept.
	std::optional<Json> salvage;
};

// Whether the records of a copy that decodes are good enough to play on; false with the
// reason when they are not (the copy is then treated like a damaged one).
using SaveRecordsCheck = std::function<bool(const Json &records, std::string &why)>;

// One save registry on disk: `{"format":1,"records":{...}}`, scrambled with the install
// id (SaveCodec) and written atomically with an optional backup. Loading tries the main
// file, then its backup; a copy that does not decode or parse is moved aside before
// anything can write over it, and never deleted; so is a copy the check refuses. A copy of
// a newer format stops the load: it is left where it is, for the newer game. The game's
// save service sits on top.
class SaveRegistryFile {
public:
	static constexpr int kFormat = 1;

	// records must be an object of record objects; false (logged) when it is not or the
	// write failed, in which case the previous file is intact.
	static bool Write(FileStore &files, std::string_view name, const Json &records, std::string_view key, bool keepBackup);
	static SaveLoadResult Load(FileStore &files, std::string_view name, std::string_view key,
		const SaveRecordsCheck &check = {});
	// The records of one file's bytes, or none with the reason in error (and newer set
	// when the file is a registry of a later format).
	static std::optional<Json> DecodeRecords(std::string_view bytes, std::string_view key, std::string_view sourcePath,
		std::string &error, bool *newer = nullptr);
};

} // namespace engine
