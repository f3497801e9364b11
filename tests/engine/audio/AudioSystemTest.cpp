/*
 * Exercises the audio system against a backend that records events and channel states instead of
 * making sound. Effects share a pool of channels, while music uses two channels of its own to
 * cross-fade. Time moves just when a test calls Update, so clip ends and fade levels can be worked
 * out exactly. The last test gives the backend a sample rate, which makes it render the shipped
 * clips for real.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Clips of known length; the null backend never renders them.
constexpr const char *kRecipes = R"({"clips": {
	"Shot": {"length": 0.2, "layers": [{"wave": "noise", "frequency": 9000}]},
	"Long": {"length": 5, "layers": [{"wave": "sine", "frequency": 440}]},
	"Engine": {"length": 1, "loop": true, "layers": [{"wave": "saw", "frequency": 70}]},
	"Menu": {"length": 20, "loop": true, "layers": [{"wave": "sine", "frequency": 220}]},
	"Battle": {"length": 24, "loop": true, "layers": [{"wave": "sine", "frequency": 330}]}}})";

class AudioSystemTest : public ::testing::Test {
protected:
	AudioSystemTest()
	{
		engine::Log::SetConsoleEnabled(false);
		// Clears the memory of messages that are logged once, so an earlier test cannot swallow
		// the warning that AMissingClipIsSilentAndLoggedOnce counts.
		engine::Log::ResetOnce();
		auto owned = std::make_unique<engine::NullAudioBackend>();
		backend = owned.get();
		audio = std::make_unique<engine::AudioSystem>(std::move(owned));
		EXPECT_TRUE(audio->LoadRecipes(kRecipes, "test.json"));
	}

	// Advances in small frames, as a game loop would. The margin of 1e-4 absorbs float rounding:
	// without it, a sum that lands just under the target would add another frame. 0.5 s takes 25
	// frames of 0.02 s.
	void RunSeconds(float seconds, float frame = 0.02f)
	{
		for(float t = 0.f; t < seconds - 1e-4f; t += frame)
			audio->Update(frame);
	}

	int CountEvents(engine::AudioEventKind kind, const std::string &name) const
	{
		int n = 0;
		for(const engine::AudioEvent &event : backend->Events())
			n += event.kind == kind && event.name == name;
		return n;
	}

	engine::NullAudioBackend *backend = nullptr;
	std::unique_ptr<engine::AudioSystem> audio;
};

struct VolumeCase {
	const char *name;
	float master;
	float group;
	bool enabled;
	bool muted;
	float requested;
	// The volume at the moment the sound starts, before the test turns the switches back.
	float expected;
};

class EffectVolume : public AudioSystemTest, public ::testing::WithParamInterface<VolumeCase> {};

// master x effects group x on/off x not muted x the play's own volume, clamped to 0..1;
// a change of any of them reaches a sound that is already playing.
TEST_P(EffectVolume, IsTheProductOfEverySwitchAndFollowsChanges)
{
	const VolumeCase &c = GetParam();
	audio->SetMasterVolume(c.master);
	audio->SetEffectsVolume(c.group);
	audio->SetEffectsEnabled(c.enabled);
	audio->SetMuted(c.muted);
	const int channel = audio->PlayEffect("Long", c.requested);
	ASSERT_GE(channel, 0);
	// Setting volumes and switches records no events, so the play is the sole entry.
	ASSERT_EQ(backend->Events().size(), 1u);
	EXPECT_FLOAT_EQ(backend->Events()[0].volume, c.expected);
	EXPECT_EQ(backend->Events()[0].kind, engine::AudioEventKind::Effect);

	audio->SetMasterVolume(1.f);
	audio->SetEffectsVolume(1.f);
	audio->SetEffectsEnabled(true);
	audio->SetMuted(false);
	// With the other factors back at full, what is left is the play's own volume. A sound that
	// started at 0 must therefore have kept running and remembered its request: 0.8 returns as
	// 0.8, and 5 as 1.
	EXPECT_FLOAT_EQ(backend->ChannelVolume(channel), std::clamp(c.requested, 0.f, 1.f));
}

// MasterAndGroupMultiply gives 0.5 * 0.5 * 0.8 = 0.2. NaN needs care of its own, because it fails
// every ordered comparison and std::clamp would hand it back unchanged.
INSTANTIATE_TEST_SUITE_P(Switches, EffectVolume, ::testing::Values(
	VolumeCase{"AllFull", 1.f, 1.f, true, false, 1.f, 1.f},
	VolumeCase{"MasterAndGroupMultiply", 0.5f, 0.5f, true, false, 0.8f, 0.2f},
	VolumeCase{"EffectsOff", 1.f, 1.f, false, false, 1.f, 0.f},
	VolumeCase{"Muted", 0.7f, 1.f, true, true, 1.f, 0.f},
	VolumeCase{"ClampedAboveOne", 3.f, 2.f, true, false, 5.f, 1.f},
	VolumeCase{"NegativeIsSilent", -1.f, 1.f, true, false, 1.f, 0.f},
	VolumeCase{"NotANumberIsSilent", 1.f, NAN, true, false, 1.f, 0.f}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioSystemTest, MusicFollowsItsOwnGroupAndIgnoresTheEffectsSwitch)
{
	audio->PlayMusic("Menu");
	// Half a second completes the fade-in, so the levels below depend on the switches alone.
	RunSeconds(0.5f);
	const int channel = engine::kFirstMusicChannel;
	ASSERT_EQ(backend->ChannelClip(channel), "Menu");
	audio->SetEffectsEnabled(false);
	EXPECT_FLOAT_EQ(backend->ChannelVolume(channel), 1.f);
	audio->SetMasterVolume(0.5f);
	audio->SetMusicVolume(0.5f);
	EXPECT_FLOAT_EQ(backend->ChannelVolume(channel), 0.25f);
	audio->SetMusicEnabled(false);
	EXPECT_FLOAT_EQ(backend->ChannelVolume(channel), 0.f);
	audio->SetMusicEnabled(true);
	EXPECT_FLOAT_EQ(backend->ChannelVolume(channel), 0.25f);
}

TEST_F(AudioSystemTest, WhenAllChannelsAreBusyTheOldestOneShotStops)
{
	const int loop = audio->PlayLoop("Engine");   // the oldest sound of all
	int first = -1;
	// The loop and these one-shots fill the effect channels exactly. Time passes before each
	// start, which makes the first one-shot the oldest, and at 5 s long they are meant to be still
	// playing when the pool is full.
	for(int i = 0; i < engine::kEffectChannelCount - 1; ++i)
	{
		audio->Update(0.01f);
		const int channel = audio->PlayEffect("Long");
		if(i == 0)
			first = channel;
	}
	backend->ClearEvents();

	const int stolen = audio->PlayEffect("Shot");

	EXPECT_EQ(stolen, first);
	// The old sound must be stopped before the new one starts on its channel. The engine loop is
	// older still but is spared, since a loop would not come back by itself.
	ASSERT_EQ(backend->Events().size(), 2u);
	EXPECT_EQ(backend->Events()[0].kind, engine::AudioEventKind::Stop);
	EXPECT_EQ(backend->Events()[0].name, "Long");
	EXPECT_EQ(backend->Events()[1].name, "Shot");
	EXPECT_TRUE(audio->IsChannelPlaying(loop));
	EXPECT_EQ(backend->ChannelClip(loop), "Engine");
}

// A headless run plays thousands of sounds: the record keeps the recent ones, named,
// and stops growing.
TEST_F(AudioSystemTest, TheNullBackendKeepsTheRecentSoundsAndStopsGrowing)
{
	constexpr size_t kKept = engine::NullAudioBackend::kKeptEvents;
	size_t largest = 0;
	for(size_t i = 0; i < 5 * kKept; ++i)
	{
		audio->PlayEffect(i % 2 == 0 ? "Shot" : "Long");
		audio->Update(0.01f);
		largest = std::max(largest, backend->Events().size());
	}
	// The record may grow to twice the kept size before old entries go, and must still hold at
	// least the kept number afterwards.
	EXPECT_LE(largest, 2 * kKept);
	EXPECT_GE(backend->Events().size(), kKept);
	// The last round has i = 5 * kKept - 1, which is odd when kKept is even, and odd rounds play
	// Long.
	EXPECT_EQ(backend->Events().back().name, "Long");
	EXPECT_EQ(std::count_if(backend->Events().begin(), backend->Events().end(),
				  [](const engine::AudioEvent &e) { return e.name == "Shot" || e.name == "Long"; }),
		static_cast<std::ptrdiff_t>(backend->Events().size()));
}

TEST_F(AudioSystemTest, AOneShotEndsAfterItsLengthAndItsChannelIsFreedForTheNext)
{
	EXPECT_FLOAT_EQ(audio->ClipLength("Shot"), 0.2f);
	const int channel = audio->PlayEffect("Shot");
	// The id tells one play from the next on the same channel. It is 0 while the channel is free,
	// and a new sound there gets a different id, so an old holder can see that its sound is gone.
	const uint64_t id = audio->ChannelPlayId(channel);
	EXPECT_NE(id, 0u);
	RunSeconds(0.18f);
	EXPECT_TRUE(audio->IsChannelPlaying(channel));
	// 0.18 + 0.04 s makes 0.22 s, just past the 0.2 s length.
	RunSeconds(0.04f);
	EXPECT_FALSE(audio->IsChannelPlaying(channel));
	EXPECT_EQ(audio->ChannelPlayId(channel), 0u);
	EXPECT_EQ(audio->PlayEffect("Shot"), channel);
	EXPECT_NE(audio->ChannelPlayId(channel), id);
}

TEST_F(AudioSystemTest, MusicCrossFadesOverHalfASecondAndTheSameTrackIsNotRestarted)
{
	const int a = engine::kFirstMusicChannel;
	const int b = engine::kFirstMusicChannel + 1;
	audio->PlayMusic("Menu");
	RunSeconds(0.26f);
	// 13 frames make 0.26 s, and 0.26 / 0.5 = 0.52.
	EXPECT_NEAR(backend->ChannelVolume(a), 0.52f, 1e-4f);
	RunSeconds(0.3f);
	EXPECT_FLOAT_EQ(backend->ChannelVolume(a), 1.f);

	audio->PlayMusic("Menu");
	RunSeconds(1.f);
	// Asking for the current track again must not record a second start.
	EXPECT_EQ(CountEvents(engine::AudioEventKind::Music, "Menu"), 1);
	EXPECT_EQ(audio->CurrentMusic(), "Menu");

	audio->PlayMusic("Battle");
	RunSeconds(0.2f);
	// 0.2 s is two fifths of the fade: Menu is down to 0.6 and Battle up to 0.4. The current track
	// has already changed, although both are still sounding.
	EXPECT_NEAR(backend->ChannelVolume(a), 0.6f, 1e-4f);
	EXPECT_NEAR(backend->ChannelVolume(b), 0.4f, 1e-4f);
	EXPECT_EQ(audio->CurrentMusic(), "Battle");
	RunSeconds(0.3f);
	EXPECT_FALSE(backend->IsPlaying(a));
	EXPECT_EQ(CountEvents(engine::AudioEventKind::Stop, "Menu"), 1);
	EXPECT_FLOAT_EQ(backend->ChannelVolume(b), 1.f);
}

TEST_F(AudioSystemTest, ATrackCalledBackWhileFadingOutTurnsRoundWithoutRestarting)
{
	audio->PlayMusic("Menu");
	RunSeconds(0.5f);
	audio->PlayMusic("Battle");
	RunSeconds(0.2f);
	audio->PlayMusic("Menu");
	RunSeconds(0.2f);
	// Menu had sunk to 0.6 when it was called back, and 0.2 s adds 0.4 to reach full volume. A
	// restart from silence would stand at 0.4 and record a second Music event.
	EXPECT_NEAR(backend->ChannelVolume(engine::kFirstMusicChannel), 1.f, 1e-4f);
	EXPECT_EQ(CountEvents(engine::AudioEventKind::Music, "Menu"), 1);
	RunSeconds(0.1f);
	EXPECT_EQ(CountEvents(engine::AudioEventKind::Stop, "Battle"), 1);
	EXPECT_EQ(audio->CurrentMusic(), "Menu");

	audio->StopMusic();
	// The name is cleared at once, while the channel plays on until the fade ends.
	EXPECT_TRUE(audio->CurrentMusic().empty());
	RunSeconds(0.5f);
	EXPECT_FALSE(backend->IsPlaying(engine::kFirstMusicChannel));
}

TEST_F(AudioSystemTest, AMissingClipIsSilentAndLoggedOnce)
{
	engine::LogCapture log;
	EXPECT_EQ(audio->PlayEffect("Nope"), -1);
	EXPECT_EQ(audio->PlayLoop("Nope"), -1);
	audio->PlayMusic("Nope");
	EXPECT_FALSE(audio->HasClip("Nope"));
	EXPECT_EQ(audio->ClipLength("Nope"), 0.f);
	EXPECT_TRUE(backend->Events().empty());
	// Five calls ask for the missing clip, yet one warning is all that may appear. The plays
	// return -1 and nothing reaches the backend.
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
	EXPECT_TRUE(log.Contains("\"Nope\""));
}

TEST_F(AudioSystemTest, PauseHoldsEveryChannelAndTheFades)
{
	const int shot = audio->PlayEffect("Shot");
	audio->PlayMusic("Menu");
	RunSeconds(0.1f);
	audio->PauseAll();
	RunSeconds(2.f);
	// The shot is 0.2 s long and had run for 0.1 s, so 2 s of updates would have ended it without
	// the pause. The fade likewise stays at 0.1 / 0.5 = 0.2.
	EXPECT_TRUE(audio->IsChannelPlaying(shot));
	EXPECT_TRUE(backend->IsChannelPaused(shot));
	EXPECT_NEAR(backend->ChannelVolume(engine::kFirstMusicChannel), 0.2f, 1e-4f);
	const int late = audio->PlayEffect("Shot");
	// A sound started during the pause gets a channel but must wait for ResumeAll like the others.
	EXPECT_TRUE(backend->IsChannelPaused(late));

	audio->ResumeAll();
	EXPECT_FALSE(backend->IsChannelPaused(shot));
	RunSeconds(0.12f);
	EXPECT_FALSE(audio->IsChannelPlaying(shot));
	// The fade picks up where it was held: 0.1 + 0.12 s gives 0.22 / 0.5 = 0.44.
	EXPECT_FLOAT_EQ(backend->ChannelVolume(engine::kFirstMusicChannel), 0.44f);
}

TEST_F(AudioSystemTest, ARegisteredNameIsKeptWhenLoadedAgain)
{
	engine::LogCapture log;
	EXPECT_FALSE(audio->LoadRecipes(R"({"clips": {"Shot": {"length": 3, "layers": [{"wave": "sine", "frequency": 9}]}}})",
		"more.json"));
	// The first definition wins: the length stays 0.2 s instead of 3 s, while the load returns
	// false and logs the clip's path.
	EXPECT_FLOAT_EQ(audio->ClipLength("Shot"), 0.2f);
	EXPECT_TRUE(log.Contains("more.json: /clips/Shot"));
}

// With a render rate the shipped recipes are synthesised and the time it took is logged
// against the 300 ms start-up budget.
TEST(AudioSystemRender, ShippedClipsAreRenderedAndTheTimeIsLogged)
{
	engine::Log::SetConsoleEnabled(false);
	engine::LogCapture log;
	// Passing a sample rate makes this backend render clips, which the fixture's backend does not
	// do.
	auto owned = std::make_unique<engine::NullAudioBackend>(44100);
	engine::NullAudioBackend *backend = owned.get();
	engine::AudioSystem audio(std::move(owned));
	ASSERT_TRUE(audio.LoadRecipeFile(std::string(SQUADFALL_TEST_ASSETS) + "/audio/sounds.json"));

	bool logged = false;
	for(const engine::LogCapture::Line &line : log.Lines())
		if(line.text.find("Audio: rendered ") == 0)
		{
			logged = true;
			// The time is printed for the reader and not compared with the budget, so a slow
			// machine does not fail the test.
			std::printf("%s\n", line.text.c_str());
		}
	EXPECT_TRUE(logged);
	ASSERT_TRUE(audio.HasClip("BGGameplay"));
	EXPECT_EQ(backend->ClipSampleCount(audio.ClipCount() - 1) % 2, 0u);
	EXPECT_GT(backend->ClipSampleCount(0), 0u);
}

} // namespace
