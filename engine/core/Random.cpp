/*
 * Turns a seed and a stream number into a repeatable sequence of draws. The constructor mixes both
 * into a state and an increment, and each draw then advances the state through NextU32, directly
 * or by way of Below. Ranges, points and picks are built on those two. Some draws loop until a
 * value is accepted, so the steps they use vary, and adding, dropping or reordering a call shifts
 * what later calls on the same stream return.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

uint64_t SplitMix64(uint64_t &state)
{
	uint64_t z = (state += 0x9E3779B97F4A7C15ull);
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
	return z ^ (z >> 31);
}

RandomStream::RandomStream(uint64_t seed, uint64_t streamNumber)
{
	uint64_t mix = seed ^ (streamNumber * 0xD1B54A32D192ED03ull);
	const uint64_t initState = SplitMix64(mix);
	// The second call continues from the mix that the first one advanced, so swapping them changes
	// each sequence. The low bit makes the increment odd, which a generator modulo 2^64 needs to
	// run through its full period.
	increment = (SplitMix64(mix) << 1u) | 1u;
	state = 0;
	NextU32();
	state += initState;
	NextU32();
}

uint32_t RandomStream::NextU32()
{
	const uint64_t old = state;
	state = old * 6364136223846793005ull + increment;
	const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
	const uint32_t rot = static_cast<uint32_t>(old >> 59u);
	// The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
	return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t RandomStream::Below(uint32_t bound)
{
	// Lemire's method would also do; rejection keeps it obviously unbiased.
	const uint32_t threshold = (0u - bound) % bound;
	// The threshold is 2^32 mod bound, so the accepted values are a whole multiple of bound. For
	// bound 10 it is 6, and draws 0 to 5 are thrown away.
	for(;;)
	{
		const uint32_t r = NextU32();
		if(r >= threshold)
			return r % bound;
	}
}

float RandomStream::Value()
{
	// k in [0, 2^24] inclusive, so both ends can be drawn.
	const uint32_t k = Below((1u << 24) + 1u);
	return static_cast<float>(k) / static_cast<float>(1u << 24);
}

float RandomStream::Value01Open()
{
	return static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 24);
}

float RandomStream::Range(float a, float b)
{
	// A bad a gives 0, a bad b gives a; neither uses up a draw.
	if(!std::isfinite(a) || !std::isfinite(b))
		return std::isfinite(a) ? a : 0.f;
	if(b <= a)
		return a;
	const float v = a + (b - a) * Value();
	// Rounding in the sum can land just past b.
	return v > b ? b : v;
}

int32_t RandomStream::Range(int32_t a, int32_t b)
{
	if(b <= a)
		return a;
	// Subtracting in 64 bits avoids signed overflow; the widest span, 2^32 - 1, still fits in 32
	// bits.
	const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
	return static_cast<int32_t>(a + static_cast<int64_t>(Below(span)));
}

int32_t RandomStream::RangeInclusive(int32_t a, int32_t b)
{
	if(b < a)
		return a;
	const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1u;
	// Only the full int32 range has a span of 2^32, too large for Below; one raw draw covers it
	// exactly.
	if(span > 0xFFFFFFFFull)
		return static_cast<int32_t>(static_cast<int64_t>(a) + NextU32());
	return static_cast<int32_t>(a + static_cast<int64_t>(Below(static_cast<uint32_t>(span))));
}

bool RandomStream::Bool() { return (NextU32() & 1u) != 0; }

Vec2 RandomStream::InsideUnitCircle()
{
	for(;;)
	{
		// Braces evaluate left to right, so x is drawn before y. Corner points are redrawn, not
		// scaled, to keep the spread even.
		const Vec2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
		if(p.LengthSquared() <= 1.f)
			return p;
	}
}

Vec3 RandomStream::InsideUnitSphere()
{
	for(;;)
	{
		const Vec3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
		if(p.x * p.x + p.y * p.y + p.z * p.z <= 1.f)
			return p;
	}
}

std::optional<size_t> RandomStream::PickIndex(size_t n)
{
	if(n == 0)
		return std::nullopt;
	if(n > 0xFFFFFFFFull)
		n = 0xFFFFFFFFull;
	return static_cast<size_t>(Below(static_cast<uint32_t>(n)));
}

std::optional<size_t> RandomStream::WeightedPick(std::span<const float> w)
{
	double total = 0.0;
	for(float weight : w)
		if(weight > 0.f && std::isfinite(weight))
			total += weight;
	if(total <= 0.0)
		return std::nullopt;
	// With weights 1, 0, 3 the total is 4: a target of 0.5 picks index 0, and 2.0 picks index 2,
	// where running reaches 4.
	const double target = static_cast<double>(Value01Open()) * total;
	double running = 0.0;
	std::optional<size_t> last;
	for(size_t i = 0; i < w.size(); ++i)
	{
		if(!(w[i] > 0.f) || !std::isfinite(w[i]))
			continue;
		running += w[i];
		last = i;
		if(target < running)
			return i;
	}
	return last;
}

} // namespace engine
