#include "engine/audio/MusicComposer.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

int FloorDiv(int a, int b)
{
	const int q = a / b;
	return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int Modulo(int a, int b) { return a - FloorDiv(a, b) * b; }

// Degrees count up the scale from the root (7 is the root an octave up in a seven-note scale).
int DegreeToMidi(const MusicRecipe &music, int degree)
{
	const int size = static_cast<int>(music.scale.size());
	return music.root + 12 * FloorDiv(degree, size) + music.scale[static_cast<size_t>(Modulo(degree, size))];
}

// Places a pitch class inside [low, low + 12): chords and bass then move by small steps
// from bar to bar instead of jumping with every root.
int InWindow(int midi, int low) { return low + Modulo(midi - low, 12); }

bool IsHit(char c) { return c == 'x' || c == 'o'; }

int HeldSteps(const std::string &pattern, size_t at)
{
	int steps = 1;
	for(size_t i = 1; i < pattern.size() && pattern[(at + i) % pattern.size()] == '-'; ++i)
		++steps;
	return steps;
}

int ChordDegree(const MusicRecipe &music, int bar)
{
	return music.progression[static_cast<size_t>(bar) % music.progression.size()];
}

bool IsChordTone(const MusicRecipe &music, int chordDegree, int degree)
{
	const int size = static_cast<int>(music.scale.size());
	const int relative = Modulo(degree - chordDegree, size);
	return relative == 0 || relative == 2 || relative == 4;
}

// The chord tone nearest to `degree` (at least `minDistance` away), looking first in the
// preferred direction.
int NearestChordTone(const MusicRecipe &music, int chordDegree, int degree, bool preferUp, int minDistance = 0)
{
	for(int distance = minDistance; distance < 5; ++distance)
	{
		const int first = preferUp ? degree + distance : degree - distance;
		const int second = preferUp ? degree - distance : degree + distance;
		if(IsChordTone(music, chordDegree, first))
			return first;
		if(IsChordTone(music, chordDegree, second))
			return second;
	}
	return degree;
}

int NearestRoot(const MusicRecipe &music, int chordDegree, int degree)
{
	const int size = static_cast<int>(music.scale.size());
	const int below = degree - Modulo(degree - chordDegree, size);
	return degree - below <= below + size - degree ? below : below + size;
}

void ComposeMelody(const MusicRecipe &music, const MusicPart &part, int partIndex, std::vector<MusicNote> &notes)
{
	static constexpr std::array<int, 4> form = {0, 0, 1, 0};
	const int size = static_cast<int>(music.scale.size());
	const int barSteps = music.BarSteps();
	const int totalSteps = barSteps * music.bars;
	const int phraseSteps = barSteps * part.phraseBars;
	const int low = 0;          // the melody keeps within about an octave and a half
	const int high = size + 4;
	const float step = music.StepSeconds();
	RandomStream random;
	int degree = 0;
	int before = -1;   // the note before the last one: no note is played three times running
	for(int s = 0; s < totalSteps; ++s)
	{
		if(s % phraseSteps == 0)
		{
			const int motif = form[static_cast<size_t>(s / phraseSteps) % form.size()];
			random = RandomStream(music.seed, static_cast<uint64_t>(motif) + 1);
			degree = size / 2 + random.Range(-1, 2);
			before = -1;
		}
		const size_t at = static_cast<size_t>(s) % part.pattern.size();
		const char c = part.pattern[at];
		if(!IsHit(c))
			continue;
		const int bar = s / barSteps;
		const int chord = ChordDegree(music, bar);
		const float draw = random.Value01Open();
		const int last = degree;
		const bool onBeat = s % music.stepsPerBeat == 0;
		const bool phraseEnd = (s % phraseSteps) + HeldSteps(part.pattern, at) >= phraseSteps - 1;
		// Beats land on chord tones; a melody that already sits on one moves on to the next
		// most of the time, because a line of repeated notes does not sing. A phrase ends on
		// the root of its chord.
		const auto inRange = [&](int d) { return d >= low && d <= high; };
		if(phraseEnd)
			degree = NearestRoot(music, chord, degree);
		else if(onBeat)
		{
			const bool onChordTone = IsChordTone(music, chord, degree);
			if(!onChordTone || draw >= 0.25f || before == degree)
			{
				const int minDistance = onChordTone ? 1 : 0;
				degree = NearestChordTone(music, chord, last, draw < 0.6f, minDistance);
				if(!inRange(degree))
					degree = NearestChordTone(music, chord, last, draw >= 0.6f, minDistance);
			}
		}
		else
		{
			int move = draw < 0.35f ? 1 : draw < 0.7f ? -1 : draw < 0.85f ? 2 : -2;
			// At the edge of the range the line turns back rather than repeating its note.
			if(!inRange(degree + move))
				move = -move;
			degree += move;
		}
		degree = std::clamp(degree, low, high);
		before = last;
		MusicNote note;
		note.part = partIndex;
		note.start = static_cast<float>(s) * step;
		note.gate = static_cast<float>(HeldSteps(part.pattern, at)) * step * 0.85f;
		note.frequency = MusicComposer::MidiToFrequency(static_cast<float>(DegreeToMidi(music, degree) + 12 * part.octave));
		note.velocity = c == 'x' ? 1.f : 0.7f;
		note.pan = part.voice.pan;
		notes.push_back(note);
	}
}

} // namespace

