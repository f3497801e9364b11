// Remote configuration texts come from a server the game does not control, and the
// shipped defaults file is edited by hand. A text is adopted whole or not at all, and
// whatever is adopted must be written and read back exactly.
#include "FuzzInput.h"

#include "engine/data/JsonDocument.h"
#include "game/data/RemoteDefaults.h"
#include "game/data/RemoteRecordReader.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::optional<game::RemoteDefaults> shipped;

template<class Defaults, class Visit>
void EachRecord(Defaults &defaults, Visit &&visit)
{
	game::RemoteDefaults::Records(defaults, visit);
	visit(game::remote::ApiInfor::kKey, defaults.apiInfor);
}

template<class T>
void CheckRoundTrip(std::string_view key, const T &record)
{
	const std::string text = game::RemoteRecordReader::ToText(record);
	std::string why;
	const auto again = game::RemoteRecordReader::FromText(text, key, T{}, game::RecordReadMode::Complete, why);
	fuzz::Check(again.has_value(), "a written record reads back whole");
	fuzz::Check(game::RemoteRecordReader::ToText(*again) == text, "a written record reads back as itself");
}

template<class T>
void ReadServed(const engine::Json &json, std::string_view key, const T &current)
{
	std::string why;
	if(const auto record = game::RemoteRecordReader::FromJson(json, key, current, game::RecordReadMode::Overlay, why))
		CheckRoundTrip(key, *record);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	std::ifstream in(std::string(SQUADFALL_FUZZ_ASSETS) + "/" + game::RemoteDefaults::kPath, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	std::vector<std::string> errors;
	shipped = game::RemoteDefaults::Parse(text.str(), game::RemoteDefaults::kPath, errors);
	fuzz::Check(shipped.has_value(), "the shipped remote defaults parse");
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	const std::string_view text = fuzz::AsText(data, size);

	// As the shipped defaults file.
	std::vector<std::string> errors;
	if(auto defaults = game::RemoteDefaults::Parse(text, "fuzz.json", errors))
		EachRecord(*defaults, [](std::string_view key, const auto &record) { CheckRoundTrip(key, record); });

	// As the served text of every record, read over the live (shipped) one. The text is
	// parsed once here; the reader's own parse is the same call.
	std::string why;
	(void)game::RemoteRecordReader::FromText(text, "api_infor", shipped->apiInfor, game::RecordReadMode::Overlay, why);
	std::string error;
	const auto served = engine::JsonDocument::Parse(text, "fuzz.json", error);
	if(!served)
		return 0;
	EachRecord(*shipped, [&served](std::string_view key, const auto &current) { ReadServed(*served, key, current); });

	// An object of key -> record, as the service serves them: each member to its record
	// (a text member is the record's JSON text).
	if(served->is_object())
		EachRecord(*shipped, [&served](std::string_view key, const auto &current) {
			const auto member = served->find(key);
			if(member == served->end())
				return;
			if(!member->is_string())
				return ReadServed(*member, key, current);
			std::string why;
			const std::string &inner = member->template get_ref<const std::string &>();
			if(const auto record
				= game::RemoteRecordReader::FromText(inner, key, current, game::RecordReadMode::Overlay, why))
				CheckRoundTrip(key, *record);
		});
	return 0;
}
