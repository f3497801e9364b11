/*
 * Drives a small level in steps of 0.02 s and checks what the nav system does at once, what it
 * puts off and what it keeps. Agents' searches wait in a queue that each step works off up to a
 * limit, obstacles write penalties or blocks onto one shared grid, and both the searches and the
 * flow field depend on that grid. The tests change the world, step a counted number of times and
 * then compare running totals, grid cells or waypoints. A change to the wall list shows on the
 * grid only once a rescan has run.
 */
#include "engine/nav/NavSystem.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/GameObject.h"
#include "support/NavTestBody.h"
#include "support/NavTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::GameObject;
using engine::NavAgent;
using engine::NavCell;
using engine::NavObstacle;
using engine::NavObstacleKind;
using engine::Rect;
using engine::Vec2;
using test::NavTestWorld;

TEST(NavSystem, ServesQueuedSearchesInRequestOrderAtMost32PerStep)
{
	NavTestWorld world;
	std::vector<NavAgent *> agents;
	for(int i = 0; i < 40; ++i)
	{
		NavAgent &agent = NavTestWorld::AgentOf(world.MakeAgent({1.f + 0.2f * static_cast<float>(i % 10), 1.f}));
		agent.SetDestination({8.f, 8.f});
		agents.push_back(&agent);
	}
	// Requested last-created first, so serving in creation order would show.
	for(int i = 39; i >= 0; --i)
		agents[static_cast<size_t>(i)]->SearchPath();
	for(const NavAgent *agent : agents)
		ASSERT_TRUE(agent->pathPending());

	world.Step();
	// SearchCount is a running total over the life of the system, so it reads 32 here and 40 after
	// the next step, not 8.
	EXPECT_EQ(world.nav.SearchCount(), 32);
	for(int i = 0; i < 40; ++i)
	{
		// Requests came in from agent 39 down to 0, so the first 32 belong to agents 39 to 8, and
		// agents 7 to 0 wait for the second step.
		const bool served = i >= 8;
		EXPECT_EQ(agents[static_cast<size_t>(i)]->pathPending(), !served) << i;
		EXPECT_EQ(agents[static_cast<size_t>(i)]->hasPath(), served) << i;
	}
	world.Step();
	EXPECT_EQ(world.nav.SearchCount(), 40);
	for(const NavAgent *agent : agents)
		EXPECT_FALSE(agent->pathPending());
}

TEST(NavSystem, APathDoesNotDependOnWhichSearchRanFirst)
{
	const std::vector<Rect> walls{{{4.5f, 0.f}, {5.5f, 6.f}}, {{2.f, 7.5f}, {8.f, 8.f}}};
	// Indexed by request order, then by agent, so the same agent's path can be compared across two
	// worlds that differ only in who asked first.
	std::vector<Vec2> paths[2][2];
	for(int order = 0; order < 2; ++order)
	{
		NavTestWorld world({{0.f, 0.f}, {10.f, 10.f}}, walls);
		NavAgent &a = NavTestWorld::AgentOf(world.MakeAgent({1.f, 1.f}));
		NavAgent &b = NavTestWorld::AgentOf(world.MakeAgent({1.f, 9.f}));
		a.SetDestination({9.f, 2.f});
		b.SetDestination({9.f, 2.f});
		(order == 0 ? a : b).SearchPath();
		(order == 0 ? b : a).SearchPath();
		world.Step();
		paths[order][0] = a.Waypoints();
		paths[order][1] = b.Waypoints();
	}
	// Two missing paths would compare equal, so both agents must have one before the comparison
	// proves anything.
	ASSERT_FALSE(paths[0][0].empty());
	ASSERT_FALSE(paths[0][1].empty());
	EXPECT_EQ(paths[0][0], paths[1][0]);
	EXPECT_EQ(paths[0][1], paths[1][1]);
}

