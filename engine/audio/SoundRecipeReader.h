#pragma once

#include "engine/audio/SoundRecipe.h"

#include <string_view>
#include <vector>

namespace engine {

// What a recipe document yielded: the valid recipes, in name order, and how many
// entries (or the whole document) had to be skipped.
struct SoundRecipeSet {
	std::vector<SoundRecipe> recipes;
	int errors = 0;
};

// Reads the sound recipe document ({"clips": {name: recipe}}). Every field is checked
// for type and range; an entry with a bad or unknown field is skipped with one error
// line naming the file and the JSON path of the field. Never throws.
//
// A recipe: "length" (s), optional "gain" and "loop", and "layers", a list of
//   {"wave": sine|square|saw|triangle|noise, "frequency": Hz or {"start", "end", "sweep":
//    linear|exponential}, "envelope": {"attack", "decay", "sustain", "release", "curve"},
//    "lowpass": Hz or {"start", "end"}, "gain", "offset", "duration", "pan",
//    "repeat": {"count", "interval", "pitchStep", "gainStep"}, "arpeggio": {"notes", "step"}}
// or, for a music loop, "music": {"tempo", "beatsPerBar", "stepsPerBeat", "bars", "root"
//   (MIDI), "scale": major|minor|dorian|mixolydian|harmonicMinor, "progression", "seed",
//   "parts": [{"role": bass|chord|melody|drum, "octave", "pattern", "chordNotes",
//   "phraseBars", "voice": a layer's wave, envelope, lowpass, gain and pan (and frequency
//   for drums)}]}.
class SoundRecipeReader {
public:
	static SoundRecipeSet Read(std::string_view text, std::string_view sourcePath);
};

} // namespace engine
