#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataErrors;

// Rows of text fields read from comma-separated text (stats sheets exported from a
// spreadsheet). Quoted fields may hold commas, line breaks and "" for a quote; CRLF and
// LF both end a row; empty lines are skipped. Each row remembers the line it began on
// so that problems can be reported where a person would look.
class CsvTable {
public:
	// On failure error names the source and the line, and nothing is logged.
	static std::optional<CsvTable> Parse(std::string_view text, std::string_view sourcePath, std::string &error);
	// On failure the message is logged as a warning.
	static std::optional<CsvTable> Parse(std::string_view text, std::string_view sourcePath);

	size_t RowCount() const { return rows.size(); }
	// An empty row or field when out of range.
	const std::vector<std::string> &Row(size_t row) const;
	std::string_view Field(size_t row, size_t column) const;
	int LineOf(size_t row) const;
	const std::string &SourcePath() const { return sourcePath; }

	// Locale-independent numbers ("2.5" everywhere). A missing or malformed field is
	// reported with its line and column and leaves out unchanged.
	bool ReadInt32(size_t row, size_t column, int32_t &out, DataErrors &errors) const;
	bool ReadInt64(size_t row, size_t column, int64_t &out, DataErrors &errors) const;
	bool ReadFloat(size_t row, size_t column, float &out, DataErrors &errors) const;

private:
	// The field, or null after reporting that it is missing.
	const std::string *FindField(size_t row, size_t column, DataErrors &errors) const;
	std::string Place(size_t row, size_t column) const;

	std::string sourcePath;
	std::vector<std::vector<std::string>> rows;
	std::vector<int> lines;
};

} // namespace engine
