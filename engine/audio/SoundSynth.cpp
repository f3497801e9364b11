#include "engine/audio/SoundSynth.h"

#include "engine/audio/MusicComposer.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <string_view>

namespace engine {

namespace {

constexpr float kHeadroom = 0.98f;
constexpr float kEndFadeSeconds = 0.004f;
constexpr int kSineBits = 10;
constexpr int kSineSize = 1 << kSineBits;
constexpr int kBlock = 32;
constexpr double kPhaseScale = 4294967296.0;

const std::array<float, kSineSize + 1> &SineTable()
{
	static const std::array<float, kSineSize + 1> table = [] {
		std::array<float, kSineSize + 1> values{};
		for(int i = 0; i <= kSineSize; ++i)
			values[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineSize));
		return values;
	}();
	return table;
}

uint64_t NameSeed(std::string_view name)
{
	uint64_t hash = 1469598103934665603ull;
	for(const char c : name)
		hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
	return hash;
}

// Softens the corners of the saw and square steps so that high notes do not alias into
// a harsh buzz (polynomial band-limited step).
float PolyBlep(float t, float dt)
{
	if(t < dt)
	{
		t /= dt;
		return t + t - t * t - 1.f;
	}
	if(t > 1.f - dt)
	{
		t = (t - 1.f) / dt;
		return t * t + t + t + 1.f;
	}
	return 0.f;
}

// One sounding instance of a layer: a layer repeat or a composed note.
struct Voice {
	const SoundLayer *layer = nullptr;
	double start = 0.0;
	double duration = 0.0;
	float frequencyStart = 440.f;
	float frequencyEnd = 440.f;
	float gain = 1.f;
	float pan = 0.f;
	uint64_t seed = 1;
};

// Oscillator, filter and envelope state carried from one block to the next.
struct VoiceState {
	uint32_t phase = 0;
	uint32_t noise = 1;
	float noiseValue = 0.f;
	float filter = 0.f;
};

float NextNoise(uint32_t &state)
{
	state ^= state << 13;
	state ^= state >> 17;
	state ^= state << 5;
	return static_cast<float>(state) * static_cast<float>(2.0 / 4294967295.0) - 1.f;
}

// What changes slowly is worked out once per block; inside a block the envelope and the
// phase increment move in straight lines, which keeps the per-sample work to a few adds.
struct Block {
	uint32_t increment = 0;
	int64_t incrementStep = 0;
	float level = 0.f;
	float levelStep = 0.f;
	float alpha = 1.f;      // low-pass: the share of the new sample
	float keep = 0.f;       // 1 - alpha
	float leftGain = 1.f;
	float rightGain = 1.f;
};

// Adds `count` samples to left and right (already pointing at the first output frame);
// a centred voice has no right and goes to the shared centre buffer in left.
// The state lives in locals while the loop runs: the output pointers could otherwise
// alias it and force a store and reload on every sample.
template<Waveform W, bool Filtered, bool Stereo>
void RenderBlock(const Block &block, int count, VoiceState &state, float *left, float *right)
{
	const auto &sine = SineTable();
	uint32_t phase = state.phase;
	uint32_t noise = state.noise;
	float noiseValue = state.noiseValue;
	float filter = state.filter;
	int64_t increment = block.increment;
	float level = block.level;
	const float alpha = block.alpha;
	const float keep = block.keep;
	const float leftGain = block.leftGain;
	const float rightGain = block.rightGain;
	const float levelStep = block.levelStep;
	const int64_t incrementStep = block.incrementStep;
	for(int i = 0; i < count; ++i)
	{
		const float t = static_cast<float>(phase) * static_cast<float>(1.0 / kPhaseScale);
		const float dt = static_cast<float>(increment) * static_cast<float>(1.0 / kPhaseScale);
		float sample = 0.f;
		if constexpr(W == Waveform::Sine)
		{
			const uint32_t index = phase >> (32 - kSineBits);
			const float fraction = static_cast<float>(phase & ((1u << (32 - kSineBits)) - 1u)) *
				static_cast<float>(1.0 / (1u << (32 - kSineBits)));
			sample = sine[index] + (sine[index + 1] - sine[index]) * fraction;
		}
		else if constexpr(W == Waveform::Square)
		{
			const float shifted = t + 0.5f >= 1.f ? t - 0.5f : t + 0.5f;
			sample = (t < 0.5f ? 1.f : -1.f) + PolyBlep(t, dt) - PolyBlep(shifted, dt);
		}
		else if constexpr(W == Waveform::Saw)
			sample = 2.f * t - 1.f - PolyBlep(t, dt);
		else if constexpr(W == Waveform::Triangle)
			sample = 1.f - 4.f * std::fabs(t - 0.5f);
		else
			sample = noiseValue;
		const uint32_t next = phase + static_cast<uint32_t>(increment);
		if constexpr(W == Waveform::Noise)
			if(next < phase)
				noiseValue = NextNoise(noise);
		phase = next;
		// Written as b*y + a*x so that only one multiply and one add wait on the last output.
		if constexpr(Filtered)
			sample = filter = filter * keep + alpha * sample;
		const float out = sample * level;
		if constexpr(Stereo)
		{
			left[i] += out * leftGain;
			right[i] += out * rightGain;
		}
		else
			left[i] += out * leftGain;
		level += levelStep;
		increment += incrementStep;
	}
	state.phase = phase;
	state.noise = noise;
	state.noiseValue = noiseValue;
	state.filter = filter;
}

// Float samples at one rate: a centre strip that feeds both sides, and left and right
// strips that exist only once a panned voice needs them. A looping clip uses them as rings.
struct Canvas {
	double rate = 0.0;
	std::vector<float> centre;
	std::vector<float> left;
	std::vector<float> right;
	bool used = false;

