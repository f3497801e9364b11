/*
 * Converts the player's progress between a record in memory and JSON, with RecordFields walking
 * the same field list in both directions. Loading is tolerant and sets aside top-level keys
 * outside that list, and saving merges them back in. Check is stricter: it reads under Overlay, so
 * one wrongly typed value refuses the record.
 */
#include "game/data/GameDataSave.h"

#include "game/data/RecordFields.h"

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"

namespace game {

namespace {

bool IsKnownKey(std::string_view key)
{
	// The probe merely gives Fields some members to visit; the match is exact and case-sensitive.
	bool known = false;
	GameDataSave probe;
	GameDataSave::Fields(probe, [&](std::string_view field, const auto &) { known = known || field == key; });
	return known;
}

} // namespace

engine::Json GameDataSave::ToJson() const
{
	engine::Json json = RecordFields::ToJson(*this);
	// A real field wins over a set-aside key of the same name, so a leftover cannot overwrite
	// current progress.
	for(const auto &[key, value] : unknownFields.items())
		if(!json.contains(key))
			json[key] = value;
	return json;
}

bool GameDataSave::Check(const engine::Json &stored, std::string &why)
{
	if(!stored.is_object())
	{
		why = std::string("the progress record is ") + stored.type_name() + ", not an object";
		return false;
	}
	bool anyKnown = false;
	// An Overlay read accepts missing keys, so without this test an object like {"foo": 1} would
	// pass as a record full of defaults.
	for(const auto &[key, value] : stored.items())
		anyKnown = anyKnown || IsKnownKey(key);
	if(!anyKnown)
	{
		why = stored.empty() ? "the progress record is empty" : "the progress record holds none of the progress fields";
		return false;
	}
	GameDataSave scratch;
	engine::DataErrors errors{"GameDataSave", engine::LogLevel::Info};
	if(!RecordFields::Read(stored, scratch, errors, RecordReadMode::Overlay))
	{
		why = "the progress record has a value of the wrong type"
			+ (errors.Empty() ? std::string() : " (" + errors.Messages().front() + ")");
		return false;
	}
	return true;
}

std::optional<GameDataSave> GameDataSave::FromText(std::string_view text, std::string_view source)
{
	GameDataSave record;
	if(text.empty())
		return record;
	const std::optional<engine::Json> json = engine::JsonDocument::Parse(text, source);
	if(!json)
		return std::nullopt;
	engine::DataErrors errors{std::string(source)};
	// Old saves lack newer keys and keep those defaults; a bad value costs only its own key.
	if(!RecordFields::Read(*json, record, errors, RecordReadMode::Tolerant))
		return std::nullopt;
	for(const auto &[key, value] : json->items())
		if(!IsKnownKey(key))
			record.unknownFields[key] = value;
	return record;
}

} // namespace game
