// Stats sheets come from a spreadsheet export or a download: any bytes at all.
#include "FuzzInput.h"

#include "engine/core/MathUtil.h"
#include "engine/data/CsvTable.h"
#include "engine/data/DataErrors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The table written back with every field quoted, as a spreadsheet would export it.
std::string Write(const engine::CsvTable &table)
{
	std::string text;
	for(size_t row = 0; row < table.RowCount(); ++row)
	{
		const auto &fields = table.Row(row);
		for(size_t column = 0; column < fields.size(); ++column)
		{
			if(column > 0)
				text += ',';
			text += '"';
			for(char c : fields[column])
				text += c == '"' ? std::string("\"\"") : std::string(1, c);
			text += '"';
		}
		text += "\r\n";
	}
	return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::string error;
	const auto table = engine::CsvTable::Parse(fuzz::AsText(data, size), "fuzz.csv", error);
	if(!table)
		return 0;
	engine::DataErrors errors("fuzz.csv");
	// One past the last row and column too: readers must report, not read out of range.
	for(size_t row = 0; row <= table->RowCount(); ++row)
	{
		const size_t columns = std::min<size_t>(table->Row(row).size() + 1, 64);
		for(size_t column = 0; column < columns; ++column)
		{
			int32_t i32 = 0;
			int64_t i64 = 0;
			float f = 0.f;
			(void)table->Field(row, column);
			table->ReadInt32(row, column, i32, errors);
			table->ReadInt64(row, column, i64, errors);
			if(table->ReadFloat(row, column, f, errors))
			{
				// What a sheet says must survive being written in the shortest form.
				const auto again = engine::ParseFloat(engine::FormatShortest(f));
				fuzz::Check(again && *again == f && std::signbit(*again) == std::signbit(f), "float text round trip");
			}
		}
		(void)table->LineOf(row);
	}

	std::string again;
	const auto reread = engine::CsvTable::Parse(Write(*table), "fuzz.csv", again);
	fuzz::Check(reread.has_value(), "a written table parses");
	fuzz::Check(reread->RowCount() == table->RowCount(), "a written table keeps its rows");
	for(size_t row = 0; row < table->RowCount(); ++row)
		fuzz::Check(reread->Row(row) == table->Row(row), "a written table keeps its fields");
	return 0;
}
