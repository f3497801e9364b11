#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class SweepCurve { Linear, Exponential };

// Attack, decay and release in seconds, sustain as a level 0..1. The level is raised to
// `curve` before use, so curve 2 or 3 gives the quick-then-long fall of a real hit.
struct Envelope {
	float attack = 0.002f;
	float decay = 0.f;
	float sustain = 1.f;
	float release = 0.01f;
	float curve = 1.f;
};

// One oscillator of a clip. Noise is sample-and-hold noise whose hold rate is the
// frequency, so a falling "frequency" makes a noise burst drop in pitch too. A cutoff
// of 0 leaves the one-pole low-pass off. The layer is played `repeatCount` times,
// `repeatInterval` apart, each time shifted by `repeatPitchStep` semitones and scaled
// by `repeatGainStep`. Arpeggio notes (semitones) cycle every `arpeggioStep` seconds.
struct SoundLayer {
	Waveform wave = Waveform::Sine;
	float frequencyStart = 440.f;
	float frequencyEnd = 440.f;
	SweepCurve sweep = SweepCurve::Exponential;
	Envelope envelope;
	float lowpassStart = 0.f;
	float lowpassEnd = 0.f;
	float gain = 1.f;
	float offset = 0.f;        // seconds from the start of the clip
	float duration = 0.f;      // seconds including the release; 0 = to the end of the clip
	float pan = 0.f;           // -1 left .. 1 right
	int repeatCount = 1;
	float repeatInterval = 0.f;
	float repeatPitchStep = 0.f;
	float repeatGainStep = 1.f;
	std::vector<float> arpeggio;
	float arpeggioStep = 0.f;
};

enum class MusicRole { Bass, Chord, Melody, Drum };

// One instrument of a generated music loop. The pattern has one character per step:
// 'x' a strong hit, 'o' a soft hit ('o' plays the fifth in a bass line), '-' holds the
// previous note one step longer, '.' rests; it repeats when shorter than the loop.
// Pitched roles take their pitch from the harmony; a drum plays its voice as written.
struct MusicPart {
	MusicRole role = MusicRole::Drum;
	int octave = 0;            // octaves from the key's root note
	std::string pattern;
	SoundLayer voice;          // offset, duration and repeats are not used here
	int chordNotes = 3;        // chords: triads or sevenths
	int phraseBars = 2;        // melody: length of one motif
};

// A loop composed from a fixed seed: a chord per bar from the progression (scale
// degrees counted from 0), a bass line on the chord roots, a melody whose motifs walk
// the scale and land on chord tones, and drum-like hits. Motifs follow the form A A B A.
struct MusicRecipe {
	float tempo = 120.f;       // beats per minute
	int beatsPerBar = 4;
	int stepsPerBeat = 4;
	int bars = 8;
	int root = 57;             // MIDI note of the key's tonic
	std::vector<int> scale;    // semitones above the root of each scale degree
	std::vector<int> progression;
	uint32_t seed = 1;
	std::vector<MusicPart> parts;

	float StepSeconds() const { return 60.f / tempo / static_cast<float>(stepsPerBeat); }
	int BarSteps() const { return beatsPerBar * stepsPerBeat; }
	float LengthSeconds() const { return StepSeconds() * static_cast<float>(BarSteps() * bars); }
};

// How to synthesise one named clip. Music clips always loop; their length comes from
// the composition. A looping clip wraps the tails of its notes around to its start so
// that the seam cannot be heard.
struct SoundRecipe {
	std::string name;
	float length = 0.f;
	float gain = 1.f;
	bool loop = false;
	std::vector<SoundLayer> layers;
	std::optional<MusicRecipe> music;
};

} // namespace engine
