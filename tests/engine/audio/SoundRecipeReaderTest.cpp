/*
 * Feeds JSON clip text to the recipe reader and checks both the recipes that come out and the
 * error lines that are logged. A table of broken clips runs through one parameterised body, which
 * puts each beside a valid clip to show that one bad entry costs only itself. Two plain tests
 * cover text that yields no recipes and a full document whose values are read back. A log capture
 * is created before each read that should fail, so that it holds the lines that read writes.
 */
#include "engine/audio/SoundRecipeReader.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A valid clip that sits beside every broken one: it must survive its neighbour's error.
constexpr const char *kGoodClip = R"("Good": {"length": 0.1, "layers": [{"wave": "sine", "frequency": 440}]})";

// One row of the table. The rows are filled with string literals, so the plain pointers stay valid
// for the whole run.
struct BadEntryCase {
	const char *name;
	const char *clip;       // the JSON of clip "Bad"
	const char *where;      // expected JSON path in the error line
};

class SoundRecipeBadEntry : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(SoundRecipeBadEntry, IsSkippedWithOneLineNamingFileAndPath)
{
	const BadEntryCase &c = GetParam();
	// The rows log errors on purpose, so they are kept out of the test output.
	engine::Log::SetConsoleEnabled(false);
	engine::LogCapture log;
	// The last two braces close "clips" and the document, so c.clip must be balanced by itself.
	// NoLayers, for example, becomes {"clips": {"Good": {...}, "Bad": {"length": 1, "layers":
	// []}}}.
	const std::string text = std::string(R"({"clips": {)") + kGoodClip + R"(, "Bad": )" + c.clip + "}}";

	const engine::SoundRecipeSet set = engine::SoundRecipeReader::Read(text, "assets/audio/test.json");

	EXPECT_EQ(set.errors, 1);
	// Fatal on failure, because the next line indexes the list.
	ASSERT_EQ(set.recipes.size(), 1u);
	EXPECT_EQ(set.recipes[0].name, "Good");
	// Exactly one line: a single mistake must not set off follow-on errors. It is fatal because
	// the message below reads the first captured line.
	ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
	// A fragment is enough. Rows that give only a path, such as SustainAboveOne, leave the wording
	// after it free.
	EXPECT_TRUE(log.Contains(std::string("assets/audio/test.json: ") + c.where)) << log.Lines()[0].text;
}

