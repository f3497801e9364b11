#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct HttpResult;
}

namespace game {

// The text form of a stats sheet as the spreadsheet exports it: carriage returns are
// dropped, every line feed ends a line and every comma ends a cell (no quoting, empty
// cells count). Line 0 is the header. Shared by the character and zombie sheets.
class StatsSheetText {
public:
	using Cells = std::vector<std::string>;
	using Table = std::vector<Cells>;

	static Table Split(std::string_view text);

	// One numeric cell, read without regard to the machine's locale ('.' for decimals).
	// False with why (naming the column and the field) when the cell is missing or bad.
	static bool Read(const Cells &cells, size_t column, std::string_view field, int32_t &out, std::string &why);
	static bool Read(const Cells &cells, size_t column, std::string_view field, int64_t &out, std::string &why);
	static bool Read(const Cells &cells, size_t column, std::string_view field, float &out, std::string &why);

	// The spreadsheet's CSV export address of one tab; empty when there is no base or key.
	static std::string ExportLink(std::string_view exportBase, std::string_view key, std::string_view gridId);
	// The text of a download: only an HTTP 200 answer counts.
	static std::optional<std::string> BodyOf(const engine::HttpResult &result, std::string &why);
};

} // namespace game