TEST(NavSystem, AnAgentDestroyedOrDisabledWithAQueuedSearchLeavesTheQueue)
{
	NavTestWorld world;
	GameObject &doomed = world.MakeAgent({1.f, 1.f});
	GameObject &pooled = world.MakeAgent({2.f, 1.f});
	for(GameObject *object : {&doomed, &pooled})
	{
		NavTestWorld::AgentOf(*object).SetDestination({8.f, 8.f});
		NavTestWorld::AgentOf(*object).SearchPath();
	}
	doomed.Destroy();
	pooled.SetActive(false);
	// One of the two requests is gone at once; the other leaves during the steps below, without a
	// search being run or counted for it.
	EXPECT_EQ(world.nav.QueuedSearches(), 1u);
	world.Step(2);
	EXPECT_EQ(world.nav.SearchCount(), 0);
	EXPECT_EQ(world.nav.QueuedSearches(), 0u);

	// Back from the pool it has nothing of its last life and waits for a new destination.
	pooled.SetActive(true);
	NavAgent &agent = NavTestWorld::AgentOf(pooled);
	EXPECT_FALSE(agent.HasDestination());
	EXPECT_FALSE(agent.pathPending());
	world.Step();
	EXPECT_EQ(world.nav.SearchCount(), 0);
}

// A wall at column 10 of a 20 x 10 cell level with gaps at rows 2 and (optionally) 8.
std::vector<NavCell> WallWithGaps(bool farGapOpen)
{
	// With the far gap open eight cells are blocked; with it shut row 8 is filled too, which
	// leaves row 2 as the sole way across.
	std::vector<NavCell> cells;
	for(int y = 0; y < 10; ++y)
		if(y != 2 && (y != 8 || !farGapOpen))
			cells.push_back({10, y});
	return cells;
}

TEST(NavSystem, SoftObstaclesMakeCellsDearerButNeverBlockWhileHardOnesDo)
{
	struct Case {
		const char *name;
		NavObstacleKind kind;
		int32_t penalty;
		bool farGapOpen;
		bool found;
		bool viaFarGap;
	};
	// The straight way through row 2 is 11 orthogonal moves, 110 in all, plus the penalty: 115 for
	// the cheap plug, 1110 for the dear one. Going by row 8 means six rows up and six down, so at
	// least 12 moves and 120, which loses to 115 but beats 1110.
	const Case cases[] = {
		{"softDearDetours", NavObstacleKind::Soft, 1000, true, true, true},
		{"softCheapGoesThrough", NavObstacleKind::Soft, 5, true, true, false},
		{"softOnTheOnlyWayStillPasses", NavObstacleKind::Soft, 1000, false, true, false},
		{"hardDetours", NavObstacleKind::Hard, 0, true, true, true},
		{"hardOnTheOnlyWayBlocks", NavObstacleKind::Hard, 0, false, false, false},
	};
	for(const Case &c : cases)
	{
		NavTestWorld world;
		world.nav.SetLevel({{0.f, 0.f}, {10.f, 5.f}}, NavTestWorld::BlockCells(WallWithGaps(c.farGapOpen)));
		GameObject &plug = world.scene.Create("plug");
		// The centre of cell (10, 2) is (5.25, 1.25), so a 0.4 box there stays inside the 0.5 cell
		// and plugs just the near gap.
		plug.GetTransform().SetPosition(world.nav.Grid().CellCentre({10, 2}));
		NavObstacle &obstacle = plug.AddComponent<NavObstacle>();
		obstacle.kind = c.kind;
		obstacle.size = {0.4f, 0.4f};
		obstacle.penalty = c.penalty;
		world.Step();   // applied when enabled and kept on each refresh

		std::vector<Vec2> waypoints;
		const bool found = world.nav.FindPath({2.25f, 1.25f}, {7.75f, 1.25f}, waypoints);
		EXPECT_EQ(found, c.found) << c.name;
		// Row 2 has its centre at y 1.25 and row 8 at 4.25, so a waypoint above 3 can only come
		// from the far detour. With no path expected, the flag has to stay false as well.
		bool farGap = false;
		for(const Vec2 &w : waypoints)
			farGap = farGap || w.y > 3.f;
		EXPECT_EQ(farGap, c.viaFarGap) << c.name;

		// Gone with its object: the near gap is open again at once.
		plug.SetActive(false);
		// There is no step between the deactivation and this search, so a footprint removed only
		// on the next refresh would fail here.
		EXPECT_TRUE(world.nav.FindPath({2.25f, 1.25f}, {7.75f, 1.25f}, waypoints)) << c.name;
		// A single waypoint means a straight run to the goal with no turns.
		EXPECT_EQ(waypoints.size(), 1u) << c.name;
	}
}

