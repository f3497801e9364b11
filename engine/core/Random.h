#pragma once

#include "engine/core/Vec.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// The random streams of a run. Visual draws (lightning jitter, particles, shake) use
// their own stream so that they never shift gameplay draws; the bot has its own too.
enum class RandomStreamId : int { Gameplay = 0, Visual = 1, Bot = 2 };
constexpr int kRandomStreamCount = 3;

// A PCG32 generator with the ranges the game uses. No std:: distributions: their
// output differs between standard libraries, and runs must repeat for one seed.
class RandomStream {
public:
	RandomStream() : RandomStream(0, 0) {}
	RandomStream(uint64_t seed, uint64_t streamNumber);

	uint32_t NextU32();
	float Value();                                 // [0, 1] closed: k / 2^24, k in [0, 2^24]
	float Value01Open();                           // [0, 1)
	float Range(float a, float b);                 // [a, b] closed
	int32_t Range(int32_t a, int32_t b);           // [a, b) half-open; b <= a gives a
	int32_t RangeInclusive(int32_t a, int32_t b);  // [a, b]; b < a gives a
	bool Bool();
	Vec2 InsideUnitCircle();
	Vec3 InsideUnitSphere();
	std::optional<size_t> PickIndex(size_t n);                     // none when n == 0
	std::optional<size_t> WeightedPick(std::span<const float> w);  // w <= 0 never picked; none if all are

private:
	uint32_t Below(uint32_t bound);  // unbiased [0, bound), bound > 0

	uint64_t state = 0;
	uint64_t increment = 1;
};

// SplitMix64, used to derive stream seeds from the run seed.
uint64_t SplitMix64(uint64_t &state);

} // namespace engine
