#pragma once

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/RealSeconds.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Writes each event as one JSON line, {"t":<real seconds>,"name":...,"params":{...}}
// with the parameters in their order, to "analytics.jsonl" in the save folder. Lines
// are buffered and appended on Flush (each frame end and on destruction); a failed
// append keeps them for the next flush, up to kMaxBufferedLines.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
	static constexpr const char *kFileName = "analytics.jsonl";
	static constexpr std::size_t kMaxBufferedLines = 10'000;

	// Adds text to the end of the file, creating it when missing.
	using AppendText = std::function<bool(std::string_view text)>;

	JsonLinesAnalyticsSink(AppendText append, RealSecondsSource now);
	~JsonLinesAnalyticsSink() override;

	// An appender writing to a file on disk (the default outside tests).
	static AppendText AppendToFile(std::string path);
	// The line Track buffers for this event at time t.
	static std::string Line(double t, std::string_view name, const AnalyticsParams &params);

	std::string_view Name() const override { return "jsonl"; }
	bool Track(std::string_view name, const AnalyticsParams &params) override;
	bool Flush() override;
	std::size_t Buffered() const { return buffered.size(); }
	std::size_t Dropped() const { return dropped; }

private:
	AppendText append;
	RealSecondsSource now;
	std::vector<std::string> buffered;
	std::size_t dropped = 0;
};

} // namespace engine
