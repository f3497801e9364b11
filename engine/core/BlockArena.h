#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

// A run of blocks kept for one type alone (see BlockArena::PoolFor).
struct ArenaPool {
	std::size_t index = 0;
};

// Memory for the many small objects a scene is made of (objects, components, their
// routine runners), handed out in blocks of one size taken from chunks. A type made
// through MakePooled has chunks of its own, so a crowd's bodies, agents or skeletons
// sit next to each other in the order they were made whatever else is made in between
// or has the same size, and a phase that walks them reads memory in order instead of
// jumping between each zombie's corner of the heap. Everything else shares the chunks
// of its size. Chunks are cut from slabs backed by large pages where the system has
// them. Freed blocks are kept for the next object of their pool; chunks stay
// for the life of the process. Main thread only, like everything that makes scene
// objects.
//
// Sizes above kLargest go to the global operator new. Under AddressSanitizer a block is
// poisoned while it is free, so a use after release is still reported.
class BlockArena {
public:
	static constexpr std::size_t kGranule = 16;
	static constexpr std::size_t kLargest = 2048;
	// Chunks are aligned to their size: a block finds its chunk, and the chunk names the
	// pool it serves. A pool of its own costs a type one chunk at least.
	static constexpr std::size_t kChunkBytes = 16 * 1024;

	// A block from the chunks shared by every object of this size.
	static void *Allocate(std::size_t size);
	// A block from pool, whose blocks are of the size it was made for; any other size
	// is served as by Allocate(size).
	static void *Allocate(std::size_t size, ArenaPool pool);
	// Gives a block of an object of this size back to the pool it came from, whichever
	// that was.
	static void Release(void *block, std::size_t size) noexcept;
	// Gives back a block taken from pool for an object of the pool's own size.
	static void Release(void *block, ArenaPool pool) noexcept;

	// The pool of blocks for objects of type T, made at the first call.
	template<class T>
	static ArenaPool PoolFor()
	{
		static const ArenaPool pool = NewPool(sizeof(T));
		return pool;
	}

	// Blocks handed out and not yet released, over all sizes (tests, leak checks).
	static std::size_t LiveBlocks();

private:
	static ArenaPool NewPool(std::size_t size);
};

// Gives a class (and everything derived from it) its memory from the arena. Sized
// delete receives the size of the most derived type through the virtual destructor
// (a class without one must be final). An over-aligned type goes to the global heap.
// The form new(pool) T takes the block from a pool of T's own (see MakePooled).
#define ENGINE_BLOCK_ARENA_ALLOCATED                                                        \
	static void *operator new(std::size_t size) { return ::engine::BlockArena::Allocate(size); } \
	static void *operator new(std::size_t size, ::engine::ArenaPool pool)                  \
	{                                                                                       \
		return ::engine::BlockArena::Allocate(size, pool);                                  \
	}                                                                                       \
	static void operator delete(void *block, std::size_t size) noexcept                    \
	{                                                                                       \
		::engine::BlockArena::Release(block, size);                                         \
	}                                                                                       \
	/* Only when a constructor throws: the block goes back to the pool it came from. */    \
	static void operator delete(void *block, ::engine::ArenaPool pool) noexcept            \
	{                                                                                       \
		::engine::BlockArena::Release(block, pool);                                         \
	}                                                                                       \
	static void *operator new(std::size_t size, std::align_val_t align)                    \
	{                                                                                       \
		return ::operator new(size, align);                                                 \
	}                                                                                       \
	/* Unsized: clang leaves sized global deallocation off unless asked. */               \
	static void operator delete(void *block, std::size_t, std::align_val_t align) noexcept \
	{                                                                                       \
		::operator delete(block, align);                                                    \
	}

// Makes a T of an arena-allocated class in T's own pool.
template<class T, class... A>
std::unique_ptr<T> MakePooled(A &&...args)
{
	if constexpr(alignof(T) > BlockArena::kGranule || sizeof(T) > BlockArena::kLargest)
		return std::make_unique<T>(std::forward<A>(args)...);
	else
		return std::unique_ptr<T>(new(BlockArena::PoolFor<T>()) T(std::forward<A>(args)...));
}

} // namespace engine
