#include "engine/core/BlockArena.h"

#include <array>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
void Poison(void *at, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(at, bytes); }
void Unpoison(void *at, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(at, bytes); }
#else
void Poison(void *, std::size_t) {}
void Unpoison(void *, std::size_t) {}
#endif

constexpr std::size_t kClasses = BlockArena::kLargest / BlockArena::kGranule;
// The chunk's first granule names the pool it serves. Chunks are cut from slabs of the
// size of a large page, aligned to it, which the system is asked to back with one large
// page where it can: a crowd's objects then cost the processor a few address
// translations instead of one for each small page they are spread over.
constexpr std::size_t kChunkBytes = BlockArena::kChunkBytes;
constexpr std::size_t kSlabBytes = 2 * 1024 * 1024;
static_assert(kSlabBytes % kChunkBytes == 0);
constexpr std::size_t kHeaderBytes = BlockArena::kGranule;

struct FreeBlock {
	FreeBlock *next;
};

struct Pool {
	std::size_t blockBytes = 0;
	FreeBlock *free = nullptr;
	std::byte *bump = nullptr;
	std::byte *end = nullptr;
};

struct ChunkHeader {
	Pool *pool;
};
static_assert(sizeof(ChunkHeader) <= kHeaderBytes);

struct Arena {
	std::array<Pool, kClasses> classes{};
	std::vector<Pool *> typed;   // by ArenaPool::index; never freed, so pointers stay
	std::byte *slab = nullptr;   // chunks not yet given to a pool
	std::byte *slabEnd = nullptr;
	std::size_t live = 0;
};

// Never destroyed: objects released during static destruction still find it.
Arena &TheArena()
{
	static Arena *arena = [] {
		auto *made = new Arena;
		for(std::size_t i = 0; i < kClasses; ++i)
			made->classes[i].blockBytes = (i + 1) * BlockArena::kGranule;
		return made;
	}();
	return *arena;
}

std::size_t RoundUp(std::size_t size) { return (size + BlockArena::kGranule - 1) / BlockArena::kGranule * BlockArena::kGranule; }

std::byte *NewChunk(Arena &arena, Pool &pool)
{
	if(arena.slab == arena.slabEnd)
	{
		arena.slab = static_cast<std::byte *>(::operator new(kSlabBytes, std::align_val_t{kSlabBytes}));
		arena.slabEnd = arena.slab + kSlabBytes;
#if defined(__linux__)
		// Only advice: without large pages the slab works the same.
		madvise(arena.slab, kSlabBytes, MADV_HUGEPAGE);
#endif
	}
	std::byte *chunk = arena.slab;
	arena.slab += kChunkBytes;
	new(chunk) ChunkHeader{&pool};
	Poison(chunk + kHeaderBytes, kChunkBytes - kHeaderBytes);
	return chunk;
}

void *Take(Arena &arena, Pool &pool)
{
	++arena.live;
	if(FreeBlock *block = pool.free)
	{
		Unpoison(block, pool.blockBytes);
		pool.free = block->next;
		return block;
	}
	if(pool.bump == nullptr || static_cast<std::size_t>(pool.end - pool.bump) < pool.blockBytes)
	{
		// The tail of the old chunk (less than one block) is left unused.
		std::byte *chunk = NewChunk(arena, pool);
		pool.bump = chunk + kHeaderBytes;
		pool.end = chunk + kChunkBytes;
	}
	void *block = pool.bump;
	pool.bump += pool.blockBytes;
	Unpoison(block, pool.blockBytes);
	return block;
}

void Give(Arena &arena, void *block)
{
	const auto chunk = reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1);
	Pool &pool = *reinterpret_cast<const ChunkHeader *>(chunk)->pool;
	auto *freed = static_cast<FreeBlock *>(block);
	freed->next = pool.free;
	pool.free = freed;
	--arena.live;
	// The link stays readable for the arena; the rest of the block is out of bounds.
	Poison(static_cast<std::byte *>(block) + sizeof(FreeBlock), pool.blockBytes - sizeof(FreeBlock));
}

} // namespace

void *BlockArena::Allocate(std::size_t size)
{
	if(size == 0 || size > kLargest)
		return ::operator new(size);
	Arena &arena = TheArena();
	return Take(arena, arena.classes[RoundUp(size) / kGranule - 1]);
}

void *BlockArena::Allocate(std::size_t size, ArenaPool pool)
{
	Arena &arena = TheArena();
	if(size == 0 || size > kLargest || pool.index >= arena.typed.size() || arena.typed[pool.index]->blockBytes != RoundUp(size))
		return Allocate(size);
	return Take(arena, *arena.typed[pool.index]);
}

void BlockArena::Release(void *block, std::size_t size) noexcept
{
	if(!block)
		return;
	if(size == 0 || size > kLargest)
	{
		::operator delete(block);
		return;
	}
	Give(TheArena(), block);
}

void BlockArena::Release(void *block, ArenaPool pool) noexcept
{
	if(!block)
		return;
	Arena &arena = TheArena();
	Release(block, pool.index < arena.typed.size() ? arena.typed[pool.index]->blockBytes : 0);
}

ArenaPool BlockArena::NewPool(std::size_t size)
{
	Arena &arena = TheArena();
	auto *pool = new Pool;
	pool->blockBytes = RoundUp(size);
	arena.typed.push_back(pool);
	return ArenaPool{arena.typed.size() - 1};
}

std::size_t BlockArena::LiveBlocks() { return TheArena().live; }

} // namespace engine
