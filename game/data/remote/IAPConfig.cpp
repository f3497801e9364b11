/*
 * Checks the store record by walking its field list twice, choosing fields by type: strings as
 * product ids, then int32_t values as amounts.
 */
#include "game/data/remote/IAPConfig.h"

#include "game/data/remote/RecordCheck.h"

#include <type_traits>

namespace game::remote {

// The pointers lead into this record, so the list must not outlive it or be used after a field is
// replaced by destruction.
std::vector<std::pair<std::string_view, const std::string *>> IAPConfig::ProductIds() const
{
	std::vector<std::pair<std::string_view, const std::string *>> ids;
	Fields(*this, [&ids](std::string_view key, const auto &field) {
		if constexpr(std::is_same_v<std::decay_t<decltype(field)>, std::string>)
			ids.emplace_back(key, &field);
	});
	return ids;
}

std::string IAPConfig::Problem() const
{
	RecordCheck check;
	check.ProductIds(ProductIds());
	Fields(*this, [&check](std::string_view key, const auto &field) {
		if constexpr(std::is_same_v<std::decay_t<decltype(field)>, int32_t>)
			check.AtLeastZero(key, static_cast<int64_t>(field));
	});
	return check.Problem();
}

} // namespace game::remote