	Canvas(double rate, size_t frames) : rate(rate), centre(frames, 0.f) {}

	void MakeStereo()
	{
		if(left.empty())
		{
			left.assign(centre.size(), 0.f);
			right.assign(centre.size(), 0.f);
		}
	}
};

class VoiceRenderer {
public:
	VoiceRenderer(Canvas &canvas, bool wrap)
		: rate(canvas.rate), canvas(canvas), centre(canvas.centre), left(canvas.left), right(canvas.right), wrap(wrap)
	{
	}

	void Render(const Voice &voice)
	{
		const SoundLayer &layer = *voice.layer;
		const int64_t total = static_cast<int64_t>(centre.size());
		int64_t start = RoundHalfEven(voice.start * rate);
		const int64_t length = std::max<int64_t>(1, RoundHalfEven(voice.duration * rate));
		if(total == 0 || (!wrap && start >= total))
			return;
		if(wrap)
			start %= total;
		const Envelope &env = layer.envelope;
		const EnvelopeShape shape{env.attack * rate, env.decay * rate, env.sustain,
			std::max(0.0, static_cast<double>(length) - env.release * rate), env.release * rate, env.curve};
		// A hit (no sustain) is silent once its decay is over, however long the layer lasts.
		const int64_t audible = shape.sustain <= 0.0 && shape.gate >= shape.attack + shape.decay
			? std::min(length, TruncToInt64(std::ceil(shape.attack + shape.decay)) + 1) : length;
		const int64_t count = wrap ? std::min(audible, total) : std::min(audible, total - start);

		// Pitch and cutoff sweeps advance by a fixed factor (or amount) per block.
		const double blocksInVoice = static_cast<double>(length) / kBlock;
		const bool exponential = layer.sweep == SweepCurve::Exponential;
		const double frequencyStart = voice.frequencyStart;
		const double frequencyEnd = voice.frequencyEnd;
		const double frequencyFactor = exponential ? std::pow(frequencyEnd / frequencyStart, 1.0 / blocksInVoice) : 1.0;
		const double frequencyStep = exponential ? 0.0 : (frequencyEnd - frequencyStart) / blocksInVoice;
		const bool filtered = layer.lowpassStart > 0.f;
		const bool cutoffSweeps = filtered && layer.lowpassEnd != layer.lowpassStart;
		const double cutoffFactor =
			cutoffSweeps ? std::pow(static_cast<double>(layer.lowpassEnd) / layer.lowpassStart, 1.0 / blocksInVoice) : 1.0;
		double cutoff = layer.lowpassStart;
		const int64_t arpeggioFrames = std::max<int64_t>(1, RoundHalfEven(layer.arpeggioStep * rate));
		int64_t arpeggioIndex = -1;
		double pitch = 1.0;

		Block block;
		const bool stereo = voice.pan != 0.f;
		block.leftGain = voice.gain * std::min(1.f, 1.f - voice.pan);
		block.rightGain = voice.gain * std::min(1.f, 1.f + voice.pan);
		if(stereo)
			canvas.MakeStereo();
		canvas.used = true;
		if(filtered)
			SetCutoff(block, cutoff);
		VoiceState state;
		state.noise = static_cast<uint32_t>(voice.seed | 1u);
		state.noiseValue = NextNoise(state.noise);

		double levelAtStart = shape.Level(0.0);
		double frequencyAtStart = frequencyStart;
		double pitchAtStart = 0.0;
		int64_t incrementAtStart = 0;
		for(int64_t i = 0; i < count; i += kBlock)
		{
			const int n = static_cast<int>(std::min<int64_t>(kBlock, count - i));
			const double levelAtEnd = shape.Level(static_cast<double>(i + n));
			const double frequencyAtEnd = exponential ? frequencyAtStart * frequencyFactor : frequencyAtStart + frequencyStep;
			if(!layer.arpeggio.empty() && i / arpeggioFrames != arpeggioIndex)
			{
				arpeggioIndex = i / arpeggioFrames;
				pitch = std::exp2(layer.arpeggio[static_cast<size_t>(arpeggioIndex) % layer.arpeggio.size()] / 12.0);
			}
			if(cutoffSweeps && i > 0)
			{
				cutoff *= cutoffFactor;
				SetCutoff(block, cutoff);
			}
			// The end of one block is the start of the next, unless an arpeggio note changed.
			const int64_t incrementStart =
				i > 0 && pitch == pitchAtStart ? incrementAtStart : Increment(frequencyAtStart * pitch);
			const int64_t incrementEnd = Increment(frequencyAtEnd * pitch);
			block.increment = static_cast<uint32_t>(incrementStart);
			block.incrementStep = (incrementEnd - incrementStart) / n;
			pitchAtStart = pitch;
			incrementAtStart = incrementEnd;
			block.level = static_cast<float>(levelAtStart);
			block.levelStep = static_cast<float>((levelAtEnd - levelAtStart) / n);
			// A looping clip's buffer is a ring: a block that runs over the end goes on at the start.
			int64_t first = start + i;
			if(first >= total)
				first -= total;
			const int beforeEnd = static_cast<int>(std::min<int64_t>(n, total - first));
			RenderSpan(layer.wave, filtered, stereo, block, beforeEnd, state, first);
			if(beforeEnd < n)
			{
				Block rest = block;
				rest.increment = static_cast<uint32_t>(incrementStart + block.incrementStep * beforeEnd);
				rest.level = block.level + block.levelStep * static_cast<float>(beforeEnd);
				RenderSpan(layer.wave, filtered, stereo, rest, n - beforeEnd, state, 0);
			}
			levelAtStart = levelAtEnd;
			frequencyAtStart = frequencyAtEnd;
		}
	}

private:
	// Attack, decay and release in frames; the gate is where the release begins.
	struct EnvelopeShape {
		double attack;
		double decay;
		double sustain;
		double gate;
		double release;
		float curve;

