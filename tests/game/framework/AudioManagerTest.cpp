/*
 * Checks that the audio manager honours its sound, music and mute switches and its volumes, both
 * when they are changed in play and when they come from stored settings. The fixture runs the real
 * audio service on a backend that makes no sound but records events, so the tests can count what
 * was really played. The last test builds its own scene, because its settings provider must be in
 * place before the manager exists.
 */
#include "game/framework/AudioManager.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *kRecipes = R"({"clips":{
	"Coin":{"length":0.2,"layers":[{"wave":"sine","frequency":880}]},
	"BGMenu":{"length":1.0,"layers":[{"wave":"triangle","frequency":220}]}
}})";

class AudioManagerTest : public ::testing::Test {
protected:
	AudioManagerTest()
	{
		auto backend = std::make_unique<engine::NullAudioBackend>();
		// Kept before the move below, which hands the backend to the service and leaves the
		// unique_ptr empty.
		null = backend.get();
		auto &service = scene.Engine().AddSystem<engine::AudioService>(std::move(backend));
		service.Audio().LoadRecipes(kRecipes, "test.json");
		manager = &scene.Create("AudioManager").AddComponent<game::AudioManager>();
	}

	// Counts in the backend's record, so it does not rely on what Shot returns.
	int EffectPlays() const
	{
		int n = 0;
		for(const auto &e : null->Events())
			n += e.kind == engine::AudioEventKind::Effect && e.name == "Coin";
		return n;
	}

	test::HeadlessScene scene;
	engine::NullAudioBackend *null = nullptr;
	game::AudioManager *manager = nullptr;
};

TEST_F(AudioManagerTest, EffectsPlayOnlyWhileSoundIsAllowed)
{
	ASSERT_TRUE(manager->GetAudioClip("Coin").has_value());
	EXPECT_FALSE(manager->GetAudioClip("Nope").has_value());
	EXPECT_GE(manager->Shot("Coin"), 0);
	manager->SetSoundFX(false);
	EXPECT_EQ(manager->Shot("Coin"), -1);
	// Sound is switched on again before muting, so that the next refusal can come only from the
	// mute.
	manager->SetSoundFX(true);
	manager->Mute(true);
	EXPECT_EQ(manager->Shot("Coin"), -1);
	manager->Mute(false);
	EXPECT_EQ(manager->Shot("Missing"), -1);
	// Four shots were asked for, and only the first met an open switch, no mute and a known clip.
	EXPECT_EQ(EffectPlays(), 1);
}

TEST_F(AudioManagerTest, StoredSwitchesSilenceMusicFromTheStart)
{
	// Music is off and effects are on. The two music factors multiply to 0.8 * 0.5 = 0.4, heard
	// only after SetMusic(true), and the effect volume of 2 is cut to 1.
	manager->ApplySettings(false, true, 0.8f, 0.5f, 2.f);
	manager->PlayMusic("BGMenu");
	scene.RunRealSeconds(1.0);
	auto *service = engine::AudioService::Of(scene.Engine());
	EXPECT_EQ(service->Audio().EffectiveMusicVolume(), 0.f);
	EXPECT_FLOAT_EQ(manager->SoundFXVolume(), 1.f);  // clamped
	manager->SetMusic(true);
	EXPECT_FLOAT_EQ(service->Audio().EffectiveMusicVolume(), 0.8f * 0.5f);
}

TEST(AudioManagerStart, ASoundServiceStartingAfterTheStoreTakesTheStoredSwitches)
{
	test::HeadlessScene scene;
	scene.Engine().AddSystem<engine::AudioService>(std::make_unique<engine::NullAudioBackend>());
	// Set before the manager is created, which then passes itself to this function as the target.
	game::SoundSettingsTarget::SetProvider([](game::SoundSettingsTarget &target) {
		target.SetMusic(false);
		target.SetSoundFXVolume(0.25f);
	});
	auto &manager = scene.Create("AudioManager").AddComponent<game::AudioManager>();
	EXPECT_FALSE(manager.IsMusicOn());
	EXPECT_FLOAT_EQ(manager.SoundFXVolume(), 0.25f);
	EXPECT_EQ(game::SoundSettingsTarget::Active(), &manager);
}

} // namespace
