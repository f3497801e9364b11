/*
 * Holds typed preferences in a map in memory and moves them to and from one JSON text through
 * FileStore. Load fills the map from the main file or its backup, the getters and setters work on
 * the map alone, and Save writes the whole map back. Setters and deletes raise the dirty flag only
 * when the map really changes, and FlushIfDirty turns that flag into a write.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/FileStore.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// The values of one file, or none when it is not a JSON object. Entries of other kinds
// (which this store never writes) are skipped.
std::optional<std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>>> ReadValues(
	std::string_view text, const std::string &fileName)
{
	std::string error;
	const std::optional<Json> root = JsonDocument::Parse(text, fileName, error);
	if(!root || !root->is_object())
	{
		// A parse failure is logged with the text in error; a document that parses but is not an
		// object has no such text, so the message is built here.
		Log::Warning("Preferences: " + (root ? fileName + ": not an object" : error));
		return std::nullopt;
	}
	std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>> values;
	for(const auto &[key, value] : root->items())
	{
		// The ranges are checked before narrowing: 3000000000 does not fit int32_t and 1e300 does
		// not fit float, so both end in the warning below instead of being stored as another
		// number.
		if(value.is_number_integer() && value >= std::numeric_limits<int32_t>::min()
			&& value <= std::numeric_limits<int32_t>::max())
			values[key] = value.get<int32_t>();
		else if(value.is_number_float() && std::isfinite(value.get<double>())
			&& std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())
			values[key] = value.get<float>();
		else if(value.is_string())
			values[key] = value.get<std::string>();
		else
			Log::Warning("Preferences: " + fileName + ": skipped \"" + key + "\" (" + value.type_name() + ")");
	}
	return values;
}

} // namespace

PreferenceStore::PreferenceStore(FileStore &files, std::string fileName)
	: files(files), fileName(std::move(fileName))
{
}

bool PreferenceStore::Load()
{
	// Emptied before reading, so a failed load leaves no old values behind and nothing for a flush
	// to write.
	values.clear();
	dirty = false;
	for(const std::string &candidate : {fileName, FileStore::BackupName(fileName)})
	{
		const std::optional<std::string> text = files.Read(candidate);
		if(!text)
			continue;
		if(auto read = ReadValues(*text, candidate))
		{
			values = std::move(*read);
			// A load from the backup also leaves dirty false, so the main file is written again
			// only after a later change or a direct Save.
			return true;
		}
		files.MoveAside(candidate);
	}
	return false;
}

template<class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const
{
	const auto it = values.find(key);
	if(it == values.end())
		return defaultValue;
	// Types are not converted: a stored int32_t 3 read through GetFloat gives the default, not
	// 3.0.
	const T *value = std::get_if<T>(&it->second);
	return value ? *value : defaultValue;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const { return Get(key, defaultValue); }
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
	return Get(key, std::string(defaultValue));
}

void PreferenceStore::Set(std::string_view key, Value value)
{
	const auto it = values.find(key);
	if(it != values.end())
	{
		// Variant equality compares the held type first, so storing the float 1.0 over the int32_t
		// 1 counts as a change, while storing 1 again does not.
		if(it->second == value)
			return;
		it->second = std::move(value);
	}
	else
		values.emplace(std::string(key), std::move(value));
	dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::SetFloat(std::string_view key, float value)
{
	// The key keeps its earlier value when the new one is refused.
	if(!std::isfinite(value))
	{
		Log::Error("Preferences: refused a non-finite value for \"" + std::string(key) + "\"");
		return;
	}
	Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void PreferenceStore::DeleteKey(std::string_view key)
{
	const auto it = values.find(key);
	if(it == values.end())
		return;
	values.erase(it);
	dirty = true;
}

void PreferenceStore::DeleteAll()
{
	if(values.empty())
		return;
	values.clear();
	dirty = true;
}

bool PreferenceStore::Save()
{
	Json root = Json::object();
	for(const auto &entry : values)
		std::visit([&](const auto &v) { WriteField(root, entry.first, v); }, entry.second);
	if(!files.WriteAtomic(fileName, JsonDocument::Serialise(root), true))
	{
		// Set here because Save can be called directly on a store that was not dirty; FlushIfDirty
		// then tries again.
		dirty = true;
		return false;
	}
	dirty = false;
	return true;
}

bool PreferenceStore::FlushIfDirty() { return !dirty || Save(); }

} // namespace engine
