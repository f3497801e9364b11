/*
 * Checks how a character sheet reads its rows from comma-separated text, first from strings and
 * then over HTTP from a local server. Parsing is all or nothing: a failed text leaves the previous
 * rows in place and describes the fault in the error string. A download passes from the link
 * settings through a request to the same kind of text. The failure tests start from a sheet with
 * one recognisable row and see whether it was kept.
 */
#include "game/data/CharacterStatsBaseData.h"

#include "game/data/SheetSources.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

using game::CharacterStatsBaseData;

constexpr const char *kHeader = "level,maxHealth,damage,moveSpeed,shootSpeed,percentCriticalDamage,attackRange,"
								"baseUpgradeCost,upgradeCostCoefficient,upgradeHealthCoefficient,"
								"upgradeDamageCoefficient,baseDiamondUpgradeCost";
// Has no line feed at the end; callers put one between lines, since a trailing one counts as an
// empty line and is an error.
constexpr const char *kRow = "1,100,10,3.5,1.2,5,6,50,1.15,1.1,1.1,5";

// A sheet holding one known row, to show what a failed parse leaves alone.
CharacterStatsBaseData ShippedSheet()
{
	CharacterStatsBaseData sheet;
	std::string error;
	// EXPECT, because ASSERT returns without a value and does not compile in a function that
	// returns one. Health 900 differs from the 100 in kRow, which tells a kept row from a new one.
	EXPECT_TRUE(sheet.ParseText(std::string(kHeader) + "\n9,900,90,1,1,1,1,1,1,1,1,1", "shipped.csv", error)) << error;
	return sheet;
}

TEST(CharacterStatsBaseData, ARowFillsEveryFieldFromItsColumn)
{
	CharacterStatsBaseData sheet;
	std::string error;
	// Cells beyond the twelve named columns are ignored.
	ASSERT_TRUE(sheet.ParseText(std::string(kHeader) + "\n" + kRow + ",extra,cells", "pistol.csv", error)) << error;
	ASSERT_EQ(sheet.LevelMax(), 1);
	const game::CharacterStatsInfo &row = sheet.characterStatsInfos[0];
	EXPECT_EQ(row.levelName, "LEVEL 1");
	EXPECT_EQ(row.level, 1);
	EXPECT_EQ(row.maxHealth, 100);
	EXPECT_EQ(row.damage, 10);
	EXPECT_EQ(row.moveSpeed, 3.5f);
	EXPECT_EQ(row.shootSpeed, 1.2f);
	EXPECT_EQ(row.percentCriticalDamage, 5.f);
	EXPECT_EQ(row.attackRange, 6.f);
	EXPECT_EQ(row.baseUpgradeCost, 50);
	EXPECT_EQ(row.upgradeCostCoefficient, 1.15f);
	EXPECT_EQ(row.upgradeHealthCoefficient, 1.1f);
	EXPECT_EQ(row.upgradeDamageCoefficient, 1.1f);
	EXPECT_EQ(row.baseDiamondUpgradeCost, 5);
}

TEST(CharacterStatsBaseData, RowsAreLookedUpByPositionNotByTheirLevelColumn)
{
	CharacterStatsBaseData sheet;
	std::string error;
	// The first data row says level 3 and the second level 1. Lookup goes by the row's place
	// counted from 1, and the level name follows the place too. Line ends with a carriage return
	// are accepted.
	ASSERT_TRUE(sheet.ParseText(std::string(kHeader) + "\r\n3,100,10,3.5,1.2,5,6,50,1.15,1.1,1.1,5\r\n" + kRow, "s.csv", error));
	ASSERT_EQ(sheet.LevelMax(), 2);
	EXPECT_EQ(sheet.GetCharacterStatsInfoByLevel(1)->level, 3);
	EXPECT_EQ(sheet.GetCharacterStatsInfoByLevel(2)->levelName, "LEVEL 2");
	EXPECT_EQ(sheet.GetCharacterStatsInfoByLevel(0), nullptr);
	EXPECT_EQ(sheet.GetCharacterStatsInfoByLevel(3), nullptr);
}

