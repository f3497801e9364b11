#include "game/store/AttributionCredentials.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonText.h"
#include "engine/platform/FileStore.h"

#include <string>

namespace game {

namespace {

// The generic readers quote offending values and the parser quotes the text it stopped
// at; either could put part of a secret in the log, so this file is read by hand.
bool ReadText(const engine::Json &document, const char *field, std::string &out)
{
	const auto it = document.find(field);
	if(it == document.end())
		return true;
	if(!it->is_string())
	{
		engine::Log::Warning(std::string(AttributionCredentials::kFileName) + ": " + field + ": expected a text");
		return false;
	}
	out = it->get<std::string>();
	return true;
}

} // namespace

AttributionCredentials AttributionCredentials::Parse(std::string_view text)
{
	if(std::string depthError; !engine::JsonText::CheckDepth(text, kFileName, depthError))
	{
		engine::Log::Warning(depthError + "; the attribution credentials stay empty");
		return {};
	}
	const engine::Json document = engine::Json::parse(text.begin(), text.end(), nullptr, false);
	if(document.is_discarded() || !document.is_object())
	{
		engine::Log::Warning(std::string(kFileName) + ": not a JSON object; the attribution credentials stay empty");
		return {};
	}
	AttributionCredentials credentials;
	if(!ReadText(document, "key", credentials.key) || !ReadText(document, "secret", credentials.secret))
		return {};
	return credentials;
}

AttributionCredentials AttributionCredentials::Read(engine::FileStore &files)
{
	const auto text = files.Read(kFileName);
	if(!text)
		return {};
	return Parse(*text);
}

} // namespace game
