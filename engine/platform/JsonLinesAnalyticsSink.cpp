/*
 * Turns analytics events into JSON lines, holds them in memory and hands them to an append
 * function in one block per flush. Track stamps and formats a line at once, so its time is that of
 * the event, not of the flush. A failed append leaves the buffer as it was.
 */
#include "engine/platform/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue &value)
{
	struct Visitor {
		nlohmann::ordered_json operator()(int32_t v) const { return v; }
		nlohmann::ordered_json operator()(int64_t v) const { return v; }
		// Through its shortest text, so 0.1f is written 0.1 and not 0.10000000149011612.
		nlohmann::ordered_json operator()(float v) const { return ParseDouble(FormatShortest(v)).value_or(v); }
		nlohmann::ordered_json operator()(double v) const { return v; }
		nlohmann::ordered_json operator()(const std::string &v) const { return v; }
	};
	return std::visit(Visitor{}, value);
}

} // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(AppendText append, RealSecondsSource now)
	: append(std::move(append)), now(now ? std::move(now) : SystemRealSeconds())
{
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink()
{
	Flush();
}

JsonLinesAnalyticsSink::AppendText JsonLinesAnalyticsSink::AppendToFile(std::string path)
{
	// The file is opened anew for each block, and flushed before the stream state is read so that
	// a failed write is reported.
	return [path = std::move(path)](std::string_view text) {
		std::ofstream out(path, std::ios::binary | std::ios::app);
		out.write(text.data(), static_cast<std::streamsize>(text.size()));
		out.flush();
		return static_cast<bool>(out);
	};
}

std::string JsonLinesAnalyticsSink::Line(double t, std::string_view name, const AnalyticsParams &params)
{
	nlohmann::ordered_json line;
	line["t"] = t;
	line["name"] = std::string(name);
	// Made an object explicitly: a default value is null, so an event without parameters would be
	// written with "params":null instead of {}.
	nlohmann::ordered_json object = nlohmann::ordered_json::object();
	for(const AnalyticsParam &param : params)
		object[param.key] = ToJson(param.value);
	line["params"] = std::move(object);
	// Indent -1 keeps the event on one line, and the replace handler swaps invalid UTF-8 for
	// U+FFFD where the default would throw.
	return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesAnalyticsSink::Track(std::string_view name, const AnalyticsParams &params)
{
	if(buffered.size() >= kMaxBufferedLines)
	{
		// The file has been failing for long: the oldest lines go first.
		if(dropped++ == 0)
			Log::Error("analytics: the events file keeps failing; old events are dropped");
		// Removing one line before adding one holds the buffer at 10,000.
		buffered.erase(buffered.begin());
	}
	buffered.push_back(Line(now(), name, params));
	return true;
}

bool JsonLinesAnalyticsSink::Flush()
{
	if(buffered.empty())
		return true;
	if(!append)
		return false;
	std::string text;
	for(const std::string &line : buffered)
	{
		text += line;
		text += '\n';
	}
	if(!append(text))
		return false;
	buffered.clear();
	return true;
}

} // namespace engine
