/*
 * Drives a small skeleton through the controller and reads the results from the renderer's
 * animation state. Track 0 holds the body clip and higher tracks hold overlays. Most tests share a
 * fixture that collects forwarded event names, and compare entry serials to tell a restarted clip
 * from one that simply went on. Clip changes show at once, but events, completions and fades need
 * the scene to step. The last tests build their own objects to cover a skeleton that gets its data
 * late, one off screen, and one switched off and on like a pooled character.
 */
#include "game/squad/CharacterAnimationController.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonDataBuilder.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/SkeletonView.h"
#include "support/HeadlessScene.h"
#include "support/RenderScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using game::CharacterAnimationController;

// A rig with the firing events the controller forwards: "shoot" fires "shoot" at 0.1 and
// "shoot2" at 0.3 around a "reload" at 0.2 that must not be forwarded.
const engine::SkeletonData &ShooterRig()
{
	// Built once, on first use, and kept until the program ends, so the renderers of different
	// tests can refer to the same data.
	static const engine::SkeletonData data = [] {
		using namespace engine;
		SkeletonDataBuilder b("shooter");
		b.AddBone("root", {}, {});
		b.AddSlot("body", "root", "body");
		AttachmentData box;
		box.name = "body";
		box.kind = ShapeKind::Rect;
		box.size = {1.f, 1.f};
		b.AddAttachment("Default", "body", box);
		box.colour = Colour::Rgb(0, 0, 255);
		// Both skins fill the same slot under the same attachment name, so switching skins changes
		// only the colour.
		b.AddAttachment("B1", "body", box);
		ClipDesc shoot{.name = "shoot", .duration = 0.5f};
		shoot.events = {{"shoot", 0.1f}, {"reload", 0.2f}, {"shoot2", 0.3f}};
		b.AddClip(shoot);
		// There is no "fly" clip and no "B99" skin here; tests ask for those names to see how
		// missing ones are handled.
		b.AddClip(ClipDesc{.name = "idle", .duration = 1.f});
		b.AddClip(ClipDesc{.name = "run", .duration = 1.f});
		b.AddClip(ClipDesc{.name = "run_gun", .duration = 1.f});
		b.AddClip(ClipDesc{.name = "die", .duration = 0.5f});
		std::optional<SkeletonData> built = b.Build();
		// The function returns a reference and has no way to report failure, so a rig that does
		// not build ends the whole run.
		if(!built)
			std::abort();
		return std::move(*built);
	}();
	return data;
}

class CharacterAnimationControllerTest : public ::testing::Test {
protected:
	CharacterAnimationControllerTest()
	{
		scene.Engine().AddSystem<engine::AnimationSystem>();
		engine::GameObject &object = scene.Create("member");
		skeleton = &object.AddComponent<engine::SkeletonRenderer>(ShooterRig());
		controller = &object.AddComponent<CharacterAnimationController>();
		// Names the overlay clip that AddAnimation starts in step with the body; other overlays
		// start at 0.
		controller->runGunAnimationReference = "run_gun";
		// The names are stored as strings because a string_view does not own its text.
		controller->eventCallBack = [this](std::string_view name) { events.emplace_back(name); };
	}

	// Looked up again on each call, because starting a clip puts a new entry on the track. Null
	// when track 0 is empty.
	engine::TrackEntry *Body() { return skeleton->State().GetCurrent(0); }

	test::HeadlessScene scene;
	engine::SkeletonRenderer *skeleton = nullptr;
	CharacterAnimationController *controller = nullptr;
	std::vector<std::string> events;
};

