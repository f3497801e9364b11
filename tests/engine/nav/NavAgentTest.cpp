/*
 * Drives agents through small walled levels and checks the velocity they hand to their body, their
 * path state and how many searches run. The destination is either set by hand or passed on by a
 * NavDestinationSetter that watches a target. The agent then follows waypoints from a search or,
 * when the target is a goal, the field of the nav system, and each world step moves this along.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/MathUtil.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "support/NavTestBody.h"
#include "support/NavTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::GameObject;
using engine::NavAgent;
using engine::NavDestinationSetter;
using engine::Rect;
using engine::Vec2;
using test::NavTestBody;
using test::NavTestWorld;

// A wall up the middle of a 10 x 10 level with a way round at the top.
const std::vector<Rect> kMiddleWall{{{4.5f, -1.f}, {5.5f, 7.f}}};

void ExpectNear(Vec2 a, Vec2 b, const char *what)
{
	EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
	EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST(NavAgent, WalksItsPathAtMaxSpeedAndStandsAtTheEnd)
{
	NavTestWorld world({{0.f, 0.f}, {10.f, 10.f}}, kMiddleWall);
	GameObject &object = world.MakeAgent({1.f, 1.f}, 2.5f);
	NavAgent &agent = NavTestWorld::AgentOf(object);
	NavTestBody &body = NavTestWorld::BodyOf(object);
	agent.SetDestination({9.f, 1.f});
	world.Step();
	ASSERT_TRUE(agent.hasPath());
	// The wall blocks the straight line at y = 1 and is open only above y = 7, so the path needs
	// at least one corner before the end.
	ASSERT_GT(agent.Waypoints().size(), 1u);
	ExpectNear(body.velocity, engine::SafeNormalize(agent.Waypoints().front() - Vec2{1.f, 1.f}) * 2.5f, "first step");
	EXPECT_EQ(agent.velocity(), body.velocity);

	int steps = 0;
	// The step limit makes an agent that never arrives fail the assertion below instead of hanging
	// the test.
	while(!agent.reachedEndOfPath() && steps++ < 1000)
	{
		world.Step();
		const float speed = body.velocity.Length();
		// Full speed and standing still are the only two allowed values; there is no slowing down
		// near the end.
		EXPECT_TRUE(std::abs(speed - 2.5f) < 1e-4f || speed == 0.f) << "speed " << speed;
	}
	ASSERT_TRUE(agent.reachedEndOfPath());
	world.Step();
	EXPECT_EQ(body.velocity, Vec2{});
	EXPECT_LE(Vec2::Distance(agent.Position(), {9.f, 1.f}), agent.endReachedDistance);
	EXPECT_FALSE(world.nav.Grid().IsBlocked(world.CellOf(agent.Position())));
}

// One situation for a single agent and whether it should overwrite the velocity of its body. setUp
// runs before the leftover velocity is planted.
struct WriteCase {
	const char *name;
	std::function<void(NavTestWorld &, NavAgent &)> setUp;
	bool writes;   // false: the body keeps the velocity it had
};

class NavAgentWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NavAgentWrites, ZeroWithNothingToFollowAndNothingAtAllWhenItMayNotMove)
{
	const WriteCase &c = GetParam();
	// A sealed room around (7, 7) makes an unreachable destination.
	NavTestWorld world({{0.f, 0.f}, {10.f, 10.f}},
		{{{5.f, 5.f}, {9.f, 5.5f}}, {{5.f, 8.5f}, {9.f, 9.f}}, {{5.f, 5.f}, {5.5f, 9.f}}, {{8.5f, 5.f}, {9.f, 9.f}}});
	GameObject &object = world.MakeAgent({1.f, 1.f}, 2.f);
	NavAgent &agent = NavTestWorld::AgentOf(object);
	NavTestBody &body = NavTestWorld::BodyOf(object);
	body.moves = false;
	c.setUp(world, agent);
	const Vec2 joystick{3.f, -1.f};   // left over from another controller
	// Planted after setUp, because the Stopped case steps the world there and that step would
	// overwrite it.
	body.velocity = joystick;
	world.Step(3);
	EXPECT_EQ(body.writes > 0, c.writes);
	EXPECT_EQ(body.velocity, c.writes ? Vec2{} : joystick);
	EXPECT_EQ(agent.velocity(), Vec2{});
}

// In AtTheEnd the destination is about 0.11 from the start at (1, 1), which already counts as
// reached.
INSTANTIATE_TEST_SUITE_P(Cases, NavAgentWrites, ::testing::Values(
	WriteCase{"NoDestination", [](NavTestWorld &, NavAgent &) {}, true},
	WriteCase{"Unreachable", [](NavTestWorld &, NavAgent &a) { a.SetDestination({7.f, 7.f}); }, true},
	WriteCase{"MaxSpeedZero", [](NavTestWorld &, NavAgent &a) {
		a.SetDestination({4.f, 4.f});
		a.maxSpeed = 0.f;
	}, true},
	WriteCase{"AtTheEnd", [](NavTestWorld &, NavAgent &a) { a.SetDestination({1.1f, 1.05f}); }, true},
	WriteCase{"Stopped", [](NavTestWorld &w, NavAgent &a) {
		a.SetDestination({4.f, 4.f});
		w.Step();
		// A stopped agent still holds its body at zero, unlike one with canMove off, which leaves
		// the body to others.
		a.Stop();
	}, true},
	WriteCase{"CanMoveFalse", [](NavTestWorld &, NavAgent &a) {
		a.SetDestination({4.f, 4.f});
		a.canMove = false;
	}, false},
	WriteCase{"Disabled", [](NavTestWorld &, NavAgent &a) {
		a.SetDestination({4.f, 4.f});
		a.SetEnabled(false);
	}, false}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(NavAgent, AFollowerRepathsToWhereItsTargetIsNowAtItsRepathRate)
{
	NavTestWorld world;
	GameObject &target = world.scene.Create("target");
	target.GetTransform().SetPosition(Vec2{8.f, 2.f});
	GameObject &object = world.MakeAgent({1.f, 1.f});
	NavTestWorld::BodyOf(object).moves = false;
	NavAgent &agent = NavTestWorld::AgentOf(object);
	object.AddComponent<NavDestinationSetter>().SetTarget(target.GetHandle());
	world.Step();
	EXPECT_EQ(world.nav.SearchCount(), 1);
	EXPECT_EQ(agent.Destination(), (Vec2{8.f, 2.f}));

	target.GetTransform().SetPosition(Vec2{2.f, 8.f});
	// A step is 20 ms: 24 of them make 0.48 s, just short of the repath time, so the moved target
	// is not picked up yet.
	world.Step(24);
	EXPECT_EQ(agent.Destination(), (Vec2{8.f, 2.f}));
	world.Step();   // 0.5 s after the first search
	EXPECT_EQ(world.nav.SearchCount(), 2);
	EXPECT_EQ(agent.Destination(), (Vec2{2.f, 8.f}));
	EXPECT_EQ(agent.Waypoints().back(), (Vec2{2.f, 8.f}));
}

TEST(NavAgent, AFollowerOfAGoalSteersFromTheFieldAndNeverSearches)
{
	NavTestWorld world({{0.f, 0.f}, {10.f, 10.f}}, kMiddleWall);
	GameObject &member = world.MakeGoal({9.f, 1.f});
	GameObject &object = world.MakeAgent({1.f, 1.f}, 3.f);
	NavAgent &agent = NavTestWorld::AgentOf(object);
	object.AddComponent<NavDestinationSetter>().SetTarget(member.GetHandle());
	agent.SearchPath();   // asked for, but never needed

	int steps = 0;
	while(!agent.reachedEndOfPath() && steps++ < 1000)
	{
		world.Step();
		ASSERT_TRUE(agent.FollowsField());
		ASSERT_TRUE(agent.hasPath());
		ASSERT_FALSE(agent.pathPending());
	}
	EXPECT_TRUE(agent.reachedEndOfPath());
	EXPECT_EQ(world.nav.SearchCount(), 0);
	EXPECT_GT(world.nav.FieldBuildCount(), 0);

	// A member that stops being a goal (dead) is followed by ordinary searches again.
	member.GetComponent<engine::NavGoal>()->SetEnabled(false);
	// One step is enough for the switch, and the search it starts is the first in this world.
	world.Step();
	EXPECT_FALSE(agent.FollowsField());
	EXPECT_EQ(world.nav.SearchCount(), 1);
}

TEST(NavAgent, AFieldFollowerHeadsStraightAtAVisibleTargetAndAlongTheFieldOtherwise)
{
	NavTestWorld world({{0.f, 0.f}, {10.f, 10.f}}, kMiddleWall);
	GameObject &member = world.MakeGoal({3.f, 2.1f});
	GameObject &near = world.MakeAgent({1.f, 1.3f});
	GameObject &far = world.MakeAgent({8.f, 2.f});   // beyond the wall
	for(GameObject *object : {&near, &far})
	{
		NavTestWorld::BodyOf(*object).moves = false;
		object->AddComponent<NavDestinationSetter>().SetTarget(member.GetHandle());
	}
	world.Step();
	// The wall starts at x = 4.5, so nothing stands between (1, 1.3) and (3, 2.1); the direction
	// of the difference (2, 0.8) is scaled to the speed of 2.
	ExpectNear(NavTestWorld::BodyOf(near).velocity, engine::SafeNormalize(Vec2{2.f, 0.8f}) * 2.f, "in sight");

	// Out of sight: toward the centre of the next cell of the field, up toward the gap.
	const engine::NavGrid &grid = world.nav.Grid();
	const engine::NavCell cell = world.CellOf({8.f, 2.f});
	const std::optional<engine::NavStep> step = world.nav.Field().Direction(grid.Index(cell));
	ASSERT_TRUE(step.has_value());
	const Vec2 aim = grid.CellCentre({cell.x + step->dx, cell.y + step->dy});
	// The aim is the centre of the neighbour cell and not the bare grid direction, so the heading
	// also depends on where in its cell the agent stands.
	ExpectNear(NavTestWorld::BodyOf(far).velocity, engine::SafeNormalize(aim - Vec2{8.f, 2.f}) * 2.f, "field");
	// The goal lies almost level with this agent, so a step upward shows that it goes round by the
	// gap above y = 7 and does not press against the wall.
	EXPECT_GT(step->dy, 0);
}

} // namespace