// Each row must hold a single mistake, since the body expects one error. List positions in the
// paths count from zero, so the "x" in notes [0, "x"] is notes/1. LayerAfterTheEnd tests the
// boundary itself: offset 1 in a clip of length 1 is already too late. MusicTooLong at four beats
// a bar would last 256 * 4 * 60 / 30 = 2048 s. The lambda at the end turns the row name into the
// test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Fields, SoundRecipeBadEntry, ::testing::Values(
	BadEntryCase{"UnknownWave", R"({"length": 1, "layers": [{"wave": "sine2", "frequency": 440}]})",
		"/clips/Bad/layers/0/wave: unknown wave"},
	BadEntryCase{"MissingFrequency", R"({"length": 1, "layers": [{"wave": "sine"}]})",
		"/clips/Bad/layers/0/frequency: missing"},
	BadEntryCase{"FrequencyOutOfRange", R"({"length": 1, "layers": [{"wave": "saw", "frequency": {"start": 0}}]})",
		"/clips/Bad/layers/0/frequency/start: expected a number"},
	BadEntryCase{"UnknownSweep", R"({"length": 1, "layers": [{"wave": "saw", "frequency": {"start": 9, "sweep": "log"}}]})",
		"/clips/Bad/layers/0/frequency/sweep: unknown sweep"},
	BadEntryCase{"SustainAboveOne", R"({"length": 1, "layers": [{"wave": "sine", "frequency": 1, "envelope": {"sustain": 2}}]})",
		"/clips/Bad/layers/0/envelope/sustain"},
	BadEntryCase{"MisspeltField", R"({"length": 1, "layers": [{"wave": "sine", "frequency": 1, "gian": 1}]})",
		"/clips/Bad/layers/0/gian: unknown field"},
	BadEntryCase{"GainIsText", R"({"length": 1, "gain": "loud", "layers": [{"wave": "sine", "frequency": 1}]})",
		"/clips/Bad/gain: expected a number"},
	BadEntryCase{"NoLength", R"({"layers": [{"wave": "sine", "frequency": 1}]})", "/clips/Bad/length: missing"},
	BadEntryCase{"NoLayers", R"({"length": 1, "layers": []})", "/clips/Bad/layers: expected a list"},
	BadEntryCase{"LayerAfterTheEnd", R"({"length": 1, "layers": [{"wave": "sine", "frequency": 1, "offset": 1}]})",
		"/clips/Bad/layers/0/offset: starts at or after the end"},
	BadEntryCase{"LowpassZero", R"({"length": 1, "layers": [{"wave": "noise", "frequency": 1, "lowpass": 0}]})",
		"/clips/Bad/layers/0/lowpass"},
	BadEntryCase{"RepeatWithoutInterval", R"({"length": 1, "layers": [{"wave": "sine", "frequency": 1, "repeat": {"count": 2}}]})",
		"/clips/Bad/layers/0/repeat/interval: missing"},
	BadEntryCase{"ArpeggioNoteText", R"({"length": 1, "layers": [{"wave": "sine", "frequency": 1, "arpeggio": {"notes": [0, "x"], "step": 0.1}}]})",
		"/clips/Bad/layers/0/arpeggio/notes/1"},
	BadEntryCase{"LoopNotBool", R"({"length": 1, "loop": 1, "layers": [{"wave": "sine", "frequency": 1}]})",
		"/clips/Bad/loop: expected true or false"},
	BadEntryCase{"MusicWithLength", R"({"length": 20, "music": {}})", "/clips/Bad/length: a music loop"},
	BadEntryCase{"MusicUnknownScale", R"({"music": {"tempo": 100, "bars": 8, "root": 57, "scale": "lydian", "progression": [0], "parts": []}})",
		"/clips/Bad/music/scale: unknown scale"},
	BadEntryCase{"MusicTooLong", R"({"music": {"tempo": 30, "bars": 256, "root": 57, "scale": "major", "progression": [0], "parts": []}})",
		"/clips/Bad/music/bars: the loop would last"},
	BadEntryCase{"PatternNotWholeBars", R"({"music": {"tempo": 100, "bars": 8, "root": 57, "scale": "major", "progression": [0],
		"parts": [{"role": "drum", "pattern": "x...", "voice": {"wave": "noise", "frequency": 9000}}]}})",
		"/clips/Bad/music/parts/0/pattern: expected whole bars of 16 steps"},
	BadEntryCase{"PitchedPartWithFrequency", R"({"music": {"tempo": 100, "bars": 8, "root": 57, "scale": "major", "progression": [0],
		"parts": [{"role": "bass", "pattern": "x...............", "voice": {"wave": "saw", "frequency": 55}}]}})",
		"/clips/Bad/music/parts/0/voice/frequency: a pitched part"},
	BadEntryCase{"ProgressionFraction", R"({"music": {"tempo": 100, "bars": 8, "root": 57, "scale": "major", "progression": [0, 1.5], "parts": []}})",
		"/clips/Bad/music/progression/1: expected a whole number"}),
	[](const auto &info) { return std::string(info.param.name); });

