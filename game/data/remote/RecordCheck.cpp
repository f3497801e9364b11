/*
 * Runs single rules on a record's fields and keeps one message. Every check reports through Fail,
 * which ignores a message once one is stored, so later checks still run but the order of calls
 * decides which broken rule is shown.
 */
#include "game/data/remote/RecordCheck.h"

#include "engine/core/MathUtil.h"

#include <cmath>
#include <utility>

namespace game::remote {

void RecordCheck::Fail(std::string text)
{
	if(problem.empty())
		problem = std::move(text);
}

void RecordCheck::AtLeastZero(std::string_view field, int64_t value)
{
	if(value < 0)
		Fail(std::string(field) + " must not be negative (" + std::to_string(value) + ")");
}

void RecordCheck::AtLeastZero(std::string_view field, float value)
{
	// The negated comparison catches NaN as well as negative values, and isfinite catches
	// infinity.
	if(!(value >= 0.f) || !std::isfinite(value))
		Fail(std::string(field) + " must be a number of at least 0");
}

void RecordCheck::AtLeastZero(std::string_view field, const std::vector<int32_t> &values)
{
	for(size_t i = 0; i < values.size(); ++i)
		if(values[i] < 0)
		{
			// The index counts from 0: the values 5, -1 are reported as "[1] must not be negative
			// (-1)".
			Fail(std::string(field) + "[" + std::to_string(i) + "] must not be negative (" + std::to_string(values[i])
				+ ")");
			return;
		}
}

void RecordCheck::NotEmpty(std::string_view field, const std::vector<int32_t> &values)
{
	if(values.empty())
		Fail(std::string(field) + " must not be empty");
}

void RecordCheck::ProductIds(const std::vector<std::pair<std::string_view, const std::string *>> &ids)
{
	for(size_t i = 0; i < ids.size(); ++i)
	{
		const std::string_view id = engine::Trim(*ids[i].second);
		if(id.empty())
		{
			Fail(std::string(ids[i].first) + " must name a product");
			return;
		}
		// Comparing only with earlier ids meets each pair once and never an id with itself. Both
		// sides are trimmed, so "a " repeats "a".
		for(size_t j = 0; j < i; ++j)
			if(engine::Trim(*ids[j].second) == id)
			{
				Fail(std::string(ids[i].first) + " repeats the product id of " + std::string(ids[j].first));
				return;
			}
	}
}

void RecordCheck::Require(bool ok, std::string_view text)
{
	if(!ok)
		Fail(std::string(text));
}

} // namespace game::remote
