/*
 * Turns the JSON text of a sound recipe document into SoundRecipe values, checking fields before
 * the synthesiser or composer sees them. Read parses the document and gives each entry under
 * "clips" its own EntryParser, whose Clip method descends through music, parts, voices and layers.
 * The field helpers return false on the first problem, and each caller passes that false straight
 * up, so one message with one path survives per clip. Order matters on the way down: the metre is
 * read before the patterns, and the clip length before the layers, because the later checks use
 * the earlier values. A bad clip is logged, counted and dropped while the others still load.
 */
#include "engine/audio/SoundRecipeReader.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <string>

namespace engine {

namespace {

using Json = nlohmann::json;

// Upper limit both for single time fields and for the whole length of a composed loop.
constexpr float kMaxSeconds = 60.f;
constexpr float kMaxFrequency = 24000.f;

struct NamedScale {
	const char *name;
	std::vector<int> steps;
};

// Built on the first call and shared afterwards. A scale added here also belongs in the "unknown
// scale" message in Music, which lists the names by hand.
const std::vector<NamedScale> &Scales()
{
	static const std::vector<NamedScale> scales = {
		{"major", {0, 2, 4, 5, 7, 9, 11}},
		{"minor", {0, 2, 3, 5, 7, 8, 10}},
		{"dorian", {0, 2, 3, 5, 7, 9, 10}},
		{"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
		{"harmonicMinor", {0, 2, 3, 5, 7, 8, 11}},
	};
	return scales;
}

std::string Shown(const Json &value)
{
	std::string text = value.dump();
	// Text of up to 40 bytes is shown whole; anything longer becomes 37 bytes plus three dots, so
	// a large array cannot flood the log line.
	if(text.size() > 40)
		text = text.substr(0, 37) + "...";
	return text;
}

std::string RangeText(double lo, double hi)
{
	// The limits began as floats, and narrowing them back keeps the message short: 0.001f widened
	// to double is really 0.00100000004749..., which is not what an author should read.
	return FormatShortest(static_cast<float>(lo)) + " to " + FormatShortest(static_cast<float>(hi));
}

// Walks one recipe entry. The first problem found ends the entry: the message keeps the
// JSON path of the offending field so that the author can find it.
class EntryParser {
public:
	bool Failed() const { return !error.empty(); }
	const std::string &Error() const { return error; }

	// Returns false in every case so that a check can report and leave in one statement, "return
	// Fail(...)".
	bool Fail(const std::string &path, const std::string &message)
	{
		if(error.empty())
			error = path + ": " + message;
		return false;
	}

	// Called before an object's fields are read. It turns a misspelt optional field into an error,
	// where the lookups below would treat it as absent and quietly keep the default. An empty
	// object passes; required fields are caught later by their own readers.
	bool OnlyKeys(const Json &object, const std::string &path, std::initializer_list<const char *> keys)
	{
		if(!object.is_object())
			return Fail(path, "expected an object, got " + Shown(object));
		for(const auto &item : object.items())
		{
			bool known = false;
			for(const char *key : keys)
				known = known || item.key() == key;
			if(!known)
				return Fail(path + "/" + item.key(), "unknown field");
		}
		return true;
	}

	// Leaves `out` alone when the field is absent and not required.
	bool Float(const Json &object, const std::string &path, const char *key, float &out, float lo, float hi,
		bool required)
	{
		const std::string at = path + "/" + key;
		const auto it = object.find(key);
		if(it == object.end())
			return required ? Fail(at, "missing") : true;
		if(!it->is_number())
			return Fail(at, "expected a number from " + RangeText(lo, hi) + ", got " + Shown(*it));
		// The range test runs on the double, before narrowing, so rounding to float cannot move an
		// outside value onto a limit.
		const double value = it->get<double>();
		// NaN compares false with both limits, so the comparisons alone would let it through.
		if(!std::isfinite(value) || value < lo || value > hi)
			return Fail(at, "expected a number from " + RangeText(lo, hi) + ", got " + Shown(*it));
		out = static_cast<float>(value);
		return true;
	}

	// Same contract as Float: an absent optional field leaves `out` at the default its struct gave
	// it.
	bool Int(const Json &object, const std::string &path, const char *key, int &out, int lo, int hi, bool required)
	{
		const std::string at = path + "/" + key;
		const auto it = object.find(key);
		if(it == object.end())
			return required ? Fail(at, "missing") : true;
		if(!IntValue(*it, at, out, lo, hi))
			return false;
		return true;
	}

	// Takes the finished path instead of a parent and a key, because IntList also uses it for
	// array elements, which have no key.
	bool IntValue(const Json &value, const std::string &at, int &out, int lo, int hi)
	{
		// The JSON type decides, not the value: 4 is accepted, 4.0 is stored as a floating-point
		// number and refused.
		if(!value.is_number_integer())
			return Fail(at, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
				", got " + Shown(value));
		// Read as 64 bits and compared before the cast. Cut to 32 bits first, 4294967300 would
		// turn into 4 and pass as a small count.
		const int64_t number = value.get<int64_t>();
		if(number < lo || number > hi)
			return Fail(at, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
				", got " + Shown(value));
		out = static_cast<int>(number);
		return true;
	}

	bool Bool(const Json &object, const std::string &path, const char *key, bool &out)
	{
		const auto it = object.find(key);
		if(it == object.end())
			return true;
		if(!it->is_boolean())
			return Fail(path + "/" + key, "expected true or false, got " + Shown(*it));
		out = it->get<bool>();
		return true;
	}

	// Unlike the number readers this one has no optional form: an absent field is an error. An
	// empty string passes, so callers must judge the content themselves.
	bool Text(const Json &object, const std::string &path, const char *key, std::string &out)
	{
		const std::string at = path + "/" + key;
		const auto it = object.find(key);
		if(it == object.end())
			return Fail(at, "missing");
		if(!it->is_string())
			return Fail(at, "expected a string, got " + Shown(*it));
		out = it->get<std::string>();
		return true;
	}

	bool Wave(const Json &object, const std::string &path, Waveform &out)
	{
		std::string name;
		if(!Text(object, path, "wave", name))
			return false;
		static const std::pair<const char *, Waveform> names[] = {{"sine", Waveform::Sine},
			{"square", Waveform::Square}, {"saw", Waveform::Saw}, {"triangle", Waveform::Triangle},
			{"noise", Waveform::Noise}};
		for(const auto &[text, wave] : names)
			if(name == text)
			{
				out = wave;
				return true;
			}
		return Fail(path + "/wave", "unknown wave \"" + name + "\" (sine, square, saw, triangle or noise)");
	}

	// A number is a steady pitch; an object gives start, end and the sweep curve.
	bool Frequency(const Json &object, const std::string &path, SoundLayer &layer)
	{
		const std::string at = path + "/frequency";
		const auto it = object.find("frequency");
		if(it == object.end())
			return Fail(at, "missing");
		// The lookup is repeated inside Float so that the short form gets the same range check and
		// message as the long one.
		if(it->is_number())
		{
			if(!Float(object, path, "frequency", layer.frequencyStart, 1.f, kMaxFrequency, true))
				return false;
			layer.frequencyEnd = layer.frequencyStart;
			return true;
		}
		if(!OnlyKeys(*it, at, {"start", "end", "sweep"}))
			return false;
		if(!Float(*it, at, "start", layer.frequencyStart, 1.f, kMaxFrequency, true))
			return false;
		// Must come before "end" is read. With {"start": 880} and no end, the pitch then stays at
		// 880; without this line it would sweep down to the struct's default of 440.
		layer.frequencyEnd = layer.frequencyStart;
		if(!Float(*it, at, "end", layer.frequencyEnd, 1.f, kMaxFrequency, false))
			return false;
		// Without this field the layer keeps its default, the exponential sweep.
		if(it->contains("sweep"))
		{
			std::string sweep;
			if(!Text(*it, at, "sweep", sweep))
				return false;
			if(sweep == "linear")
				layer.sweep = SweepCurve::Linear;
			else if(sweep == "exponential")
				layer.sweep = SweepCurve::Exponential;
			else
				return Fail(at + "/sweep", "unknown sweep \"" + sweep + "\" (linear or exponential)");
		}
		return true;
	}

	// Absent means both cutoffs stay 0, which is the filter's off state. The lower limit of 20
	// means a recipe turns the filter off by leaving the field out, not by writing 0.
	bool Lowpass(const Json &object, const std::string &path, SoundLayer &layer)
	{
		const auto it = object.find("lowpass");
		if(it == object.end())
			return true;
		const std::string at = path + "/lowpass";
		if(it->is_number())
		{
			if(!Float(object, path, "lowpass", layer.lowpassStart, 20.f, kMaxFrequency, true))
				return false;
			layer.lowpassEnd = layer.lowpassStart;
			return true;
		}
		if(!OnlyKeys(*it, at, {"start", "end"}))
			return false;
		if(!Float(*it, at, "start", layer.lowpassStart, 20.f, kMaxFrequency, true))
			return false;
		// As with the pitch, a missing end holds the start value; the default here is 0, so the
		// cutoff would otherwise not stay steady.
		layer.lowpassEnd = layer.lowpassStart;
		return Float(*it, at, "end", layer.lowpassEnd, 20.f, kMaxFrequency, false);
	}

	bool EnvelopeField(const Json &object, const std::string &path, Envelope &envelope)
	{
		const auto it = object.find("envelope");
		if(it == object.end())
			return true;
		const std::string at = path + "/envelope";
		// The chain stops at the first bad field. Fields left out keep their defaults: {"decay":
		// 0.2} still has attack 0.002, sustain 1 and release 0.01.
		return OnlyKeys(*it, at, {"attack", "decay", "sustain", "release", "curve"}) &&
			Float(*it, at, "attack", envelope.attack, 0.f, kMaxSeconds, false) &&
			Float(*it, at, "decay", envelope.decay, 0.f, kMaxSeconds, false) &&
			Float(*it, at, "sustain", envelope.sustain, 0.f, 1.f, false) &&
			Float(*it, at, "release", envelope.release, 0.f, kMaxSeconds, false) &&
			Float(*it, at, "curve", envelope.curve, 0.25f, 8.f, false);
	}

	// The whole object is optional, but once present it must give both count and interval: the
	// default interval is 0, which would put all the repeats at the same moment.
	bool Repeat(const Json &object, const std::string &path, SoundLayer &layer)
	{
		const auto it = object.find("repeat");
		if(it == object.end())
			return true;
		const std::string at = path + "/repeat";
		return OnlyKeys(*it, at, {"count", "interval", "pitchStep", "gainStep"}) &&
			Int(*it, at, "count", layer.repeatCount, 1, 256, true) &&
			Float(*it, at, "interval", layer.repeatInterval, 0.001f, kMaxSeconds, true) &&
			Float(*it, at, "pitchStep", layer.repeatPitchStep, -48.f, 48.f, false) &&
			Float(*it, at, "gainStep", layer.repeatGainStep, 0.f, 2.f, false);
	}

	bool Arpeggio(const Json &object, const std::string &path, SoundLayer &layer)
	{
		const auto it = object.find("arpeggio");
		if(it == object.end())
			return true;
		const std::string at = path + "/arpeggio";
		if(!OnlyKeys(*it, at, {"notes", "step"}) || !Float(*it, at, "step", layer.arpeggioStep, 0.001f, 10.f, true))
			return false;
		const auto notes = it->find("notes");
		if(notes == it->end())
			return Fail(at + "/notes", "missing");
		if(!notes->is_array() || notes->empty() || notes->size() > 64)
			return Fail(at + "/notes", "expected 1 to 64 semitone offsets, got " + Shown(*notes));
		for(size_t i = 0; i < notes->size(); ++i)
		{
			const Json &note = (*notes)[i];
			// The type test has to come first, since get<double>() throws on a string or another
			// non-number.
			if(!note.is_number() || !std::isfinite(note.get<double>()) || std::fabs(note.get<double>()) > 48.0)
				return Fail(at + "/notes/" + std::to_string(i), "expected semitones from -48 to 48, got " + Shown(note));
			layer.arpeggio.push_back(note.get<float>());
		}
		return true;
	}

	// The clip's length must be settled before this is called, because the offset is checked
	// against it.
	bool Layer(const Json &object, const std::string &path, float clipLength, SoundLayer &layer)
	{
		if(!OnlyKeys(object, path, {"wave", "frequency", "envelope", "lowpass", "gain", "offset", "duration", "pan",
				"repeat", "arpeggio"}))
			return false;
		if(!Wave(object, path, layer.wave) || !Frequency(object, path, layer) ||
			!EnvelopeField(object, path, layer.envelope) || !Lowpass(object, path, layer) ||
			!Float(object, path, "gain", layer.gain, 0.f, 4.f, false) ||
			!Float(object, path, "offset", layer.offset, 0.f, kMaxSeconds, false) ||
			!Float(object, path, "duration", layer.duration, 0.001f, kMaxSeconds, false) ||
			!Float(object, path, "pan", layer.pan, -1.f, 1.f, false) || !Repeat(object, path, layer) ||
			!Arpeggio(object, path, layer))
			return false;
		// Only the start is compared with the clip: in a 0.5 s clip an offset of 0.5 fails, while
		// offset 0.4 with duration 0.3 passes this check.
		if(layer.offset >= clipLength)
			return Fail(path + "/offset", "starts at or after the end of the clip (" + FormatShortest(clipLength) + " s)");
		return true;
	}

	// A music voice is a layer without timing: the notes give start, length and pitch.
	bool Voice(const Json &object, const std::string &path, bool pitched, SoundLayer &voice)
	{
		// Timing fields of a layer, such as offset or repeat, fail here as unknown. "frequency"
		// stays in the list even for pitched parts so that they reach the clearer message below.
		if(!OnlyKeys(object, path, {"wave", "frequency", "envelope", "lowpass", "gain", "pan"}))
			return false;
		if(pitched && object.contains("frequency"))
			return Fail(path + "/frequency", "a pitched part takes its pitch from the notes");
		// A drum has to state its frequency, since its notes carry none; a pitched voice skips the
		// field.
		if(!Wave(object, path, voice.wave) || (!pitched && !Frequency(object, path, voice)))
			return false;
		return EnvelopeField(object, path, voice.envelope) && Lowpass(object, path, voice) &&
			Float(object, path, "gain", voice.gain, 0.f, 4.f, false) && Float(object, path, "pan", voice.pan, -1.f, 1.f, false);
	}

	// Appends to `out`, so the caller passes an empty list. The list cannot come back empty on
	// success, which the composer relies on when it takes the bar number modulo the progression's
	// size.
	bool IntList(const Json &object, const std::string &path, const char *key, std::vector<int> &out, int lo, int hi)
	{
		const std::string at = path + "/" + key;
		const auto it = object.find(key);
		if(it == object.end())
			return Fail(at, "missing");
		if(!it->is_array() || it->empty() || it->size() > 64)
			return Fail(at, "expected a list of 1 to 64 whole numbers, got " + Shown(*it));
		for(size_t i = 0; i < it->size(); ++i)
		{
			int value = 0;
			if(!IntValue((*it)[i], at + "/" + std::to_string(i), value, lo, hi))
				return false;
			out.push_back(value);
		}
		return true;
	}

	bool Part(const Json &object, const std::string &path, int barSteps, MusicPart &part)
	{
		if(!OnlyKeys(object, path, {"role", "octave", "pattern", "voice", "chordNotes", "phraseBars"}))
			return false;
		std::string role;
		if(!Text(object, path, "role", role))
			return false;
		if(role == "bass")
			part.role = MusicRole::Bass;
		else if(role == "chord")
			part.role = MusicRole::Chord;
		else if(role == "melody")
			part.role = MusicRole::Melody;
		else if(role == "drum")
			part.role = MusicRole::Drum;
		else
			return Fail(path + "/role", "unknown role \"" + role + "\" (bass, chord, melody or drum)");
		if(!Int(object, path, "octave", part.octave, -4, 4, false) || !Text(object, path, "pattern", part.pattern) ||
			!Int(object, path, "chordNotes", part.chordNotes, 3, 4, false) ||
			!Int(object, path, "phraseBars", part.phraseBars, 1, 16, false))
			return false;
		// The composer repeats a pattern by step count, so only whole bars keep it aligned with
		// the bar lines: with 16 steps per bar, 16 or 32 characters pass and 20 fail. Emptiness
		// needs its own test because 0 % 16 is also 0. barSteps is at least 1, as both its factors
		// are.
		if(part.pattern.empty() || part.pattern.size() % static_cast<size_t>(barSteps) != 0)
			return Fail(path + "/pattern", "expected whole bars of " + std::to_string(barSteps) + " steps, got " +
				std::to_string(part.pattern.size()));
		if(part.pattern.find_first_not_of("xo.-") != std::string::npos)
			return Fail(path + "/pattern", "steps are x (hit), o (soft hit), - (hold) or . (rest)");
		const auto voice = object.find("voice");
		if(voice == object.end())
			return Fail(path + "/voice", "missing");
		// Every role except the drum counts as pitched.
		return Voice(*voice, path + "/voice", part.role != MusicRole::Drum, part.voice);
	}

	bool Music(const Json &object, const std::string &path, MusicRecipe &music)
	{
		if(!OnlyKeys(object, path, {"tempo", "beatsPerBar", "stepsPerBeat", "bars", "root", "scale", "progression",
				"seed", "parts"}))
			return false;
		int seed = 1;
		std::string scale;
		// These limits also protect later arithmetic: tempo and stepsPerBeat cannot be 0, and
		// StepSeconds divides by both. Progression degrees may be negative and then lie below the
		// root: in major with root 57, degree -1 gives 57 - 12 + 11 = 56.
		if(!Float(object, path, "tempo", music.tempo, 30.f, 300.f, true) ||
			!Int(object, path, "beatsPerBar", music.beatsPerBar, 1, 16, false) ||
			!Int(object, path, "stepsPerBeat", music.stepsPerBeat, 1, 8, false) ||
			!Int(object, path, "bars", music.bars, 1, 256, true) || !Int(object, path, "root", music.root, 12, 108, true) ||
			!Text(object, path, "scale", scale) || !IntList(object, path, "progression", music.progression, -14, 14) ||
			!Int(object, path, "seed", seed, 0, 1 << 30, false))
			return false;
		// The cast keeps the value, because Int has already limited it to 0 through 2^30.
		music.seed = static_cast<uint32_t>(seed);
		for(const NamedScale &named : Scales())
			if(scale == named.name)
				music.scale = named.steps;
		// No match in the loop above leaves the scale empty, and that is how an unknown name is
		// recognised.
		if(music.scale.empty())
			return Fail(path + "/scale", "unknown scale \"" + scale +
				"\" (major, minor, dorian, mixolydian or harmonicMinor)");
		// At tempo 120 with 4 beats of 4 steps, a step lasts 0.125 s and a bar 2 s, so 30 bars
		// make exactly 60 s and pass, while 31 bars are refused.
		if(music.LengthSeconds() > kMaxSeconds)
			return Fail(path + "/bars", "the loop would last " + FormatShortest(music.LengthSeconds()) + " s (at most " +
				FormatShortest(kMaxSeconds) + ")");
		const auto parts = object.find("parts");
		if(parts == object.end())
			return Fail(path + "/parts", "missing");
		if(!parts->is_array() || parts->empty() || parts->size() > 16)
			return Fail(path + "/parts", "expected a list of 1 to 16 parts, got " + Shown(*parts));
		for(size_t i = 0; i < parts->size(); ++i)
		{
			MusicPart part;
			if(!Part((*parts)[i], path + "/parts/" + std::to_string(i), music.BarSteps(), part))
				return false;
			music.parts.push_back(std::move(part));
		}
		return true;
	}

	bool Clip(const Json &object, const std::string &path, SoundRecipe &recipe)
	{
		if(!OnlyKeys(object, path, {"length", "gain", "loop", "layers", "music"}))
			return false;
		if(!Float(object, path, "gain", recipe.gain, 0.f, 4.f, false))
			return false;
		const auto music = object.find("music");
		if(music != object.end())
		{
			// Fields that the composition decides are refused, not ignored, so an author does not
			// believe they have an effect.
			if(object.contains("length"))
				return Fail(path + "/length", "a music loop takes its length from the composition");
			if(object.contains("loop"))
				return Fail(path + "/loop", "music always loops");
			MusicRecipe composed;
			if(!Music(*music, path + "/music", composed))
				return false;
			// Set before the layers are read, so a layer added to a music clip is checked against
			// the length of the loop.
			recipe.length = composed.LengthSeconds();
			recipe.loop = true;
			recipe.music = std::move(composed);
		}
		else if(!Float(object, path, "length", recipe.length, 0.001f, kMaxSeconds, true) ||
			!Bool(object, path, "loop", recipe.loop))
			return false;
		const auto layers = object.find("layers");
		// Layers are optional on top of music, but a clip without music has no other source of
		// sound. The same distinction lets an empty list pass below only when there is music.
		if(layers == object.end())
			return recipe.music ? true : Fail(path + "/layers", "missing");
		if(!layers->is_array() || (layers->empty() && !recipe.music) || layers->size() > 32)
			return Fail(path + "/layers", "expected a list of 1 to 32 layers, got " + Shown(*layers));
		for(size_t i = 0; i < layers->size(); ++i)
		{
			SoundLayer layer;
			if(!Layer((*layers)[i], path + "/layers/" + std::to_string(i), recipe.length, layer))
				return false;
			recipe.layers.push_back(std::move(layer));
		}
		return true;
	}

private:
	// Empty means no problem so far. Fail always puts ": " into the text, so it cannot be empty
	// after a failure.
	std::string error;
};

} // namespace

// Problems with the document as a whole return no recipes and an error count of 1. Otherwise the
// count is the number of clips skipped, and the recipes hold the rest.
SoundRecipeSet SoundRecipeReader::Read(std::string_view text, std::string_view sourcePath)
{
	SoundRecipeSet set;
	const std::string source(sourcePath);
	Json document;
	// A failed check returns before the text reaches the parser.
	if(std::string depthError; !JsonText::CheckDepth(text, source, depthError))
	{
		Log::Error(depthError);
		set.errors = 1;
		return set;
	}
	try
	{
		document = Json::parse(text);
	}
	catch(const Json::exception &e)
	{
		Log::Error(source + ": not a readable sound recipe document: " + e.what());
		set.errors = 1;
		return set;
	}
	const auto clips = document.is_object() ? document.find("clips") : document.end();
	// The order of the tests matters: `clips` may be dereferenced only after it is known not to be
	// the end iterator.
	if(!document.is_object() || clips == document.end() || !clips->is_object())
	{
		Log::Error(source + ": /clips: expected an object of named sound recipes");
		set.errors = 1;
		return set;
	}
	// Unknown fields at the top level only warn and do not count as errors, unlike those inside a
	// clip, which cost the clip.
	for(const auto &item : document.items())
		if(item.key() != "clips")
			Log::Warning(source + ": /" + item.key() + ": unknown field ignored");
	// The JSON library keeps object keys sorted, so recipes come out in order of name, not in the
	// order of the document.
	for(const auto &item : clips->items())
	{
		// A fresh parser for each clip, because the first message sticks and would otherwise be
		// reported for later clips too.
		EntryParser parser;
		SoundRecipe recipe;
		recipe.name = item.key();
		bool ok = false;
		try
		{
			// An empty name skips Clip altogether, so no earlier message stands in the way of the
			// one set just below.
			ok = !recipe.name.empty() && parser.Clip(item.value(), "/clips/" + item.key(), recipe);
			if(recipe.name.empty())
				parser.Fail("/clips/", "a clip needs a name");
		}
		catch(const Json::exception &e)
		{
			// Catching inside the loop keeps a JSON type error from ending the whole read; it
			// costs this clip only.
			parser.Fail("/clips/" + item.key(), e.what());
		}
		if(ok)
			set.recipes.push_back(std::move(recipe));
		else
		{
			Log::Error(source + ": " + parser.Error() + " (clip skipped)");
			++set.errors;
		}
	}
	return set;
}

} // namespace engine
