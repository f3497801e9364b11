/*
 * Runs the skeleton loader and the clip table loader on good and bad JSON and reads the outcome
 * from a captured log. Skeleton errors come from one valid document with a single fragment
 * swapped, so the rest of the text stays correct. Clip errors can surface at two stages: while the
 * table is read, or later, when the humanoid builder applies it to a rig. Either way the logged
 * line must carry the file name and the JSON path of the mistake.
 */
#include "engine/anim/SkeletonJson.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/rigs/HumanoidRig.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Mutes the console for one test and switches it back on afterwards. The capture is constructed
// before the constructor body runs and outlives the destructor body, so it spans the whole test.
class SkeletonJsonTest : public ::testing::Test {
protected:
	SkeletonJsonTest() { engine::Log::SetConsoleEnabled(false); }
	~SkeletonJsonTest() override { engine::Log::SetConsoleEnabled(true); }

	engine::LogCapture capture;
};

// Serves as the good case and as the base text of the BadCase table. Entry order matters, because
// the expected paths count from zero: the lid is bones[1], slots[1] and skins.Default[1]. Spacing
// matters too, since the cases search for exact fragments.
constexpr const char *kCrate = R"({
	"name": "crate",
	"bones": [
		{"name": "root"},
		{"name": "lid", "parent": "root", "y": 0.5, "rotation": 10}
	],
	"slots": [
		{"name": "body", "bone": "root", "attachment": "body", "colour": "#FFFFFF"},
		{"name": "lid", "bone": "lid", "attachment": "lid"}
	],
	"skins": {
		"Default": [
			{"slot": "body", "name": "body", "shape": "rect", "size": [1, 1], "colour": "#996633"},
			{"slot": "lid", "name": "lid", "shape": "polygon", "size": [1, 0.2], "points": [[-0.5, 0], [0.5, 0], [0, 0.2]]}
		],
		"Gold": [
			{"slot": "body", "name": "body", "shape": "rounded-rect", "size": [1, 1], "cornerRadius": 0.1, "colour": "#FFD700"}
		]
	},
	"animations": [
		{"name": "shake", "duration": 0.4,
		 "presets": [{"kind": "sway", "target": "root", "amount": 5, "cycles": 2}],
		 "bones": {"lid": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": 0, "y": 0.1, "curve": "ease-in-out"}]}},
		 "slots": {"lid": {"visible": [{"time": 0.3, "visible": false}]}},
		 "events": [{"name": "land", "time": 0.4}]}
	]
})";

TEST_F(SkeletonJsonTest, LoadsAWholeSkeleton)
{
	const std::optional<engine::SkeletonData> data = engine::LoadSkeletonData(kCrate, "rigs/crate.json");
	ASSERT_TRUE(data) << (capture.Lines().empty() ? "" : capture.Lines()[0].text);
	EXPECT_EQ(data->Name(), "crate");
	EXPECT_EQ(data->Bones()[1].parent, 0);
	ASSERT_NE(data->FindSkin("Gold"), nullptr);
	EXPECT_FLOAT_EQ(data->FindAnimation("shake")->duration, 0.4f);
	EXPECT_GT(data->SetupBounds().Width(), 0.f);

	engine::AnimationState state(*data, "Gold");
	state.SetAnimation(0, "shake", false);
	// 0.35 s lies between the key at 0.3 s that hides the lid and the clip's end at 0.4 s.
	state.Update(0.35f);
	state.Apply();
	EXPECT_EQ(state.Pose().Slots()[1].attachment, nullptr) << "the lid is hidden from 0.3 s";
	EXPECT_EQ(state.Pose().Slots()[0].attachment->kind, engine::ShapeKind::RoundedRect);
	EXPECT_EQ(capture.Lines().size(), 0u);
}

struct BadCase {
	const char *name;
	const char *from;   // a fragment of the good document
	const char *to;     // what replaces it
	// Follows the file name and a colon. It may stop early, as KeyPastTheEnd does at "[0, ", which
	// leaves the rest of the wording free.
	const char *message;
};

class SkeletonJsonErrors : public SkeletonJsonTest, public ::testing::WithParamInterface<BadCase> {};

// Each broken document is refused with a line naming the file and the JSON path.
TEST_P(SkeletonJsonErrors, NameFileAndPath)
{
	const BadCase &c = GetParam();
	std::string text = kCrate;
	// Just the first match is replaced, so a fragment must first occur at the spot its message
	// names: "bone": "lid" first occurs in slots[1]. The assertion catches a fragment that an edit
	// of kCrate has made stale.
	const size_t at = text.find(c.from);
	ASSERT_NE(at, std::string::npos) << c.from;
	text.replace(at, std::string(c.from).size(), c.to);
	EXPECT_FALSE(engine::LoadSkeletonData(text, "rigs/crate.json"));
	EXPECT_TRUE(capture.Contains(std::string("rigs/crate.json: ") + c.message)) << (capture.Lines().empty() ? "" : capture.Lines()[0].text);
}