// Three failures that come before any single clip is looked at: JSON that is cut off, a list at
// the top level, and an object without "clips".
TEST(SoundRecipeReader, AnUnreadableDocumentIsOneErrorNamingTheFile)
{
	engine::Log::SetConsoleEnabled(false);
	for(const char *text : {"{\"clips\": {", "[1, 2]", "{\"sounds\": {}}"})
	{
		// A fresh capture for each text keeps the expected count at one.
		engine::LogCapture log;
		const engine::SoundRecipeSet set = engine::SoundRecipeReader::Read(text, "broken.json");
		EXPECT_TRUE(set.recipes.empty()) << text;
		EXPECT_EQ(set.errors, 1) << text;
		ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
		// Searching backwards from position 0 can match only at the very start, so this is a
		// prefix test.
		EXPECT_EQ(log.Lines()[0].text.rfind("broken.json: ", 0), 0u) << log.Lines()[0].text;
	}
}

TEST(SoundRecipeReader, ReadsEveryFieldOfALayerAndDerivesTheMusicLength)
{
	// Song gives neither a length nor a loop flag, so the values checked for them below have to
	// come from the reader. Its voice has no frequency because a pitched part is refused one, as
	// the row PitchedPartWithFrequency shows.
	const char *text = R"({"clips": {
		"Chime": {"length": 0.5, "gain": 0.8, "loop": true, "layers": [{"wave": "triangle",
			"frequency": {"start": 800, "end": 400, "sweep": "linear"},
			"envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.2, "curve": 2},
			"lowpass": {"start": 3000, "end": 1000}, "gain": 0.7, "offset": 0.1, "duration": 0.3, "pan": -0.5,
			"repeat": {"count": 3, "interval": 0.1, "pitchStep": -2, "gainStep": 0.5},
			"arpeggio": {"notes": [0, 7], "step": 0.05}}]},
		"Song": {"music": {"tempo": 120, "beatsPerBar": 4, "stepsPerBeat": 4, "bars": 10, "root": 57, "scale": "dorian",
			"progression": [0, 3], "seed": 5, "parts": [{"role": "chord", "octave": 1, "pattern": "x---------------",
			"chordNotes": 4, "voice": {"wave": "saw", "lowpass": 900}}]}}}})";
	const engine::SoundRecipeSet set = engine::SoundRecipeReader::Read(text, "ok.json");
	ASSERT_EQ(set.errors, 0);
	ASSERT_EQ(set.recipes.size(), 2u);

	// Recipes are picked by position. Chime precedes Song both in the text and by alphabet, so the
	// test does not tell those two orders apart.
	const engine::SoundRecipe &chime = set.recipes[0];
	EXPECT_EQ(chime.name, "Chime");
	EXPECT_TRUE(chime.loop);
	ASSERT_EQ(chime.layers.size(), 1u);
	const engine::SoundLayer &layer = chime.layers[0];
	EXPECT_EQ(layer.wave, engine::Waveform::Triangle);
	EXPECT_EQ(layer.sweep, engine::SweepCurve::Linear);
	EXPECT_FLOAT_EQ(layer.frequencyEnd, 400.f);
	EXPECT_FLOAT_EQ(layer.envelope.curve, 2.f);
	EXPECT_FLOAT_EQ(layer.lowpassEnd, 1000.f);
	EXPECT_FLOAT_EQ(layer.pan, -0.5f);
	EXPECT_EQ(layer.repeatCount, 3);
	EXPECT_FLOAT_EQ(layer.repeatGainStep, 0.5f);
	EXPECT_EQ(layer.arpeggio, (std::vector<float>{0.f, 7.f}));

	const engine::SoundRecipe &song = set.recipes[1];
	ASSERT_TRUE(song.music.has_value());
	EXPECT_TRUE(song.loop);
	EXPECT_FLOAT_EQ(song.length, 20.f);   // 10 bars of 4 beats at 120 per minute
	// The scale name has been turned into semitone steps above the root, each below 12.
	EXPECT_EQ(song.music->scale, (std::vector<int>{0, 2, 3, 5, 7, 9, 10}));
	EXPECT_EQ(song.music->parts[0].chordNotes, 4);
}

} // namespace
