/*
 * Parses comma-separated text in one pass, character by character, and then serves its fields as
 * text or checked numbers. Parse fills rows and lines side by side, so an index into one fits the
 * other. The typed readers go through FindField, which reports a missing row or field, and they
 * write their output only after the value has passed its checks.
 */
#include "engine/data/CsvTable.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/DataErrors.h"

#include <cmath>
#include <limits>

namespace engine {

// The first syntax error ends the parse, and the rows read up to then are dropped with the local
// table.
std::optional<CsvTable> CsvTable::Parse(std::string_view text, std::string_view sourcePath, std::string &error)
{
	CsvTable table;
	table.sourcePath = std::string(sourcePath);
	// Spreadsheet exports sometimes begin with a UTF-8 byte-order mark.
	if(text.starts_with("\xEF\xBB\xBF"))
		text.remove_prefix(3);

	const auto fail = [&](int line, std::string_view what) {
		error = table.sourcePath + ":" + std::to_string(line) + ": " + std::string(what);
		return std::nullopt;
	};

	std::vector<std::string> row;
	std::string field;
	int line = 1;
	int rowLine = 1;
	bool rowHasContent = false;
	size_t i = 0;
	const auto endRow = [&]() {
		// A blank line never sets the flag, so it adds no row. The last field has no comma after
		// it and is pushed here: "a," gives "a" and an empty field.
		if(rowHasContent)
		{
			row.push_back(std::move(field));
			table.rows.push_back(std::move(row));
			table.lines.push_back(rowLine);
		}
		row.clear();
		field.clear();
		rowHasContent = false;
	};

	while(i < text.size())
	{
		const char c = text[i];
		if(c == '\r' || c == '\n')
		{
			// CRLF is one break, so it counts as one line; a lone CR ends a row too.
			i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
			endRow();
			++line;
			// Kept apart from line, which moves on inside a quoted field while the row still began
			// here.
			rowLine = line;
			continue;
		}
		rowHasContent = true;
		if(c == ',')
		{
			row.push_back(std::move(field));
			// A moved-from string has an unspecified value, so it is cleared before reuse.
			field.clear();
			++i;
			continue;
		}
		if(c == '"' && field.empty())
		{
			// An unclosed quote is noticed only at the end of the text; the message should point
			// to where it opened.
			const int quoteLine = line;
			++i;
			for(;;)
			{
				if(i >= text.size())
					return fail(quoteLine, "a quoted field is not closed");
				if(text[i] == '"')
				{
					// Must be tested before taking the quote as the closing one: "a ""b""" in
					// quotes reads as a "b".
					if(i + 1 < text.size() && text[i + 1] == '"')
					{
						field += '"';
						i += 2;
						continue;
					}
					++i;
					break;
				}
				// Breaks inside the quotes are counted so that the rows below keep their right
				// line numbers.
				if(text[i] == '\n')
					++line;
				field += text[i++];
			}
			if(i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
				return fail(line, "unexpected text after a closing quote");
			// An empty quoted field still counts as content of the row.
			continue;
		}
		if(c == '"')
			return fail(line, "a quote inside an unquoted field");
		field += c;
		++i;
	}
	endRow();
	return table;
}

std::optional<CsvTable> CsvTable::Parse(std::string_view text, std::string_view sourcePath)
{
	std::string error;
	std::optional<CsvTable> table = Parse(text, sourcePath, error);
	if(!table)
		Log::Warning(error);
	return table;
}

const std::vector<std::string> &CsvTable::Row(size_t row) const
{
	// Static, so that the returned reference stays valid after the call.
	static const std::vector<std::string> empty;
	return row < rows.size() ? rows[row] : empty;
}

std::string_view CsvTable::Field(size_t row, size_t column) const
{
	const std::vector<std::string> &fields = Row(row);
	// The view points into the table and must not outlive it. A missing field looks the same as an
	// empty one here; FindField tells them apart.
	return column < fields.size() ? std::string_view(fields[column]) : std::string_view();
}

// Lines count from 1, so 0 means that there is no such row.
int CsvTable::LineOf(size_t row) const { return row < lines.size() ? lines[row] : 0; }

std::string CsvTable::Place(size_t row, size_t column) const
{
	return "line " + std::to_string(LineOf(row)) + ", column " + std::to_string(column + 1);
}

const std::string *CsvTable::FindField(size_t row, size_t column, DataErrors &errors) const
{
	if(row >= rows.size())
	{
		// A row that does not exist has no line to name, so its number, counted from 1, is given
		// instead.
		errors.Report("row " + std::to_string(row + 1) + " is missing");
		return nullptr;
	}
	if(column >= rows[row].size())
	{
		errors.Report(Place(row, column) + ": the field is missing");
		return nullptr;
	}
	return &rows[row][column];
}

bool CsvTable::ReadInt64(size_t row, size_t column, int64_t &out, DataErrors &errors) const
{
	const std::string *field = FindField(row, column, errors);
	if(!field)
		return false;
	const std::optional<int64_t> value = ParseInt64(*field);
	if(!value)
	{
		errors.Report(Place(row, column) + ": \"" + *field + "\" is not an integer");
		return false;
	}
	out = *value;
	return true;
}

bool CsvTable::ReadInt32(size_t row, size_t column, int32_t &out, DataErrors &errors) const
{
	// Read into a local first, so out stays untouched when the value is an integer but does not
	// fit, such as 3000000000.
	int64_t value = 0;
	if(!ReadInt64(row, column, value, errors))
		return false;
	if(value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
	{
		errors.Report(Place(row, column) + ": " + std::to_string(value) + " is out of range");
		return false;
	}
	out = static_cast<int32_t>(value);
	return true;
}

bool CsvTable::ReadFloat(size_t row, size_t column, float &out, DataErrors &errors) const
{
	const std::string *field = FindField(row, column, errors);
	if(!field)
		return false;
	const std::optional<float> value = ParseFloat(*field);
	// Infinity and NaN are refused even if the parser accepts them.
	if(!value || !std::isfinite(*value))
	{
		errors.Report(Place(row, column) + ": \"" + *field + "\" is not a number");
		return false;
	}
	out = *value;
	return true;
}

} // namespace engine
