#include "engine/nav/NavPathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

// Takes the shorter axis in diagonals and the rest straight: (0, 0) to (5, 2) gives 50 + 8 = 58,
// the same as two diagonals and three straights. Grid penalties are never negative, so this never
// exceeds the real cost.
int64_t NavPathfinder::Heuristic(NavCell a, NavCell b)
{
	const int64_t dx = std::abs(a.x - b.x);
	const int64_t dy = std::abs(a.y - b.y);
	return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
}

// The standard heap functions keep the greatest entry on top, so ordering by worse brings the best
// one up.
bool NavPathfinder::Worse(const OpenEntry &a, const OpenEntry &b)
{
	if(a.f != b.f)
		return a.f > b.f;
	if(a.h != b.h)
		return a.h > b.h;
	return a.cell > b.cell;
}

void NavPathfinder::Reserve(size_t cellCount)
{
	if(cost.size() != cellCount)
	{
		cost.assign(cellCount, 0);
		parent.assign(cellCount, -1);
		seen.assign(cellCount, 0);
		closed.assign(cellCount, 0);
		stamp = 0;
		// A search opens each cell about once (again only when it finds a cheaper way),
		// so with this room the searches of a fight do not allocate.
		open.reserve(cellCount);
	}
}

void NavPathfinder::Prepare(size_t cellCount)
{
	Reserve(cellCount);
	// Stamps tell this search's marks from older ones without clearing the arrays; on
	// the rare wrap they are cleared once.
	if(++stamp == 0)
	{
		std::fill(seen.begin(), seen.end(), 0u);
		std::fill(closed.begin(), closed.end(), 0u);
		stamp = 1;
	}
	open.clear();
}

NavPathfinder::Result NavPathfinder::FindPath(const NavGrid &grid, NavCell start, NavCell goal,
	std::vector<NavCell> &cells)
{
	cells.clear();
	Result result;
	if(grid.Empty() || !grid.Contains(start) || !grid.Contains(goal))
		return result;
	const std::optional<NavCell> from = grid.NearestFree(start);
	const std::optional<NavCell> to = grid.NearestFree(goal);
	if(!from || !to)
		return result;
	result.start = *from;
	result.goal = *to;

	Prepare(static_cast<size_t>(grid.CellCount()));
	const int startIndex = grid.Index(*from);
	const int goalIndex = grid.Index(*to);
	const auto at = [](int index) { return static_cast<size_t>(index); };
	cost[at(startIndex)] = 0;
	parent[at(startIndex)] = -1;
	seen[at(startIndex)] = stamp;
	const int64_t h0 = Heuristic(*from, *to);
	open.push_back({h0, h0, startIndex});

	while(!open.empty())
	{
		std::pop_heap(open.begin(), open.end(), Worse);
		const OpenEntry entry = open.back();
		open.pop_back();
		// An improved cell is pushed again; the older entry is skipped when it surfaces.
		if(closed[at(entry.cell)] == stamp)
			continue;
		closed[at(entry.cell)] = stamp;
		// Checked when taken out, not when pushed, because only then is the goal's cost final.
		if(entry.cell == goalIndex)
			break;
		const int64_t g = cost[at(entry.cell)];
		const uint8_t moves = grid.Moves(entry.cell);
		for(size_t s = 0; s < NavGrid::kSteps.size(); ++s)
		{
			if(!(moves & (1u << s)))
				continue;
			const NavStep &step = NavGrid::kSteps[s];
			// A set move bit guarantees a neighbour inside the grid, so the index needs no bounds
			// check.
			const int nextIndex = grid.Neighbour(entry.cell, step);
			if(closed[at(nextIndex)] == stamp)
				continue;
			const int64_t nextCost = g + step.cost + grid.Penalty(nextIndex);
			if(seen[at(nextIndex)] == stamp && cost[at(nextIndex)] <= nextCost)
				continue;
			seen[at(nextIndex)] = stamp;
			cost[at(nextIndex)] = nextCost;
			parent[at(nextIndex)] = entry.cell;
			const int64_t h = Heuristic(grid.CellAt(nextIndex), *to);
			open.push_back({nextCost + h, h, nextIndex});
			std::push_heap(open.begin(), open.end(), Worse);
		}
	}
	if(closed[at(goalIndex)] != stamp)
		return result;

	// The start's parent of -1 ends the walk; a start equal to the goal gives a single cell.
	for(int index = goalIndex; index >= 0; index = parent[at(index)])
		cells.push_back(grid.CellAt(index));
	std::reverse(cells.begin(), cells.end());
	result.found = true;
	result.cost = cost[at(goalIndex)];
	return result;
}

} // namespace engine
