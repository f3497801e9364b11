/*
 * Keeps tracked events and tokens in memory to be counted and read back, and fails on request.
 * Both Track overloads ask Refuse first, so a name set with FailOn returns false or throws before
 * anything is stored.
 */
#include "engine/platform/AnalyticsRecorder.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

bool AnalyticsRecorder::Refuse(std::string_view event) const
{
	auto it = failing.find(event);
	if(it == failing.end())
		return false;
	if(it->second == FailMode::Throw)
		throw std::runtime_error("recorder told to fail on " + std::string(event));
	return true;
}

bool AnalyticsRecorder::Track(std::string_view event, const AnalyticsParams &params)
{
	if(Refuse(event))
		return false;
	records.push_back(AnalyticsRecord{std::string(event), params});
	return true;
}

bool AnalyticsRecorder::Track(std::string_view token)
{
	if(Refuse(token))
		return false;
	tokens.emplace_back(token);
	return true;
}

void AnalyticsRecorder::FailOn(std::string_view event, FailMode mode)
{
	// Setting a name again replaces its mode; events and tokens share this table.
	failing.insert_or_assign(std::string(event), mode);
}

int AnalyticsRecorder::Count(std::string_view event) const
{
	return static_cast<int>(std::count_if(records.begin(), records.end(),
		[event](const AnalyticsRecord &record) { return record.name == event; }));
}

const AnalyticsValue *AnalyticsRecorder::Param(std::string_view event, std::string_view key) const
{
	for(const AnalyticsRecord &record : records)
	{
		if(record.name != event)
			continue;
		for(const AnalyticsParam &param : record.params)
			if(param.key == key)
				return &param.value;
		// The search ends at the first record of that name, even if a later one has the key.
		return nullptr;
	}
	return nullptr;
}

void AnalyticsRecorder::Clear()
{
	// The names set with FailOn stay and keep failing.
	records.clear();
	tokens.clear();
}

} // namespace engine
