/*
 * Renders sound recipes to samples and composes music to notes, then measures the results. One
 * helper reads the shipped recipes from the asset file, and another builds one-layer recipes whose
 * outcome can be worked out by hand. A rendered sound has two samples for each frame, so lengths
 * in samples are twice those in frames. Loudness checks reduce a sound to its largest magnitude,
 * where 32767 is full scale.
 */
#include "engine/audio/MusicComposer.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr int kRate = 44100;

// The reader takes text, so the file is loaded whole; the path goes along to name the file in
// error lines. A file that cannot be opened gives empty text here, not an exception.
engine::SoundRecipeSet ShippedRecipes()
{
	const std::string path = std::string(SQUADFALL_TEST_ASSETS) + "/audio/sounds.json";
	std::ifstream file(path);
	std::ostringstream text;
	text << file.rdbuf();
	return engine::SoundRecipeReader::Read(text.str(), path);
}

// Wraps a layer in a recipe with the given length; whatever is not set here keeps its default.
engine::SoundRecipe OneLayer(engine::SoundLayer layer, float length, bool loop = false)
{
	engine::SoundRecipe recipe;
	recipe.name = "Test";
	recipe.length = length;
	recipe.loop = loop;
	recipe.layers.push_back(layer);
	return recipe;
}

// The loudest sample among the first `count` (all when 0).
int MaxMagnitude(const engine::RenderedSound &sound, size_t count = 0)
{
	// The count is in samples, not frames, so a span of time has to be doubled for the two
	// channels. A count beyond the end is cut to the size, and an empty sound gives 0.
	const size_t end = count == 0 ? sound.samples.size() : std::min(count, sound.samples.size());
	int peak = 0;
	for(auto it = sound.samples.begin(); it != sound.samples.begin() + static_cast<std::ptrdiff_t>(end); ++it)
		peak = std::max(peak, std::abs(static_cast<int>(*it)));
	return peak;
}

TEST(ShippedSounds, EveryClipTheGamePlaysHasARecipe)
{
	const engine::SoundRecipeSet set = ShippedRecipes();
	// A broken clip is skipped by the reader, so without this check it would show up only as a
	// missing name, or not at all if it is not listed below.
	EXPECT_EQ(set.errors, 0);
	std::set<std::string> names;
	for(const engine::SoundRecipe &recipe : set.recipes)
		names.insert(recipe.name);
	// Names are compared exactly, case included: "button" does not match "Button". A clip renamed
	// in the JSON has to be renamed here too.
	const char *played[] = {"BGMenu", "BGGameplay",
		"PlasmaGunShot", "Ak47GunShot", "BowArrowShot", "RocketShot", "GatlingGunShot", "ShotgunShot", "ShotgunPump",
		"ShurikenThrow", "TurretGunShot", "FlameThrowerLoop", "LightningLoop",
		"BulletHitBody", "BulletHitWall", "BulletImpactMetal", "Explosion", "DynamicExplosion", "RocketRainExplosion",
		"ShockwareImpact", "FreezeExplosion", "ItemThrowBreak", "ThrowItem", "BlackHoleActive", "FreezeAreaActive",
		"NormalZombieAttack", "NormalZombieAttack2", "RunZombieAttack", "TankZombieAttack", "CoinZombieAttack",
		"ZombieAttackOneHand", "ZombieAttackTwoHand", "JumpZombieAttack", "PoisonZombieAttack", "ThrowPoison", "ZombieDie",
		"Boss1ZombieAppear", "Boss2ZombieAppear", "Boss3ZombieAppear", "Boss4ZombieAppear",
		"Boss1ZombieAttack1", "Boss1ZombieAttack2", "Boss2ZombieAttack1", "Boss2ZombieAttack2", "Boss3ZombieAttack1",
		"Boss3ZombieAttack2", "Boss4ZombieAttack1", "Boss4ZombieAttack2", "Boss10ZombieAttack1", "Boss10ZombieAttack2",
		"Boss11ZombieAttack2", "Boss1ZombieDie", "Boss2ZombieDie", "Boss3ZombieDie", "Boss4ZombieDie", "BossZombieLaugh",
		"Blood", "Die", "Yeah", "PowerUp", "PowerDown", "LevelUpgrade", "DodgeHit", "ShieldBattle", "DestroyShield",
		"Teamate", "HealItem", "TurretTransform", "SpaceShipLoop", "SpaceShipStartEngine", "SpaceShipLanding",
		"SpaceShipLift", "CollectCoin", "CollectDiamond", "button", "Victory", "Lose", "MissionNormalSuccess",
		"YeahBonus", "SuccessReward", "SlotMachineWheel", "SlotMachineDone", "UpgradeSuccess", "TimeupTick",
		"TextKillFX"};
	for(const char *name : played)
		EXPECT_TRUE(names.count(name)) << name;
	for(int id = 0; id <= 9; ++id)
		EXPECT_TRUE(names.count("CharIdleShow" + std::to_string(id))) << id;
}

