/*
 * Checks the rig files against the names the game asks for, and the loader against broken input.
 * The first two tests read the shipped assets through RigLibrary: the first compares creatures,
 * clips, events and skins with the enums, the second derives firing rates from the shoot clips.
 * The other two hand RigFile::Load small JSON texts built by FileWith, or point the library at a
 * missing folder, and look at the captured log and at what is left to draw.
 */
#include "game/squad/RigLibrary.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/EnumNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

// Every shipped family loads whole, every creature the game can ask for has a rig, and
// every clip the game plays is there with the events its behaviour listens for.
TEST(RigLibraryTest, ShippedRigsHaveEveryNameTheGamePlays)
{
	engine::LogCapture log;
	RigLibrary library(SQUADFALL_TEST_ASSETS);
	library.Load();
	for(const RigFile *file : {&library.CharacterFile(), &library.ZombieFile(), &library.BossFile()})
	{
		// Traces name the file and the creature, since the checks below run for many of them.
		SCOPED_TRACE(file->SourcePath());
		EXPECT_TRUE(file->Ok());
		for(const CreatureRig &creature : file->Creatures())
		{
			SCOPED_TRACE(creature.name);
			ASSERT_TRUE(creature.data.has_value());
			for(const std::string &clip : file->RequiredClips(creature.name))
				EXPECT_NE(creature.data->FindAnimation(clip), nullptr) << "missing clip " << clip;
			for(const auto &[clip, events] : file->RequiredEvents())
			{
				const engine::AnimationData *animation = creature.data->FindAnimation(clip);
				ASSERT_NE(animation, nullptr) << clip;
				// One of the listed events is enough; the check does not show which of the others
				// are absent.
				const bool fires = std::any_of(animation->events.begin(), animation->events.end(),
					[&](const engine::AnimationEvent &e) { return std::count(events.begin(), events.end(), e.name) > 0; });
				EXPECT_TRUE(fires) << clip << " fires none of its events";
			}
		}
	}
	for(size_t i = 0; i < EnumCount<CharacterNameType>(); ++i)
	{
		const auto type = static_cast<CharacterNameType>(i);
		const engine::SkeletonData &data = library.Character(type);
		EXPECT_EQ(data.Name(), EnumName(type));
		for(int id = 1; id <= 10; ++id)
		{
			EXPECT_NE(data.FindSkin("B" + std::to_string(id)), nullptr) << data.Name();
			// Counts instead of searching, so two corpse skins with the same number fail just as a
			// missing one does. For id 3 a name such as "skin/x_3" counts.
			EXPECT_EQ(std::count_if(data.Skins().begin(), data.Skins().end(),
				[&](const engine::SkinData &s) { return s.name.starts_with("skin/") && s.name.ends_with("_" + std::to_string(id)); }), 1)
				<< data.Name() << " corpse skin " << id;
		}
	}
	for(size_t i = 0; i < EnumCount<ZombieType>(); ++i)
	{
		const auto type = static_cast<ZombieType>(i);
		// Zombie(Boss) answers with Boss_1's data, whose name comes from BossType, so the name
		// check would not hold; the sharing is checked further down.
		if(type == ZombieType::Boss)
			continue;
		const engine::SkeletonData &data = library.Zombie(type);
		EXPECT_EQ(data.Name(), EnumName(type));
		for(int id = 1; id <= 6; ++id)
			EXPECT_NE(data.FindSkin("Char/zombie" + std::to_string(id)), nullptr) << data.Name();
	}
	for(size_t i = 0; i < EnumCount<BossType>(); ++i)
		EXPECT_EQ(library.Boss(static_cast<BossType>(i)).Name(), EnumName(static_cast<BossType>(i)));
	for(int id = 1; id <= 4; ++id)
		EXPECT_NE(library.Boss(BossType::Boss_1).FindSkin("boss" + std::to_string(id)), nullptr);
	EXPECT_NE(library.Boss(BossType::Boss_5).FindSkin("default"), nullptr);
	EXPECT_EQ(&library.Zombie(ZombieType::Boss), &library.Boss(BossType::Boss_1));
	// A lookup that has to use a fallback logs an error, so zero errors means each creature above
	// came from its file.
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Rates of fire come from the shoot loops: events per second at time scale 1.
TEST(RigLibraryTest, ShootLoopsSetTheRatesOfFire)
{
	RigLibrary library(SQUADFALL_TEST_ASSETS);
	const auto rate = [&](CharacterNameType type) {
		const engine::AnimationData *shoot = library.Character(type).FindAnimation("shoot");
		// Each event in the clip counts as a shot: 3 events over 1 s would give 3. A missing clip
		// gives 0, which fails the checks below instead of dereferencing null.
		return shoot ? static_cast<float>(shoot->events.size()) / shoot->duration : 0.f;
	};
	EXPECT_NEAR(rate(CharacterNameType::Pistol), 3.f, 0.1f);
	EXPECT_NEAR(rate(CharacterNameType::Gatling), 10.f, 0.1f);
	EXPECT_NEAR(rate(CharacterNameType::Bazoka), 1.f, 0.05f);
	EXPECT_GT(rate(CharacterNameType::Ak47), rate(CharacterNameType::Pistol));
}

// Opens the JSON and leaves the clips array of the "base" set unclosed; FileWith closes it after
// the clips it is given.
const char *kGoodHead = R"({
	"required": {"clips": ["idle"]},
	"clipSets": {"base": {"clips": [)";

// Both default creatures use the "base" set but different kits, so a clip can be tried on a
// humanoid and a blob at once.
std::string FileWith(const std::string &clips, const std::string &creatures = R"([
	{"name": "A", "kit": "humanoid", "clips": ["base"], "palette": {"primary": "#102030"}},
	{"name": "B", "kit": "blob", "clips": ["base"], "params": {"arms": 2}}])")
{
	return std::string(kGoodHead) + clips + "]}},\n\"creatures\": " + creatures + "}";
}

TEST(RigLibraryTest, BrokenRigsNameTheFileTheKeyAndTheReason)
{
	struct Case {
		const char *what;
		std::string text;
		// Part of the expected log text: the reason, in most cases after a path into the JSON.
		const char *fragment;
		// True when creature A must still have its data despite the error; false makes no claim
		// about A.
		bool otherCreatureBuilds;
	};
	const Case cases[] = {
		{"unknown bone", FileWith(R"({"name": "idle", "duration": 1, "presets": [{"kind": "bob", "target": "tail", "amount": 0.1}]})"),
			"clipSets.base: clips[0].presets[0].targets[0]: unknown bone 'tail'", false},
		{"keyframe past the clip", FileWith(R"({"name": "idle", "duration": 1, "bones": {"root": {"rotate": [{"time": 2, "value": 5}]}}})"),
			"clips[0].bones.root.rotate[0]: key time must lie", false},
		{"keyframe without a value", FileWith(R"({"name": "idle", "duration": 1, "bones": {"root": {"rotate": [{"time": 0}]}}})"),
			"rotate[0]: missing field \"value\"", false},
		{"duplicate clip", FileWith(R"({"name": "idle", "duration": 1}, {"name": "idle", "duration": 2})"),
			"clip \"idle\" is defined twice", false},
		{"duplicate creature", FileWith(R"({"name": "idle", "duration": 1})",
			R"([{"name": "A", "kit": "blob", "clips": ["base"]}, {"name": "A", "kit": "blob", "clips": ["base"]}])"),
			"creatures[1]: creature \"A\" is defined twice", true},
		{"duplicate skin", FileWith(R"({"name": "idle", "duration": 1})",
			R"([{"name": "A", "kit": "blob", "clips": ["base"], "skins": [{"name": "s"}, {"name": "s"}]}])"),
			"creatures[0].skins: skin \"s\" is defined twice", false},
		{"unknown clip set", FileWith(R"({"name": "idle", "duration": 1})",
			R"([{"name": "A", "kit": "blob", "clips": ["nope"]}])"), "creatures[0].clips[0]: unknown clip set \"nope\"", false},
		{"unknown kit", FileWith(R"({"name": "idle", "duration": 1})", R"([{"name": "A", "kit": "tree", "clips": ["base"]}])"),
			"creatures[0].kit: unknown kit \"tree\"", false},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		engine::LogCapture log;
		const RigFile file = RigFile::Load(c.text, "anim/test.json");
		EXPECT_FALSE(file.Ok());
		EXPECT_TRUE(log.Contains("anim/test.json")) << (log.Lines().empty() ? "" : log.Lines().front().text);
		EXPECT_TRUE(log.Contains(c.fragment)) << (log.Lines().empty() ? "" : log.Lines().front().text);
		const CreatureRig *a = file.Find("A");
		// Set for the duplicate creature: the second entry is refused while the first A stays
		// built.
		if(c.otherCreatureBuilds)
		{
			EXPECT_TRUE(a && a->data);
		}
	}
}

TEST(RigLibraryTest, CreatureWithBrokenRigIsDrawnAsAPlainDiscReportedOnce)
{
	// The blob has no "tail": the bad clip fails it; its colour survives for the disc.
	const std::string text = FileWith(R"({"name": "idle", "duration": 1, "presets": [{"kind": "bob", "target": "legL", "amount": 0.1}]})",
		R"([{"name": "Normal", "kit": "blob", "clips": ["base"], "palette": {"primary": "#FF0000"}}])");
	RigLibrary library("/nonexistent");
	engine::LogCapture log;
	// Missing files leave every creature to its fallback.
	const engine::SkeletonData &dog = library.Zombie(ZombieType::DogZombie);
	// The count after the first lookup is the baseline: the second must return the same object and
	// report nothing more.
	const int errors = log.Count(engine::LogLevel::Error);
	EXPECT_GT(errors, 0);
	EXPECT_EQ(&library.Zombie(ZombieType::DogZombie), &dog);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), errors);
	ASSERT_EQ(dog.Slots().size(), 1u);
	EXPECT_TRUE(dog.Animations().empty());

	const RigFile file = RigFile::Load(text, "anim/zombies.json");
	ASSERT_NE(file.Find("Normal"), nullptr);
	EXPECT_FALSE(file.Find("Normal")->data.has_value());
	// #FF0000 gives red 1, read from the palette although the rig itself has no data.
	EXPECT_EQ(file.Find("Normal")->colour.r, 1.f);

	// The fallback plays: a missing clip completes on the next frame instead of hanging.
	engine::Engine engine;
	engine.AddSystem<engine::AnimationSystem>();
	engine::GameObject &object = engine.GetScene().CreateObject("zombie");
	auto &renderer = object.AddComponent<engine::SkeletonRenderer>(dog);
	int completed = 0;
	renderer.State().SetAnimation(0, "run", true).onComplete = [&] { ++completed; };
	engine.StepFrame(20'000);
	// The clip was started as looping, so a second frame shows that completion does not repeat.
	engine.StepFrame(20'000);
	EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace game