TEST_F(CharacterAnimationControllerTest, SameBodyAnimationDoesNotRestartUntilCleared)
{
	controller->SetAnimation("idle", true);
	scene.RunSeconds(0.3);
	// A restart would give the body a new entry with another serial, so an equal serial proves the
	// same playback went on.
	const uint64_t serial = Body()->Serial();
	controller->SetAnimation("idle", false, 3.f);
	EXPECT_EQ(Body()->Serial(), serial);
	EXPECT_TRUE(Body()->loop) << "loop flag and time scale of the repeat are ignored";
	EXPECT_GT(Body()->trackTime, 0.25f);

	// Clears the remembered name together with the entry. If the name stayed, the next
	// SetAnimation("idle") would be taken for a repeat and leave the track empty.
	controller->ClearTrack();
	EXPECT_EQ(controller->currentAnimationState, "");
	EXPECT_EQ(Body(), nullptr);
	controller->SetAnimation("idle", true);
	ASSERT_NE(Body(), nullptr);
	EXPECT_NE(Body()->Serial(), serial);
	EXPECT_EQ(Body()->trackTime, 0.f);

	// SetAnimationWithLoopCount restarts whatever plays.
	const uint64_t again = Body()->Serial();
	controller->SetAnimationWithLoopCount("idle", true);
	EXPECT_NE(Body()->Serial(), again);
}

TEST_F(CharacterAnimationControllerTest, MissingNameBecomesCurrentChangesNothingAndStillCompletes)
{
	controller->SetAnimation("run", true);
	const uint64_t serial = Body()->Serial();
	int completions = 0;
	// The missing name is still stored as the current one, so from here currentAnimationState and
	// the clip that really plays differ.
	controller->SetAnimation("fly", false, 1.f, [&] { ++completions; });
	EXPECT_EQ(controller->currentAnimationState, "fly");
	EXPECT_EQ(Body()->Serial(), serial);
	EXPECT_EQ(Body()->animationName, "run");
	// Stepped twice so that a completion reported again on the second step would be counted.
	scene.Step();
	scene.Step();
	EXPECT_EQ(completions, 1) << "a caller waiting on a missing clip goes on";
	EXPECT_EQ(controller->GetTimeDurationAnimation("fly"), 0.f);
	EXPECT_FLOAT_EQ(controller->GetTimeDurationAnimation("shoot"), 0.5f);
	EXPECT_FALSE(controller->HasAnimation("fly"));
}

TEST_F(CharacterAnimationControllerTest, ForwardsOnlyFiringEventsAndWithEventReplacesTheCallback)
{
	controller->SetAnimation("shoot", true);
	// Past the last event at 0.3 s but short of the loop's end at 0.5 s, so each event comes due
	// exactly once.
	scene.RunSeconds(0.4);
	EXPECT_EQ(events, (std::vector<std::string>{"shoot", "shoot2"}));

	std::vector<std::string> other;
	events.clear();
	controller->SetAnimationWithEvent("shoot", true, 1.f, [&](std::string_view n) { other.emplace_back(n); });
	EXPECT_EQ(Body()->trackTime, 0.f) << "no check against the current name";
	// Only the event at 0.1 s falls inside this run; it has to reach the new callback and not the
	// fixture's.
	scene.RunSeconds(0.15);
	EXPECT_TRUE(events.empty());
	EXPECT_EQ(other, (std::vector<std::string>{"shoot"}));

	controller->SetAnimationWithEvent("idle", true, 1.f, nullptr);
	EXPECT_TRUE(controller->eventCallBack) << "a null callback keeps the old one";
}

TEST_F(CharacterAnimationControllerTest, DieSortsLowOnlyThroughSetAnimation)
{
	skeleton->SetOrder(40);
	// This makes "die" current without touching the draw order. The SetAnimation that follows then
	// counts as a repeat and stops before it gets to the sorting.
	controller->SetAnimationWithLoopCount("die", false);
	EXPECT_EQ(skeleton->Order(), 40);
	controller->SetAnimation("die", false);
	EXPECT_EQ(skeleton->Order(), 40) << "already current: nothing happens";
	// Makes the controller forget the current name, so the same call now goes through and lowers
	// the order to 1.
	controller->ResetAnimationState();
	controller->SetAnimation("die", false);
	EXPECT_EQ(skeleton->Order(), 1);
}

