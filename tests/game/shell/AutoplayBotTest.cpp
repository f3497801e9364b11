#include "game/shell/AutoplayBot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::AutoplayBot;
using engine::Vec2;

// The steering rule in its order of concerns: run from what is too close, pick up what
// lies near, hold at shooting distance, close in on a far fight, walk to a doorway.
TEST(AutoplayBot, SteersByItsOrderOfConcerns)
{
	struct Case {
		const char *name;
		std::vector<Vec2> zombies, pickups, doorways;
		std::string reason;
		Vec2 direction;
	};
	const std::vector<Case> cases = {
		{"zombie close on the right: flee left", {{2.f, 0.f}}, {{0.f, 3.f}}, {}, "flee", {-1.f, 0.f}},
		{"two close, left one nearer: flee right", {{-1.f, 0.f}, {2.5f, 0.f}}, {}, {}, "flee", {1.f, 0.f}},
		{"zombie at 4 units: shoot from here", {{4.f, 0.f}}, {}, {}, "fight", {0.f, 0.f}},
		{"pickup near, fight far", {{10.f, 0.f}}, {{0.f, 3.f}}, {}, "pickup", {0.f, 1.f}},
		{"fight at shooting distance: stand", {{6.f, 0.f}}, {}, {{0.f, 9.f}}, "fight", {0.f, 0.f}},
		{"fight far: close in", {{0.f, -12.f}}, {}, {}, "approach", {0.f, -1.f}},
		{"nothing left: to the doorway", {}, {}, {{-5.f, 0.f}}, "doorway", {-1.f, 0.f}},
		{"nothing at all: let go", {}, {}, {}, "wait", {0.f, 0.f}},
	};
	for(const Case &c : cases)
	{
		const AutoplayBot::Steer steer = AutoplayBot::ChooseSteer({0.f, 0.f}, c.zombies, c.pickups, c.doorways);
		EXPECT_EQ(steer.reason, c.reason) << c.name;
		EXPECT_NEAR(steer.direction.x, c.direction.x, 1e-4f) << c.name;
		EXPECT_NEAR(steer.direction.y, c.direction.y, 1e-4f) << c.name;
	}
	// Fleeing leans toward home rather than into the corner behind the squad.
	const AutoplayBot::Steer lean = AutoplayBot::ChooseSteer({0.f, 0.f}, {{2.f, 0.f}}, {}, {}, Vec2{0.f, 10.f});
	EXPECT_EQ(std::string(lean.reason), "flee");
	EXPECT_LT(lean.direction.x, 0.f);
	EXPECT_GT(lean.direction.y, 0.f);
}

} // namespace
