#pragma once

#include <cstddef>

namespace engine {

// How many members ahead a loop over a crowd asks for memory: far enough for a fetch
// from main memory to land, near enough for the line to stay until it is used.
inline constexpr std::size_t kPrefetchAhead = 8;

// Asks the processor to start fetching the cache line at an address that a loop will
// read a few iterations later. Only a hint: it never faults, also on null, and does
// nothing where the compiler has no such builtin.
inline void Prefetch(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
	__builtin_prefetch(address);
#else
	(void)address;
#endif
}

} // namespace engine
