/*
 * Builds a skeleton with each rig kit in the table and checks that the results hold together, then
 * plays a shipped clip table on a humanoid. The kit tests share one small clip table and one look,
 * so they ask for nothing that depends on a kit's own bones. The humanoid test goes the whole way
 * from a JSON asset to events, hit windows and skin changes. In both, the look points at a clip
 * table owned by the test, which has to outlive the build.
 */
#include "engine/anim/rigs/RigKit.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/anim/rigs/BlobRig.h"
#include "engine/anim/rigs/BoxRig.h"
#include "engine/anim/rigs/HumanoidRig.h"
#include "engine/anim/rigs/MechanicalRig.h"
#include "engine/anim/rigs/QuadrupedRig.h"
#include "engine/anim/rigs/RingRig.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::RigLook;
using engine::SkeletonData;

// Every kit has a root; these clips only need that and the "*" fade.
engine::ClipTable GenericClips()
{
	engine::ClipTable table;
	table.sourcePath = "test";
	engine::ClipDesc idle{.name = "idle", .duration = 1.f};
	idle.presets.push_back({.kind = engine::PresetKind::Bob, .targets = {"root"}, .amount = 0.05f});
	engine::ClipDesc vanish{.name = "vanish", .duration = 0.5f};
	// "*" stands for every slot, so the same table fits kits with different slot names and counts.
	vanish.presets.push_back({.kind = engine::PresetKind::Fade, .targets = {"*"}});
	table.clips = {idle, vanish};
	return table;
}

// Stores the address of the clips, not a copy, so the caller must pass a table that lives on; a
// temporary would leave the look dangling. The slash in "skin/1" checks that a skin name is taken
// as it is.
RigLook Look(const engine::ClipTable &clips)
{
	RigLook look;
	look.name = "kit";
	look.clips = &clips;
	look.skins.push_back({"B1", {.primary = engine::Colour::Rgb(200, 30, 30)}, {}});
	look.skins.push_back({"skin/1", {.primary = engine::Colour::Rgb(90, 90, 90)}, {}});
	return look;
}

// The builders take different parameter types. Each case wraps its own in a function of the look
// alone, so one test body can run them all.
struct KitCase {
	const char *name;
	std::function<std::optional<SkeletonData>(const RigLook &)> build;
};

class RigKits : public ::testing::TestWithParam<KitCase> {};

// Whatever the kit: slots and clips point at existing bones and slots, the generated
// skins exist, and the setup pose has an area to test visibility against.
TEST_P(RigKits, ProduceSoundData)
{
	const engine::ClipTable clips = GenericClips();
	const std::optional<SkeletonData> data = GetParam().build(Look(clips));
	ASSERT_TRUE(data);
	// Signed counts let the loops below compare them with indices that may be negative, which is
	// how an unresolved bone or slot would show up.
	const auto boneCount = static_cast<int>(data->Bones().size());
	const auto slotCount = static_cast<int>(data->Slots().size());
	for(const engine::SlotData &slot : data->Slots())
		EXPECT_TRUE(slot.bone >= 0 && slot.bone < boneCount) << slot.name;
	for(const engine::AnimationData &anim : data->Animations())
	{
		for(const engine::BoneTimeline &t : anim.bones)
			EXPECT_TRUE(t.bone >= 0 && t.bone < boneCount) << anim.name;
		for(const engine::SlotTimeline &t : anim.slots)
			EXPECT_TRUE(t.slot >= 0 && t.slot < slotCount) << anim.name;
	}
	EXPECT_NE(data->FindAnimation("idle"), nullptr);
	ASSERT_NE(data->FindAnimation("vanish"), nullptr);
	EXPECT_EQ(data->FindAnimation("vanish")->slots.size(), data->Slots().size()) << "the fade reaches every slot";
	for(const char *skin : {"Default", "B1", "skin/1"})
		EXPECT_NE(data->FindSkin(skin), nullptr) << skin;
	EXPECT_GT(data->SetupBounds().Width(), 0.f);
	EXPECT_GT(data->SetupBounds().Height(), 0.f);

	engine::AnimationState state(*data, "B1");
	state.SetAnimation(0, "idle", true);
	// 0.3 s is well inside the one second bob, so the bounds come from an animated pose and not
	// from the setup.
	state.Update(0.3f);
	state.Apply();
	EXPECT_GT(state.Pose().Bounds().Width(), 0.f);
}