// Case names become part of the test names, so GoogleTest needs them unique. The two time cases
// overshoot the 0.4 s duration, with a key at 0.5 s and an event at 0.45 s. A single "target" is
// still reported as targets[0].
INSTANTIATE_TEST_SUITE_P(Cases, SkeletonJsonErrors, ::testing::Values(
	BadCase{"UnknownParent", R"("parent": "root")", R"("parent": "hips")", "bones[1].parent: parent 'hips' is not a bone"},
	BadCase{"SlotOnUnknownBone", R"("bone": "lid")", R"("bone": "lidd")", "slots[1].bone: unknown bone 'lidd'"},
	BadCase{"AttachmentOnUnknownSlot", R"({"slot": "lid", "name": "lid")", R"({"slot": "top", "name": "lid")",
		"skins.Default[1]: unknown slot 'top'"},
	BadCase{"PolygonWithTwoPoints", R"([[-0.5, 0], [0.5, 0], [0, 0.2]])", R"([[-0.5, 0], [0.5, 0]])",
		"skins.Default[1]: a polygon needs at least 3 points"},
	BadCase{"UnknownShape", R"("shape": "rect")", R"("shape": "star")", "skins.Default[0].shape: expected a shape"},
	BadCase{"MisspeltField", R"("duration": 0.4)", R"("durration": 0.4)", "animations[0].durration: unknown field"},
	BadCase{"UnknownCurve", R"("curve": "ease-in-out")", R"("curve": "bounce")",
		"animations[0].bones.lid.translate[1].curve: unknown curve 'bounce'"},
	BadCase{"KeyPastTheEnd", R"({"time": 0.2, "x": 0)", R"({"time": 0.5, "x": 0)",
		"animations[0].bones.lid.translate[1]: key time must lie in [0, "},
	BadCase{"EventPastTheEnd", R"("time": 0.4})", R"("time": 0.45})", "animations[0].events[0]: event time must lie"},
	BadCase{"UnknownPreset", R"("kind": "sway")", R"("kind": "wobble")", "animations[0].presets[0].kind: unknown preset 'wobble'"},
	BadCase{"PresetOnUnknownBone", R"("target": "root")", R"("target": "tail")",
		"animations[0].presets[0].targets[0]: unknown bone 'tail'"},
	BadCase{"BadColour", R"("colour": "#996633")", R"("colour": "brown")", "skins.Default[0].colour: expected a colour"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(SkeletonJsonTest, SyntaxErrorsNameTheLine)
{
	EXPECT_FALSE(engine::LoadSkeletonData("{\n  \"bones\": [,]\n}", "rigs/broken.json"));
	EXPECT_TRUE(capture.Contains("rigs/broken.json:2:"));
}

struct ClipCase {
	const char *name;
	const char *clip;
	bool loads;        // the table's form is right; the error shows when built onto a rig
	// Joined straight onto "clips[1]", so it has to begin with the colon or dot that continues the
	// path.
	const char *message;
};

class ClipTableErrors : public SkeletonJsonTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTableErrors, AreReportedWithTheClipsPath)
{
	const ClipCase &c = GetParam();
	// The clip under test goes second, behind a valid one. That fixes its path at clips[1] and
	// gives DuplicateName an "idle" to clash with.
	const std::string text = std::string(R"({"clips": [{"name": "idle", "duration": 1}, )") + c.clip + "]}";
	const std::optional<engine::ClipTable> table = engine::LoadClipTable(text, "anim/bad.json");
	EXPECT_EQ(table.has_value(), c.loads);
	if(table)
	{
		engine::HumanoidParams params;
		params.look.name = "bad";
		// The look holds a pointer into the optional, so the table must stay alive until the build
		// is over.
		params.look.clips = &*table;
		EXPECT_FALSE(engine::BuildHumanoid(params));
	}
	EXPECT_TRUE(capture.Contains(std::string("anim/bad.json: clips[1]") + c.message))
		<< (capture.Lines().empty() ? "" : capture.Lines()[0].text);
}

// A missing field stops the load, while a wrong value stops the build: a duration of -1 is still a
// number and loads. Sway and swing clash because both key the rotation of armL.
INSTANTIATE_TEST_SUITE_P(Cases, ClipTableErrors, ::testing::Values(
	ClipCase{"MissingDuration", R"({"name": "run"})", false, ": missing field \"duration\""},
	ClipCase{"NegativeDuration", R"({"name": "run", "duration": -1})", true, ".duration: duration must be positive"},
	ClipCase{"DuplicateName", R"({"name": "idle", "duration": 1})", true, ": clip 'idle' is defined twice"},
	ClipCase{"WindowBackwards", R"({"name": "attack", "duration": 1, "windows": [{"name": "hit", "start": 0.5, "end": 0.2}]})",
		true, ".windows[0]: window must satisfy"},
	ClipCase{"PresetPastTheEnd", R"({"name": "run", "duration": 1, "presets": [{"kind": "bob", "target": "hips", "end": 2}]})",
		true, ".presets[0]: preset span must satisfy"},
	ClipCase{"TwoPresetsOnOneProperty", R"({"name": "run", "duration": 1, "presets": [
		{"kind": "sway", "target": "armL"}, {"kind": "swing", "target": "armL"}]})", true,
		".presets[1].targets[0]: bone 'armL' rotation is keyed twice"},
	ClipCase{"FadeOfAnUnknownSlot", R"({"name": "die", "duration": 1, "presets": [{"kind": "fade", "target": "ghost"}]})",
		true, ".presets[0].targets[0]: unknown slot 'ghost'"},
	ClipCase{"EventWithoutTime", R"({"name": "shoot", "duration": 1, "events": [{"name": "shoot"}]})", false,
		".events[0]: missing field \"time\""}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
