#pragma once

#include "engine/nav/NavGrid.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The shared way to the squad: one multi-source Dijkstra over the grid from every goal
// cell gives each cell its cost to the nearest goal (the same moves, costs and penalties
// as a search) and the neighbour to step to. Owned by the NavSystem, which rebuilds it
// when goals change cell or the grid changes; any number of agents then steer from it at
// constant cost each.
class NavFlowField {
public:
	static constexpr int64_t kUnreachable = std::numeric_limits<int64_t>::max();

	// Goal cells must be free cells of the grid; others are ignored.
	void Build(const NavGrid &grid, std::span<const int> goalCells);
	void Clear();

	bool Empty() const { return distance.empty(); }
	int CellCount() const { return static_cast<int>(distance.size()); }
	int64_t Distance(int index) const { return distance[static_cast<size_t>(index)]; }
	bool Reachable(int index) const { return Distance(index) != kUnreachable; }
	// The step toward the nearest goal: the allowed neighbour that is cheapest to go on
	// from (its distance plus the cost of entering it; ties in NavGrid::kSteps order).
	// None on goal cells and cells no goal reaches.
	std::optional<NavStep> Direction(int index) const;

private:
	// Above this many buckets (huge penalties) the spread falls back to a binary heap.
	static constexpr int64_t kMaxBuckets = 4096;

	struct OpenEntry {
		int64_t distance;
		int cell;
	};
	static bool Worse(const OpenEntry &a, const OpenEntry &b);

	template<class Push>
	void Relax(const NavGrid &grid, int cell, Push &&push);
	void SpreadByBuckets(const NavGrid &grid, size_t bucketCount);
	void Link(int cell, int bucket);
	void Unlink(int cell);
	void SpreadByHeap(const NavGrid &grid);

	std::vector<int64_t> distance;
	std::vector<int8_t> direction;   // index into NavGrid::kSteps, -1 for none
	std::vector<OpenEntry> open;     // the goals, then the heap when one is needed
	// The bucket ring: per bucket its first cell, per cell its neighbours in its bucket's
	// list and the bucket it is in (-1 for none). Flat arrays, so a rebuild allocates nothing.
	std::vector<int> bucketHead;
	std::vector<int> linkNext;
	std::vector<int> linkPrev;
	std::vector<int> linkedBucket;
};

} // namespace engine
