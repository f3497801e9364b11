#pragma once

#include "game/data/StatsSheetText.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What the character and zombie stats sheets share: the ordered level rows parsed from
// sheet text, the level lookup, the shipped-data rules and the authoring download from
// the spreadsheet's export link. The rows are replaced only by a text whose every line
// parsed, so a bad line, an error page or a cut download never damages a sheet.
template<class Info>
class StatsBaseData {
public:
	using TableHandler = std::function<void(const StatsSheetText::Table &)>;

	// The spreadsheet document key and tab id. Shipped sheets leave them empty: the keys
	// live in the authoring tool's own settings.
	std::string id;
	std::string gridId;
	std::vector<Info> characterStatsInfos;

	virtual ~StatsBaseData() = default;

	// Parses sheet text (line 0 is the header; every later line is a row, so a trailing
	// empty line is an error). On success the rows are replaced, "Done" is logged and the
	// handler gets the split table; on failure the rows stay and error names the source,
	// the line and the column.
	bool ParseText(std::string_view text, std::string_view source, std::string &error, const TableHandler &handler = {})
	{
		const StatsSheetText::Table table = StatsSheetText::Split(text);
		std::optional<std::vector<Info>> rows = ParseRows(table, source, error);
		if(!rows)
			return false;
		Adopt(std::move(*rows), table, handler);
		return true;
	}

	int32_t LevelMax() const { return static_cast<int32_t>(characterStatsInfos.size()); }
	// Row level - 1, whatever its level column says; null outside 1..LevelMax.
	const Info *GetCharacterStatsInfoByLevel(int32_t level) const
	{
		if(level < 1 || level > LevelMax())
			return nullptr;
		return &characterStatsInfos[static_cast<size_t>(level - 1)];
	}
	// The first row, which gameplay grows by level; null for an empty sheet.
	const Info *FirstRow() const { return GetCharacterStatsInfoByLevel(1); }
	void ClearData() { characterStatsInfos.clear(); }

	// Why these rows cannot be played with: no row at all, or a row breaking a rule.
	static std::vector<std::string> Problems(const std::vector<Info> &rows)
	{
		std::vector<std::string> problems;
		if(rows.empty())
			problems.push_back("the sheet has no rows");
		for(size_t i = 0; i < rows.size(); ++i)
			if(std::string problem = rows[i].Problem(); !problem.empty())
				problems.push_back("line " + std::to_string(i + 2) + ": " + problem);
		return problems;
	}

	std::string ExportLink(std::string_view exportBase) const
	{
		return StatsSheetText::ExportLink(exportBase, id, gridId);
	}

	// Authoring only: fetches the sheet from its export link, blocking until the answer or
	// the time-out. The rows are replaced only by an HTTP 200 answer whose every line parses
	// into rows that pass Problems; otherwise they stay and error says why.
	bool GetTable(engine::HttpClient &http, std::string_view exportBase, double timeoutSeconds,
		const TableHandler &handler, std::string &error)
	{
		const std::string link = ExportLink(exportBase);
		if(link.empty())
		{
			error = "no download link: the sheet has no document key or no export address is set";
			return false;
		}
		std::string why;
		const std::optional<std::string> body = StatsSheetText::BodyOf(http.GetBlocking(link, timeoutSeconds), why);
		if(!body)
		{
			error = link + ": " + why;
			return false;
		}
		const StatsSheetText::Table table = StatsSheetText::Split(*body);
		std::optional<std::vector<Info>> rows = ParseRows(table, link, error);
		if(!rows)
			return false;
		if(const std::vector<std::string> problems = Problems(*rows); !problems.empty())
		{
			error = link + ": " + problems.front();
			return false;
		}
		Adopt(std::move(*rows), table, handler);
		return true;
	}
	bool LoadData(engine::HttpClient &http, std::string_view exportBase, double timeoutSeconds, std::string &error)
	{
		return GetTable(http, exportBase, timeoutSeconds, {}, error);
	}

protected:
	virtual bool RowFromCells(const StatsSheetText::Cells &cells, size_t r, Info &row, std::string &why) const = 0;

private:
	std::optional<std::vector<Info>> ParseRows(const StatsSheetText::Table &table, std::string_view source,
		std::string &error) const
	{
		std::vector<Info> rows;
		for(size_t r = 1; r < table.size(); ++r)
		{
			Info row;
			std::string why;
			if(table[r].size() == 1 && table[r].front().empty())
			{
				error = std::string(source) + ":" + std::to_string(r + 1)
					+ ": an empty line (a sheet ends with its last row)";
				return std::nullopt;
			}
			if(!RowFromCells(table[r], r, row, why))
			{
				error = std::string(source) + ":" + std::to_string(r + 1) + ": " + why;
				return std::nullopt;
			}
			rows.push_back(std::move(row));
		}
		return rows;
	}

	void Adopt(std::vector<Info> rows, const StatsSheetText::Table &table, const TableHandler &handler)
	{
		characterStatsInfos = std::move(rows);
		engine::Log::Info("Done");
		if(handler)
			handler(table);
	}
};

} // namespace game
