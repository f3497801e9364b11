#pragma once

#include "game/data/RecordFields.h"

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Reads the JSON text of a remote configuration record (or of its authored default) into
// a new record, whole or not at all: the text is read over a copy of the current record,
// which must then pass the record's own rules. Never throws.
class RemoteRecordReader {
public:
	// The new record, or none with why (naming the key, the field and the reason).
	template<class T>
	static std::optional<T> FromJson(const engine::Json &json, std::string_view key, const T &current,
		RecordReadMode mode, std::string &why)
	{
		// Field problems are collected for why; the caller logs the one line that matters.
		engine::DataErrors errors{std::string(key), engine::LogLevel::Info};
		T record = current;
		if(!RecordFields::Read(json, record, errors, mode))
		{
			why = errors.Messages().empty() ? std::string(key) + ": not readable" : errors.Messages().front();
			return std::nullopt;
		}
		if(const std::string problem = record.Problem(); !problem.empty())
		{
			why = std::string(key) + ": " + problem;
			return std::nullopt;
		}
		return record;
	}

	template<class T>
	static std::optional<T> FromText(std::string_view text, std::string_view key, const T &current, RecordReadMode mode,
		std::string &why)
	{
		std::string error;
		const std::optional<engine::Json> json = engine::JsonDocument::Parse(text, key, error);
		if(!json)
		{
			why = error;
			return std::nullopt;
		}
		return FromJson(*json, key, current, mode, why);
	}

	// The record as the compact JSON text the remote service holds.
	template<class T>
	static std::string ToText(const T &record)
	{
		return engine::JsonDocument::Serialise(RecordFields::ToJson(record));
	}
};

} // namespace game
