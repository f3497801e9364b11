#include "engine/nav/NavPathfinder.h"

#include "engine/nav/NavFlowField.h"
#include "support/NavTestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using engine::NavCell;
using engine::NavGrid;
using engine::NavPathfinder;
using engine::Rect;

using test::NavTestWorld;

// Every move is one the grid allows, and the cost is what those moves and the cells
// entered add up to.
void ExpectWalkable(const NavGrid &grid, const std::vector<NavCell> &cells, int64_t cost)
{
	ASSERT_FALSE(cells.empty());
	int64_t sum = 0;
	for(size_t i = 1; i < cells.size(); ++i)
	{
		const int dx = cells[i].x - cells[i - 1].x;
		const int dy = cells[i].y - cells[i - 1].y;
		ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0)) << "jump at " << i;
		const engine::NavStep step{dx, dy, dx != 0 && dy != 0 ? 14 : 10};
		EXPECT_TRUE(grid.CanStep(cells[i - 1], step)) << "illegal move at " << i;
		sum += step.cost + grid.Penalty(grid.Index(cells[i]));
	}
	EXPECT_EQ(sum, cost);
}

TEST(NavPathfinder, GoesAroundAWallByTheCheapestWay)
{
	// A wall up the middle with a way round at the top only.
	const NavGrid grid = NavTestWorld::WalledGrid({{0.f, 0.f}, {10.f, 10.f}}, {{{4.5f, -1.f}, {5.5f, 7.f}}});
	const NavCell start = grid.WorldToCell({1.f, 1.f});
	const NavCell goal = grid.WorldToCell({9.f, 1.f});
	NavPathfinder search;
	std::vector<NavCell> cells;
	const NavPathfinder::Result result = search.FindPath(grid, start, goal, cells);
	ASSERT_TRUE(result.found);
	EXPECT_EQ(cells.front(), start);
	EXPECT_EQ(cells.back(), goal);
	ExpectWalkable(grid, cells, result.cost);
	int highest = 0;
	for(const NavCell &c : cells)
		highest = std::max(highest, c.y);
	EXPECT_GE(highest, grid.WorldToCell({0.f, 7.5f}).y);

	// The flow field from the goal alone is an independent shortest-cost oracle.
	engine::NavFlowField field;
	const int goals[] = {grid.Index(goal)};
	field.Build(grid, goals);
	EXPECT_EQ(result.cost, field.Distance(grid.Index(start)));
}

TEST(NavPathfinder, NeverSlipsDiagonallyBetweenTwoBlockedCorners)
{
	// A diagonal line of blocked cells: every gap in it is corner to corner.
	std::vector<NavCell> diagonal;
	for(int i = 0; i < 8; ++i)
		diagonal.push_back({i, 7 - i});
	NavGrid grid;
	grid.Scan({{0.f, 0.f}, {4.f, 4.f}}, test::NavTestWorld::BlockCells(diagonal));
	NavPathfinder search;
	std::vector<NavCell> cells;
	EXPECT_FALSE(search.FindPath(grid, {0, 0}, {7, 7}, cells).found);
	EXPECT_TRUE(cells.empty());
}

TEST(NavPathfinder, EqualCostPathsAreBrokenByHThenIndexTheSameWayEveryTime)
{
	NavGrid grid;
	grid.Scan({{0.f, 0.f}, {5.f, 5.f}}, test::NavTestWorld::BlockCells({}));
	NavPathfinder search;
	std::vector<NavCell> cells;
	ASSERT_TRUE(search.FindPath(grid, {0, 0}, {3, 1}, cells).found);
	// (1, 0) and (1, 1) tie on f; (1, 1) is nearer the goal, so the diagonal comes first.
	EXPECT_EQ(cells, (std::vector<NavCell>{{0, 0}, {1, 1}, {2, 1}, {3, 1}}));

	std::vector<NavCell> first;
	ASSERT_TRUE(search.FindPath(grid, {0, 0}, {7, 3}, first).found);
	std::vector<NavCell> other;
	search.FindPath(grid, {9, 9}, {2, 8}, other);
	std::vector<NavCell> again;
	search.FindPath(grid, {0, 0}, {7, 3}, again);
	NavPathfinder fresh;
	std::vector<NavCell> fromFresh;
	fresh.FindPath(grid, {0, 0}, {7, 3}, fromFresh);
	EXPECT_EQ(again, first);
	EXPECT_EQ(fromFresh, first);
}

TEST(NavPathfinder, BlockedEndsSnapToTheNearestFreeCellWithinEight)
{
	// A solid block from 2 to 10: cells 3..20 are blocked on both axes.
	const NavGrid grid = NavTestWorld::WalledGrid({{0.f, 0.f}, {12.f, 12.f}}, {{{2.f, 2.f}, {10.f, 10.f}}});
	struct Case {
		const char *name;
		NavCell start, goal;
		bool found;
		NavCell snappedStart, snappedGoal;
	};
	const Case cases[] = {
		{"startInsideEdge", {4, 12}, {0, 12}, true, {2, 12}, {0, 12}},
		{"goalInsideEdge", {0, 0}, {19, 5}, true, {0, 0}, {21, 5}},
		{"startTooDeep", {12, 12}, {0, 0}, false, {}, {}},
		{"goalTooDeep", {0, 0}, {11, 11}, false, {}, {}},
	};
	NavPathfinder search;
	for(const Case &c : cases)
	{
		std::vector<NavCell> cells;
		const NavPathfinder::Result result = search.FindPath(grid, c.start, c.goal, cells);
		EXPECT_EQ(result.found, c.found) << c.name;
		if(!c.found || !result.found)
			continue;
		EXPECT_EQ(result.start, c.snappedStart) << c.name;
		EXPECT_EQ(result.goal, c.snappedGoal) << c.name;
		EXPECT_EQ(cells.front(), c.snappedStart) << c.name;
		EXPECT_EQ(cells.back(), c.snappedGoal) << c.name;
	}
}

TEST(NavPathfinder, AGoalSealedInsideWallsHasNoPath)
{
	// A closed ring of walls around (7, 7).
	const NavGrid grid = NavTestWorld::WalledGrid({{0.f, 0.f}, {10.f, 10.f}},
		{{{5.f, 5.f}, {9.f, 5.5f}}, {{5.f, 8.5f}, {9.f, 9.f}}, {{5.f, 5.f}, {5.5f, 9.f}}, {{8.5f, 5.f}, {9.f, 9.f}}});
	NavPathfinder search;
	std::vector<NavCell> cells;
	ASSERT_FALSE(grid.IsBlocked(grid.WorldToCell({7.f, 7.f})));
	EXPECT_FALSE(search.FindPath(grid, grid.WorldToCell({1.f, 1.f}), grid.WorldToCell({7.f, 7.f}), cells).found);
	EXPECT_TRUE(cells.empty());
}

} // namespace
