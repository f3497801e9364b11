#pragma once

#include "engine/core/BlockArena.h"

#include <cstddef>

namespace engine {

// A standard allocator over the block arena, for the small per-object buffers that a
// frame reads for every member of a crowd (an animation's tracks): made one after the
// other while the crowd is built, they sit side by side instead of scattered over the
// heap. Buffers larger than the arena's largest block come from the global heap.
template<class T>
class ArenaAllocator {
public:
	using value_type = T;

	ArenaAllocator() noexcept = default;
	template<class U>
	ArenaAllocator(const ArenaAllocator<U> &) noexcept
	{
	}

	T *allocate(std::size_t count) { return static_cast<T *>(BlockArena::Allocate(count * sizeof(T))); }
	void deallocate(T *block, std::size_t count) noexcept { BlockArena::Release(block, count * sizeof(T)); }

	template<class U>
	bool operator==(const ArenaAllocator<U> &) const noexcept
	{
		return true;
	}
};

} // namespace engine