		double Held(double at) const
		{
			if(at < attack)
				return at / attack;
			if(at < attack + decay)
				return 1.0 - (1.0 - sustain) * (at - attack) / decay;
			return sustain;
		}

		double Level(double at) const
		{
			const double level = at < gate ? Held(at)
				: (release > 0.0 ? Held(gate) * std::max(0.0, 1.0 - (at - gate) / release) : 0.0);
			if(curve == 1.f)
				return level;
			if(curve == 2.f)
				return level * level;
			if(curve == 3.f)
				return level * level * level;
			return std::pow(level, static_cast<double>(curve));
		}
	};

	void RenderSpan(Waveform wave, bool filtered, bool stereo, const Block &block, int count, VoiceState &state,
		int64_t first)
	{
		if(!stereo)
		{
			float *c = centre.data() + first;
			if(filtered)
				Dispatch<true, false>(wave, block, count, state, c, nullptr);
			else
				Dispatch<false, false>(wave, block, count, state, c, nullptr);
			return;
		}
		float *l = left.data() + first;
		float *r = right.data() + first;
		if(filtered)
			Dispatch<true, true>(wave, block, count, state, l, r);
		else
			Dispatch<false, true>(wave, block, count, state, l, r);
	}

	template<bool Filtered, bool Stereo>
	static void Dispatch(Waveform wave, const Block &block, int count, VoiceState &state, float *l, float *r)
	{
		switch(wave)
		{
			case Waveform::Sine: RenderBlock<Waveform::Sine, Filtered, Stereo>(block, count, state, l, r); break;
			case Waveform::Square: RenderBlock<Waveform::Square, Filtered, Stereo>(block, count, state, l, r); break;
			case Waveform::Saw: RenderBlock<Waveform::Saw, Filtered, Stereo>(block, count, state, l, r); break;
			case Waveform::Triangle: RenderBlock<Waveform::Triangle, Filtered, Stereo>(block, count, state, l, r); break;
			case Waveform::Noise: RenderBlock<Waveform::Noise, Filtered, Stereo>(block, count, state, l, r); break;
		}
	}

