#pragma once

#include "engine/core/BlockArena.h"

#include <cstddef>
#include <new>

namespace engine {

// Gives a final class a free list of its own blocks: delete keeps the block and the
// next new of that class takes it back, so objects made and dropped all through play
// (tweens and their tracks, started on every hit or death) stop reaching the heap once
// as many have existed as are ever alive at once. The blocks are kept for the life of
// the program; they come from the block arena, side by side. Main thread only, like the
// tweens themselves.
template<class T>
class RecycledBlocks {
public:
	static void *operator new(std::size_t size)
	{
		static_assert(sizeof(Block) <= sizeof(T) && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
		if(size != sizeof(T))
			return ::operator new(size);
		if(Block *block = spare)
		{
			spare = block->next;
			return block;
		}
		++made;
		return BlockArena::Allocate(size);
	}

	static void operator delete(void *memory, std::size_t size) noexcept
	{
		if(!memory)
			return;
		if(size != sizeof(T))
		{
			::operator delete(memory);
			return;
		}
		auto *block = static_cast<Block *>(memory);
		block->next = spare;
		spare = block;
	}

	// Makes spare blocks until count have been made in all (a no-op once they have), so
	// that the first tweens of play find their storage already there.
	static void Reserve(std::size_t count)
	{
		static_assert(sizeof(Block) <= sizeof(T) && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
		for(; made < count; ++made)
		{
			auto *block = static_cast<Block *>(BlockArena::Allocate(sizeof(T)));
			block->next = spare;
			spare = block;
		}
	}

private:
	struct Block {
		Block *next;
	};
	static inline Block *spare = nullptr;
	static inline std::size_t made = 0;   // blocks of this class ever taken from the heap
};

} // namespace engine
