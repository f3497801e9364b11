// A save file on disk may be truncated, damaged, another install's or hand-edited.
#include "FuzzInput.h"

#include "engine/data/JsonDocument.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/InMemoryFileStore.h"
#include "engine/platform/SaveCodec.h"
#include "engine/platform/SaveRegistryFile.h"
#include "engine/data/Json.h"

#include <string>

namespace {
constexpr std::string_view kInstallId = "0123456789abcdef0123456789abcdef";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::string_view input = fuzz::AsText(data, size);
	// A leading 0x01 asks for the rest to be scrambled first, so that mutations of plain
	// text also reach the reader through the descrambling path.
	std::string bytes;
	if(!input.empty() && input.front() == '\x01')
		bytes = engine::SaveCodec::Encode(input.substr(1), kInstallId);
	else
		bytes = std::string(input);
	for(std::string_view key : {kInstallId, std::string_view()})
	{
		std::string error;
		const auto records = engine::SaveRegistryFile::DecodeRecords(bytes, key, "fuzz.save", error);
		if(!records)
			continue;
		// Whatever loads must save and load again unchanged: a player's record survives
		// every later save.
		engine::FakeWallClock clock;
		engine::InMemoryFileStore files(clock);
		fuzz::Check(engine::SaveRegistryFile::Write(files, "registry", *records, key, true), "a loaded registry saves");
		const engine::SaveLoadResult reloaded = engine::SaveRegistryFile::Load(files, "registry", key);
		fuzz::Check(reloaded.records && *reloaded.records == *records, "a saved registry loads as itself");
	}
	return 0;
}
