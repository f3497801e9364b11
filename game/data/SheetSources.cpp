/*
 * Reads the sheet download settings, carrying on past a bad field but returning only the first
 * problem as error.
 */
#include "game/data/SheetSources.h"

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"

namespace game {

std::optional<SheetSources> SheetSources::Parse(std::string_view text, std::string_view sourcePath, std::string &error)
{
	const std::optional<engine::Json> json = engine::JsonDocument::Parse(text, sourcePath, error);
	if(!json)
		return std::nullopt;
	engine::DataErrors errors{std::string(sourcePath), engine::LogLevel::Info};
	SheetSources sources;
	bool ok = engine::ReadField(*json, "exportBase", sources.exportBase, errors);
	if(const engine::Json *sheets = engine::FindField(*json, "sheets", errors, true))
	{
		engine::DataErrors::Scope scope(errors, "sheets");
		if(!sheets->is_object())
		{
			errors.Report("expected an object of sheet paths");
			ok = false;
		}
		else
			for(const auto &[path, entry] : sheets->items())
			{
				engine::DataErrors::Scope sheet(errors, path);
				Source source;
				// Both fields are read even if id fails; a half-filled entry never gets out, since
				// ok is then false and sources is dropped.
				ok &= engine::ReadField(entry, "id", source.id, errors);
				ok &= engine::ReadField(entry, "gridId", source.gridId, errors);
				sources.sheets.emplace(path, std::move(source));
			}
	}
	else
		ok = false;
	if(!ok)
	{
		// front() needs at least one message, so whatever clears ok must report to errors first.
		error = errors.Messages().front();
		return std::nullopt;
	}
	return sources;
}

} // namespace game
