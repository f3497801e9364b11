#pragma once

#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace engine {

// One note of a composed loop: which part plays it, when (seconds from the loop start),
// how long the key is held, at what pitch (0 = the voice's own frequency, for drums),
// how hard and where in the stereo field.
struct MusicNote {
	int part = 0;
	float start = 0.f;
	float gate = 0.f;
	float frequency = 0.f;
	float velocity = 1.f;
	float pan = 0.f;
};

// Turns a music recipe into notes. The same recipe always gives the same notes: the
// melody draws from a random stream seeded by the recipe, restarted at every motif so
// that a repeated motif repeats exactly (its pitches still follow the chord of the bar).
class MusicComposer {
public:
	static std::vector<MusicNote> Compose(const MusicRecipe &music);
	static float MidiToFrequency(float midi);
};

} // namespace engine