	void SetCutoff(Block &block, double cutoff) const
	{
		const double keep = std::exp(-2.0 * std::numbers::pi * std::min(cutoff, rate * 0.49) / rate);
		block.alpha = static_cast<float>(1.0 - keep);
		block.keep = static_cast<float>(keep);
	}

	int64_t Increment(double frequency) const
	{
		return TruncToInt64(std::clamp(frequency / rate, 0.0, 0.999) * kPhaseScale);
	}

	double rate;
	Canvas &canvas;
	std::vector<float> &centre;
	std::vector<float> &left;
	std::vector<float> &right;
	bool wrap;
};

// Rounds a finite sample already scaled to within full scale. Adding 1.5 x 2^23 leaves
// the rounded integer in the low bits of the float, which is exact and much faster than
// a library call per sample.
int16_t ToSample(float value)
{
	const float biased = std::min(std::max(value, -32767.f), 32767.f) + 12582912.f;
	return static_cast<int16_t>(std::bit_cast<int32_t>(biased) - 0x4B400000);
}

// Most voices have nothing above a few kilohertz (sub-bass, growls, pads, anything behind
// a low-pass). Those are rendered at half the rate and interpolated up, which halves their
// cost; bright voices (hats, crackle, high chimes) stay at the full rate.
class Renderers {
public:
	Renderers(Canvas &full, Canvas &half, bool wrap) : full(full, wrap), half(half, wrap), limit(full.rate / 8.0) {}

	void Render(const Voice &voice)
	{
		(FitsHalfRate(voice) ? half : full).Render(voice);
	}

private:
	bool FitsHalfRate(const Voice &voice) const
	{
		const SoundLayer &layer = *voice.layer;
		const bool darkFilter = layer.lowpassStart > 0.f && std::max(layer.lowpassStart, layer.lowpassEnd) <= limit;
		if(layer.wave == Waveform::Noise)
			return darkFilter;
		double top = std::max(voice.frequencyStart, voice.frequencyEnd);
		if(!layer.arpeggio.empty())
			top *= std::exp2(std::max(0.f, *std::max_element(layer.arpeggio.begin(), layer.arpeggio.end())) / 12.0);
		return top <= limit && (layer.wave == Waveform::Sine || darkFilter);
	}

	VoiceRenderer full;
	VoiceRenderer half;
	double limit;
};

// Adds the half-rate canvas into the full one, filling each odd frame with the mean of its
// neighbours.
void AddUpsampled(const Canvas &half, Canvas &full, bool wrap)
{
	if(!half.used)
		return;
	if(!half.left.empty())
		full.MakeStereo();
	const size_t frames = full.centre.size();
	const size_t halfFrames = half.centre.size();
	const auto add = [&](const std::vector<float> &from, std::vector<float> &to) {
		const float *in = from.data();
		float *out = to.data();
		for(size_t k = 0; k + 1 < halfFrames; ++k)
		{
			out[2 * k] += in[k];
			out[2 * k + 1] += 0.5f * (in[k] + in[k + 1]);
		}
		const size_t last = halfFrames - 1;
		out[2 * last] += in[last];
		if(2 * last + 1 < frames)
			out[2 * last + 1] += 0.5f * (in[last] + (wrap ? in[0] : 0.f));
	};
	add(half.centre, full.centre);
	if(!half.left.empty())
	{
		add(half.left, full.left);
		add(half.right, full.right);
	}
}

void RenderLayers(const SoundRecipe &recipe, uint64_t seed, Renderers &renderer)
{
	for(size_t l = 0; l < recipe.layers.size(); ++l)
	{
		const SoundLayer &layer = recipe.layers[l];
		float gain = layer.gain;
		for(int r = 0; r < layer.repeatCount; ++r)
		{
			Voice voice;
			voice.layer = &layer;
			voice.start = layer.offset + static_cast<double>(r) * layer.repeatInterval;
			if(voice.start >= recipe.length)
				break;
			voice.duration = layer.duration > 0.f ? layer.duration : std::max(0.001, recipe.length - voice.start);
			const float pitch = std::exp2(layer.repeatPitchStep * static_cast<float>(r) / 12.f);
			voice.frequencyStart = layer.frequencyStart * pitch;
			voice.frequencyEnd = layer.frequencyEnd * pitch;
			voice.gain = gain;
			voice.pan = layer.pan;
			uint64_t mix = seed ^ (l * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(r) << 32);
			voice.seed = SplitMix64(mix);
			renderer.Render(voice);
			gain *= layer.repeatGainStep;
		}
	}
}

void RenderMusic(const MusicRecipe &music, uint64_t seed, Renderers &renderer)
{
	const std::vector<MusicNote> notes = MusicComposer::Compose(music);
	for(size_t n = 0; n < notes.size(); ++n)
	{
		const MusicNote &note = notes[n];
		const SoundLayer &voiceLayer = music.parts[static_cast<size_t>(note.part)].voice;
		Voice voice;
		voice.layer = &voiceLayer;
		voice.start = note.start;
		voice.duration = note.gate + voiceLayer.envelope.release;
		voice.frequencyStart = note.frequency > 0.f ? note.frequency : voiceLayer.frequencyStart;
		voice.frequencyEnd = note.frequency > 0.f ? note.frequency : voiceLayer.frequencyEnd;
		voice.gain = voiceLayer.gain * note.velocity;
		voice.pan = std::clamp(note.pan, -1.f, 1.f);
		uint64_t mix = seed ^ (n * 0x9E3779B97F4A7C15ull);
		voice.seed = SplitMix64(mix);
		renderer.Render(voice);
	}
}

} // namespace

