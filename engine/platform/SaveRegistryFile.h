#pragma once

#include "engine/data/JsonFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileStore;

// A JSON value that may be absent, read like std::optional: kept by pointer so that this
// header needs only the JSON declaration.
class OptionalJson {
public:
	OptionalJson();
	OptionalJson(Json value);
	OptionalJson(OptionalJson &&) noexcept;
	OptionalJson &operator=(OptionalJson &&) noexcept;
	~OptionalJson();

	bool has_value() const { return value != nullptr; }
	explicit operator bool() const { return has_value(); }
	Json &operator*() { return *value; }
	const Json &operator*() const { return *value; }
	Json *operator->() { return value.get(); }
	const Json *operator->() const { return value.get(); }

private:
	std::unique_ptr<Json> value;
};

// What loading a registry file found.
struct SaveLoadResult {
	OptionalJson records;                // record name -> record object; none when nothing loaded
	bool loadedFromBackup = false;       // the main file was missing or damaged, its backup was good
	bool startedFresh = false;           // nothing could be loaded (first run, or every copy damaged)
	std::vector<std::string> movedAside; // the names the damaged copies were moved to
};

// One save registry on disk: `{"format":1,"records":{...}}`, scrambled with the install
// id (SaveCodec) and written atomically with an optional backup. Loading tries the main
// file, then its backup; a copy that does not decode or parse is moved aside before
// anything can write over it, and never deleted. The game's save service sits on top.
class SaveRegistryFile {
public:
	static constexpr int kFormat = 1;

	// records must be an object of record objects; false (logged) when it is not or the
	// write failed, in which case the previous file is intact.
	static bool Write(FileStore &files, std::string_view name, const Json &records, std::string_view key, bool keepBackup);
	static SaveLoadResult Load(FileStore &files, std::string_view name, std::string_view key);
	// The records of one file's bytes, or none with the reason in error.
	static std::optional<Json> DecodeRecords(std::string_view bytes, std::string_view key, std::string_view sourcePath, std::string &error);
};

} // namespace engine
