#include "engine/platform/SaveRegistryFile.h"

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/SaveCodec.h"

namespace engine {

bool SaveRegistryFile::Write(FileStore &files, std::string_view name, const Json &records, std::string_view key, bool keepBackup)
{
	if(!records.is_object())
	{
		Log::Error("Saves: the records of " + std::string(name) + " are not an object; nothing written");
		return false;
	}
	Json document = Json::object();
	document["format"] = kFormat;
	document["records"] = records;
	const std::string text = JsonDocument::Serialise(document);
	// An empty text counts as a failed serialisation and must not replace the file on disk.
	if(text.empty())
		return false;
	return files.WriteAtomic(name, SaveCodec::Encode(text, key), keepBackup);
}

std::optional<Json> SaveRegistryFile::DecodeRecords(std::string_view bytes, std::string_view key, std::string_view sourcePath,
	std::string &error, bool *newer)
{
	const std::optional<std::string> text = SaveCodec::Decode(bytes, key);
	if(!text)
	{
		error = std::string(sourcePath) + ": not a save of this install (or damaged)";
		return std::nullopt;
	}
	std::optional<Json> document = JsonDocument::Parse(*text, sourcePath, error);
	if(!document)
		return std::nullopt;
	if(!document->is_object())
	{
		error = std::string(sourcePath) + ": not a save registry of format " + std::to_string(kFormat);
		return std::nullopt;
	}
	const auto format = document->find("format");
	const auto records = document->find("records");
	if(format != document->end() && format->is_number_integer() && *format > kFormat)
	{
		error = std::string(sourcePath) + ": written by a newer version of the game (format " + format->dump() + ")";
		if(newer)
			*newer = true;
		return std::nullopt;
	}
	if(format == document->end() || !format->is_number_integer() || *format != kFormat
		|| records == document->end() || !records->is_object())
	{
		error = std::string(sourcePath) + ": not a save registry of format " + std::to_string(kFormat);
		return std::nullopt;
	}
	return std::move(*records);
}

SaveLoadResult SaveRegistryFile::Load(FileStore &files, std::string_view name, std::string_view key,
	const SaveRecordsCheck &check)
{
	SaveLoadResult result;
	const std::string candidates[] = {std::string(name), FileStore::BackupName(name)};
	for(const std::string &candidate : candidates)
	{
		const std::optional<std::string> bytes = files.Read(candidate);
		if(!bytes)
			continue;
		std::string error;
		bool newer = false;
		std::optional<Json> records = DecodeRecords(*bytes, key, candidate, error, &newer);
		if(newer)
		{
			Log::Error("Saves: " + error + "; it is kept as it is and this run saves nothing into it");
			result.newerFormat = true;
			return result;
		}
		if(records && check && !check(*records, error))
		{
			error = candidate + ": " + error;
			if(!result.salvage)
				result.salvage = std::move(records);
			records.reset();
		}
		if(records)
		{
			result.records = std::move(records);
			result.loadedFromBackup = &candidate != &candidates[0];
			if(result.loadedFromBackup)
				Log::Warning("Saves: loaded " + std::string(name) + " from its backup");
			return result;
		}
		if(files.MoveAside(candidate))
		{
			result.movedAside.push_back(files.LastAsideName());
			Log::Warning("Saves: " + error + "; kept aside as " + files.LastAsideName());
		}
		else
		{
			Log::Warning("Saves: " + error + "; it could not be moved aside");
			result.damagedKeptInPlace |= files.Exists(candidate);
		}
	}
	result.startedFresh = true;
	return result;
}

} // namespace engine