TEST(NavSystem, MovingObstaclesAreReappliedEveryFifthOfASecond)
{
	NavTestWorld world;
	GameObject &body = world.scene.Create("zombie");
	body.GetTransform().SetPosition(Vec2{2.25f, 2.25f});
	NavObstacle &obstacle = body.AddComponent<NavObstacle>();
	obstacle.size = {0.4f, 0.4f};
	obstacle.penalty = 30;
	// Held by reference, so the checks below see each refresh without fetching the grid again.
	const engine::NavGrid &grid = world.nav.Grid();
	const int before = grid.Index(world.CellOf({2.25f, 2.25f}));
	const int after = grid.Index(world.CellOf({6.25f, 2.25f}));
	world.Step();
	ASSERT_EQ(grid.Penalty(before), 30);
	body.GetTransform().SetPosition(Vec2{6.25f, 2.25f});
	world.Step(8);   // 0.18 s: the footprint stays where it was
	EXPECT_EQ(grid.Penalty(before), 30);
	EXPECT_EQ(grid.Penalty(after), 0);
	world.Step();    // 0.2 s
	EXPECT_EQ(grid.Penalty(before), 0);
	EXPECT_EQ(grid.Penalty(after), 30);
	EXPECT_FALSE(grid.IsBlocked(world.CellOf({6.25f, 2.25f})));
}

TEST(NavSystem, AnAgentsOwnHardObstacleDoesNotBlockItsOwnSearches)
{
	// A one-cell corridor along row 2 of a 20 x 6 cell level.
	std::vector<NavCell> rock;
	for(int y = 0; y < 6; ++y)
		for(int x = 0; x < 20; ++x)
			if(y != 2)
				rock.push_back({x, y});
	NavTestWorld world;
	world.nav.SetLevel({{0.f, 0.f}, {10.f, 3.f}}, NavTestWorld::BlockCells(rock));
	GameObject &blocker = world.MakeAgent({5.25f, 1.25f});
	NavObstacle &own = blocker.AddComponent<NavObstacle>();
	own.kind = NavObstacleKind::Hard;
	// The box spans x 4.25 to 6.25, columns 8 to 12, and so closes the corridor on both sides of
	// its agent in column 10. Rock above and below leaves no way round.
	own.size = {2.f, 0.4f};
	GameObject &other = world.MakeAgent({1.25f, 1.25f});
	for(GameObject *object : {&blocker, &other})
	{
		// Both bodies stay put, so the footprint and the two starting cells are still where they
		// were set when the results are checked.
		NavTestWorld::BodyOf(*object).moves = false;
		NavTestWorld::AgentOf(*object).SetDestination({9.25f, 1.25f});
	}

	world.Step();
	ASSERT_TRUE(world.nav.Grid().IsBlocked(world.CellOf({5.25f, 1.25f})));
	// The agent's own footprint is lifted while its search runs and put back afterwards; the other
	// agent, heading for the same goal, still finds the corridor closed.
	EXPECT_TRUE(NavTestWorld::AgentOf(blocker).hasPath());
	EXPECT_FALSE(NavTestWorld::AgentOf(other).hasPath());
	// The lift during the search left nothing behind.
	EXPECT_TRUE(world.nav.Grid().IsBlocked(world.CellOf({5.25f, 1.25f})));
}