TEST_F(CharacterAnimationControllerTest, RunWithGunStartsInStepAndOverlaysClearHighestFirst)
{
	controller->SetAnimation("run", true);
	// Moves the body away from time 0; otherwise an overlay in step with it would look the same as
	// one that started from the beginning.
	scene.RunSeconds(0.3);
	controller->AddAnimation("run_gun", true, 1);
	controller->AddAnimation("idle", true, 2);
	ASSERT_NE(skeleton->State().GetCurrent(1), nullptr);
	EXPECT_FLOAT_EQ(skeleton->State().GetCurrent(1)->trackTime, Body()->trackTime);
	EXPECT_EQ(skeleton->State().GetCurrent(2)->trackTime, 0.f);

	// The same clip as on track 1, but this call starts it at 0 although the body is already 0.3 s
	// in.
	controller->AddAnimationWithEvent("run_gun", true, 3, 1.f, {}, nullptr);
	EXPECT_EQ(skeleton->State().GetCurrent(3)->trackTime, 0.f) << "no step alignment with events";

	std::vector<int> interrupted;
	// Each entry notes its own track when it is interrupted, so the list shows the order in which
	// the overlays were cleared.
	for(int track = 1; track <= 3; ++track)
		skeleton->State().GetCurrent(track)->onInterrupt = [&interrupted, track] { interrupted.push_back(track); };
	controller->ClearTrackAdd();
	EXPECT_EQ(interrupted, (std::vector<int>{3, 2, 1}));
	// Track 0 is not an overlay: the body clip and its remembered name survive the clearing.
	EXPECT_NE(Body(), nullptr);
	EXPECT_EQ(controller->currentAnimationState, "run");
}

TEST_F(CharacterAnimationControllerTest, TimeScalesOfEntryAndInstance)
{
	controller->SetAnimation("run", true, 2.f);
	EXPECT_EQ(Body()->timeScale, 2.f);
	// Changes the entry that is already playing. SetTimeScaleMain below works one level up, on the
	// scale of the whole instance.
	controller->SetTimeScaleCurrentAnim(0.5f);
	EXPECT_EQ(Body()->timeScale, 0.5f);
	controller->SetScaleCurrentAnim(4, 3.f);   // nothing on that track: no effect
	controller->SetTimeScaleMain(2.f);
	EXPECT_EQ(skeleton->State().TimeScale(), 2.f);
}

TEST_F(CharacterAnimationControllerTest, FadeOpacityLerpsAtTwiceFrameTimeAndSnaps)
{
	controller->SetOpacity(1.f);
	controller->SetFadeOpacity(0.f);
	scene.Step();   // 20 ms: alpha 1 -> 1 - 0.04
	EXPECT_NEAR(controller->Opacity(), 0.96f, 1e-5f);
	int frames = 1;
	// Each frame closes 4% of the remaining gap, which alone would never land on the target, so
	// the fade snaps once the gap is under 0.05. From 1 that takes about 74 frames, since 0.96 to
	// the power of 74 is just below 0.05. The limit of 1000 stops a fade that never ends.
	while(controller->IsFading() && frames < 1000)
	{
		const float before = controller->Opacity();
		scene.Step();
		++frames;
		if(controller->IsFading())
		{
			// While the fade is still running, opacity may not be under the snap distance.
			EXPECT_GE(controller->Opacity(), 0.05f);
		}
		EXPECT_LT(controller->Opacity(), before);
	}
	EXPECT_EQ(controller->Opacity(), 0.f) << "snapped exactly onto the target";
	EXPECT_GT(frames, 50);
}

TEST_F(CharacterAnimationControllerTest, SkinsAndWaitsApplyAtOnceWhenTheInstanceExists)
{
	int called = 0;
	// Nothing steps the scene in this test, so the callback and the skins have to take effect
	// inside the calls themselves.
	controller->WaitSkeleton([&] { ++called; });
	EXPECT_EQ(called, 1);
	controller->SetSkin("B1");
	EXPECT_EQ(skeleton->State().SkinName(), "B1");
	controller->SetSkin("B99");
	EXPECT_EQ(skeleton->State().SkinName(), "B1") << "an unknown skin keeps the current one";
}

