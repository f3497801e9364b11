#include "engine/physics/Box2DHeap.h"

#include <box2d/b2_settings.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

// Every block carries its size class in front of it; the header keeps the block aligned
// as malloc's own blocks are.
struct alignas(std::max_align_t) BlockHeader {
	uint32_t sizeClass = 0;
	BlockHeader *next = nullptr;
};

constexpr uint32_t kSmallestClass = 5;   // 32 bytes
constexpr uint32_t kClasses = 40;

// Per thread, so that engines running side by side on several threads share nothing;
// a thread's kept blocks go back to malloc when it ends.
struct FreeLists {
	std::array<BlockHeader *, kClasses> heads{};
	size_t cachedBytes = 0;
	size_t blocksMade = 0;
	bool warmed = false;

	FreeLists() = default;
	FreeLists(const FreeLists &) = delete;
	FreeLists &operator=(const FreeLists &) = delete;
	~FreeLists()
	{
		for(BlockHeader *&head : heads)
			while(head)
			{
				BlockHeader *next = head->next;
				std::free(head);
				head = next;
			}
	}
};

FreeLists &Lists()
{
	thread_local FreeLists lists;
	return lists;
}

uint32_t ClassOf(size_t size)
{
	const uint32_t bits = size <= 1 ? 0u : static_cast<uint32_t>(std::bit_width(size - 1));
	return bits < kSmallestClass ? kSmallestClass : bits;
}

} // namespace

void Box2DHeap::Install()
{
	// Box2D's arrays grow by doubling (the broad phase's pairs and moves, the tree's nodes)
	// the first time a level holds more than before, which may be mid-fight: the first
	// world of a thread leaves two blocks of every size up to 256 KB ready for them.
	FreeLists &lists = Lists();
	if(lists.warmed)
		return;
	lists.warmed = true;
	constexpr uint32_t kWarmClasses = 18;
	for(uint32_t sizeClass = kSmallestClass; sizeClass <= kWarmClasses; ++sizeClass)
	{
		void *first = b2Alloc_Default(static_cast<int32>(size_t{1} << sizeClass));
		void *second = b2Alloc_Default(static_cast<int32>(size_t{1} << sizeClass));
		b2Free_Default(first);
		b2Free_Default(second);
	}
}

size_t Box2DHeap::CachedBytes() { return Lists().cachedBytes; }

size_t Box2DHeap::BlocksMade() { return Lists().blocksMade; }

} // namespace engine

// Box2D's default allocation functions, replaced for the whole program.
void *b2Alloc_Default(int32 size)
{
	using namespace engine;
	const uint32_t sizeClass = ClassOf(size > 0 ? static_cast<size_t>(size) : 1u);
	if(sizeClass >= kClasses)
		return nullptr;
	FreeLists &lists = Lists();
	BlockHeader *block = lists.heads[sizeClass];
	if(block)
	{
		lists.heads[sizeClass] = block->next;
		lists.cachedBytes -= size_t{1} << sizeClass;
	}
	else
	{
		block = static_cast<BlockHeader *>(std::malloc(sizeof(BlockHeader) + (size_t{1} << sizeClass)));
		if(!block)
			return nullptr;
		++lists.blocksMade;
	}
	block->sizeClass = sizeClass;
	block->next = nullptr;
	return block + 1;
}

void b2Free_Default(void *memory)
{
	using namespace engine;
	if(!memory)
		return;
	BlockHeader *block = static_cast<BlockHeader *>(memory) - 1;
	FreeLists &lists = Lists();
	block->next = lists.heads[block->sizeClass];
	lists.heads[block->sizeClass] = block;
	lists.cachedBytes += size_t{1} << block->sizeClass;
}
