/*
 * Takes a stats sheet from its download address to typed numbers. ExportLink builds the address,
 * BodyOf accepts or refuses the answer, Split cuts the text into rows of string cells, and the
 * Read overloads convert one cell each. No state is kept between calls: a refused download or cell
 * is reported through the return value, with the reason in why.
 */
#include "game/data/StatsSheetText.h"

#include "engine/core/MathUtil.h"
#include "engine/platform/HttpClient.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

// The result points into cells, so it holds only while that row is alive and unchanged.
const std::string *CellAt(const StatsSheetText::Cells &cells, size_t column, std::string_view field, std::string &why)
{
	if(column < cells.size())
		return &cells[column];
	why = "column " + std::to_string(column) + " (" + std::string(field) + ") is missing: the line has "
		+ std::to_string(cells.size()) + " cells";
	return nullptr;
}

std::string Bad(size_t column, std::string_view field, const std::string &cell, std::string_view what)
{
	return "column " + std::to_string(column) + " (" + std::string(field) + "): \"" + cell + "\" is not "
		+ std::string(what);
}

} // namespace

StatsSheetText::Table StatsSheetText::Split(std::string_view text)
{
	Table table;
	Cells cells;
	std::string cell;
	for(const char c : text)
	{
		if(c == '\r')
			continue;
		if(c == '\n')
		{
			// A moved-from string has an unspecified value, so the clear after each move is what
			// makes the next cell start empty.
			cells.push_back(std::move(cell));
			cell.clear();
			table.push_back(std::move(cells));
			cells.clear();
		}
		else if(c == ',')
		{
			cells.push_back(std::move(cell));
			cell.clear();
		}
		else
			cell += c;
	}
	// The last line has no line feed to close it, so it is stored here. "a,b\n1,2" gives two rows
	// of two cells; with a final line feed, a third row holding one empty cell follows.
	cells.push_back(std::move(cell));
	table.push_back(std::move(cells));
	return table;
}

bool StatsSheetText::Read(const Cells &cells, size_t column, std::string_view field, int64_t &out, std::string &why)
{
	const std::string *cell = CellAt(cells, column, field, why);
	if(!cell)
		return false;
	const std::optional<int64_t> value = engine::ParseInt64(*cell);
	if(!value)
	{
		why = Bad(column, field, *cell, "a whole number");
		return false;
	}
	out = *value;
	return true;
}

bool StatsSheetText::Read(const Cells &cells, size_t column, std::string_view field, int32_t &out, std::string &why)
{
	// Going through the 64-bit overload lets 2147483648 be refused by the range check instead of
	// being changed by the cast.
	int64_t value = 0;
	if(!Read(cells, column, field, value, why))
		return false;
	if(value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
	{
		why = Bad(column, field, cells[column], "a 32-bit whole number");
		return false;
	}
	out = static_cast<int32_t>(value);
	return true;
}

bool StatsSheetText::Read(const Cells &cells, size_t column, std::string_view field, float &out, std::string &why)
{
	const std::string *cell = CellAt(cells, column, field, why);
	if(!cell)
		return false;
	const std::optional<float> value = engine::ParseFloat(*cell);
	// Infinity and NaN are refused too, so out only receives finite values.
	if(!value || !std::isfinite(*value))
	{
		why = Bad(column, field, *cell, "a number");
		return false;
	}
	out = *value;
	return true;
}

std::string StatsSheetText::ExportLink(std::string_view exportBase, std::string_view key, std::string_view gridId)
{
	if(exportBase.empty() || key.empty())
		return {};
	std::string link(exportBase);
	// back() needs a non-empty string, which the check above guarantees.
	if(link.back() != '/')
		link += '/';
	link += "spreadsheet/ccc?key=";
	link += key;
	link += "&usp=sharing&output=csv&id=KEY&gid=";
	link += gridId;
	return link;
}

std::optional<std::string> StatsSheetText::BodyOf(const engine::HttpResult &result, std::string &why)
{
	if(!result.error.empty())
	{
		why = result.error;
		return std::nullopt;
	}
	// An error page or a redirect target is not a sheet, whatever its body says.
	if(result.status != 200)
	{
		why = "HTTP status " + std::to_string(result.status);
		return std::nullopt;
	}
	return result.body;
}

} // namespace game