TEST_F(CharacterAnimationControllerTest, SkinsAndWaitsWaitForAnInstance)
{
	engine::GameObject &object = scene.Create("late");
	// Without data the renderer has no skeleton instance, so the requests below have to be held
	// back.
	engine::SkeletonRenderer &empty = object.AddComponent<engine::SkeletonRenderer>();
	CharacterAnimationController &late = object.AddComponent<CharacterAnimationController>();
	int called = 0;
	late.WaitSkeleton([&] { ++called; });
	late.SetSkinMix({"B1", "Default"});
	// Only the latest skin request is kept. Had the mix been applied as well, or in its place, the
	// skin name at the end would not be "B1".
	late.SetSkin("B1");   // replaces the waiting mix
	scene.RunFrames(3);
	EXPECT_EQ(called, 0);

	// The data arrives with its own skin, "Default", so the held request has to be applied after
	// it to win.
	empty.SetData(ShooterRig(), "Default");
	scene.RunFrames(2);
	EXPECT_EQ(called, 1);
	EXPECT_EQ(empty.State().SkinName(), "B1");
}

// Off screen the skeleton is not drawn, but it keeps animating: its events fire the shots.
TEST(CharacterAnimationControllerOffScreen, KeepsFiringWhileInvisible)
{
	test::RenderScene world;
	world.engine.AddSystem<engine::AnimationSystem>();
	// Far enough from the view not to be drawn; it is moved back to the origin further down.
	engine::GameObject &object = world.Create("far", {500.f, 0.f});
	object.AddComponent<engine::SkeletonRenderer>(ShooterRig());
	CharacterAnimationController &controller = object.AddComponent<CharacterAnimationController>();
	int shots = 0;
	controller.eventCallBack = [&](std::string_view) { ++shots; };
	controller.SetAnimation("shoot", true);
	// 50 steps of 20 ms make 1 s. The events come at 0.1, 0.3, 0.6 and 0.8 s, none of them close
	// to the end of the run, so the count does not hang on rounding.
	world.Step(50);
	const engine::SkeletonView *view = object.GetComponent<engine::SkeletonView>();
	ASSERT_NE(view, nullptr);
	EXPECT_FALSE(view->IsVisible());
	EXPECT_EQ(shots, 4) << "1 s of a 0.5 s loop, two firing events per loop";

	// Only the position changes here. The clip is not started again, and the view has to become
	// visible by itself.
	object.GetTransform().SetPosition(engine::Vec2{0.f, 0.f});
	world.Step(2);
	EXPECT_TRUE(view->IsVisible()) << "back on screen it is seen again";
	EXPECT_TRUE(view->Enabled());
}

// Pooled characters are built inactive and switched on and off for each life.
TEST(CharacterAnimationControllerPooled, DrivesItsSkeletonInEveryLifeAndForwardsEachEventOnce)
{
	test::HeadlessScene scene;
	scene.Engine().AddSystem<engine::AnimationSystem>();
	engine::GameObject &object = scene.Create("pooled", nullptr, false);
	engine::SkeletonRenderer &skeleton = object.AddComponent<engine::SkeletonRenderer>(ShooterRig());
	CharacterAnimationController &controller = object.AddComponent<CharacterAnimationController>();
	int shots = 0;
	controller.eventCallBack = [&](std::string_view) { ++shots; };
	for(int life = 1; life <= 3; ++life)
	{
		// Skeleton() is null while the object is off, so switching it on has to connect the
		// controller to its skeleton again.
		object.SetActive(true);
		ASSERT_EQ(controller.Skeleton(), &skeleton) << "life " << life;
		// The last life ended with "shoot" as the current clip. Clearing first makes sure the next
		// call is not taken for a repeat and ignored.
		controller.ClearTrack();
		controller.SetAnimation("shoot", true);
		ASSERT_NE(skeleton.State().GetCurrent(0), nullptr) << "life " << life;
		shots = 0;
		// Covers both events of one loop. If each life added another listener, the second life
		// would count 4 shots and the third 6.
		scene.RunSeconds(0.4);
		EXPECT_EQ(shots, 2) << "life " << life << ": one listener, not one per life";
		object.SetActive(false);
		EXPECT_EQ(controller.Skeleton(), nullptr);
	}
}

} // namespace
