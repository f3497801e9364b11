#include "game/squad/CharacterShot.h"

#include <gtest/gtest.h>

namespace {

struct AimCase {
	const char *what;
	engine::Vec2 feet;
	engine::Vec2 aim;
	engine::Vec2 muzzle;
	float degrees;
};

TEST(CharacterShot, TheShotLeavesTheMuzzleAwayFromTheBody)
{
	// The body's middle is one unit above the feet; the muzzle sits 0.8 to its right.
	const AimCase cases[] = {
		{"target far right", {0.f, 0.f}, {10.f, 1.f}, {0.8f, 1.f}, 0.f},
		{"target far up", {0.f, 0.f}, {0.8f, 11.f}, {0.8f, 1.f}, 90.f},
		{"target far left, behind the muzzle", {0.f, 0.f}, {-10.f, 1.f}, {0.8f, 1.f}, 180.f},
		// Inside the muzzle's distance the direction turns round: aim point to muzzle.
		{"target inside, left of the muzzle", {0.f, 0.f}, {0.3f, 1.f}, {0.8f, 1.f}, 0.f},
		{"target inside, below and left of the muzzle", {0.f, 0.f}, {0.5f, 0.9f}, {0.8f, 1.f}, 18.43495f},
		{"target just outside, below the muzzle", {0.f, 0.f}, {0.8f, 0.5f}, {0.8f, 1.f}, -90.f},
		{"target on the body's middle", {0.f, 0.f}, {0.f, 1.f}, {0.8f, 1.f}, 0.f},
	};
	for(const AimCase &c : cases)
		EXPECT_NEAR(game::CharacterShot::AimAngle(c.feet, c.aim, c.muzzle), c.degrees, 1e-3f) << c.what;
}

} // namespace
