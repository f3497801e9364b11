/*
 * Turns the shipped JSON of defaults into one full set of records, or none. Load reads the text
 * and hands it to Parse, which fetches each record by key through ReadDefault. Problems go into
 * the caller's list.
 */
#include "game/data/RemoteDefaults.h"

#include "game/data/DataFolder.h"
#include "game/data/RemoteRecordReader.h"

#include "engine/data/JsonDocument.h"

namespace game {

namespace {

template<class T>
bool ReadDefault(const engine::Json &file, std::string_view source, std::string_view key, T &record,
	std::vector<std::string> &errors)
{
	const auto it = file.find(key);
	if(it == file.end())
	{
		errors.push_back(std::string(source) + ": the record \"" + std::string(key) + "\" is missing");
		return false;
	}
	std::string why;
	// T{} is just the starting value; Complete mode fails on a missing key, so no built-in value
	// slips through unnoticed.
	std::optional<T> read = RemoteRecordReader::FromJson(*it, key, T{}, RecordReadMode::Complete, why);
	if(!read)
	{
		errors.push_back(std::string(source) + ": " + why);
		return false;
	}
	record = std::move(*read);
	return true;
}

} // namespace

std::optional<RemoteDefaults> RemoteDefaults::Parse(std::string_view text, std::string_view source,
	std::vector<std::string> &errors)
{
	std::string error;
	const std::optional<engine::Json> file = engine::JsonDocument::Parse(text, source, error);
	if(!file || !file->is_object())
	{
		errors.push_back(file ? std::string(source) + ": expected one JSON object of records" : error);
		return std::nullopt;
	}
	RemoteDefaults defaults;
	bool ok = true;
	Records(defaults, [&](std::string_view key, auto &record) {
		// The &= does not short-circuit, so with two bad records both are reported; && would skip
		// the reads after the first failure.
		ok &= ReadDefault(*file, source, key, record, errors);
	});
	// Records leaves this one out, so it is read separately.
	ok &= ReadDefault(*file, source, remote::ApiInfor::kKey, defaults.apiInfor, errors);
	if(!ok)
		return std::nullopt;
	return defaults;
}

std::optional<RemoteDefaults> RemoteDefaults::Load(const DataFolder &folder, std::vector<std::string> &errors)
{
	const std::optional<std::string> text = folder.ReadText(kPath, errors);
	if(!text)
		return std::nullopt;
	return Parse(*text, kPath, errors);
}

} // namespace game
