/*
 * Checks the animator that plays named states on UI and world objects, and the library that reads
 * such states from JSON. Most tests build a popup on a screen canvas, play a state, advance the
 * scene in frames of 0.02 s and compare the pose and the recorded events with the clip's timing.
 * They cover which clock drives an animator, when enabling and deactivation take effect, loops,
 * missing states and states added in code. The library tests feed it bad clips and then load the
 * shipped ones.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnimatorLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Animator;
using engine::GameObject;

// A popup panel on a screen canvas with a canvas group and an animator that records
// its events as "state:event".
struct Popup {
	// The event callback captures this, so a Popup must stay where it was built; a copy's animator
	// would still write into the first one's events.
	explicit Popup(test::UiTestScene &scene)
	{
		engine::Canvas &canvas = scene.MakeCanvas("Popups", 20);
		engine::RectTransform &rect = scene.MakeRect(canvas.Owner(), "Panel", {540, 960}, {800, 600});
		object = &rect.Owner();
		object->AddComponent<engine::Image>();
		group = &object->AddComponent<engine::CanvasGroup>();
		animator = &object->AddComponent<Animator>();
		animator->SetOnEvent([this](std::string_view state, std::string_view event) {
			events.push_back(std::string(state) + ":" + std::string(event));
		});
	}

	float Scale() const { return object->GetTransform().LocalScale().x; }

	GameObject *object = nullptr;
	engine::CanvasGroup *group = nullptr;
	Animator *animator = nullptr;
	std::vector<std::string> events;
};

TEST(Animator, OpenPopupRunsOnRealTimeAtTimeScaleZeroAndFiresStartAndEndOnce)
{
	test::UiTestScene scene;
	scene.Engine().Time().SetTimeScale(0.f);
	Popup popup(scene);
	int completed = 0;
	popup.animator->SetOnComplete("OpenPopup", [&] { ++completed; });
	ASSERT_TRUE(popup.animator->Play("OpenPopup"));
	EXPECT_FLOAT_EQ(popup.Scale(), 0.85f) << "the first pose shows at once";
	EXPECT_FLOAT_EQ(popup.group->Alpha(), 0.f);

	scene.Step(9);   // 0.18 s: the back curve overshoots
	EXPECT_GT(popup.Scale(), 1.f);
	// 0.24 s is just short of the 0.25 s clip, so alpha, which is linear, shows 0.24 / 0.25 = 0.96
	// and no end event has fired.
	scene.Step(3);   // 0.24 s
	EXPECT_EQ(popup.events, (std::vector<std::string>{"OpenPopup:start"}));
	EXPECT_TRUE(popup.animator->IsPlaying());
	EXPECT_NEAR(popup.group->Alpha(), 0.96f, 1e-4f);
	// This step passes the end by 0.01 s; the pose must hold the clip's last values rather than
	// run beyond them.
	scene.Step();    // 0.26 s
	EXPECT_EQ(popup.events, (std::vector<std::string>{"OpenPopup:start", "OpenPopup:end"}));
	EXPECT_FLOAT_EQ(popup.Scale(), 1.f);
	EXPECT_FLOAT_EQ(popup.group->Alpha(), 1.f);
	EXPECT_EQ(completed, 1);
	scene.Step(20);
	EXPECT_EQ(popup.events.size(), 2u);
	EXPECT_EQ(completed, 1);
}

TEST(Animator, ClosePopupEndsOnTheFrameItsTimeIsReached)
{
	test::UiTestScene scene;
	Popup popup(scene);
	popup.animator->Play("ClosePopup");
	scene.Step(9);
	EXPECT_EQ(popup.events.size(), 1u) << "0.18 s of 0.2 s";
	scene.Step();
	EXPECT_EQ(popup.events.back(), "ClosePopup:end") << "exactly 0.2 s in ten frames";
	EXPECT_FLOAT_EQ(popup.Scale(), 0.85f);
	EXPECT_FLOAT_EQ(popup.group->Alpha(), 0.f);
}

// Turns the animator on in the update of one frame and notes what IsEnabled says in
// each update, as a "wait until enabled" routine would see it.
class EnableProbe : public engine::Component {
public:
	EnableProbe(Animator &animator, int enableOnFrame) : animator(animator), enableOnFrame(enableOnFrame) {}
	std::vector<bool> seen;

protected:
	// Writes first and reads after, so the entry for the frame that enables the animator shows
	// whether the change waits.
	void OnUpdate(const engine::FrameTime &time) override
	{
		if(time.frame == enableOnFrame)
			animator.SetEnabled(true);
		seen.push_back(animator.IsEnabled());
	}

private:
	Animator &animator;
	int enableOnFrame;
};

TEST(Animator, EnablingTakesEffectOnTheNextFrameAndDisablingAtOnce)
{
	test::UiTestScene scene;
	Popup popup(scene);
	popup.animator->SetEnabled(false);
	EXPECT_FALSE(popup.animator->IsEnabled());
	// Frames count from 1, so the second step below is the one that asks for the change.
	EnableProbe &probe = popup.object->AddComponent<EnableProbe>(*popup.animator, 2);
	// A Play on a disabled animator is kept, not lost: the state starts once the animator is on.
	popup.animator->Play("OpenPopup");
	scene.Step(2);
	EXPECT_EQ(probe.seen, (std::vector<bool>{false, false}));
	EXPECT_TRUE(popup.events.empty()) << "asked for in frame 2, still off in frame 2";
	scene.Step();
	EXPECT_EQ(probe.seen, (std::vector<bool>{false, false, true}));
	EXPECT_EQ(popup.events, (std::vector<std::string>{"OpenPopup:start"})) << "plays from frame 3";

	popup.animator->SetEnabled(false);
	EXPECT_FALSE(popup.animator->IsEnabled());
	// 0.6 s is well past the clip's 0.25 s, so an end event would have come by now.
	scene.Step(30);
	EXPECT_EQ(popup.events.size(), 1u) << "a disabled animator neither plays on nor fires";
}

TEST(Animator, ScaledAnimatorsStopWithGameTimeAndScreenOnesDoNot)
{
	test::UiTestScene scene;
	Popup popup(scene);
	GameObject &crate = scene.Engine().GetScene().CreateObject("Crate");
	Animator &shake = crate.AddComponent<Animator>();
	EXPECT_EQ(shake.ResolvedUpdateMode(), Animator::UpdateMode::Scaled) << "a world object runs on game time";
	EXPECT_EQ(popup.animator->ResolvedUpdateMode(), Animator::UpdateMode::Real);
	scene.Engine().Time().SetTimeScale(0.f);
	shake.Play("shake");
	popup.animator->Play("OpenPopup");
	// 0.4 s of real time finishes the popup's 0.25 s clip, while shake gets no game time: it stays
	// at 0 yet still counts as playing.
	scene.Step(20);
	EXPECT_TRUE(shake.IsPlaying());
	EXPECT_EQ(shake.StateTime(), 0.f);
	EXPECT_FALSE(popup.animator->IsPlaying());
	scene.Engine().Time().SetTimeScale(1.f);
	// 0.3 s of game time is enough to end shake, which must leave the crate unturned.
	scene.Step(15);
	EXPECT_FALSE(shake.IsPlaying());
	EXPECT_FLOAT_EQ(crate.GetTransform().LocalRotation(), 0.f);
}

TEST(Animator, DeactivationDropsTheEndEventAndRestartOnEnableReplays)
{
	test::UiTestScene scene;
	Popup popup(scene);
	popup.animator->Play("OpenPopup");
	scene.Step(5);
	popup.object->SetActive(false);
	scene.Step(20);
	popup.object->SetActive(true);
	// Switching the object on again neither resumes nor replays the clip, unless a restart state
	// is set as below.
	scene.Step(20);
	EXPECT_EQ(popup.events, (std::vector<std::string>{"OpenPopup:start"})) << "no end event for a cut clip";

	popup.animator->SetRestartOnEnable(true, "LightSuccess");
	popup.object->SetActive(false);
	// Off and on with no step between them is enough to bring on the restart.
	popup.object->SetActive(true);
	scene.Step(30);
	EXPECT_EQ(popup.events.back(), "LightSuccess:end");
}

TEST(Animator, LoopingStatesFireEveryEventCrossedAndMissingStatesCompleteOnce)
{
	test::UiTestScene scene;
	Popup popup(scene);
	popup.animator->Play("Hand_Click");   // 0.9 s loop with a "click" at 0.3 s
	// Clicks fall at 0.3, 1.2 and 2.1 s and ends at 0.9 and 1.8 s. start fires at 0 and again with
	// each new loop, so three times.
	scene.Step(108);                     // 2.16 s: three clicks, two loop ends
	int clicks = 0, ends = 0, starts = 0;
	for(const std::string &e : popup.events)
	{
		clicks += e == "Hand_Click:click";
		ends += e == "Hand_Click:end";
		starts += e == "Hand_Click:start";
	}
	EXPECT_EQ(clicks, 3);
	EXPECT_EQ(ends, 2);
	EXPECT_EQ(starts, 3);
	EXPECT_TRUE(popup.animator->IsPlaying());

	popup.events.clear();
	engine::LogCapture log;
	int completed = 0;
	popup.animator->SetOnComplete("NoSuchState", [&] { ++completed; });
	// Play reports the failure, but the events and the completion still arrive by the next step,
	// so code that waits for the end can go on.
	EXPECT_FALSE(popup.animator->Play("NoSuchState"));
	scene.Step();
	EXPECT_EQ(popup.events, (std::vector<std::string>{"NoSuchState:start", "NoSuchState:end"}));
	EXPECT_EQ(completed, 1) << "nothing waits for ever on a missing state";
	EXPECT_TRUE(log.Contains("NoSuchState"));
}

TEST(Animator, StatesDefinedInCodeDriveFloatsAndCallbacksMayChainStates)
{
	test::UiTestScene scene;
	Popup popup(scene);
	// -1 lies outside the track's 0 to 3, so a setter that is not called shows up.
	float radius = -1.f;
	popup.animator->SetFloatSetter("radius", [&](float v) { radius = v; });
	engine::AnimState grow;
	grow.name = "Active";
	engine::AnimTrack track;
	track.property = engine::AnimProperty::Float;
	track.channel = "radius";
	track.from = engine::AnimValue::Of(0.f);
	track.to = engine::AnimValue::Of(3.f);
	track.duration = 0.1f;
	grow.tracks.push_back(track);
	popup.animator->AddState(grow);
	// Takes the place of Popup's own recorder, so each event is listed once. The check on the
	// state keeps ScaleDown's end from starting ScaleDown again for ever.
	popup.animator->SetOnEvent([&](std::string_view state, std::string_view event) {
		popup.events.push_back(std::string(state) + ":" + std::string(event));
		if(state == "Active" && event == "end")
			popup.animator->Play("ScaleDown");
	});
	popup.animator->Play("Active");
	scene.Step(5);
	EXPECT_FLOAT_EQ(radius, 3.f);
	// The new state is current within the step that ended the old one, so Play has to work from
	// inside the event callback.
	EXPECT_EQ(popup.animator->CurrentState(), "ScaleDown");
	scene.Step(13);
	EXPECT_EQ(popup.events,
		(std::vector<std::string>{"Active:start", "Active:end", "ScaleDown:start", "ScaleDown:end"}));
	EXPECT_FLOAT_EQ(popup.Scale(), 0.f);
}

// text is one member of the states object, pasted in after the good one; path is the JSON pointer
// to the value at fault.
struct BadClip {
	const char *name;
	const char *text;
	const char *path;   // expected in the log line
};

class AnimatorLibraryValidation : public ::testing::TestWithParam<BadClip> {};

TEST_P(AnimatorLibraryValidation, RefusesTheBadStateNamingFileAndPathAndKeepsTheGoodOnes)
{
	const BadClip &c = GetParam();
	const std::string good = R"("Good": {"tracks": [{"property": "alpha", "from": 0, "to": 1, "duration": 0.1}]})";
	const std::string text = std::string(R"({"states": {)") + good + ", " + c.text + "}}";
	engine::AnimatorLibrary library;
	engine::LogCapture log;
	// One bad state makes Parse return false, yet Good stays in the library, so the result alone
	// does not say that nothing was loaded.
	EXPECT_FALSE(library.Parse(text, "clips.json")) << c.name;
	EXPECT_TRUE(log.Contains(std::string("clips.json: ") + c.path)) << c.name;
	EXPECT_TRUE(library.Find("Good")) << c.name;
	EXPECT_FALSE(library.Find("Bad")) << c.name;
}

// Each text breaks one rule. In EndBeforeTheClipEnds the track runs for 1 s, so an end event at
// 0.5 s would fire while it still moves. The good state has neither ease nor events, so leaving
// those out is no error.
INSTANTIATE_TEST_SUITE_P(Clips, AnimatorLibraryValidation, ::testing::Values(
	BadClip{"UnknownProperty", R"("Bad": {"tracks": [{"property": "size", "from": 0, "to": 1, "duration": 1}]})",
		"/states/Bad/tracks/0/property"},
	BadClip{"UnknownEase", R"("Bad": {"tracks": [{"property": "alpha", "from": 0, "to": 1, "ease": "Bounce", "duration": 1}]})",
		"/states/Bad/tracks/0/ease"},
	BadClip{"NegativeDuration", R"("Bad": {"tracks": [{"property": "alpha", "from": 0, "to": 1, "duration": -1}]})",
		"/states/Bad/tracks/0/duration"},
	BadClip{"ScaleNotAPair", R"("Bad": {"tracks": [{"property": "scale", "from": [1], "to": 1, "duration": 1}]})",
		"/states/Bad/tracks/0/from"},
	BadClip{"BadColour", R"("Bad": {"tracks": [{"property": "colour", "from": "red", "to": "#FFFFFF", "duration": 1}]})",
		"/states/Bad/tracks/0/from"},
	BadClip{"FloatWithoutChannel", R"("Bad": {"tracks": [{"property": "float", "from": 0, "to": 1, "duration": 1}]})",
		"/states/Bad/tracks/0/channel"},
	BadClip{"EndBeforeTheClipEnds",
		R"("Bad": {"tracks": [{"property": "alpha", "from": 0, "to": 1, "duration": 1}], "events": [{"name": "end", "time": 0.5}]})",
		"/states/Bad/events/0/time"},
	BadClip{"UnknownKey", R"("Bad": {"tracks": [], "speed": 2})", "/states/Bad/speed"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(AnimatorLibrary, TheShippedStatesLoadCleanlyWithTheirTimings)
{
	engine::AnimatorLibrary library;
	engine::LogCapture log;
	ASSERT_TRUE(library.LoadFile(std::string(SQUADFALL_TEST_ASSETS) + "/ui/anims.json"));
	// Has to come before the broken text below, which logs into the same capture.
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	for(const char *name : {"OpenPopup", "ClosePopup", "TextKillFX", "Hand_Click", "TimeupTick", "dark", "close dark",
			"ScaleDown", "LightSuccess", "shake"})
	{
		const auto state = library.Find(name);
		// Stops the test at a missing name, since the lines after it dereference the result.
		ASSERT_TRUE(state) << name;
		// The animator tests rely on start coming first and end last, whatever lies between them,
		// such as the click of Hand_Click.
		EXPECT_EQ(state->events.front().name, "start") << name;
		EXPECT_EQ(state->events.back().name, "end") << name;
	}
	EXPECT_FLOAT_EQ(library.Find("OpenPopup")->Length(), 0.25f);
	EXPECT_FLOAT_EQ(library.Find("ClosePopup")->Length(), 0.2f);
	engine::AnimatorLibrary broken;
	EXPECT_FALSE(broken.Parse("{ not json", "clips.json"));
	// Text that cannot be parsed has no inner path to name, so the message points at the root,
	// written as a single slash.
	EXPECT_TRUE(log.Contains("clips.json: /: not valid JSON"));
}

} // namespace
