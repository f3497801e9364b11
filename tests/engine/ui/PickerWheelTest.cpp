/*
 * Tests a prize wheel that picks a piece by weight, turns for a set time and then reports the
 * index. MakeWheel builds a wheel with a one-second spin, and the tests step frames of 0.02 s, so
 * 50 steps complete a turn. They compare the reported index with the piece under the pointer, and
 * also cover refused spins, data changes, and opening and closing.
 */
#include "engine/ui/PickerWheel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::PickerWheel;

PickerWheel &MakeWheel(test::UiTestScene &scene, std::vector<float> weights)
{
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	engine::RectTransform &rect = scene.MakeRect(canvas.Owner(), "Wheel", {540, 960}, {800, 800});
	PickerWheel &wheel = rect.Owner().AddComponent<PickerWheel>();
	std::vector<PickerWheel::Piece> pieces;
	for(size_t i = 0; i < weights.size(); ++i)
		pieces.push_back({"x" + std::to_string(i), engine::Colour::White(), weights[i]});
	wheel.SetData(pieces);
	wheel.SetSpinDuration(1.f);
	return wheel;
}

TEST(PickerWheel, EverySpinStopsOnThePickedPieceAndWeightZeroIsNeverPicked)
{
	test::UiTestScene scene;
	scene.Engine().Time().SetTimeScale(0.f);
	PickerWheel &wheel = MakeWheel(scene, {1.f, 0.f, 3.f, 0.f, 2.f, 1.f, 0.f, 1.f});
	std::vector<int> hits(8, 0);
	// The weights add up to 8. If picks follow them, 200 spins give about 75 hits for weight 3 and
	// 25 for weight 1, which leaves ample room for chance in the checks below.
	for(int spin = 0; spin < 200; ++spin)
	{
		int starts = 0, result = -1;
		// The start callback runs inside Spin itself, before any Step; the result callback waits
		// until the wheel stops.
		ASSERT_TRUE(wheel.Spin([&] { ++starts; }, [&](int index) { result = index; }));
		EXPECT_EQ(starts, 1);
		EXPECT_TRUE(wheel.IsSpinning());
		EXPECT_FALSE(wheel.Spin({}, {})) << "no second spin while turning";
		scene.Step(50);
		ASSERT_FALSE(wheel.IsSpinning());
		// This guards the cast below, since -1 would become a huge index.
		ASSERT_GE(result, 0);
		EXPECT_EQ(wheel.IndexAtPointer(), result) << "the wheel shows what it reports";
		++hits[static_cast<size_t>(result)];
	}
	for(size_t i : {1u, 3u, 6u})
		EXPECT_EQ(hits[i], 0) << "weight 0 at " << i;
	for(size_t i : {0u, 2u, 4u, 5u, 7u})
		EXPECT_GT(hits[i], 0) << "weighted piece " << i << " comes up";
	EXPECT_GT(hits[2], hits[0]) << "weight 3 against weight 1";
}

TEST(PickerWheel, TurnsOnRealTimeEasesOutAndRefusesWhenNothingCanBePicked)
{
	test::UiTestScene scene;
	PickerWheel &wheel = MakeWheel(scene, {0.f, 1.f, 0.f});
	int result = -1;
	ASSERT_TRUE(wheel.Spin({}, [&](int index) { result = index; }));
	scene.Step(10);
	const float early = wheel.Angle();
	// 10 + 39 = 49 frames leave the wheel just short of its one second; the single Step further
	// down completes it.
	scene.Step(39);
	EXPECT_TRUE(wheel.IsSpinning());
	EXPECT_EQ(result, -1);
	scene.Step();
	EXPECT_EQ(result, 1);
	EXPECT_NE(early, wheel.Angle());

	wheel.UpdateDisplay(2);
	EXPECT_EQ(wheel.IndexAtPointer(), 2);
	wheel.UpdateData({{"a", engine::Colour::White(), 0.f}, {"b", engine::Colour::White(), 0.f},
		{"c", engine::Colour::White(), 0.f}});
	EXPECT_EQ(wheel.IndexAtPointer(), 2) << "same count keeps the angle";
	EXPECT_FALSE(wheel.Spin({}, {})) << "all weights 0";
	// With no pieces there is no valid index, so the pointer reads -1.
	wheel.SetData({});
	EXPECT_FALSE(wheel.Spin({}, {}));
	EXPECT_EQ(wheel.IndexAtPointer(), -1);
}

TEST(PickerWheel, OpensAndClosesWithAScalePop)
{
	test::UiTestScene scene;
	PickerWheel &wheel = MakeWheel(scene, {1.f});
	wheel.PlayOpen();
	// Opening sets the scale to 0 at once, so the wheel does not appear at full size before the
	// first frame.
	EXPECT_EQ(wheel.GetRectTransform().LocalScale().x, 0.f);
	scene.Step(16);
	EXPECT_FLOAT_EQ(wheel.GetRectTransform().LocalScale().x, 1.f);
	int closed = 0;
	wheel.PlayClose([&] { ++closed; });
	// The close callback must have run exactly once by the time the scale is 0.
	scene.Step(16);
	EXPECT_EQ(closed, 1);
	EXPECT_FLOAT_EQ(wheel.GetRectTransform().LocalScale().x, 0.f);
	EXPECT_FALSE(wheel.IsOpen());
}

} // namespace
