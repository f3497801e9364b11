/*
 * Turns the JSON text of the pool configuration into pool records plus a list of readable errors,
 * without throwing on bad input. ReadFile loads the text and hands it to Parse, which checks the
 * nesting depth, parses, finds the "pools" array and passes its entries one by one to ReadRecord.
 * An ErrorSink shared by these steps prefixes each message with the file name and JSON path.
 * Problems with the whole text end the parse early, while a problem in one record costs at most
 * that record.
 */
#include "game/framework/PoolConfig.h"

#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "game/framework/EnumNames.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>

namespace game {

namespace {

// Holds a view and a reference, so it must not outlive the file name or the error list; Parse
// keeps it on its own stack.
class ErrorSink {
public:
	ErrorSink(std::string_view fileName, std::vector<std::string> &errors) : fileName(fileName), errors(errors) {}

	void Add(const std::string &path, const std::string &message)
	{
		errors.push_back(std::string(fileName) + ": " + path + ": " + message);
	}

private:
	std::string_view fileName;
	std::vector<std::string> &errors;
};

// Reads one record; false when it has to be left out.
bool ReadRecord(const nlohmann::json &entry, const std::string &path, ErrorSink &sink, PoolingInfo &out)
{
	if(!entry.is_object())
	{
		sink.Add(path, "expected an object");
		return false;
	}
	// Checking goes on after a failure, so one pass reports all the problems of a record instead
	// of the first one only.
	bool ok = true;
	const auto kind = entry.find("kind");
	if(kind == entry.end() || !kind->is_string())
	{
		sink.Add(path + "/kind", "missing kind");
		ok = false;
	}
	else
	{
		const std::string text = kind->get<std::string>();
		const auto parsed = ParseEnum<NamePrefabPool>(text);
		if(!parsed || *parsed == NamePrefabPool::None)
		{
			sink.Add(path + "/kind", "unknown kind \"" + text + "\"");
			ok = false;
		}
		else
			out.kind = *parsed;
	}

	const auto templatePath = entry.find("template");
	if(templatePath == entry.end() || !templatePath->is_string() || templatePath->get<std::string>().empty())
	{
		sink.Add(path + "/template", "missing template path");
		ok = false;
	}
	else
		out.templatePath = templatePath->get<std::string>();

	const auto count = entry.find("countStartSpawn");
	if(count != entry.end())
	{
		if(!count->is_number_integer())
		{
			sink.Add(path + "/countStartSpawn", "expected an integer");
			ok = false;
		}
		else
		{
			const int64_t limit = PoolConfig::kMaxCountStartSpawn;
			// A count stored as unsigned may not fit int64_t: 18446744073709551615 would turn into
			// -1 and be reported as negative. Anything above the limit therefore becomes 1001 here
			// and takes the "above the limit" branch, where dump() still prints the number as
			// written.
			const bool huge = count->is_number_unsigned() && count->get<uint64_t>() > static_cast<uint64_t>(limit);
			const int64_t value = huge ? limit + 1 : count->get<int64_t>();
			if(value < 0)
			{
				sink.Add(path + "/countStartSpawn", "negative count");
				ok = false;
			}
			else if(value > limit)
			{
				sink.Add(path + "/countStartSpawn", count->dump() + " is above the limit of " + std::to_string(limit));
				ok = false;
			}
			else
				out.countStartSpawn = static_cast<int>(value);
		}
	}

	const auto name = entry.find("name");
	if(name != entry.end())
	{
		// A name of the wrong type is reported but does not drop the record; the kind's name is
		// used instead.
		if(name->is_string())
			out.name = name->get<std::string>();
		else
			sink.Add(path + "/name", "expected a text");
	}
	// A misspelt key would silently fall back to a default, so every other key is reported.
	for(const auto &[key, value] : entry.items())
		if(key != "kind" && key != "template" && key != "countStartSpawn" && key != "name")
			sink.Add(path + "/" + key, "unknown key");
	// Only a record that passed has a parsed kind; in a failed one it may still be None.
	if(ok && out.name.empty())
		out.name = std::string(EnumName(out.kind));
	return ok;
}

} // namespace

PoolConfig::Result PoolConfig::Parse(std::string_view text, std::string_view fileName)
{
	Result result;
	ErrorSink sink(fileName, result.errors);
	if(std::string depthError; !engine::JsonText::CheckDepth(text, fileName, depthError))
	{
		sink.Add("/", "nested deeper than " + std::to_string(engine::JsonText::kMaxDepth) + " levels");
		return result;
	}
	const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
	if(root.is_discarded())
	{
		sink.Add("/", "not valid JSON");
		return result;
	}
	// From here on the text counts as readable, even if "pools" turns out to be missing.
	result.readable = true;
	const auto pools = root.is_object() ? root.find("pools") : root.end();
	if(!root.is_object() || pools == root.end() || !pools->is_array())
	{
		sink.Add("/pools", "expected an array");
		return result;
	}
	std::set<NamePrefabPool> seen;
	for(size_t i = 0; i < pools->size(); ++i)
	{
		const std::string path = "/pools/" + std::to_string(i);
		PoolingInfo info;
		if(!ReadRecord((*pools)[i], path, sink, info))
			continue;
		// Only records that passed ReadRecord claim their kind, so a broken entry does not block a
		// later good one; among good ones the first wins.
		if(!seen.insert(info.kind).second)
		{
			sink.Add(path + "/kind", "kind \"" + std::string(EnumName(info.kind)) + "\" listed twice");
			continue;
		}
		result.pools.push_back(std::move(info));
	}
	return result;
}

PoolConfig::Result PoolConfig::ReadFile(const std::string &path)
{
	const std::optional<std::string> text = engine::Resources::ReadText(path);
	if(!text)
	{
		Result result;
		result.errors.push_back(path + ": file not found");
		return result;
	}
	return Parse(*text, path);
}

} // namespace game
