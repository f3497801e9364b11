#include "game/data/GameDataSave.h"

#include "game/data/RecordFields.h"

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"

namespace game {

engine::Json GameDataSave::ToJson() const { return RecordFields::ToJson(*this); }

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
	return record;
}

} // namespace game
