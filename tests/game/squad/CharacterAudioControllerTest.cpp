/*
 * Measures how a member's sound emitter answers pause, popup and sound-switch changes by counting
 * the effects that reach a null audio backend. Each test gets its own scene with the audio
 * service, the audio manager and one emitter. The tests drive the emitter directly or through the
 * shared event dispatcher, then read the outcome from the backend's event list.
 */
#include "game/squad/CharacterAudioController.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

namespace {

using game::CharacterAudioController;
using game::EventDispatcher;
using game::EventID;

constexpr const char *kRecipes = R"({"clips":{
	"Shot":{"length":0.1,"layers":[{"wave":"square","frequency":440}]}
}})";

class CharacterAudioControllerTest : public ::testing::Test {
protected:
	CharacterAudioControllerTest()
	{
		auto backend = std::make_unique<engine::NullAudioBackend>();
		// Taken before the move, because the service owns the backend afterwards.
		null = backend.get();
		scene.Engine().AddSystem<engine::AudioService>(std::move(backend)).Audio().LoadRecipes(kRecipes, "test.json");
		scene.Create("AudioManager").AddComponent<game::AudioManager>();
		emitter = &scene.Create("member").AddComponent<CharacterAudioController>();
	}
	// The query is static and one test installs a lambda that captures a local by reference, so it
	// must be cleared before anything calls it again.
	~CharacterAudioControllerTest() override { CharacterAudioController::SetMuteAudioShowPopupQuery({}); }

	int Shots() const
	{
		int n = 0;
		for(const auto &e : null->Events())
			n += e.kind == engine::AudioEventKind::Effect && e.name == "Shot";
		return n;
	}

	test::HeadlessScene scene;
	engine::NullAudioBackend *null = nullptr;
	CharacterAudioController *emitter = nullptr;
};

TEST_F(CharacterAudioControllerTest, MutesOnPauseAndUnmutesOnContinue)
{
	emitter->ShotAudioClip("Shot");
	EXPECT_EQ(Shots(), 1);
	EventDispatcher::I().PostEvent(nullptr, EventID::PauseGame);
	EXPECT_TRUE(emitter->IsMuted());
	emitter->ShotAudioClip("Shot");
	EXPECT_EQ(Shots(), 1) << "a muted emitter drops its shots";
	EventDispatcher::I().PostEvent(nullptr, EventID::ContinueGame);
	EXPECT_FALSE(emitter->IsMuted());
	emitter->ShotAudioClip("Shot");
	// A clip name without a recipe adds no effect, so this pair of calls raises the count by one,
	// from 1 to 2.
	emitter->ShotAudioClip("NoSuchClip");
	EXPECT_EQ(Shots(), 2);
}

TEST_F(CharacterAudioControllerTest, FollowsThePopupFlagAndUnregistersWhenDestroyed)
{
	bool popup = true;
	CharacterAudioController::SetMuteAudioShowPopupQuery([&] { return popup; });
	EventDispatcher::I().PostEvent(nullptr, EventID::ChangeAudioFollowPopup);
	EXPECT_TRUE(emitter->IsMuted());
	popup = false;
	EventDispatcher::I().PostEvent(nullptr, EventID::ChangeAudioFollowPopup);
	EXPECT_FALSE(emitter->IsMuted());

	const size_t before = EventDispatcher::I().ListenerCount(EventID::PauseGame);
	emitter->Owner().Destroy();
	// The listener count is read only after a step, so the removal may happen during that frame
	// rather than inside Destroy().
	scene.Step();
	EXPECT_EQ(EventDispatcher::I().ListenerCount(EventID::PauseGame), before - 1);
	EventDispatcher::I().PostEvent(nullptr, EventID::PauseGame);   // nothing left to reach
}

TEST_F(CharacterAudioControllerTest, NoAddPathGoesThroughTheSoundServiceAndHonoursItsSwitch)
{
	emitter->ShotAudioClipNoAdd("Shot");
	EXPECT_EQ(Shots(), 1);
	game::AudioManager::Instance().SetSoundFX(false);
	emitter->ShotAudioClip("Shot");
	emitter->ShotAudioClipNoAdd("Shot");
	EXPECT_EQ(Shots(), 1);
}

} // namespace