TEST(CharacterStatsBaseData, AHeaderOnlyTextGivesNoRowsAndCallsTheHandler)
{
	CharacterStatsBaseData sheet = ShippedSheet();
	engine::LogCapture log;
	size_t tableLines = 0;
	std::string error;
	ASSERT_TRUE(sheet.ParseText(kHeader, "s.csv", error, [&](const auto &table) { tableLines = table.size(); }));
	// Success without rows clears the old one; the handler's table still contains the header line,
	// hence 1.
	EXPECT_EQ(sheet.LevelMax(), 0);
	EXPECT_EQ(tableLines, 1u);
	EXPECT_TRUE(log.Contains("Done"));
}

struct BadText {
	const char *name;
	std::string text;
	const char *error;
};

class CharacterStatsBadText : public ::testing::TestWithParam<BadText> {};

TEST_P(CharacterStatsBadText, KeepsTheRowsAndNamesTheLine)
{
	CharacterStatsBaseData sheet = ShippedSheet();
	// Capturing starts after ShippedSheet, as a successful parse may itself log Done.
	engine::LogCapture log;
	bool handled = false;
	std::string error;
	EXPECT_FALSE(sheet.ParseText(GetParam().text, "s.csv", error, [&](const auto &) { handled = true; }));
	EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
	ASSERT_EQ(sheet.LevelMax(), 1);
	EXPECT_EQ(sheet.characterStatsInfos[0].maxHealth, 900);
	EXPECT_FALSE(handled);
	EXPECT_FALSE(log.Contains("Done"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterStatsBadText, ::testing::Values(
	BadText{"TooFewCells", std::string(kHeader) + "\n" + kRow + "\n2,100,10", "s.csv:3: column 3 (moveSpeed) is missing"},
	BadText{"NotANumber", std::string(kHeader) + "\n1,100,ten,3.5,1.2,5,6,50,1.15,1.1,1.1,5",
		"s.csv:2: column 2 (damage): \"ten\" is not a whole number"},
	BadText{"DecimalComma", std::string(kHeader) + "\n1,100,10,3;5,1.2,5,6,50,1.15,1.1,1.1,5", "column 3 (moveSpeed)"},
	BadText{"FractionInAnInteger", std::string(kHeader) + "\n1.5,100,10,3.5,1.2,5,6,50,1.15,1.1,1.1,5", "column 0 (level)"},
	BadText{"TrailingLineFeed", std::string(kHeader) + "\n" + kRow + "\n", "s.csv:3: an empty line"}),
	[](const auto &info) { return std::string(info.param.name); });

// The spreadsheet export stand-in: answers by tab id.
class SheetServer {
public:
	SheetServer()
		: server([this](httplib::Server &s) {
			  s.Get("/spreadsheet/ccc", [this](const httplib::Request &request, httplib::Response &response) {
				  const std::string tab = request.get_param_value("gid");
				  {
					  // Guards the string between the handler and the test reading it through
					  // LastQuery. The lock ends before the answer is made, so the slow tab does
					  // not hold it while sleeping.
					  std::lock_guard lock(mutex);
					  lastQuery = request.get_param_value("key") + "|" + request.get_param_value("usp") + "|"
						  + request.get_param_value("output") + "|" + request.get_param_value("id") + "|" + tab;
				  }
				  if(tab == "good")
					  response.set_content(std::string(kHeader) + "\n" + kRow + "\n2,110,11,3.5,1.2,5,6,57,1.15,1.1,1.1,5",
						  "text/csv");
				  else if(tab == "badline")
					  response.set_content(std::string(kHeader) + "\n" + kRow + "\n2,110,oops", "text/csv");
				  else if(tab == "empty")
					  response.set_content("", "text/csv");
				  else if(tab == "slow")
				  {
					  // Real socket: waits (bounded) past the client's time-out.
					  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
					  response.set_content(std::string(kHeader) + "\n" + kRow, "text/csv");
				  }
				  else
				  {
					  response.status = 404;
					  response.set_content("no such tab", "text/plain");
				  }
			  });
		  })
	{
	}

	std::string Base() const { return server.Url("/"); }
	std::string LastQuery()
	{
		std::lock_guard lock(mutex);
		return lastQuery;
	}

private:
	std::mutex mutex;
	std::string lastQuery;
	// Declared last, so the mutex and the query string exist before the handler can run and are
	// destroyed after the server.
	test::LoopbackServer server;
};

class SheetDownload : public ::testing::Test {
protected:
	// Through the authoring settings, as the sheet tool does.
	bool Download(const std::string &tab, double timeout = 5.0)
	{
		// The tab name is pasted into the JSON unescaped, so it must not contain quotes or
		// backslashes.
		const std::string settings = R"({"exportBase": ")" + server.Base() + R"(", "sheets": {"sheets/characters/Pistol.csv": )"
			+ R"({"id": "document-key", "gridId": ")" + tab + R"("}}})";
		const std::optional<game::SheetSources> sources = game::SheetSources::Parse(settings, "sheet_sources.json", error);
		if(!sources || !sources->Apply("sheets/characters/Pistol.csv", sheet))
			return false;
		return sheet.LoadData(http, sources->exportBase, timeout, error);
	}

	SheetServer server;
	engine::MainThreadQueue queue;
	// Takes the queue declared above it, which is built earlier and destroyed later.
	engine::HttpClient http{queue};
	CharacterStatsBaseData sheet = ShippedSheet();
	std::string error;
};

TEST_F(SheetDownload, AGoodSheetReplacesTheRows)
{
	ASSERT_TRUE(Download("good")) << error;
	EXPECT_EQ(server.LastQuery(), "document-key|sharing|csv|KEY|good");
	// Two rows, not three: the shipped row is replaced, not added to.
	ASSERT_EQ(sheet.LevelMax(), 2);
	EXPECT_EQ(sheet.characterStatsInfos[1].baseUpgradeCost, 57);
}

TEST_F(SheetDownload, AFailedDownloadKeepsTheShippedSheet)
{
	for(const char *tab : {"badline", "empty", "missing"})
	{
		EXPECT_FALSE(Download(tab)) << tab;
		EXPECT_FALSE(error.empty()) << tab;
		ASSERT_EQ(sheet.LevelMax(), 1) << tab;
		EXPECT_EQ(sheet.characterStatsInfos[0].maxHealth, 900) << tab;
	}
	// The error now holds the text of the last round, so the tab answered with 404 must stay at
	// the end of the list.
	EXPECT_NE(error.find("HTTP status 404"), std::string::npos) << error;
}

TEST_F(SheetDownload, ATimedOutDownloadKeepsTheShippedSheet)
{
	// The client gives up after 0.3 s, while the server answers after 1 s.
	EXPECT_FALSE(Download("slow", 0.3));
	EXPECT_NE(error.find("timed out"), std::string::npos) << error;
	EXPECT_EQ(sheet.characterStatsInfos[0].maxHealth, 900);
}

TEST_F(SheetDownload, NoLinkIsConfiguredByDefault)
{
	CharacterStatsBaseData shipped;
	EXPECT_FALSE(shipped.LoadData(http, "", 1.0, error));
	EXPECT_NE(error.find("no download link"), std::string::npos);
	EXPECT_FALSE(game::SheetSources::Parse(R"({"sheets": {}})", "sheet_sources.json", error));
	EXPECT_NE(error.find("sheet_sources.json: missing field \"exportBase\""), std::string::npos) << error;
}

} // namespace
