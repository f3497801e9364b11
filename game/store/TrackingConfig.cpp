/*
 * Starts from a config full of defaults and overwrites it field by field from the settings text.
 * ReadAsset fetches the text and passes it to Parse, which reports problems and still returns a
 * config the caller can use.
 */
#include "game/store/TrackingConfig.h"

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Resources.h"

#include <string>

namespace game {

TrackingConfig TrackingConfig::Parse(std::string_view text, engine::DataErrors &errors)
{
	TrackingConfig config;
	std::string why;
	// Parsed without a name: errors already carries the file, the message only needs the place.
	const auto document = engine::JsonDocument::Parse(text, "", why);
	if(!document)
	{
		// Drops the reason's first character. The empty case is handled apart because substr(1) on
		// an empty string throws.
		errors.Report("at " + why.substr(why.empty() ? 0 : 1));
		return config;
	}
	if(!document->is_object())
	{
		errors.Report("expected an object");
		return config;
	}
	engine::ReadField(*document, "analytics", config.analytics, errors);
	engine::ReadField(*document, "attribution", config.attribution, errors);
	if(const engine::Json *tokens = engine::FindField(*document, "tokens", errors, true))
	{
		engine::DataErrors::Scope scope(errors, "tokens");
		config.tokens = AdjustEventToken::Read(*tokens, errors);
	}
	// Catches misspelt keys, which would otherwise leave a default in place unnoticed. A new
	// setting has to be added to this list too.
	for(const auto &[key, value] : document->items())
		if(key != "analytics" && key != "attribution" && key != "tokens")
		{
			engine::DataErrors::Scope scope(errors, key);
			errors.Report("unknown setting");
		}
	return config;
}

TrackingConfig TrackingConfig::ReadAsset()
{
	engine::DataErrors errors(kAssetPath, engine::LogLevel::Error);
	const auto text = engine::Resources::ReadText(kAssetPath);
	if(!text)
		return TrackingConfig{};
	return Parse(*text, errors);
}

} // namespace game
