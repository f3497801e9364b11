/*
 * Checks how key names are normalised, then injects window signals, keys and pointers into a small
 * UI scene to see what the input state, the widgets and the engine make of them. Events are handed
 * in first and judged after the next Step.
 */
#include "engine/input/InputSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::WindowSignal;
using engine::InputEvent;
using engine::InputSystem;

TEST(InputSystem, KeyNamesReadAsSdlSpellsThem)
{
	// The Android back key, which SDL calls AC Back, is turned into Escape, and an empty name
	// stays empty.
	const std::pair<const char *, const char *> cases[] = {
		{"escape", "Escape"}, {"w", "W"}, {"LEFT", "Left"}, {"AC Back", "Escape"}, {"Space", "Space"}, {"", ""}};
	for(const auto &[in, out] : cases)
		EXPECT_EQ(InputSystem::NormaliseKeyName(in), out) << in;
}

// The size travels in the position field and matters for Resized; the other signals here leave it
// at its default.
InputEvent Signal(WindowSignal signal, engine::Vec2 size = {})
{
	InputEvent e;
	e.kind = InputEvent::Kind::Signal;
	e.signal = signal;
	e.position = size;
	return e;
}

TEST(InputSystem, SignalsLastOneFrameAndResizeAndQuitReachTheEngine)
{
	test::UiTestScene scene;
	InputSystem &input = *scene.Engine().FindSystem<InputSystem>();
	input.Inject(Signal(WindowSignal::Resized, {720, 1280}));
	input.Inject(Signal(WindowSignal::FocusGained));
	scene.Step();
	EXPECT_TRUE(input.HasSignal(WindowSignal::Resized));
	EXPECT_TRUE(input.HasSignal(WindowSignal::FocusGained));
	EXPECT_EQ(scene.Ui().ScreenSize(), engine::Vec2(720, 1280));
	scene.Step();
	EXPECT_TRUE(input.Signals().empty());
	EXPECT_FALSE(scene.Engine().QuitRequested());
	input.Inject(Signal(WindowSignal::Quit));
	scene.Step();
	EXPECT_TRUE(scene.Engine().QuitRequested());
}

TEST(InputSystem, LosingFocusLiftsEveryFingerAndKeyWithoutTapping)
{
	test::UiTestScene scene;
	InputSystem &input = *scene.Engine().FindSystem<InputSystem>();
	engine::Canvas &canvas = scene.MakeCanvas("Hud", 0);
	int taps = 0;
	scene.MakeButton(canvas.Owner(), "Skill", {900, 300}, {200, 200}, &taps);
	engine::RectTransform &zone = engine::RectTransform::Create(canvas.Owner(), "Zone");
	// The anchors span the full width and the part of the height from 0.5 to 1, and the zero size
	// delta adds nothing, so the second finger below lands inside the zone.
	zone.SetAnchors({0.f, 0.5f}, {1.f, 1.f});
	zone.SetSizeDelta({});
	engine::Joystick &stick = zone.Owner().AddComponent<engine::Joystick>();

	scene.Input().KeyDown("d");
	scene.Input().PointerDown(1, {900, 300});
	scene.Input().PointerDown(2, {540, 1440});
	scene.Input().PointerMove(2, {540, 1300});
	scene.Step();
	EXPECT_TRUE(input.IsKeyDown("D"));
	EXPECT_TRUE(stick.IsHeld());

	input.Inject(Signal(WindowSignal::FocusLost));
	scene.Step();
	EXPECT_FALSE(input.IsKeyDown("D"));
	EXPECT_FALSE(stick.IsHeld());
	EXPECT_EQ(stick.Direction(), engine::Vec2{}) << "no finger and no key is left driving it";
	// The late release falls on the same spot as the press, which would count as a tap had the
	// press not been lifted.
	scene.Input().PointerUp(1, {900, 300});
	scene.Step();
	EXPECT_EQ(taps, 0) << "the lifted press does not tap on a late release";
}

} // namespace
