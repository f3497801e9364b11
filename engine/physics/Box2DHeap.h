#pragma once

#include <cstddef>

namespace engine {

// The memory Box2D asks for outside its block allocator: the step's stack when a crowd's
// island and contact solver outgrow its fixed 100 KB, and the growing arrays of the
// broad phase and the tree. Box2D frees the stack's overflow at the end of every step and
// asks for it again in the next one; this heap keeps freed blocks by size class and hands
// them out again, so that a steady fight takes nothing from malloc however large the
// crowd. It replaces Box2D's default allocation functions for the whole program (they are
// called through the library's link table), and holds at most what the largest step held.
class Box2DHeap {
public:
	// Called by every physics world: Box2D finds its allocation functions by name when the
	// program loads, so the file that defines them must be linked in. The first call on a
	// thread also leaves blocks ready for the first growth of Box2D's arrays.
	static void Install();

	// Bytes kept for reuse, and blocks taken from malloc since the program started.
	static size_t CachedBytes();
	static size_t BlocksMade();
};

} // namespace engine
