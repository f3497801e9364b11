/*
 * Drives the UI system through a test scene and checks who gets a press, what a drag or the back
 * key does, how paths find objects and which vertices are drawn. Input is fed first and its result
 * read after Step, while calls by path such as Click act at once. Counters handed to the buttons
 * by address show which one fired. Layout is in a 1080 x 1920 canvas space, and canvases are
 * ranked by sorting layer, then by order.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

// A screen under a canvas: a full-canvas root, optionally a blocker, and a close button
// at centre that may be the screen's back button.
GameObject &MakeScreen(test::UiTestScene &scene, engine::Canvas &canvas, std::string name, Vec2 centre, int *closes,
	bool blocker = true, bool backButton = true)
{
	engine::RectTransform &root = engine::RectTransform::Create(canvas.Owner(), std::move(name));
	root.Stretch();
	// The blocker gets no size here, because it covers the whole canvas whatever its own rectangle
	// is.
	if(blocker)
		engine::RectTransform::Create(root.Owner(), "Blocker").Owner().AddComponent<engine::InputBlocker>();
	// Later siblings lie above earlier ones, so the button has to be made after the blocker; the
	// other way round the blocker would take its taps.
	engine::Button &close = scene.MakeButton(root.Owner(), "Close", centre, {200, 120}, closes);
	if(backButton)
		close.Owner().AddComponent<engine::AndroidBackButton>();
	return root.Owner();
}

TEST(UiRouting, ThePressGoesToTheTopMostCatchingCanvasAndABlockerSwallowsIt)
{
	test::UiTestScene scene;
	engine::Canvas &hud = scene.MakeCanvas("Hud", 0);
	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	int fire = 0, close = 0;
	scene.MakeButton(hud.Owner(), "Fire", {540, 1500}, {300, 300}, &fire);
	GameObject &popup = MakeScreen(scene, popups, "Popup", {540, 900}, &close);

	scene.Input().Tap(540, 900);
	scene.Input().Tap(540, 1500);
	scene.Step();
	EXPECT_EQ(close, 1);
	EXPECT_EQ(fire, 0) << "the popup's blocker keeps the press from the HUD";

	// The popup stays active and keeps its blocker; only its canvas stops catching, so the same
	// tap now reaches the HUD.
	popups.SetInputCatcher(false);
	scene.Input().Tap(540, 1500);
	scene.Step();
	EXPECT_EQ(fire, 1) << "a canvas without an input catcher takes no press";

	popups.SetInputCatcher(true);
	popup.SetActive(false);
	scene.Input().Tap(540, 1500);
	scene.Step();
	EXPECT_EQ(fire, 2);

	// Sorting layer outranks order: an "Overlay" canvas at order 0 is above "UI" 20.
	popup.SetActive(true);
	engine::Canvas &overlay = scene.MakeCanvas("Overlay", 0, "Overlay");
	int top = 0;
	scene.MakeButton(overlay.Owner(), "Top", {540, 900}, {200, 120}, &top);
	scene.Input().Tap(540, 900);
	scene.Step();
	EXPECT_EQ(top, 1);
	EXPECT_EQ(close, 1);
}

struct ReleaseCase {
	const char *name;
	Vec2 down;
	Vec2 move;
	Vec2 up;
	bool disableBeforeRelease;
	int clicksA;
	int clicksB;
};

class ClickOnRelease : public ::testing::TestWithParam<ReleaseCase> {};

// The click is decided at the release: the pressed widget gets it if the pointer is over it and it
// can still be used. Places in between do not count, as OffAndBackAgain shows. Each phase has its
// own step so that the pressed state can be read and the button switched off while held.
TEST_P(ClickOnRelease, FiresOnlyWhenReleasedOverThePressedWidgetWhileInteractable)
{
	const ReleaseCase &c = GetParam();
	test::UiTestScene scene;
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	int a = 0, b = 0;
	// A covers x 200 to 400 and B x 700 to 900, both y 400 to 600, so a pointer at 540, 1500 is on
	// neither.
	engine::Button &buttonA = scene.MakeButton(canvas.Owner(), "A", {300, 500}, {200, 200}, &a);
	scene.MakeButton(canvas.Owner(), "B", {800, 500}, {200, 200}, &b);
	scene.Input().PointerDown(3, c.down);
	scene.Step();
	EXPECT_EQ(buttonA.IsPressed(), c.down == Vec2(300, 500)) << c.name;
	scene.Input().PointerMove(3, c.move);
	scene.Step();
	if(c.disableBeforeRelease)
		buttonA.SetInteractable(false);
	scene.Input().PointerUp(3, c.up);
	scene.Step();
	EXPECT_EQ(a, c.clicksA) << c.name;
	EXPECT_EQ(b, c.clicksB) << c.name;
	// Pressed has to end with the release even when no click came of it.
	EXPECT_FALSE(buttonA.IsPressed()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Releases, ClickOnRelease, ::testing::Values(
	ReleaseCase{"SameWidget", {300, 500}, {310, 520}, {310, 520}, false, 1, 0},
	ReleaseCase{"SlidOffToAnother", {300, 500}, {800, 500}, {800, 500}, false, 0, 0},
	ReleaseCase{"OffAndBackAgain", {300, 500}, {800, 500}, {300, 500}, false, 1, 0},
	ReleaseCase{"ReleasedOverNothing", {300, 500}, {540, 1500}, {540, 1500}, false, 0, 0},
	ReleaseCase{"PressedOnNothing", {540, 1500}, {300, 500}, {300, 500}, false, 0, 0},
	ReleaseCase{"TurnedOffWhileHeld", {300, 500}, {300, 500}, {300, 500}, true, 0, 0}),
	[](const auto &info) { return std::string(info.param.name); });

// The HUD is at order 0, under the popup canvas at 20. A canvas of its own at order 70 moves the
// hero above both for presses and drawing, while its neighbour stays under the dim.
TEST(UiRouting, ALiftedElementOnItsOwnSortingCanvasTakesPressesAboveThePopupDim)
{
	test::UiTestScene scene;
	engine::Canvas &hud = scene.MakeCanvas("Hud", 0);
	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	int lifted = 0, plain = 0;
	engine::Button &hero = scene.MakeButton(hud.Owner(), "Hero", {300, 1500}, {200, 200}, &lifted);
	scene.MakeButton(hud.Owner(), "Other", {800, 1500}, {200, 200}, &plain);
	engine::Canvas &lift = hero.Owner().AddComponent<engine::Canvas>();
	// Override, layer and order raise the hero's rank; the input catcher is a separate switch, and
	// without it this canvas would take no press.
	lift.SetOverrideSorting(true);
	lift.SetSortingLayer("UI");
	lift.SetSortingOrder(70);
	lift.SetInputCatcher(true);
	GameObject &dim = engine::RectTransform::Create(popups.Owner(), "Tutorial").Owner();
	dim.AddComponent<engine::InputBlocker>().SetDimColour(engine::Colour{0.f, 0.f, 0.f, 0.7f});

	scene.Input().Tap(300, 1500);
	scene.Input().Tap(800, 1500);
	scene.Step();
	EXPECT_EQ(lifted, 1);
	EXPECT_EQ(plain, 0) << "the dim keeps everything else";

	engine::DrawList list;
	scene.Ui().AppendDrawList(list, {1080, 1920});
	ASSERT_EQ(list.Items().size(), 3u);
	// Sorting a copy by key gives the order from back to front: the plain button at 0, the dim at
	// 20, the hero at 70. The indices below rely on it.
	std::vector<engine::DrawItem> items = list.Items();
	std::sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.key < b.key; });
	EXPECT_EQ(items[1].vertexCount, 4u) << "the dim covers the canvas with one quad";
	EXPECT_EQ(list.Vertices()[items[1].firstVertex + 2].position, Vec2(1080, 1920));
	EXPECT_EQ(items[2].key.order, 70) << "the lifted hero draws over the dim";
}

TEST(UiDrawing, ButtonsTintTheirImageAndTextShrinksToFitWhenAutoSized)
{
	test::UiTestScene scene;
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	engine::Button &button = scene.MakeButton(canvas.Owner(), "Play", {540, 960}, {300, 200});
	// Draws afresh on each call, so it sees the state left by the last step. Vertex 0 belongs to
	// the button as long as nothing else is on the canvas, which is why the label is made after
	// the last call.
	const auto firstColour = [&] {
		engine::DrawList list;
		scene.Ui().AppendDrawList(list, {1080, 1920});
		return list.Vertices().at(0).colour;
	};
	EXPECT_FLOAT_EQ(firstColour().r, 1.f);
	scene.Input().PointerDown(1, {540, 960});
	scene.Step();
	EXPECT_FLOAT_EQ(firstColour().r, 0.78f) << "pressed";
	scene.Input().PointerUp(1, {540, 960});
	button.SetInteractable(false);
	scene.Step();
	EXPECT_FLOAT_EQ(firstColour().a, 0.5f) << "not interactable";

	// Approximate metrics: 0.55 x size per character, 1.2 x size per line.
	engine::Text &label = scene.MakeRect(canvas.Owner(), "Label", {540, 300}, {110, 58}).Owner().AddComponent<engine::Text>();
	label.SetText("Hello World");
	label.SetFontSize(40.f);
	label.SetAutoSize(10.f);
	// Width decides: 11 x 0.55 x 18 = 108.9 fits into 110, while size 19 would need 114.95. One
	// line takes only 21.6 of the 58 px height.
	EXPECT_FLOAT_EQ(label.EffectiveSize(), 18.f) << "eleven characters in 110 px";
	label.SetWrap(true);
	// Now height decides: each word is 5 x 0.55 x 24 = 66 px wide, but at size 25 two lines would
	// be 60 px high, more than 58.
	EXPECT_FLOAT_EQ(label.EffectiveSize(), 24.f) << "two lines of 66 px, 2 x 1.2 x 24 = 57.6 px high";
}

TEST(UiDrawing, WorldCanvasesDrawInWorldUnitsAroundTheirTransform)
{
	test::UiTestScene scene;
	engine::Canvas &bar = scene.MakeCanvas("HealthBar", 0, "Default");
	bar.SetMode(engine::CanvasMode::WorldSpace);
	bar.SetWorldUnitsPerPixel(0.01f);
	bar.GetRectTransform().SetSizeDelta({100, 20});
	bar.Owner().GetTransform().SetPosition(Vec2{2, 3});
	engine::RectTransform &fill = engine::RectTransform::Create(bar.Owner(), "Fill");
	fill.Stretch();
	engine::Image &image = fill.Owner().AddComponent<engine::Image>();
	image.SetFill(engine::FillMethod::Horizontal);
	image.SetFillAmount(0.5f);

	engine::DrawList list;
	scene.Ui().AppendDrawList(list, {1080, 1920});
	ASSERT_EQ(list.Items().size(), 1u);
	EXPECT_EQ(list.Items()[0].space, engine::DrawSpace::World);
	float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
	for(const engine::DrawVertex &v : list.Vertices())
	{
		minX = std::min(minX, v.position.x);
		maxX = std::max(maxX, v.position.x);
		minY = std::min(minY, v.position.y);
		maxY = std::max(maxY, v.position.y);
	}
	EXPECT_NEAR(minX, 1.5f, 1e-4f);
	EXPECT_NEAR(maxX, 2.f, 1e-4f) << "half filled from the left";
	EXPECT_NEAR(minY, 2.9f, 1e-4f);
	EXPECT_NEAR(maxY, 3.1f, 1e-4f);

	scene.Input().Tap(540, 960);
	scene.Step();
	EXPECT_EQ(scene.Ui().Find("HealthBar/Fill"), &fill.Owner());
}

// The first listener destroys the button while its click is being handed out, and the second must
// still run, so the list in use has to survive that. Afterwards a tap at the same place counts
// nothing. Time scale 0 shows that input does not wait for game time.
TEST(UiRouting, ClickListenersMayDestroyTheirScreenAndInputRunsAtTimeScaleZero)
{
	test::UiTestScene scene;
	scene.Engine().Time().SetTimeScale(0.f);
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	int later = 0;
	engine::Button &button = scene.MakeButton(canvas.Owner(), "Quit", {540, 960}, {300, 200});
	button.AddListener([&] { button.Owner().Destroy(); });
	button.AddListener([&] { ++later; });
	scene.Input().Tap(540, 960);
	scene.Step();
	EXPECT_EQ(later, 1) << "listeners present when the click began all run";
	scene.Input().Tap(540, 960);
	scene.Step();
	EXPECT_EQ(later, 1);
	EXPECT_EQ(scene.Ui().Find("Quit"), nullptr);
}

// The tap at 540, 960 lies on the button Below, on the panel and on the button Inside, whose 300,
// 300 is measured from the panel's corner at 240, 660. Which of them answers depends on the two
// group switches alone.
TEST(UiRouting, ANonInteractableGroupCatchesThePressAndOneThatDoesNotBlockLetsItThrough)
{
	test::UiTestScene scene;
	engine::Canvas &hud = scene.MakeCanvas("Hud", 0);
	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	int below = 0, inside = 0;
	scene.MakeButton(hud.Owner(), "Below", {540, 960}, {400, 400}, &below);
	engine::RectTransform &panel = scene.MakeRect(popups.Owner(), "Panel", {540, 960}, {600, 600});
	panel.Owner().AddComponent<engine::Image>();
	engine::CanvasGroup &group = panel.Owner().AddComponent<engine::CanvasGroup>();
	engine::Button &button = scene.MakeButton(panel.Owner(), "Inside", {300, 300}, {200, 200}, &inside);

	// Only the group is switched off, yet the button inside reports it as its own state, and Click
	// by path is refused as well.
	group.SetInteractable(false);
	EXPECT_FALSE(button.IsInteractable());
	scene.Input().Tap(540, 960);
	scene.Step();
	EXPECT_EQ(inside, 0);
	EXPECT_EQ(below, 0) << "the press stops at the non-interactable panel";
	EXPECT_FALSE(scene.Ui().Click("Popups/Panel/Inside"));

	// The group is still non-interactable here: once it stops blocking, neither the panel nor its
	// button holds the tap back.
	group.SetBlocksRaycasts(false);
	scene.Input().Tap(540, 960);
	scene.Step();
	EXPECT_EQ(below, 1) << "a group that does not block raycasts is transparent to presses";

	group.SetInteractable(true);
	group.SetBlocksRaycasts(true);
	scene.Input().Tap(540, 960);
	scene.Step();
	EXPECT_EQ(inside, 1);
}

// A vertical list: a 400 px viewport over a column of ten 100 px rows, each a button.
struct ListFixture {
	// Content 1000 px high in a view of 400 leaves 600 px to scroll. The view spans y 500 to 900
	// on screen. Row i is centred 50 + 100i from the content's edge, so row 9 is at 950 and ends
	// exactly at 1000.
	explicit ListFixture(test::UiTestScene &scene)
	{
		engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
		engine::RectTransform &view = scene.MakeRect(canvas.Owner(), "List", {540, 700}, {600, 400});
		view.Owner().AddComponent<engine::RectMask>();
		scroll = &view.Owner().AddComponent<engine::ScrollView>();
		content = &engine::RectTransform::Create(view.Owner(), "Content");
		content->Place({0.5f, 0.f}, {0, 0}, {600, 1000});
		content->SetPivot({0.5f, 0.f});
		scroll->SetContent(content);
		for(int i = 0; i < 10; ++i)
			scene.MakeButton(content->Owner(), "Row" + std::to_string(i), {300, 50.f + 100.f * static_cast<float>(i)},
				{600, 100}, &clicks[i]);
	}

	engine::ScrollView *scroll = nullptr;
	engine::RectTransform *content = nullptr;
	// The buttons keep the addresses of these counters, so the fixture must not be copied or moved
	// and has to exist for as long as clicks can arrive.
	int clicks[10] = {};
};

// A press that moves more than ten pixels becomes a drag, and then the whole way counts, not just
// the part past the threshold: 550 to 490 shifts the content by 60, from 500 to 440, which is 60 /
// 600 = 0.1 of the range.
TEST(UiRouting, ADragBeyondTenPixelsScrollsTheNearestScrollViewAndCancelsTheTap)
{
	test::UiTestScene scene;
	ListFixture list(scene);
	// Row 0 sits at y 500..600 on screen.
	scene.Input().PointerDown(1, {540, 550});
	scene.Input().PointerMove(1, {540, 542});
	scene.Input().PointerUp(1, {540, 542});
	scene.Step();
	EXPECT_EQ(list.clicks[0], 1) << "eight pixels is still a tap";
	EXPECT_NEAR(list.scroll->NormalisedPosition().y, 0.f, 1e-4f);

	scene.Input().PointerDown(1, {540, 550});
	scene.Input().PointerMove(1, {540, 535});
	scene.Input().PointerMove(1, {540, 490});
	// The content has moved with the finger, so row 0 is still under it at the release. The
	// missing click therefore comes from the drag having cancelled the press, not from letting go
	// over another row.
	scene.Input().PointerUp(1, {540, 490});
	scene.Step();
	EXPECT_EQ(list.clicks[0], 1) << "the drag cancelled the tap";
	EXPECT_EQ(list.clicks[1], 0);
	EXPECT_NEAR(list.content->WorldRect().min.y, 500.f - 60.f, 0.01f) << "content follows the finger";
	EXPECT_NEAR(list.scroll->NormalisedPosition().y, 60.f / 600.f, 1e-4f);

	// Past the end the content stops at its edge.
	scene.Input().PointerDown(1, {540, 700});
	// Starting at 60, another 2700 px of travel would ask for 2760 where only 600 are available,
	// so the position is held at 1.
	scene.Input().PointerMove(1, {540, -2000});
	scene.Input().PointerUp(1, {540, -2000});
	scene.Step();
	EXPECT_NEAR(list.scroll->NormalisedPosition().y, 1.f, 1e-4f);
}

// A step follows each 20 px move, so the list sees movement spread over frames and can take a
// speed from it. With time scale 0 the glide must run on real time, or the list would stay put
// after the release.
TEST(UiRouting, AFlungListGlidesOnAndSlowsDownOnRealTime)
{
	test::UiTestScene scene;
	scene.Engine().Time().SetTimeScale(0.f);
	ListFixture list(scene);
	scene.Input().PointerDown(1, {540, 850});
	scene.Step();
	for(int i = 1; i <= 3; ++i)
	{
		scene.Input().PointerMove(1, {540, 850.f - 20.f * static_cast<float>(i)});
		scene.Step();
	}
	scene.Input().PointerUp(1, {540, 790});
	scene.Step();
	const float released = list.scroll->NormalisedPosition().y;
	scene.Step(5);
	const float glided = list.scroll->NormalisedPosition().y;
	EXPECT_GT(glided, released) << "the list keeps moving after the release";
	const float speedThen = list.scroll->Velocity().Length();
	scene.Step(5);
	EXPECT_LT(list.scroll->Velocity().Length(), speedThen);
	scene.Step(200);
	// Exactly zero, not just small: the glide has to come to a full stop within these steps.
	EXPECT_EQ(list.scroll->Velocity().Length(), 0.f);
}

// On a live list the 100 px move would turn into a drag. Frozen, the view leaves the press with
// the button, and since the pointer is back over row 0 at the release, it counts as a click.
TEST(UiRouting, AFrozenScrollViewLetsTheTapThrough)
{
	test::UiTestScene scene;
	ListFixture list(scene);
	list.scroll->SetFrozen(true);
	scene.Input().PointerDown(1, {540, 550});
	scene.Input().PointerMove(1, {540, 450});
	scene.Input().PointerUp(1, {540, 550});
	scene.Step();
	EXPECT_EQ(list.clicks[0], 1);
	EXPECT_NEAR(list.scroll->NormalisedPosition().y, 0.f, 1e-4f);
}

// Both popups share one canvas, so sibling order decides which is on top: Upper at first, being
// created later, then Lower once it is moved last. The added listeners hide a popup when its
// button fires, which hands the next press to the one below.
TEST(BackKey, OnePressClosesOnlyTheTopPopup)
{
	test::UiTestScene scene;
	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	int lowerCloses = 0, upperCloses = 0;
	GameObject &lower = MakeScreen(scene, popups, "Lower", {540, 900}, &lowerCloses);
	GameObject &upper = MakeScreen(scene, popups, "Upper", {540, 1200}, &upperCloses);
	lower.GetComponentInChildren<engine::Button>()->AddListener([&] { lower.SetActive(false); });
	upper.GetComponentInChildren<engine::Button>()->AddListener([&] { upper.SetActive(false); });

	scene.Input().KeyPress("Escape");
	scene.Step();
	EXPECT_EQ(upperCloses, 1);
	EXPECT_EQ(lowerCloses, 0);

	// A held key acts once; the next press reaches the popup now on top.
	scene.Input().KeyDown("Escape");
	// A second down with no up in between, the way a held key repeats.
	scene.Input().KeyDown("Escape");
	scene.Step();
	scene.Input().KeyUp("Escape");
	scene.Step();
	EXPECT_EQ(lowerCloses, 1);
	EXPECT_EQ(upperCloses, 1);

	// Bringing a screen to the top makes it the one that answers.
	lower.SetActive(true);
	upper.SetActive(true);
	lower.GetTransform().SetAsLastSibling();
	scene.Input().KeyPress("Escape");
	scene.Step();
	EXPECT_EQ(lowerCloses, 2);
	EXPECT_EQ(upperCloses, 1);
}

// The key is offered from the top down. A screen with neither back button nor cover is passed
// over, while a covering one ends the search, even if it has no button or its button is disabled.
// Time scale 0 shows that the key works while game time stands still.
TEST(BackKey, ScreensWithoutBackButtonOrCoverAreSkippedAndAFadeSwallowsTheKey)
{
	test::UiTestScene scene;
	scene.Engine().Time().SetTimeScale(0.f);
	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	engine::Canvas &top = scene.MakeCanvas("AlwaysOnTop", 0, "Overlay");
	int popupCloses = 0;
	MakeScreen(scene, popups, "Setting", {540, 900}, &popupCloses);
	GameObject &toast = engine::RectTransform::Create(top.Owner(), "Toast").Owner();
	engine::RectTransform &toastText = scene.MakeRect(toast, "Message", {540, 300}, {800, 100});
	toastText.Owner().AddComponent<engine::Text>().SetText("Saved");

	scene.Input().KeyPress("Escape");
	scene.Step();
	EXPECT_EQ(popupCloses, 1) << "the toast above neither has a back button nor covers the screen";

	GameObject &fade = engine::RectTransform::Create(top.Owner(), "Fade").Owner();
	fade.GetComponent<engine::RectTransform>()->Stretch();
	fade.AddComponent<engine::InputBlocker>().SetDimColour(engine::Colour::Black());
	scene.Input().KeyPress("Escape");
	scene.Step();
	EXPECT_EQ(popupCloses, 1) << "the fade's blocker swallows the key";

	fade.SetActive(false);
	popups.Owner().FindChild("Setting/Close")->GetComponent<engine::Button>()->SetInteractable(false);
	int below = 0;
	// Home has a working back button on a lower canvas. It must stay silent, because the covering
	// Setting popup above it stops the key.
	engine::Canvas &menu = scene.MakeCanvas("Menu", 10);
	MakeScreen(scene, menu, "Home", {540, 900}, &below);
	scene.Input().KeyPress("Escape");
	scene.Step();
	EXPECT_EQ(popupCloses, 1) << "a back button that cannot be tapped does not act";
	EXPECT_EQ(below, 0) << "and the key goes no further";
}

// A path may start at a canvas or at a screen, and a name may skip levels: closeBtn sits under
// Panel, yet SettingPopup/closeBtn finds it. Of two objects with the same name the active one
// wins, while a path through the canvas still reaches the inactive one.
TEST(UiQueries, FindClickTextAndVisibilityByPath)
{
	test::UiTestScene scene;
	engine::Canvas &menu = scene.MakeCanvas("Menu", 10);
	engine::Canvas &popups = scene.MakeCanvas("Popups", 20);
	int cachedCloses = 0, openCloses = 0;
	// A cached, inactive copy on a lower canvas and the open one on top.
	GameObject &cached = MakeScreen(scene, menu, "SettingPopup", {540, 900}, &cachedCloses);
	cached.SetActive(false);
	GameObject &open = MakeScreen(scene, popups, "SettingPopup", {540, 900}, &openCloses);
	engine::RectTransform &panel = engine::RectTransform::Create(open, "Panel");
	engine::Button &closeBtn = scene.MakeButton(panel.Owner(), "closeBtn", {100, 100}, {80, 80}, &openCloses);
	engine::RectTransform &label = engine::RectTransform::Create(closeBtn.Owner(), "Label");
	label.Owner().AddComponent<engine::Text>().SetText("Close");
	engine::RectTransform &toggleRect = scene.MakeRect(panel.Owner(), "Music", {300, 100}, {80, 80});
	toggleRect.Owner().AddComponent<engine::Image>();
	engine::Toggle &toggle = toggleRect.Owner().AddComponent<engine::Toggle>();

	engine::UiSystem &ui = scene.Ui();
	EXPECT_EQ(ui.Find("SettingPopup/closeBtn"), &closeBtn.Owner()) << "one name is searched below the screen";
	EXPECT_EQ(ui.Find("Popups/SettingPopup/Panel/closeBtn"), &closeBtn.Owner());
	EXPECT_EQ(ui.Find("SettingPopup"), &open) << "the active copy wins";
	EXPECT_EQ(ui.Find("Menu/SettingPopup"), &cached);
	EXPECT_EQ(ui.Find("SettingPopup/Nothing"), nullptr);
	// The text belongs to the Label below the button, so TextOf looks into children. Music has an
	// image but no text, which gives an empty optional, not an empty string.
	EXPECT_EQ(ui.TextOf("SettingPopup/closeBtn"), std::optional<std::string>("Close"));
	EXPECT_FALSE(ui.TextOf("SettingPopup/Music").has_value());

	EXPECT_TRUE(ui.Click("SettingPopup/closeBtn"));
	EXPECT_EQ(openCloses, 1);
	EXPECT_FALSE(ui.Click("Menu/SettingPopup/Close")) << "an inactive button is not clicked";
	EXPECT_EQ(cachedCloses, 0);
	EXPECT_TRUE(ui.Click("SettingPopup/Music"));
	EXPECT_TRUE(toggle.IsOn());

	EXPECT_TRUE(ui.IsVisible("SettingPopup/closeBtn"));
	open.AddComponent<engine::CanvasGroup>().SetAlpha(0.f);
	EXPECT_FALSE(ui.IsVisible("SettingPopup/closeBtn")) << "a faded-out group hides its subtree";
	EXPECT_FALSE(ui.IsVisible("Menu/SettingPopup"));
	EXPECT_FALSE(ui.IsVisible("Missing"));

	// Tapping the screen rect goes through routing like a finger.
	open.GetComponent<engine::CanvasGroup>()->SetAlpha(1.f);
	scene.Input().Tap(scene.ScreenCentre("SettingPopup/closeBtn"));
	scene.Step();
	EXPECT_EQ(openCloses, 2);
}

// Drawing at 540 x 960 halves the layout. The box becomes 100 x 50 around 270, 480, so x 220 to
// 320 and y 455 to 505; the mask's 50 to 150 becomes 25 to 75. The top canvas is made first so
// that creation order cannot pass for sorting order.
TEST(UiDrawing, CanvasesDrawInOrderInScreenPixelsWithGroupAlphaMasksAndScaledText)
{
	test::UiTestScene scene;
	engine::Canvas &top = scene.MakeCanvas("Top", 5);
	engine::Canvas &bottom = scene.MakeCanvas("Bottom", 1);
	engine::RectTransform &box = scene.MakeRect(bottom.Owner(), "Box", {540, 960}, {200, 100});
	box.Owner().AddComponent<engine::Image>().SetColour({1.f, 0.f, 0.f, 1.f});
	box.Owner().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
	engine::RectTransform &masked = scene.MakeRect(top.Owner(), "Mask", {100, 100}, {100, 100});
	masked.Owner().AddComponent<engine::RectMask>();
	// Three times as wide as its mask, so the clip rectangle checked below can only come from the
	// mask.
	engine::RectTransform &label = scene.MakeRect(masked.Owner(), "Label", {50, 50}, {300, 60});
	engine::Text &text = label.Owner().AddComponent<engine::Text>();
	text.SetText("Hello");
	text.SetFontSize(40.f);

	engine::DrawList list;
	scene.Ui().AppendDrawList(list, {540, 960});
	ASSERT_EQ(list.Items().size(), 2u);
	const engine::DrawItem &image = list.Items()[0];
	const engine::DrawItem &textItem = list.Items()[1];
	EXPECT_TRUE(image.key < textItem.key) << "the lower canvas draws first";
	EXPECT_EQ(image.space, engine::DrawSpace::Screen);
	ASSERT_EQ(image.vertexCount, 4u);
	for(uint32_t i = 0; i < image.vertexCount; ++i)
	{
		const engine::DrawVertex &v = list.Vertices()[image.firstVertex + i];
		EXPECT_TRUE(v.position.x == 220.f || v.position.x == 320.f) << v.position.x;
		EXPECT_TRUE(v.position.y == 455.f || v.position.y == 505.f) << v.position.y;
		EXPECT_FLOAT_EQ(v.colour.a, 0.5f);
	}
	ASSERT_GE(textItem.text, 0);
	const engine::TextDraw &drawn = list.Text(textItem.text);
	EXPECT_EQ(drawn.text, "Hello");
	EXPECT_FLOAT_EQ(drawn.size, 20.f) << "text scales with the canvas";
	EXPECT_TRUE(textItem.clip.enabled);
	EXPECT_FLOAT_EQ(textItem.clip.rect.min.x, 25.f);
	EXPECT_FLOAT_EQ(textItem.clip.rect.max.x, 75.f);
}

} // namespace
