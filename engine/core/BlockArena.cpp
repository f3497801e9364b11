#include "engine/core/BlockArena.h"

#include <array>
#include <new>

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
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
	FreeBlock *next;
};

struct SizeClass {
	FreeBlock *free = nullptr;
	std::byte *bump = nullptr;
	std::byte *end = nullptr;
};

struct Arena {
	std::array<SizeClass, kClasses> classes{};
	std::size_t live = 0;
};

// Never destroyed: objects released during static destruction still find it.
Arena &TheArena()
{
	static Arena *arena = new Arena;
	return *arena;
}

std::size_t ClassIndex(std::size_t size) { return (size + BlockArena::kGranule - 1) / BlockArena::kGranule - 1; }

} // namespace

void *BlockArena::Allocate(std::size_t size)
{
	if(size == 0 || size > kLargest)
		return ::operator new(size);
	Arena &arena = TheArena();
	SizeClass &sc = arena.classes[ClassIndex(size)];
	const std::size_t blockBytes = (ClassIndex(size) + 1) * kGranule;
	++arena.live;
	if(FreeBlock *block = sc.free)
	{
		Unpoison(block, blockBytes);
		sc.free = block->next;
		return block;
	}
	if(sc.bump == nullptr || static_cast<std::size_t>(sc.end - sc.bump) < blockBytes)
	{
		// The tail of the old chunk (less than one block) is left unused.
		sc.bump = static_cast<std::byte *>(::operator new(kChunkBytes));
		sc.end = sc.bump + kChunkBytes;
		Poison(sc.bump, kChunkBytes);
	}
	void *block = sc.bump;
	sc.bump += blockBytes;
	Unpoison(block, blockBytes);
	return block;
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
	Arena &arena = TheArena();
	SizeClass &sc = arena.classes[ClassIndex(size)];
	auto *freed = static_cast<FreeBlock *>(block);
	freed->next = sc.free;
	sc.free = freed;
	--arena.live;
	// The link stays readable for the arena; the rest of the block is out of bounds.
	Poison(static_cast<std::byte *>(block) + sizeof(FreeBlock), (ClassIndex(size) + 1) * kGranule - sizeof(FreeBlock));
}

std::size_t BlockArena::LiveBlocks() { return TheArena().live; }

} // namespace engine