// Every shipped clip at the mixer's rate: the right number of frames, audible, finite and
// below full scale; the music loops last 16 to 32 s.
TEST(ShippedSounds, EveryClipRendersToItsLengthWithoutClipping)
{
	const engine::SoundRecipeSet set = ShippedRecipes();
	// With no recipes the loop below would pass without testing anything.
	ASSERT_FALSE(set.recipes.empty());
	for(const engine::SoundRecipe &recipe : set.recipes)
	{
		const engine::RenderedSound sound = engine::SoundSynth::Render(recipe, kRate);
		// Taken from the synth's own function, so the test need not repeat how a length between
		// two frames is handled. A clip of 0.5 s has 22050 frames and so 44100 samples.
		const int64_t frames = engine::SoundSynth::FrameCount(recipe.length, kRate);
		EXPECT_EQ(sound.frames, frames) << recipe.name;
		EXPECT_EQ(sound.samples.size(), static_cast<size_t>(frames) * 2) << recipe.name;
		EXPECT_TRUE(sound.finite) << recipe.name;
		const int loudest = MaxMagnitude(sound);
		EXPECT_LT(loudest, 32767) << recipe.name;
		// The floor of 3000 is about 9% of full scale.
		EXPECT_GT(loudest, 3000) << recipe.name << " is nearly silent";
		if(recipe.music)
		{
			EXPECT_GE(recipe.length, 16.f) << recipe.name;
			EXPECT_LE(recipe.length, 32.f) << recipe.name;
		}
	}
}

TEST(SoundSynth, AnOverdrivenClipIsTurnedDownBelowFullScale)
{
	engine::SoundLayer layer;
	layer.wave = engine::Waveform::Square;
	layer.frequencyStart = layer.frequencyEnd = 200.f;
	layer.gain = 4.f;
	const engine::RenderedSound sound = engine::SoundSynth::Render(OneLayer(layer, 0.1f), kRate);
	// The reported peak is the level before the clip is turned down: it exceeds 3 while the
	// samples stay below full scale. The lower bound of 30000, about 92%, shows that the clip is
	// not turned down further than needed.
	EXPECT_GT(sound.peak, 3.f);
	EXPECT_LT(MaxMagnitude(sound), 32767);
	EXPECT_GT(MaxMagnitude(sound), 30000);
}

// A looping clip carries a tail that runs past its end round to its start, so the seam is
// continuous; a one-shot simply ends there.
TEST(SoundSynth, ALoopWrapsTailsRoundToItsStart)
{
	engine::SoundLayer layer;
	layer.frequencyStart = layer.frequencyEnd = 300.f;
	// The layer sounds from 0.08 s to 0.13 s in a clip of 0.1 s, so 0.03 s of it runs past the
	// end.
	layer.offset = 0.08f;
	layer.duration = 0.05f;
	// 882 frames are 20 ms at 44100 per second, times two channels. That lies within the 30 ms
	// which the wrapped tail covers.
	const size_t firstTwentyMs = 2 * 882;
	EXPECT_GT(MaxMagnitude(engine::SoundSynth::Render(OneLayer(layer, 0.1f, true), kRate), firstTwentyMs), 1000);
	// Exactly zero, since nothing sounds before 0.08 s when the tail is not wrapped.
	EXPECT_EQ(MaxMagnitude(engine::SoundSynth::Render(OneLayer(layer, 0.1f, false), kRate), firstTwentyMs), 0);
}

TEST(SoundSynth, NoiseIsTheSameOnEveryRender)
{
	engine::SoundLayer layer;
	layer.wave = engine::Waveform::Noise;
	layer.frequencyStart = 8000.f;
	layer.frequencyEnd = 500.f;
	const engine::SoundRecipe recipe = OneLayer(layer, 0.2f);
	// Two separate renders are compared sample by sample, so the noise must not depend on state
	// left over from an earlier render.
	EXPECT_EQ(engine::SoundSynth::Render(recipe, kRate).samples, engine::SoundSynth::Render(recipe, kRate).samples);
}

// The shipped loops stay in their key, and the melody stays inside a singable range.
TEST(MusicComposer, ShippedLoopsStayInTheirKey)
{
	// The loop binds to a member of the temporary set, which keeps the whole set alive until the
	// loop ends.
	for(const engine::SoundRecipe &recipe : ShippedRecipes().recipes)
	{
		if(!recipe.music)
			continue;
		const engine::MusicRecipe &music = *recipe.music;
		// Both start beyond any real note, so the first melody note replaces them. A highest value
		// still at 0 means there was no melody.
		float lowest = 1e9f;
		float highest = 0.f;
		for(const engine::MusicNote &note : engine::MusicComposer::Compose(music))
		{
			ASSERT_GE(note.start, 0.f);
			ASSERT_LT(note.start, recipe.length);
			const engine::MusicPart &part = music.parts[static_cast<size_t>(note.part)];
			// Drum frequencies set a timbre, not a note of the scale, so they are left out of the
			// key check.
			if(part.role == engine::MusicRole::Drum)
				continue;
			// Converts to a MIDI note number: 440 Hz is 69 and an octave is 12, so 220 Hz gives
			// 57. A result that is not close to a whole number lies between two semitones.
			const double midi = 69.0 + 12.0 * std::log2(note.frequency / 440.0);
			const long rounded = std::lround(midi);
			ASSERT_NEAR(midi, static_cast<double>(rounded), 1e-3) << recipe.name;
			// The remainder of a negative number is negative in C++, so 12 is added for notes
			// below the root. With root 57, note 55 gives -2, then 10.
			const int pitchClass = static_cast<int>(((rounded - music.root) % 12 + 12) % 12);
			EXPECT_NE(std::find(music.scale.begin(), music.scale.end(), pitchClass), music.scale.end())
				<< recipe.name << " plays a note outside its scale at " << note.start << " s";
			if(part.role == engine::MusicRole::Melody)
			{
				lowest = std::min(lowest, note.frequency);
				highest = std::max(highest, note.frequency);
			}
		}
		// Fatal, because without a melody the ratio below would be worked out from the two
		// starting values. Two octaves are a ratio of 4, as each doubles the frequency.
		ASSERT_GT(highest, 0.f) << recipe.name << " has no melody";
		EXPECT_LE(highest / lowest, 4.f) << recipe.name << ": the melody spans more than two octaves";
	}
}

} // namespace
