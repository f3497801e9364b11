#include "game/enemies/BossCharge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using game::BossCharge;

TEST(BossChargeTest, ChargeIsDrawnAtOrBelowOneInFive)
{
	EXPECT_EQ(BossCharge::NextAttack(0.f), BossCharge::kCharge);
	EXPECT_EQ(BossCharge::NextAttack(0.2f), BossCharge::kCharge);
	EXPECT_EQ(BossCharge::NextAttack(0.2001f), BossCharge::kSwipe);
	EXPECT_EQ(BossCharge::NextAttack(1.f), BossCharge::kSwipe);
}

TEST(BossChargeTest, ReachOfEachAttack)
{
	struct Case {
		std::string_view attack;
		engine::Vec2 offset;
		bool inReach;
	};
	// Charge reach 5 in any direction; swipe reach 1.5 within one unit of height.
	const Case cases[] = {
		{BossCharge::kCharge, {5.f, 0.f}, true},
		{BossCharge::kCharge, {3.f, 4.f}, true},       // 5 away, 4 units above
		{BossCharge::kCharge, {0.f, -5.f}, true},
		{BossCharge::kCharge, {4.f, 3.1f}, false},
		{BossCharge::kSwipe, {1.f, 1.f}, true},
		{BossCharge::kSwipe, {0.5f, 1.1f}, false},     // near enough, too far below
		{BossCharge::kSwipe, {3.f, 0.f}, false},       // level, beyond melee reach
		{BossCharge::kSwipe, {0.f, 0.f}, true},
	};
	for(const Case &c : cases)
		EXPECT_EQ(BossCharge::InReach(c.attack, c.offset, 5.f, 1.5f), c.inReach)
			<< c.attack << " at (" << c.offset.x << ", " << c.offset.y << ")";
}

TEST(BossChargeTest, DirectionIsAUnitVectorAndNeverNaN)
{
	struct Case {
		std::optional<engine::Vec2> offset;
		float scaleX;
		engine::Vec2 expected;
	};
	const Case cases[] = {
		{engine::Vec2{3.f, 4.f}, 0.6f, {0.6f, 0.8f}},
		{engine::Vec2{-2.f, 0.f}, 0.6f, {-1.f, 0.f}},     // target behind: toward it, not the facing
		{std::nullopt, 0.6f, {1.f, 0.f}},                  // no target: along the facing
		{std::nullopt, -0.6f, {-1.f, 0.f}},
		{engine::Vec2{0.f, 0.f}, 0.6f, {1.f, 0.f}},       // standing on its target
		{engine::Vec2{0.f, 0.f}, -0.6f, {-1.f, 0.f}},
		{engine::Vec2{5e-5f, -5e-5f}, -0.6f, {-1.f, 0.f}},
		{engine::Vec2{NAN, 1.f}, 0.6f, {1.f, 0.f}},
	};
	for(const Case &c : cases)
	{
		const engine::Vec2 d = BossCharge::Direction(c.offset, c.scaleX);
		ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
		EXPECT_NEAR(d.x, c.expected.x, 1e-5f);
		EXPECT_NEAR(d.y, c.expected.y, 1e-5f);
	}
}

} // namespace
