/*
 * Keeps the JSON library's exceptions and its recursion from reaching callers. Text has its
 * nesting checked before it is parsed, and a value is measured before it is dumped, both against
 * JsonText::kMaxDepth. The Parse that takes error does the work and logs nothing; the shorter
 * Parse logs that message as a warning and ReadAsset logs it as an error. Failure comes back as
 * nullopt when reading and as an empty text when writing.
 */
#include "engine/data/JsonDocument.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The library's message carries its own prefix and a position we recompute from the
// byte offset; keep only the reason after "column N: ".
std::string Reason(const char *what)
{
	const std::string_view text(what);
	const size_t column = text.find("column ");
	if(column != std::string_view::npos)
	{
		// Searching from "column " onwards passes over any ": " earlier in the message, so only
		// the one that ends the position counts.
		const size_t colon = text.find(": ", column);
		if(colon != std::string_view::npos)
			return std::string(text.substr(colon + 2));
	}
	return std::string(text);
}

} // namespace

int JsonDocument::Depth(const Json &value)
{
	int deepest = 0;
	// Each entry pairs a node with the number of containers around it. For {"a":[1]} the object
	// enters at 0 and gives 1, the array enters at 1 and gives 2, and the number is skipped, so
	// the result is 2. An empty array still counts as one level.
	std::vector<std::pair<const Json *, int>> open{{&value, 0}};
	while(!open.empty())
	{
		const auto [node, depth] = open.back();
		open.pop_back();
		if(!node->is_structured())
			continue;
		deepest = std::max(deepest, depth + 1);
		for(const Json &child : *node)
			open.emplace_back(&child, depth + 1);
	}
	return deepest;
}

std::optional<Json> JsonDocument::Parse(std::string_view text, std::string_view sourcePath, std::string &error)
{
	if(!JsonText::CheckDepth(text, sourcePath, error))
		return std::nullopt;
	try
	{
		return Json::parse(text.begin(), text.end());
	}
	catch(const nlohmann::json::parse_error &e)
	{
		error = std::string(sourcePath) + ":" + JsonText::Place(text, e.byte) + ": " + Reason(e.what());
	}
	catch(const std::exception &e)
	{
		error = std::string(sourcePath) + ": " + e.what();
	}
	return std::nullopt;
}

std::optional<Json> JsonDocument::Parse(std::string_view text, std::string_view sourcePath)
{
	std::string error;
	std::optional<Json> value = Parse(text, sourcePath, error);
	if(!value)
		Log::Warning(error);
	return value;
}

std::optional<Json> JsonDocument::ReadAsset(std::string_view path)
{
	const std::optional<std::string> text = Resources::ReadText(path);
	// ReadText logs a refused path or missing file itself, so a second message is not needed.
	if(!text)
		return std::nullopt;
	std::string error;
	std::optional<Json> value = Parse(*text, path, error);
	if(!value)
		Log::Error(error);
	return value;
}

std::string JsonDocument::Serialise(const Json &value, int indent)
{
	if(Depth(value) > JsonText::kMaxDepth)
	{
		Log::Error("JSON writer: a value nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels is not written");
		return {};
	}
	try
	{
		return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
	}
	catch(const std::exception &e)
	{
		// Only allocation failure is left; an empty text never parses as a record.
		Log::Error(std::string("JSON writer: ") + e.what());
		return {};
	}
}

} // namespace engine
