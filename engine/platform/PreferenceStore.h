#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FileStore;

// The key-value preferences of the install (first-open day, win count, rating asked...):
// whole numbers, floats and texts by key, kept as one JSON object in "prefs.json" and its
// backup. Changes stay in memory until Save or FlushIfDirty, which the engine calls at the
// end of any frame that changed something, on pause and on quit. Reading a key as another
// type than it was set with gives the default. A damaged file is moved aside, the backup
// is tried, and failing both the store starts empty.
class PreferenceStore {
public:
	explicit PreferenceStore(FileStore &files, std::string fileName = "prefs.json");

	// Replaces what is in memory with the file's content; false when nothing could be read
	// (no file yet, or damaged: then moved aside).
	bool Load();

	int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
	float GetFloat(std::string_view key, float defaultValue = 0.f) const;
	std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
	void SetInt(std::string_view key, int32_t value);
	// A non-finite value is refused (logged): JSON cannot hold it.
	void SetFloat(std::string_view key, float value);
	void SetString(std::string_view key, std::string_view value);
	bool HasKey(std::string_view key) const;
	void DeleteKey(std::string_view key);
	void DeleteAll();

	// Writes every key now; false (logged) when the file could not be written, in which case
	// the store stays dirty and the next flush tries again.
	bool Save();
	bool Dirty() const { return dirty; }
	// Saves only when something changed since the last save; true when nothing is left unsaved.
	bool FlushIfDirty();

private:
	using Value = std::variant<int32_t, float, std::string>;
	template<class T>
	T Get(std::string_view key, T defaultValue) const;
	void Set(std::string_view key, Value value);

	FileStore &files;
	std::string fileName;
	std::map<std::string, Value, std::less<>> values;
	bool dirty = false;
};

} // namespace engine
