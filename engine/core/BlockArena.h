#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Memory for the many small objects a scene is made of (objects, components, their
// routine runners), handed out in blocks of one size taken from large chunks. Objects
// of one size then sit next to each other in the order they were made, so walking every
// zombie's body or agent in a frame reads memory in order instead of jumping between
// each zombie's private corner of the heap. Freed blocks are kept for the next object
// of that size; chunks stay for the life of the process. Main thread only, like
// everything that makes scene objects.
//
// Sizes above kLargest go to the global operator new. Under AddressSanitizer a block is
// poisoned while it is free, so a use after release is still reported.
class BlockArena {
public:
	static constexpr std::size_t kGranule = 16;
	static constexpr std::size_t kLargest = 2048;

	static void *Allocate(std::size_t size);
	static void Release(void *block, std::size_t size) noexcept;

	// Blocks handed out and not yet released, over all sizes (tests, leak checks).
	static std::size_t LiveBlocks();
};

// Gives a class (and everything derived from it) its memory from the arena. Sized
// delete receives the size of the most derived type through the virtual destructor
// (a class without one must be final). An over-aligned type goes to the global heap.
#define ENGINE_BLOCK_ARENA_ALLOCATED                                                        \
	static void *operator new(std::size_t size) { return ::engine::BlockArena::Allocate(size); } \
	static void operator delete(void *block, std::size_t size) noexcept                    \
	{                                                                                       \
		::engine::BlockArena::Release(block, size);                                         \
	}                                                                                       \
	static void *operator new(std::size_t size, std::align_val_t align)                    \
	{                                                                                       \
		return ::operator new(size, align);                                                 \
	}                                                                                       \
	static void operator delete(void *block, std::size_t size, std::align_val_t align) noexcept \
	{                                                                                       \
		::operator delete(block, size, align);                                              \
	}

} // namespace engine
