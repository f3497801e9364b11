/*
 * Exercises particle effects through a headless scene stepped by hand: how long they play, how
 * many particles they emit, how enabling and disabling act on them, and how descriptors are
 * parsed, loaded by name and tinted. Particles exist only where a test turns on visual simulation;
 * without it an effect still keeps its play time. Tests that load effects by name set the assets
 * root before building the scene.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Log.h"
#include "support/RenderScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::ParticleDescriptor;
using engine::ParticleSystem;

ParticleDescriptor Effect(float duration, bool looping)
{
	ParticleDescriptor d;
	d.duration = duration;
	d.looping = looping;
	d.rate = 50.f;
	d.bursts = {{0.f, 12}};
	// Particles outlive the effects made here and the cap is far above what they emit, so a count
	// taken when play ends equals the total emitted.
	d.lifetimeMin = d.lifetimeMax = 10.f;
	d.maxParticles = 1000;
	return d;
}

TEST(ParticleSystem, HeadlessTimingIsExactAndNothingSpawns)
{
	test::RenderScene scene;
	auto &once = scene.Create("hit").AddComponent<ParticleSystem>(Effect(1.f, false));
	auto &loop = scene.Create("smoke").AddComponent<ParticleSystem>(Effect(0.3f, true));
	EXPECT_TRUE(once.IsPlaying());   // plays on enable
	// A default step is 20 ms, so 49 steps reach 0.98 s and the effect still plays; the 50th
	// reaches 1 s and ends it.
	scene.Step(49);
	EXPECT_TRUE(once.IsPlaying());
	scene.Step();
	EXPECT_FALSE(once.IsPlaying());
	EXPECT_FLOAT_EQ(once.Duration(), 1.f);
	scene.Step(200);
	EXPECT_TRUE(loop.IsPlaying());
	EXPECT_EQ(once.ParticleCount() + loop.ParticleCount(), 0);

	loop.Stop();
	EXPECT_FALSE(loop.IsPlaying());
	once.Play();
	EXPECT_TRUE(once.IsPlaying());
	// Time scale 0 freezes a scaled effect; a real-time one runs on.
	once.SetUseRealTime(true);
	scene.engine.Time().SetTimeScale(0.f);
	scene.Step(50);
	EXPECT_FALSE(once.IsPlaying());
}

TEST(ParticleSystem, EmitsTheSameCountWhateverTheFrameLength)
{
	// After one 20 ms step, 7 ms frames land exactly on 1 s, while four of 250 ms overshoot to
	// 1.02 s. The extra 20 ms must emit nothing.
	for(const engine::Micros frame : {20'000, 7'000, 250'000})
	{
		test::RenderScene scene;
		scene.render.SetSimulateVisuals(true);
		auto &sparks = scene.Create("sparks").AddComponent<ParticleSystem>(Effect(1.f, false));
		scene.Step(1);
		// Only a lower bound, because the steady rate may already have added a particle in the
		// same 20 ms.
		EXPECT_GE(sparks.ParticleCount(), 12) << "the burst at 0 comes in the first frame";
		while(sparks.IsPlaying())
			scene.Step(1, frame);
		EXPECT_EQ(sparks.ParticleCount(), 12 + 50) << frame;
		EXPECT_FALSE(scene.render.LastFrame().Items().empty());

		sparks.Clear();
		EXPECT_EQ(sparks.ParticleCount(), 0);
	}
}

TEST(ParticleSystem, DisablingStopsAndClearsAndEnablingPlaysAgain)
{
	test::RenderScene scene;
	scene.render.SetSimulateVisuals(true);
	engine::GameObject &object = scene.Create("flash");
	auto &flash = object.AddComponent<ParticleSystem>(Effect(0.5f, false));
	// 0.6 s, past the 0.5 s duration: play has ended but the particles are still alive, so
	// disabling has something to clear.
	scene.Step(30);
	ASSERT_FALSE(flash.IsPlaying());
	object.SetActive(false);
	EXPECT_EQ(flash.ParticleCount(), 0);
	object.SetActive(true);
	EXPECT_TRUE(flash.IsPlaying());
}

TEST(ParticleDescriptor, BadFieldsKeepDefaultsAndJunkIsRefused)
{
	engine::LogCapture log;
	EXPECT_FALSE(ParticleDescriptor::Parse("[1, 2]", "list"));
	EXPECT_FALSE(ParticleDescriptor::Parse("{ not json", "broken"));
	const auto d = ParticleDescriptor::Parse(
		R"({"duration": "long", "looping": true, "lifetime": [0.5, 0.2], "size": [0.4, 0.1],
		    "bursts": [{"time": 0.2, "count": 3}, {"time": 0, "count": 5}, 7],
		    "shape": {"kind": "box", "size": [2, 1]}, "colour": ["#FF000080", "#00FF00"]})",
		"sample");
	ASSERT_TRUE(d);
	EXPECT_FLOAT_EQ(d->duration, 1.f);
	EXPECT_TRUE(d->looping);
	// The reversed lifetime pair is put in order, whereas size keeps its order because it runs
	// from birth to death.
	EXPECT_FLOAT_EQ(d->lifetimeMin, 0.2f);
	EXPECT_FLOAT_EQ(d->lifetimeMax, 0.5f);
	EXPECT_FLOAT_EQ(d->SizeAt(0.f), 0.4f);
	EXPECT_FLOAT_EQ(d->SizeAt(1.f), 0.1f);
	// The bare 7 is dropped and the rest are sorted by time, so the burst at 0 with count 5 comes
	// first.
	ASSERT_EQ(d->bursts.size(), 2u);
	EXPECT_EQ(d->bursts[0].count, 5);
	EXPECT_EQ(d->shape, ParticleDescriptor::Shape::Box);
	// Green goes from 0 in the first colour to 1 in the second, giving 0.5 halfway.
	EXPECT_FLOAT_EQ(d->ColourAt(0.5f).g, 0.5f);
	EXPECT_TRUE(log.Contains("duration"));
}

TEST(ParticleDescriptor, ShippedEffectsLoadAndPlayByName)
{
	engine::Settings settings;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	int count = 0;
	for(const auto &file : std::filesystem::directory_iterator(std::string(SQUADFALL_TEST_ASSETS) + "/particles"))
	{
		// A fresh capture for each file ties a warning to the file that caused it.
		engine::LogCapture log;
		ASSERT_TRUE(ParticleDescriptor::Load(file.path().string())) << file.path();
		EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0) << file.path();
		++count;
	}
	// An empty directory would otherwise pass without checking anything.
	EXPECT_GT(count, 0);

	test::RenderScene scene(nullptr, 5.f, settings);
	auto &named = scene.Create("muzzle").AddComponent<ParticleSystem>(std::string("muzzle_flash"));
	EXPECT_TRUE(named.IsPlaying());
	engine::LogCapture log;
	auto &missing = scene.Create("nothing").AddComponent<ParticleSystem>(std::string("no_such_effect"));
	EXPECT_FALSE(missing.IsPlaying());
	EXPECT_TRUE(log.Contains("no_such_effect"));
}

// One white file serves a family of colours: the trail takes its bullet's colour and
// fades to that colour's clear form.
TEST(ParticleSystem, ATintMultipliesTheColoursOfTheNamedEffect)
{
	engine::Settings settings;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	test::RenderScene scene(nullptr, 5.f, settings);
	const engine::Colour blue = engine::Colour::Rgb(60, 140, 255);
	auto &trail = scene.Create("trail").AddComponent<ParticleSystem>(std::string("bullet_trail"), blue);
	ASSERT_EQ(trail.Descriptor().colours.size(), 2u);
	const engine::Colour start = trail.Descriptor().ColourAt(0.f);
	const engine::Colour end = trail.Descriptor().ColourAt(1.f);
	// Exact comparison holds because multiplying by white's 1 leaves the tint's channels
	// unchanged.
	EXPECT_EQ(start.r, blue.r);
	EXPECT_EQ(start.b, blue.b);
	EXPECT_EQ(start.a, 1.f);
	EXPECT_EQ(end.g, blue.g);
	EXPECT_EQ(end.a, 0.f);
	EXPECT_FALSE(trail.IsPlaying()); // a trail starts with its shot, not on enable
}

} // namespace
