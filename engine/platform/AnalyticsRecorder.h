#pragma once

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/AttributionSink.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct AnalyticsRecord {
	std::string name;
	AnalyticsParams params;
};

// An in-memory analytics and attribution sink for tests: keeps every event in order
// and every attribution token, and can be told to fail on chosen event names.
class AnalyticsRecorder : public AnalyticsSink, public AttributionSink {
public:
	enum class FailMode { ReturnFalse, Throw };

	explicit AnalyticsRecorder(std::string name = "recorder") : name(std::move(name)) {}

	std::string_view Name() const override { return name; }
	bool Track(std::string_view event, const AnalyticsParams &params) override;
	bool Track(std::string_view token) override;

	// Events of this name (or tokens equal to it) are refused and not recorded.
	void FailOn(std::string_view event, FailMode mode = FailMode::ReturnFalse);

	const std::vector<AnalyticsRecord> &Records() const { return records; }
	const std::vector<std::string> &Tokens() const { return tokens; }
	int Count(std::string_view event) const;
	// The named parameter of the first record of this event, or null.
	const AnalyticsValue *Param(std::string_view event, std::string_view key) const;
	void Clear();

private:
	bool Refuse(std::string_view event) const;

	std::string name;
	std::vector<AnalyticsRecord> records;
	std::vector<std::string> tokens;
	std::map<std::string, FailMode, std::less<>> failing;
};

} // namespace engine
