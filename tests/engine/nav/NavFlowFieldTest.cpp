#include "engine/nav/NavFlowField.h"

#include "engine/nav/NavPathfinder.h"
#include "support/NavTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::NavCell;
using engine::NavFlowField;
using engine::NavGrid;

// Small penalties spread through buckets, huge ones through a heap; both must agree
// with searches.
class NavFlowFieldSpread : public ::testing::TestWithParam<int32_t> {};

TEST_P(NavFlowFieldSpread, FollowingDirectionsFromAnyCellReachesTheNearestGoalAtItsDistance)
{
	// 20 x 12 cells: a wall at column 6 open at the top, a pocket sealed off at the
	// right, a dear patch of penalties in the middle and one goal on a blocked cell.
	std::vector<NavCell> blockedCells;
	for(int y = 0; y < 9; ++y)
		blockedCells.push_back({6, y});
	for(int y = 6; y < 12; ++y)
		blockedCells.push_back({15, y});
	for(int x = 15; x < 20; ++x)
		blockedCells.push_back({x, 6});
	NavGrid grid;
	grid.Scan({{0.f, 0.f}, {10.f, 6.f}}, test::NavTestWorld::BlockCells(blockedCells));
	grid.Stamp({{9, 2}, {12, 8}}, false, GetParam(), +1, false);
	const std::vector<int> goals{grid.Index({1, 1}), grid.Index({18, 2}), grid.Index({10, 10}), grid.Index({6, 3})};

	NavFlowField field;
	field.Build(grid, goals);
	engine::NavPathfinder search;
	std::vector<NavCell> scratch;
	int reachable = 0;
	int blocked = 0;
	for(int index = 0; index < grid.CellCount(); ++index)
	{
		const NavCell cell = grid.CellAt(index);
		int64_t nearest = NavFlowField::kUnreachable;
		blocked += grid.IsBlocked(cell) ? 1 : 0;
		if(!grid.IsBlocked(cell))
			for(size_t g = 0; g + 1 < goals.size(); ++g)
			{
				const engine::NavPathfinder::Result r = search.FindPath(grid, cell, grid.CellAt(goals[g]), scratch);
				if(r.found)
					nearest = std::min(nearest, r.cost);
			}
		ASSERT_EQ(field.Distance(index), nearest) << "cell " << cell.x << "," << cell.y;
		if(nearest == NavFlowField::kUnreachable)
		{
			EXPECT_FALSE(field.Direction(index).has_value());
			continue;
		}
		++reachable;
		NavCell at = cell;
		int64_t paid = 0;
		for(int guard = 0; guard < grid.CellCount(); ++guard)
		{
			const std::optional<engine::NavStep> step = field.Direction(grid.Index(at));
			if(!step)
				break;
			ASSERT_TRUE(grid.CanStep(at, *step));
			at = {at.x + step->dx, at.y + step->dy};
			paid += step->cost + grid.Penalty(grid.Index(at));
		}
		EXPECT_EQ(field.Distance(grid.Index(at)), 0);
		EXPECT_EQ(paid, nearest) << "cell " << cell.x << "," << cell.y;
	}
	// The sealed pocket and the walls are the only cells left out.
	EXPECT_EQ(reachable, grid.CellCount() - blocked - 4 * 5);
}

INSTANTIATE_TEST_SUITE_P(Penalties, NavFlowFieldSpread, ::testing::Values(25, 5000));

} // namespace

// Where two steps reach the goal at the same cost, the orthogonal one (first in the steps'
// order) is taken: (2,1) to (0,0) costs 24 through (1,1) and through (1,0) alike.
TEST(NavFlowField, TiesGoToTheFirstStepInOrder)
{
	NavGrid grid;
	grid.Scan({{0.f, 0.f}, {2.5f, 2.5f}}, test::NavTestWorld::BlockCells({}));
	NavFlowField field;
	const std::vector<int> goals{grid.Index({0, 0})};
	field.Build(grid, goals);
	const std::optional<engine::NavStep> step = field.Direction(grid.Index({2, 1}));
	ASSERT_TRUE(step.has_value());
	EXPECT_EQ(field.Distance(grid.Index({2, 1})), 24);
	EXPECT_EQ(step->dx, -1);
	EXPECT_EQ(step->dy, 0);
	const std::optional<engine::NavStep> diagonal = field.Direction(grid.Index({1, 1}));
	ASSERT_TRUE(diagonal.has_value());
	EXPECT_EQ(diagonal->dx, -1);
	EXPECT_EQ(diagonal->dy, -1);
}
