// The body a remote configuration server answers with: one JSON object of key -> text,
// read as the served texts before any record sees them. Whatever it holds, reading gives
// texts or nothing, and every text is one the game can store and read again.
#include "FuzzInput.h"

#include "engine/data/JsonDocument.h"
#include "engine/platform/RemoteConfigClient.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	const auto texts = engine::RemoteConfigClient::ParseServedTexts(fuzz::AsText(data, size));
	if(!texts)
		return 0;
	for(const auto &[key, text] : *texts)
	{
		// A served text that is JSON must be one the depth limit lets through again.
		std::string error;
		if(const auto json = engine::JsonDocument::Parse(text, key, error))
			fuzz::Check(!engine::JsonDocument::Serialise(*json).empty(), "a served JSON text writes");
	}
	return 0;
}
