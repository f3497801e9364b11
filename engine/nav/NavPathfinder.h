#pragma once

#include "engine/nav/NavGrid.h"

#include <cstdint>
#include <vector>

namespace engine {

// A* over a NavGrid: eight neighbours without cutting corners, 10 per straight and 14 per
// diagonal move plus the penalty of the cell entered, octile heuristic; ties go to the
// lower f, then the lower h, then the lower cell index, so a search always gives the same
// path. Owned by the NavSystem; its buffers are kept between searches, so a steady game
// allocates nothing per search.
class NavPathfinder {
public:
	struct Result {
		bool found = false;
		NavCell start;        // after snapping off a blocked cell
		NavCell goal;
		int64_t cost = 0;     // sum of move costs and penalties along the path
	};

	// Fills cells (start first, goal last). A start or goal on a blocked cell moves to the
	// nearest free cell within 8; without one, or without a way through, nothing is found
	// and cells is left empty.
	Result FindPath(const NavGrid &grid, NavCell start, NavCell goal, std::vector<NavCell> &cells);

	static int64_t Heuristic(NavCell a, NavCell b);
	// Makes the buffers for a grid of this many cells (the first search would otherwise).
	void Reserve(size_t cellCount);

private:
	struct OpenEntry {
		int64_t f;
		int64_t h;
		int cell;
	};
	static bool Worse(const OpenEntry &a, const OpenEntry &b);

	void Prepare(size_t cellCount);

	std::vector<OpenEntry> open;   // binary heap, best on top
	std::vector<int64_t> cost;     // g, valid where seen == stamp
	std::vector<int> parent;
	std::vector<uint32_t> seen;
	std::vector<uint32_t> closed;
	uint32_t stamp = 0;
};

} // namespace engine
