#include "engine/nav/NavGrid.h"

#include "engine/core/Log.h"
#include "support/NavTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::NavCell;
using engine::NavGrid;
using engine::Rect;
using engine::Vec2;

TEST(NavGrid, CellsCoverTheLevelAndPointsOutsideFallOnTheEdge)
{
	// 10.2 units wide: the partial column at the right counts as a whole one.
	const NavGrid grid = test::NavTestWorld::WalledGrid({{-2.f, 1.f}, {8.2f, 6.f}}, {});
	EXPECT_EQ(grid.Width(), 21);
	EXPECT_EQ(grid.Height(), 10);
	EXPECT_EQ(grid.WorldToCell({-2.f, 1.f}), (NavCell{0, 0}));
	EXPECT_EQ(grid.WorldToCell({-1.51f, 1.49f}), (NavCell{0, 0}));
	EXPECT_EQ(grid.WorldToCell({-1.5f, 1.5f}), (NavCell{1, 1}));
	EXPECT_EQ(grid.WorldToCell({100.f, -100.f}), (NavCell{20, 0}));
	EXPECT_EQ(grid.WorldToCell({std::nanf(""), 3.f}), (NavCell{0, 4}));
	EXPECT_EQ(grid.CellCentre({3, 2}), (Vec2{-0.25f, 2.25f}));
	EXPECT_EQ(grid.WorldToCell(grid.CellCentre({7, 9})), (NavCell{7, 9}));
	EXPECT_TRUE(grid.IsBlocked({-1, 0}));
	EXPECT_TRUE(grid.IsBlocked({21, 0}));
}

TEST(NavGrid, ACellIsBlockedWhenAWallComesWithinTheAgentRadius)
{
	// A wall from x = 2 to 3 over the whole height: cells whose edge lies within 0.3 of
	// it are blocked, the next ones are free.
	const NavGrid grid = test::NavTestWorld::WalledGrid({{0.f, 0.f}, {5.f, 2.f}}, {{{2.f, -1.f}, {3.f, 3.f}}});
	std::string row;
	for(int x = 0; x < grid.Width(); ++x)
		row += grid.IsBlocked({x, 1}) ? '#' : '.';
	EXPECT_EQ(row, "...####...");
}

TEST(NavGrid, NearestFreeSearchesRingsOutwardThenByDistanceThenIndex)
{
	NavGrid grid;
	// A 5x5 block of blocked cells centred on (5, 5), with (7, 4) and (3, 6) left free
	// inside the second ring, and the rest of the grid free.
	std::vector<NavCell> block;
	for(int y = 3; y <= 7; ++y)
		for(int x = 3; x <= 7; ++x)
			if(!(x == 7 && y == 4) && !(x == 3 && y == 6))
				block.push_back({x, y});
	grid.Scan({{0.f, 0.f}, {6.f, 6.f}}, test::NavTestWorld::BlockCells(block));
	EXPECT_EQ(grid.NearestFree({0, 0}), (NavCell{0, 0}));
	// Both are at ring 2 and distance^2 5; (7, 4) has the lower index.
	EXPECT_EQ(grid.NearestFree({5, 5}), (NavCell{7, 4}));
	EXPECT_EQ(grid.NearestFree({5, 5}, 1), std::nullopt);
	EXPECT_EQ(grid.NearestFree({6, 6}), (NavCell{8, 6}));
}

TEST(NavGrid, NoFreeCellWithinEightGivesNone)
{
	// A wall block so big that the middle is nine cells from any free one.
	const NavGrid grid = test::NavTestWorld::WalledGrid({{0.f, 0.f}, {20.f, 20.f}}, {{{1.f, 1.f}, {19.f, 19.f}}});
	const NavCell middle = grid.WorldToCell({10.f, 10.f});
	EXPECT_EQ(grid.NearestFree(middle), std::nullopt);
	EXPECT_TRUE(grid.NearestFree(grid.WorldToCell({2.f, 2.f})).has_value());
}

TEST(NavGrid, GridLinesStopAtWallsCornersAndTwelveCells)
{
	// A short wall at column 4, and (7, 6) with (6, 7) leaving only a corner-to-corner gap
	// between (6, 6) and (7, 7).
	NavGrid grid;
	grid.Scan({{0.f, 0.f}, {10.f, 10.f}},
		test::NavTestWorld::BlockCells({{4, 0}, {4, 1}, {4, 2}, {4, 3}, {7, 6}, {6, 7}}));
	struct Case {
		const char *name;
		NavCell from, to;
		bool clear;
	};
	const Case cases[] = {
		{"open", {0, 9}, {12, 11}, true},
		{"throughWall", {0, 1}, {8, 2}, false},
		{"overWall", {0, 4}, {8, 4}, true},
		{"diagonalBetweenTwoBlockedCorners", {5, 5}, {8, 8}, false},
		{"thirteenCells", {0, 5}, {13, 5}, false},
		{"blockedEndsAreAllowed", {4, 3}, {4, 9}, true},
	};
	for(const Case &c : cases)
		EXPECT_EQ(grid.LineClear(c.from, c.to, 12), c.clear) << c.name;
}

TEST(NavGrid, AThrowingWallQueryLeavesTheCellFreeAndLogsOnce)
{
	engine::LogCapture log;
	engine::Log::ResetOnce();
	NavGrid grid;
	grid.Scan({{0.f, 0.f}, {2.f, 2.f}}, [](const Rect &) -> bool { throw std::runtime_error("world locked"); });
	EXPECT_FALSE(grid.IsBlocked({1, 1}));
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
	engine::Log::ResetOnce();
}

} // namespace

namespace {

TEST(NavGridCellSize, TheLevelChoosesItsCellSizeAndBadSizesFallBack)
{
	const auto open = [](const engine::Rect &) { return false; };
	engine::NavGrid grid;
	grid.Scan({{0.f, 0.f}, {8.f, 4.f}}, open, 0.25f);
	EXPECT_EQ(grid.Width(), 32);
	EXPECT_EQ(grid.Height(), 16);
	EXPECT_FLOAT_EQ(grid.CellCentre({0, 0}).x, 0.125f);
	engine::LogCapture log;
	engine::Log::SetConsoleEnabled(false);
	grid.Scan({{0.f, 0.f}, {8.f, 4.f}}, open, 0.f);
	engine::Log::SetConsoleEnabled(true);
	EXPECT_FLOAT_EQ(grid.CellSize(), engine::NavGrid::kDefaultCellSize);
	EXPECT_EQ(grid.Width(), 16);
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

} // namespace
