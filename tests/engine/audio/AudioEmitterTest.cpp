/*
 * Plays sounds through an emitter on top of an audio system with a silent backend, and checks
 * which channels the emitter may touch. An emitter starts a main sound and one-shots on shared
 * channels, so the tests look at channel state as well as at the emitter's own answers. Time
 * passes through the audio system's Update.
 */
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AudioEmitterTest : public ::testing::Test {
protected:
	AudioEmitterTest()
	{
		engine::Log::SetConsoleEnabled(false);
		auto owned = std::make_unique<engine::NullAudioBackend>();
		// The raw pointer is taken before ownership moves into the audio system; it stays valid as
		// long as that system lives.
		backend = owned.get();
		audio = std::make_unique<engine::AudioSystem>(std::move(owned));
		audio->LoadRecipes(R"({"clips": {
			"Flame": {"length": 1, "loop": true, "layers": [{"wave": "noise", "frequency": 3000}]},
			"Boom": {"length": 2, "layers": [{"wave": "noise", "frequency": 900}]},
			"Tick": {"length": 0.05, "layers": [{"wave": "sine", "frequency": 2000}]}}})", "test.json");
	}

	engine::NullAudioBackend *backend = nullptr;
	std::unique_ptr<engine::AudioSystem> audio;
};

TEST_F(AudioEmitterTest, StopSilencesTheLoopAndTheOneShotsItStarted)
{
	engine::AudioEmitter emitter(*audio);
	emitter.SetClip("Flame");
	emitter.SetLoop(true);
	emitter.SetVolume(0.5f);
	emitter.Play();
	emitter.PlayOneShot("Boom");
	const int loopChannel = emitter.Channel();
	ASSERT_TRUE(emitter.IsPlaying());
	EXPECT_FLOAT_EQ(backend->ChannelVolume(loopChannel), 0.5f);
	audio->Update(5.f);
	EXPECT_TRUE(emitter.IsPlaying());   // a loop never runs out

	// The first Boom lasts 2 s and ended during the 5 s update, so a fresh one gives Stop a live
	// one-shot to silence.
	emitter.PlayOneShot("Boom");
	emitter.Stop();
	EXPECT_FALSE(emitter.IsPlaying());
	for(int channel = 0; channel < engine::kEffectChannelCount; ++channel)
		EXPECT_FALSE(audio->IsChannelPlaying(channel)) << channel;
}

TEST_F(AudioEmitterTest, MuteSilencesWhatPlaysAndDropsNewOneShots)
{
	engine::AudioEmitter emitter(*audio);
	emitter.SetClip("Flame");
	emitter.SetLoop(true);
	emitter.Play();
	emitter.SetMute(true);
	EXPECT_TRUE(emitter.IsPlaying());
	EXPECT_FLOAT_EQ(backend->ChannelVolume(emitter.Channel()), 0.f);
	backend->ClearEvents();
	emitter.PlayOneShot("Boom");
	// Muted one-shots are not started at all, so they cannot become audible when the mute ends.
	EXPECT_TRUE(backend->Events().empty());
	emitter.SetMute(false);
	EXPECT_FLOAT_EQ(backend->ChannelVolume(emitter.Channel()), 1.f);
}

// Once another sound has taken the emitter's channel, the emitter no longer owns it: it
// reports not playing and its Stop leaves the newcomer alone.
TEST_F(AudioEmitterTest, AChannelTakenByAnotherSoundIsNotStoppedInItsName)
{
	engine::AudioEmitter emitter(*audio);
	emitter.SetClip("Tick");
	emitter.Play();
	const int channel = emitter.Channel();
	audio->Update(0.1f);   // the tick is over
	EXPECT_FALSE(emitter.IsPlaying());
	// The rest of the test depends on Boom landing on the channel the tick has left.
	ASSERT_EQ(audio->PlayEffect("Boom"), channel);

	emitter.Stop();
	EXPECT_TRUE(audio->IsChannelPlaying(channel));
	EXPECT_EQ(backend->ChannelClip(channel), "Boom");
}

TEST_F(AudioEmitterTest, PlayReplacesItsOwnSoundAndDestructionStopsIt)
{
	int channel = -1;
	{
		engine::AudioEmitter emitter(*audio);
		emitter.SetClip("Boom");
		emitter.Play();
		const int first = emitter.Channel();
		emitter.Play();
		channel = emitter.Channel();
		int playing = 0;
		for(int c = 0; c < engine::kEffectChannelCount; ++c)
			playing += audio->IsChannelPlaying(c);
		EXPECT_EQ(playing, 1);
		// The second Play may reuse the channel or take another, as long as the first sound does
		// not go on.
		EXPECT_TRUE(first == channel || !audio->IsChannelPlaying(first));
	}
	EXPECT_FALSE(audio->IsChannelPlaying(channel));
}

} // namespace