float MusicComposer::MidiToFrequency(float midi) { return 440.f * std::exp2((midi - 69.f) / 12.f); }

std::vector<MusicNote> MusicComposer::Compose(const MusicRecipe &music)
{
	std::vector<MusicNote> notes;
	if(music.scale.empty() || music.progression.empty() || music.bars <= 0 || music.BarSteps() <= 0)
		return notes;
	const int barSteps = music.BarSteps();
	const int totalSteps = barSteps * music.bars;
	const float step = music.StepSeconds();
	for(size_t p = 0; p < music.parts.size(); ++p)
	{
		const MusicPart &part = music.parts[p];
		if(part.pattern.empty())
			continue;
		if(part.role == MusicRole::Melody)
		{
			ComposeMelody(music, part, static_cast<int>(p), notes);
			continue;
		}
		const int center = music.root + 12 * part.octave;
		for(int s = 0; s < totalSteps; ++s)
		{
			const size_t at = static_cast<size_t>(s) % part.pattern.size();
			const char c = part.pattern[at];
			if(!IsHit(c))
				continue;
			const int chord = ChordDegree(music, s / barSteps);
			MusicNote note;
			note.part = static_cast<int>(p);
			note.start = static_cast<float>(s) * step;
			note.gate = static_cast<float>(HeldSteps(part.pattern, at)) * step * 0.95f;
			note.velocity = c == 'x' ? 1.f : 0.6f;
			note.pan = part.voice.pan;
			if(part.role == MusicRole::Drum)
			{
				notes.push_back(note);
				continue;
			}
			if(part.role == MusicRole::Bass)
			{
				const int rootNote = InWindow(DegreeToMidi(music, chord), center - 5);
				note.frequency = MidiToFrequency(static_cast<float>(c == 'o' ? rootNote + 7 : rootNote));
				note.velocity = 1.f;
				notes.push_back(note);
				continue;
			}
			for(int i = 0; i < part.chordNotes; ++i)
			{
				MusicNote tone = note;
				tone.frequency = MidiToFrequency(static_cast<float>(InWindow(DegreeToMidi(music, chord + 2 * i), center - 2)));
				// The notes of a chord spread a little across the stereo field.
				const float spread = (static_cast<float>(i) - static_cast<float>(part.chordNotes - 1) * 0.5f) * 0.3f;
				tone.pan = std::clamp(part.voice.pan + spread, -1.f, 1.f);
				notes.push_back(tone);
			}
		}
	}
	return notes;
}

} // namespace engine
