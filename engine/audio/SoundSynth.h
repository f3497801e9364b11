#pragma once

#include "engine/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace engine {

// A clip rendered to interleaved 16-bit stereo.
struct RenderedSound {
	std::vector<int16_t> samples;
	int64_t frames = 0;
	float peak = 0.f;      // loudest sample before the safety gain (1 = full scale)
	bool finite = true;    // false when a non-finite sample had to be silenced
};

// Renders sound recipes: each layer (or composed note) is an oscillator with a pitch
// sweep, an ADSR envelope and a one-pole low-pass, added into a stereo buffer. A clip
// whose peak would pass full scale is turned down to just below it, so nothing clips.
// To keep start-up short, voices with nothing above an eighth of the rate (sub-bass,
// growls, pads, anything behind a low low-pass) are rendered at half rate and
// interpolated up. Pure and deterministic: the noise is seeded from the clip name.
class SoundSynth {
public:
	static int64_t FrameCount(float seconds, int sampleRate);
	static RenderedSound Render(const SoundRecipe &recipe, int sampleRate);
};

} // namespace engine