// Options that a case leaves out keep their defaults. The two blobs differ in eyes, arms and
// mouth, so that optional parts are covered both present and absent.
INSTANTIATE_TEST_SUITE_P(Kits, RigKits, ::testing::Values(
	KitCase{"Humanoid", [](const RigLook &l) { return engine::BuildHumanoid({.look = l, .weaponLeft = true}); }},
	KitCase{"Quadruped", [](const RigLook &l) { return engine::BuildQuadruped({.look = l}); }},
	KitCase{"BlobWithArms", [](const RigLook &l) { return engine::BuildBlob({.look = l, .eyes = 3, .arms = 4}); }},
	KitCase{"BlobBare", [](const RigLook &l) { return engine::BuildBlob({.look = l, .eyes = 1, .mouth = false}); }},
	KitCase{"Turret", [](const RigLook &l) { return engine::BuildMechanical({.look = l, .kind = engine::MechanicalKind::Turret}); }},
	KitCase{"Drone", [](const RigLook &l) { return engine::BuildMechanical({.look = l, .kind = engine::MechanicalKind::Drone}); }},
	KitCase{"Plane", [](const RigLook &l) { return engine::BuildMechanical({.look = l, .kind = engine::MechanicalKind::Plane}); }},
	KitCase{"Crate", [](const RigLook &l) { return engine::BuildBox({.look = l, .kind = engine::BoxKind::Crate}); }},
	KitCase{"Cage", [](const RigLook &l) { return engine::BuildBox({.look = l, .kind = engine::BoxKind::Cage, .bars = 5}); }},
	KitCase{"Prop", [](const RigLook &l) {
		return engine::BuildBox({.look = l, .kind = engine::BoxKind::Prop, .propShape = engine::ShapeKind::Ellipse});
	}},
	KitCase{"SpawnHole", [](const RigLook &l) { return engine::BuildRing({.look = l, .kind = engine::RingKind::SpawnHole}); }},
	KitCase{"ShieldBubble", [](const RigLook &l) { return engine::BuildRing({.look = l, .kind = engine::RingKind::ShieldBubble}); }}),
	[](const auto &info) { return std::string(info.param.name); });

// The example clip table drives a humanoid end to end: loops with shots, a hit window,
// a hidden muzzle flash, a palette skin and an accessory skin.
TEST(HumanoidRig, PlaysTheExampleClipTable)
{
	engine::Log::SetConsoleEnabled(false);
	// The root has to be set before ReadText, which gets a path relative to it.
	engine::Resources::SetRoot(SQUADFALL_TEST_ASSETS);
	const std::optional<std::string> text = engine::Resources::ReadText("anim/example_humanoid.json");
	ASSERT_TRUE(text);
	const std::optional<engine::ClipTable> clips = engine::LoadClipTable(*text, "anim/example_humanoid.json");
	ASSERT_TRUE(clips);

	engine::HumanoidParams params;
	params.look.name = "soldier";
	params.look.clips = &*clips;
	engine::AttachmentData cap;
	cap.kind = engine::ShapeKind::Ellipse;
	cap.size = {0.3f, 0.12f};
	// This skin combines a new primary colour with an accessory: the cap goes into the slot named
	// "hat".
	params.look.skins.push_back({"B2", {.primary = engine::Colour::Rgb(40, 160, 60)}, {{"hat", cap}}});
	const std::optional<SkeletonData> data = engine::BuildHumanoid(params);
	ASSERT_TRUE(data);
	for(const char *clip : {"idle", "run", "shoot", "die", "attack"})
		EXPECT_TRUE(data->FindAnimation(clip)) << clip;

	engine::AnimationState state(*data, "B2");
	const int hat = data->FindSlot("hat");
	const int muzzle = data->FindSlot("muzzle");
	// No Update or Apply has run yet, so the accessory must come from choosing the skin in the
	// constructor.
	EXPECT_NE(state.Pose().Slots()[static_cast<size_t>(hat)].attachment, nullptr);

	int shots = 0;
	// The listener belongs to the state and not to one entry. It therefore filters by name; the
	// comparison adds 1 for a shot and 0 for another event.
	state.AddEventListener([&](engine::TrackEntry &, std::string_view name) { shots += name == "shoot"; });
	state.SetAnimation(1, "shoot", true);
	// The shot sits at time 0, so a step of 0.01 s is enough to fire it and show the flash. At
	// 0.11 s the flash must be gone again.
	state.Update(0.01f);
	state.Apply();
	EXPECT_NE(state.Pose().Slots()[static_cast<size_t>(muzzle)].attachment, nullptr) << "flash at the shot";
	state.Update(0.1f);
	state.Apply();
	EXPECT_EQ(state.Pose().Slots()[static_cast<size_t>(muzzle)].attachment, nullptr);
	state.Update(0.9f);   // 1.01 s of a 0.3 s loop: shots at 0, 0.3, 0.6, 0.9
	// One long step must report each loop it passes, and Update alone does it, without Apply. The
	// next shot would come at 1.2 s.
	EXPECT_EQ(shots, 4);

	std::vector<std::string> windows;
	engine::TrackEntry &attack = state.SetAnimation(0, "attack", false);
	attack.onWindow = [&](std::string_view name, bool open) { windows.push_back(std::string(name) + (open ? "+" : "-")); };
	// A single step of 0.6 s runs over both ends of the window, and the two edges must still
	// arrive in order.
	state.Update(0.6f);
	EXPECT_EQ(windows, (std::vector<std::string>{"hit+", "hit-"}));

	// The hat must leave the pose at once, with no Apply in between.
	state.SetSkin("Default");
	EXPECT_EQ(state.Pose().Slots()[static_cast<size_t>(hat)].attachment, nullptr);
	engine::Log::SetConsoleEnabled(true);
}

} // namespace
