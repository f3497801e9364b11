/*
 * Runs one parameterised test over a table of easing curves: both ends must be exact, input
 * outside 0 to 1 must clamp, and the value at a quarter must match the curve's formula, which
 * tells the curves apart.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Ease;

struct EaseCase {
	const char *name;
	Ease ease;
	float atQuarter;   // the closed form of the curve at t = 0.25
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndHasItsOwnShape)
{
	const EaseCase &c = GetParam();
	EXPECT_EQ(engine::Evaluate(c.ease, 0.f), 0.f);
	EXPECT_EQ(engine::Evaluate(c.ease, 1.f), 1.f);
	EXPECT_EQ(engine::Evaluate(c.ease, -2.f), 0.f);
	EXPECT_EQ(engine::Evaluate(c.ease, 5.f), 1.f);
	// NaN compares false with every number, so a clamp does not settle it by itself; it counts as
	// the start of the curve.
	EXPECT_EQ(engine::Evaluate(c.ease, NAN), 0.f);
	EXPECT_NEAR(engine::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-4f);
}

// InQuad at a quarter is 0.25 * 0.25 = 0.0625. InBack gives about -0.064: only the input is
// clamped, so a curve may leave 0 to 1 on its way.
INSTANTIATE_TEST_SUITE_P(Eases, EaseCurve, ::testing::Values(
	EaseCase{"Linear", Ease::Linear, 0.25f},
	EaseCase{"InQuad", Ease::InQuad, 0.0625f},
	EaseCase{"OutQuad", Ease::OutQuad, 0.4375f},
	EaseCase{"InOutQuad", Ease::InOutQuad, 0.125f},
	EaseCase{"InOutQuart", Ease::InOutQuart, 0.03125f},
	EaseCase{"InOutSine", Ease::InOutSine, 0.1464466f},
	EaseCase{"OutQuint", Ease::OutQuint, 0.7626953f},
	EaseCase{"OutBack", Ease::OutBack, 0.8174104f},
	EaseCase{"InBack", Ease::InBack, -0.0641366f},
	EaseCase{"InOutBack", Ease::InOutBack, -0.0996818f},
	EaseCase{"InOutElastic", Ease::InOutElastic, 0.0119694f},
	EaseCase{"OutBounce", Ease::OutBounce, 0.4726563f},
	EaseCase{"SmootherStep", Ease::SmootherStep, 0.1035156f},
	EaseCase{"CustomWithoutAFunction", Ease::Custom, 0.25f}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