int64_t SoundSynth::FrameCount(float seconds, int sampleRate)
{
	return std::max<int64_t>(1, RoundHalfEven(static_cast<double>(seconds) * sampleRate));
}

RenderedSound SoundSynth::Render(const SoundRecipe &recipe, int sampleRate)
{
	RenderedSound result;
	if(sampleRate <= 0)
		return result;
	result.frames = FrameCount(recipe.length, sampleRate);
	const size_t frames = static_cast<size_t>(result.frames);
	Canvas full(sampleRate, frames);
	Canvas half(sampleRate / 2.0, (frames + 1) / 2);
	Renderers renderer(full, half, recipe.loop);
	const uint64_t seed = NameSeed(recipe.name);
	RenderLayers(recipe, seed, renderer);
	if(recipe.music)
		RenderMusic(*recipe.music, seed, renderer);
	AddUpsampled(half, full, recipe.loop);
	std::vector<float> &centre = full.centre;
	std::vector<float> &left = full.left;
	std::vector<float> &right = full.right;
	if(!left.empty())
		for(size_t i = 0; i < frames; ++i)
		{
			left[i] += centre[i];
			right[i] += centre[i];
		}
	// A clip without panned voices stays in one buffer that feeds both sides.
	std::vector<float> &outLeft = left.empty() ? centre : left;
	std::vector<float> &outRight = left.empty() ? centre : right;
	std::vector<std::vector<float> *> buffers = {&outLeft};
	if(!left.empty())
		buffers.push_back(&outRight);

	// A one-shot ends with a few milliseconds of fade so that a cut tail does not click.
	if(!recipe.loop)
	{
		const size_t fade = std::min(frames, static_cast<size_t>(SoundSynth::FrameCount(kEndFadeSeconds, sampleRate)));
		for(std::vector<float> *buffer : buffers)
			for(size_t i = 0; i < fade; ++i)
				(*buffer)[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
	}

	// One read-only pass finds the peak and whether any sample is not finite (x * 0 is 0
	// for every finite x, NaN otherwise); four lanes let the compiler run it in parallel.
	float peak = 0.f;
	bool finite = true;
	for(const std::vector<float> *buffer : buffers)
	{
		std::array<float, 4> lanes{};
		std::array<float, 4> checks{};
		const float *data = buffer->data();
		size_t i = 0;
		for(; i + 4 <= frames; i += 4)
			for(size_t k = 0; k < 4; ++k)
			{
				lanes[k] = std::max(lanes[k], std::fabs(data[i + k]));
				checks[k] += data[i + k] * 0.f;
			}
		for(; i < frames; ++i)
		{
			lanes[0] = std::max(lanes[0], std::fabs(data[i]));
			checks[0] += data[i] * 0.f;
		}
		for(size_t k = 0; k < 4; ++k)
		{
			peak = std::max(peak, lanes[k]);
			finite = finite && checks[k] == 0.f;
		}
	}
	peak *= recipe.gain;
	if(!finite)
	{
		result.finite = false;
		peak = 0.f;
		for(std::vector<float> *buffer : buffers)
			for(float &sample : *buffer)
			{
				if(!std::isfinite(sample))
					sample = 0.f;
				peak = std::max(peak, std::fabs(sample) * recipe.gain);
			}
	}
	result.peak = peak;
	const float scale = (peak > kHeadroom ? kHeadroom / peak : 1.f) * 32767.f * recipe.gain;
	result.samples.resize(frames * 2);
	for(size_t i = 0; i < frames; ++i)
	{
		result.samples[2 * i] = ToSample(outLeft[i] * scale);
		result.samples[2 * i + 1] = ToSample(outRight[i] * scale);
	}
	return result;
}

} // namespace engine