TEST(NavSystem, RescanRebuildsTheGridKeepsObstaclesAndSearchesAgain)
{
	NavTestWorld world;
	GameObject &object = world.MakeAgent({1.f, 5.f});
	NavAgent &agent = NavTestWorld::AgentOf(object);
	NavTestWorld::BodyOf(object).moves = false;
	agent.SetDestination({9.f, 5.f});
	GameObject &plug = world.scene.Create("plug");
	plug.GetTransform().SetPosition(Vec2{5.f, 9.f});
	plug.AddComponent<NavObstacle>().kind = NavObstacleKind::Hard;
	world.Step();
	// A lone waypoint shows that the way was straight before the wall went up.
	ASSERT_EQ(agent.Waypoints().size(), 1u);

	// The wall reaches three units above and below the agent's line at y 5, so its length favours
	// neither side; the hard plug at y 9, which must survive the rescan, rules out the top.
	world.walls.push_back({{4.5f, 2.f}, {5.5f, 8.f}});
	world.Rescan();
	EXPECT_TRUE(agent.pathPending());
	EXPECT_TRUE(world.nav.Grid().IsBlocked(world.CellOf({5.f, 5.f})));
	EXPECT_TRUE(world.nav.Grid().IsBlocked(world.CellOf({5.f, 9.f})));
	world.Step();
	EXPECT_FALSE(agent.pathPending());
	ASSERT_GT(agent.Waypoints().size(), 1u);
	// The only way left is below the new wall: the lowest turn is in the bottom rows.
	float lowest = 10.f;
	for(const Vec2 &w : agent.Waypoints())
		lowest = std::min(lowest, w.y);
	// The wall ends at y 2 and cells within the agent radius of it are blocked too, which takes
	// row 3. Row 2, with its centre at 1.25, is the first one free.
	EXPECT_LT(lowest, 1.5f);
}

TEST(NavSystem, TheFlowFieldIsRebuiltOnlyWhenAGoalChangesCellAndAtMostEveryFifthOfASecond)
{
	NavTestWorld world;
	GameObject &goal = world.MakeGoal({2.2f, 2.2f});
	world.Step();
	ASSERT_EQ(world.nav.FieldBuildCount(), 1);

	goal.GetTransform().SetPosition(Vec2{2.4f, 2.45f});   // same cell
	// Half a second is well past the 0.2 s limit, so only the unchanged cell can be holding the
	// rebuild back.
	world.Step(25);
	EXPECT_EQ(world.nav.FieldBuildCount(), 1);

	goal.GetTransform().SetPosition(Vec2{5.f, 5.f});
	world.Step();
	// The last build is long past, so the new cell is picked up in the very next step.
	EXPECT_EQ(world.nav.FieldBuildCount(), 2);

	// A new cell every step for a second: one rebuild per 0.2 s.
	for(int i = 1; i <= 50; ++i)
	{
		goal.GetTransform().SetPosition(Vec2{5.f + 0.5f * static_cast<float>(i % 8), 5.f});
		world.Step();
	}
	// Two builds so far plus one for every ten of the 50 steps gives 7.
	EXPECT_EQ(world.nav.FieldBuildCount(), 7);

	// A goal that goes away and a grid that changes are changes too.
	world.Step(10);
	// The ten steps before this let a rebuild still held back by the limit happen first, so that
	// it isn't counted against the changes below.
	const int64_t settled = world.nav.FieldBuildCount();
	goal.SetActive(false);
	world.Step(10);
	EXPECT_EQ(world.nav.FieldBuildCount(), settled + 1);
	world.walls.push_back({{1.f, 1.f}, {2.f, 2.f}});
	world.Rescan();
	world.Step(10);
	// The rescan alone causes this rebuild, as the goal is still inactive.
	EXPECT_EQ(world.nav.FieldBuildCount(), settled + 2);
}

} // namespace

namespace {

TEST(NavSystemRescan, ADelayedRescanSeesWallsThatAppearedAfterTheLevelStarted)
{
	test::NavTestWorld world;
	const engine::NavCell cell = world.CellOf({5.f, 5.f});
	ASSERT_FALSE(world.nav.Grid().IsBlocked(cell));
	world.walls.push_back({{4.5f, 4.5f}, {5.5f, 5.5f}});
	world.nav.RescanAfter(0.5f);
	// 24 steps are 0.48 s, just short of the delay, and two more make 0.52 s. Stopping on either
	// side of 0.5 keeps float rounding at the 25th step from deciding the result.
	world.Step(24);
	EXPECT_FALSE(world.nav.Grid().IsBlocked(cell));
	EXPECT_TRUE(world.nav.RescanPending());
	world.Step(2);
	EXPECT_TRUE(world.nav.Grid().IsBlocked(cell));
	EXPECT_FALSE(world.nav.RescanPending());
}

} // namespace
