#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::remote {

// Collects the first rule a remote record breaks, in the words of its field names. A
// record whose check is not Ok is never made live.
class RecordCheck {
public:
	void AtLeastZero(std::string_view field, int64_t value);
	void AtLeastZero(std::string_view field, int32_t value) { AtLeastZero(field, static_cast<int64_t>(value)); }
	void AtLeastZero(std::string_view field, float value);
	void AtLeastZero(std::string_view field, const std::vector<int32_t> &values);
	void NotEmpty(std::string_view field, const std::vector<int32_t> &values);
	// Product ids: none blank (after trimming) and no two alike.
	void ProductIds(const std::vector<std::pair<std::string_view, const std::string *>> &ids);
	void Require(bool ok, std::string_view problem);

	bool Ok() const { return problem.empty(); }
	// The first broken rule; empty when none.
	const std::string &Problem() const { return problem; }

private:
	void Fail(std::string text);

	std::string problem;
};

} // namespace game::remote
