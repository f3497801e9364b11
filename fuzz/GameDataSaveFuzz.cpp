// The player's saved record: whatever a damaged or hand-edited save holds, loading must
// give a record, and the record must save and load again unchanged.
#include "FuzzInput.h"

#include "engine/data/JsonDocument.h"
#include "game/data/GameDataSave.h"
#include "engine/data/Json.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	const auto record = game::GameDataSave::FromText(fuzz::AsText(data, size));
	if(!record)
		return 0;
	const std::string saved = engine::JsonDocument::Serialise(record->ToJson());
	const auto reloaded = game::GameDataSave::FromText(saved);
	fuzz::Check(reloaded.has_value(), "a saved record loads");
	fuzz::Check(engine::JsonDocument::Serialise(reloaded->ToJson()) == saved, "a saved record loads as itself");
	return 0;
}
