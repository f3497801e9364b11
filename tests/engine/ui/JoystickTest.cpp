/*
 * Drives a joystick with simulated fingers, keys and an injected vector, and reads back its
 * direction, hold state and base position. Each test builds a scene and a Hud, queues input, and
 * calls Step, after which the results are checked. The counters in Hud tell who received a press:
 * the stick, the button beneath its zone, or a button elsewhere. Together the tests fix the
 * priority between input sources and what happens to a finger when the stick is hidden or a popup
 * opens.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;

// Used for unit directions and for screen positions alike; the tolerance is absolute and applies
// to each component.
void ExpectDirection(Vec2 got, Vec2 want, const std::string &what)
{
	EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
	EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// A HUD with a button under the lower half of the screen and the joystick's touch zone
// over it (the lower half), radius 150, dead zone 0.1.
struct Hud {
	// The zone is created after both buttons so that it lies over Below. Below spans y 1100 to
	// 1900, inside the zone, while Skill spans y 200 to 400, well outside it.
	Hud(test::UiTestScene &scene, engine::JoystickMode mode) : scene(scene)
	{
		canvas = &scene.MakeCanvas("Hud", 0);
		scene.MakeButton(canvas->Owner(), "Below", {540, 1500}, {1080, 800}, &below);
		scene.MakeButton(canvas->Owner(), "Skill", {900, 300}, {200, 200}, &skill);
		engine::RectTransform &zone = engine::RectTransform::Create(canvas->Owner(), "Zone");
		// Anchors from half height to the bottom with a zero size delta make the zone exactly y
		// 960 to 1920 on a 1080 x 1920 screen, which puts its centre at (540, 1440). The tests
		// rely on that point as the resting centre.
		zone.SetAnchors({0.f, 0.5f}, {1.f, 1.f});
		zone.SetSizeDelta({});
		stick = &zone.Owner().AddComponent<engine::Joystick>();
		stick->SetMode(mode);
		stick->SetRadius(150.f);
		stick->SetDeadZone(0.1f);
		// The callback captures this, so a Hud must stay at the same address while the scene is
		// stepped.
		stick->SetOnPointerDown([this] { ++downs; });
	}

	test::UiTestScene &scene;
	engine::Canvas *canvas = nullptr;
	engine::Joystick *stick = nullptr;
	int below = 0, skill = 0, downs = 0;
};

struct TiltCase {
	const char *name;
	Vec2 finger;   // offset from the centre in screen pixels
	Vec2 direction;
};

class JoystickTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(JoystickTilt, ReadsTheFingerInsideTheUnitDiscWithADeadZone)
{
	const TiltCase &c = GetParam();
	test::UiTestScene scene;
	Hud hud(scene, engine::JoystickMode::Fixed);
	const Vec2 centre{540, 1440};   // the zone's centre
	scene.Input().PointerDown(1, centre);
	// Press and move are queued together and both take effect in the one Step below.
	scene.Input().PointerMove(1, centre + c.finger);
	scene.Step();
	ExpectDirection(hud.stick->Direction(), c.direction, c.name);
	EXPECT_EQ(hud.below, 0);
}

// The direction is the offset divided by the radius of 150, with y flipped so that up is positive,
// and its length limited to 1. (-90, 120) has length 150 and gives (-0.6, -0.8). An offset of 10
// gives 0.067, under the dead zone of 0.1, and reads as zero. An offset of 16 gives 0.107 and is
// reported as it is, not rescaled to start from zero at the dead zone's edge.
INSTANTIATE_TEST_SUITE_P(Tilts, JoystickTilt, ::testing::Values(
	TiltCase{"HalfRight", {75, 0}, {0.5f, 0}},
	TiltCase{"FullUpReadsPositiveY", {0, -150}, {0, 1}},
	TiltCase{"BeyondTheRimIsClamped", {300, 0}, {1, 0}},
	TiltCase{"InsideTheDeadZone", {10, 0}, {0, 0}},
	TiltCase{"JustOutsideTheDeadZone", {0, 16}, {0, -16.f / 150.f}},
	TiltCase{"Diagonal", {-90, 120}, {-0.6f, -0.8f}}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(Joystick, AFixedStickTakesPressesOnItsBaseOnly)
{
	test::UiTestScene scene;
	Hud hud(scene, engine::JoystickMode::Fixed);
	// This point is inside the zone but about 570 px from the centre, far beyond the radius of
	// 150, and it lies over Below.
	scene.Input().Tap(100, 1800);
	scene.Step();
	EXPECT_EQ(hud.below, 1) << "outside the base the press falls through";
	EXPECT_EQ(hud.downs, 0);
}

TEST(Joystick, AFloatingStickRecentresUnderTheFingerAndBackOnRelease)
{
	test::UiTestScene scene;
	Hud hud(scene, engine::JoystickMode::Floating);
	scene.Input().PointerDown(1, {300, 1200});
	scene.Step();
	EXPECT_EQ(hud.downs, 1);
	ExpectDirection(hud.stick->Direction(), {0, 0}, "at the press point");
	ExpectDirection(hud.stick->CentreOnScreen(), {300, 1200}, "base under the finger");
	// 75 px right of the new centre is half the radius. Measured from the resting centre at x 540
	// the same point would read as left, so the check proves that the centre moved.
	scene.Input().PointerMove(1, {375, 1200});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0.5f, 0}, "half right of the new centre");
	scene.Input().PointerUp(1, {375, 1200});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0, 0}, "released");
	ExpectDirection(hud.stick->CentreOnScreen(), {540, 1440}, "base back at rest");
	EXPECT_EQ(hud.below, 0);
}

TEST(Joystick, KeepsTheFingerThatPressedItWhereverItGoes)
{
	test::UiTestScene scene;
	Hud hud(scene, engine::JoystickMode::Floating);
	scene.Input().PointerDown(1, {540, 1440});
	// Finger 2 presses and later lifts over Below, yet that button's counter has to stay 0.
	scene.Input().PointerDown(2, {200, 1700});
	scene.Input().PointerMove(2, {400, 1700});
	// Moving 150 px up from the press point is a full tilt.
	scene.Input().PointerMove(1, {540, 1290});
	scene.Step();
	EXPECT_EQ(hud.downs, 1) << "a second finger does not take the stick";
	ExpectDirection(hud.stick->Direction(), {0, 1}, "first finger steers");

	// Over a button far away the finger still steers, and lifting it there taps nothing.
	scene.Input().PointerMove(1, {900, 300});
	scene.Step();
	EXPECT_TRUE(hud.stick->IsHeld());
	EXPECT_GT(hud.stick->Direction().x, 0.f);
	scene.Input().PointerUp(2, {400, 1700});
	scene.Input().PointerUp(1, {900, 300});
	scene.Step();
	EXPECT_EQ(hud.skill, 0);
	EXPECT_EQ(hud.below, 0);
	EXPECT_FALSE(hud.stick->IsHeld());

	// A popup opening over the HUD does not take a finger already down.
	scene.Input().PointerDown(1, {540, 1440});
	scene.Step();
	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	// The popup canvas has order 20 against the HUD's 0, so its blocker is above the joystick
	// zone.
	engine::RectTransform::Create(popups.Owner(), "Blocker").Owner().AddComponent<engine::InputBlocker>();
	scene.Input().PointerMove(1, {690, 1440});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {1, 0}, "held through the popup");
	scene.Input().PointerUp(1, {690, 1440});
	// A different finger repeats the same press and drag; the only change is that the popup was
	// open before it went down.
	scene.Input().PointerDown(3, {540, 1440});
	scene.Input().PointerMove(3, {690, 1440});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0, 0}, "a new press is stopped by the popup");
	// Two presses reached the stick, both by finger 1; finger 3 added none.
	EXPECT_EQ(hud.downs, 2);
}

TEST(Joystick, KeysDriveTheShownStickWhenNoFingerDoes)
{
	test::UiTestScene scene;
	Hud hud(scene, engine::JoystickMode::Floating);
	scene.Input().KeyDown("W");
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0, 1}, "W is up");
	scene.Input().KeyDown("D");
	scene.Step();
	// Two unit axes would add up to length 1.414, so each is scaled to 1 / sqrt(2), about 0.70711.
	ExpectDirection(hud.stick->Direction(), {0.70711f, 0.70711f}, "diagonal keeps unit length");

	// W and D are still down here. The drag is 150 px down, opposite to W, so the result can only
	// come from the finger.
	scene.Input().PointerDown(1, {540, 1440});
	scene.Input().PointerMove(1, {540, 1590});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0, -1}, "a finger overrides the keys");
	// The finger, both old keys and the new key change within one frame, and only Left may remain
	// in the result.
	scene.Input().PointerUp(1, {540, 1590});
	scene.Input().KeyUp("W");
	scene.Input().KeyUp("D");
	scene.Input().KeyDown("Left");
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {-1, 0}, "arrows too");
	scene.Input().KeyUp("Left");
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0, 0}, "no key");
}

TEST(Joystick, AHiddenStickTakesNothing)
{
	test::UiTestScene scene;
	Hud hud(scene, engine::JoystickMode::Floating);
	// While hidden, the stick is offered a key, an injected vector and a finger at once, and must
	// ignore all three.
	hud.stick->Hide();
	scene.Input().KeyDown("A");
	scene.Input().SetJoystickVector({1, 0});
	scene.Input().PointerDown(1, {540, 1440});
	scene.Input().PointerMove(1, {700, 1440});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0, 0}, "hidden");
	EXPECT_EQ(hud.downs, 0);
	scene.Input().PointerUp(1, {540, 1440});
	scene.Step();
	EXPECT_EQ(hud.below, 1) << "presses fall through to what is under a hidden stick";

	// Hiding a held stick lets the finger go.
	hud.stick->Show();
	scene.Input().KeyUp("A");
	scene.Input().PointerDown(2, {540, 1440});
	scene.Input().PointerMove(2, {700, 1440});
	scene.Step();
	EXPECT_TRUE(hud.stick->IsHeld());
	// Hide drops the hold at once, without waiting for a Step. The counter for Below is already 1
	// from the earlier press, so it must not rise when the finger lifts.
	hud.stick->Hide();
	EXPECT_FALSE(hud.stick->IsHeld());
	scene.Input().PointerUp(2, {540, 1500});
	scene.Step();
	EXPECT_EQ(hud.below, 1) << "the finger the stick let go of taps nothing";
}

TEST(Joystick, TheInjectedVectorActsAsAHeldFinger)
{
	test::UiTestScene scene;
	// With scaled time stopped, the stick can only respond if its input handling does not depend
	// on scaled time.
	scene.Engine().Time().SetTimeScale(0.f);
	Hud hud(scene, engine::JoystickMode::Floating);
	scene.Input().SetJoystickVector({0.6f, 0.8f});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0.6f, 0.8f}, "first vector");
	EXPECT_EQ(hud.downs, 1) << "the press runs the pointer-down callback, at time scale 0 too";
	// A new vector while the old one is active moves the same press, so downs stays at 1.
	scene.Input().SetJoystickVector({-2, 0});
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {-1, 0}, "clamped to the unit disc");
	EXPECT_EQ(hud.downs, 1);
	scene.Input().ReleaseJoystick();
	scene.Step();
	EXPECT_FALSE(hud.stick->IsHeld());
	EXPECT_EQ(hud.below, 0);

	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	int popupButton = 0;
	// The button covers x 340 to 740 and y 1240 to 1640 on a canvas above the HUD, which includes
	// the stick's resting centre.
	scene.MakeButton(popups.Owner(), "Over", {540, 1440}, {400, 400}, &popupButton);
	scene.Input().SetJoystickVector({1, 0});
	scene.Step();
	scene.Input().ReleaseJoystick();
	scene.Step();
	ExpectDirection(hud.stick->Direction(), {0, 0}, "a popup above stops the finger");
	EXPECT_EQ(popupButton, 0) << "and the lifted finger taps nothing";
}

} // namespace
