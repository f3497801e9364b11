#include "engine/nav/NavFlowField.h"

#include <algorithm>
#include <array>

namespace engine {

bool NavFlowField::Worse(const OpenEntry &a, const OpenEntry &b)
{
	if(a.distance != b.distance)
		return a.distance > b.distance;
	return a.cell > b.cell;
}

void NavFlowField::Clear()
{
	distance.clear();
	direction.clear();
	open.clear();
}

std::optional<NavStep> NavFlowField::Direction(int index) const
{
	const int8_t d = direction[static_cast<size_t>(index)];
	if(d < 0)
		return std::nullopt;
	return NavGrid::kSteps[static_cast<size_t>(d)];
}

void NavFlowField::Build(const NavGrid &grid, std::span<const int> goalCells)
{
	const size_t count = static_cast<size_t>(grid.CellCount());
	distance.assign(count, kUnreachable);
	direction.assign(count, int8_t{-1});
	open.clear();
	for(const int goal : goalCells)
	{
		if(goal < 0 || goal >= grid.CellCount() || grid.IsBlockedIndex(goal))
			continue;
		if(distance[static_cast<size_t>(goal)] == 0)
			continue;
		distance[static_cast<size_t>(goal)] = 0;
		open.push_back({0, goal});
	}
	int32_t widestPenalty = 0;
	for(int index = 0; index < grid.CellCount(); ++index)
		widestPenalty = std::max(widestPenalty, grid.Penalty(index));
	const int64_t widestMove = 14 + int64_t{widestPenalty};
	if(widestMove < kMaxBuckets)
		SpreadByBuckets(grid, static_cast<size_t>(widestMove) + 1);
	else
		SpreadByHeap(grid);
}

namespace {

// For each of NavGrid::kSteps, the index of the step that undoes it.
constexpr std::array<int8_t, NavGrid::kSteps.size()> kBackStep = [] {
	std::array<int8_t, NavGrid::kSteps.size()> back{};
	for(size_t s = 0; s < NavGrid::kSteps.size(); ++s)
		for(size_t t = 0; t < NavGrid::kSteps.size(); ++t)
			if(NavGrid::kSteps[t].dx == -NavGrid::kSteps[s].dx && NavGrid::kSteps[t].dy == -NavGrid::kSteps[s].dy)
				back[s] = static_cast<int8_t>(t);
	return back;
}();

} // namespace

// Spreading outward from the goals: an agent in `next` that steps into this cell pays
// the move and this cell's penalty, exactly what a search from `next` would pay. Moves
// are symmetric, so a step allowed out of the cell is allowed back into it. Every cell
// is served once, at its final cost, and serves each neighbour it may step into, so the
// neighbour's direction is settled here too: the step back into the cell that reaches
// it cheapest, the first in kSteps order among equals.
template<class Push>
void NavFlowField::Relax(const NavGrid &grid, int cell, Push &&push)
{
	const int64_t enter = distance[static_cast<size_t>(cell)] + grid.Penalty(cell);
	const uint8_t moves = grid.Moves(cell);
	for(size_t s = 0; s < NavGrid::kSteps.size(); ++s)
	{
		if(!(moves & (1u << s)))
			continue;
		const NavStep &step = NavGrid::kSteps[s];
		const int next = grid.Neighbour(cell, step);
		const int64_t candidate = enter + step.cost;
		const int64_t known = distance[static_cast<size_t>(next)];
		int8_t &way = direction[static_cast<size_t>(next)];
		if(candidate > known)
			continue;
		if(candidate == known)
		{
			if(kBackStep[s] < way)
				way = kBackStep[s];
			continue;
		}
		distance[static_cast<size_t>(next)] = candidate;
		way = kBackStep[s];
		push(next, candidate);
	}
}

// Every pending distance lies within one widest move of the one being served, so a ring
// of that many buckets orders them with no sorting at all. A cell improved while it
// waits moves to its better bucket.
void NavFlowField::SpreadByBuckets(const NavGrid &grid, size_t bucketCount)
{
	const size_t cells = distance.size();
	// The ring grows with the widest penalty the crowd stamps; made at its largest once.
	bucketHead.reserve(static_cast<size_t>(kMaxBuckets) + 1);
	bucketHead.assign(bucketCount, -1);
	linkNext.resize(cells);
	linkPrev.resize(cells);
	linkedBucket.assign(cells, -1);
	const int64_t ring = static_cast<int64_t>(bucketCount);
	size_t pending = 0;
	for(const OpenEntry &source : open)
	{
		Link(source.cell, 0);
		++pending;
	}
	for(int64_t current = 0; pending > 0; ++current)
	{
		const int bucket = static_cast<int>(current % ring);
		while(bucketHead[static_cast<size_t>(bucket)] >= 0)
		{
			const int cell = bucketHead[static_cast<size_t>(bucket)];
			Unlink(cell);
			--pending;
			Relax(grid, cell, [&](int next, int64_t d) {
				if(linkedBucket[static_cast<size_t>(next)] >= 0)
					Unlink(next);
				else
					++pending;
				Link(next, static_cast<int>(d % ring));
			});
		}
	}
}

void NavFlowField::Link(int cell, int bucket)
{
	const size_t c = static_cast<size_t>(cell);
	const int head = bucketHead[static_cast<size_t>(bucket)];
	linkPrev[c] = -1;
	linkNext[c] = head;
	if(head >= 0)
		linkPrev[static_cast<size_t>(head)] = cell;
	bucketHead[static_cast<size_t>(bucket)] = cell;
	linkedBucket[c] = bucket;
}

void NavFlowField::Unlink(int cell)
{
	const size_t c = static_cast<size_t>(cell);
	const int prev = linkPrev[c];
	const int next = linkNext[c];
	if(prev >= 0)
		linkNext[static_cast<size_t>(prev)] = next;
	else
		bucketHead[static_cast<size_t>(linkedBucket[c])] = next;
	if(next >= 0)
		linkPrev[static_cast<size_t>(next)] = prev;
	linkedBucket[c] = -1;
}

void NavFlowField::SpreadByHeap(const NavGrid &grid)
{
	std::make_heap(open.begin(), open.end(), Worse);
	while(!open.empty())
	{
		std::pop_heap(open.begin(), open.end(), Worse);
		const OpenEntry entry = open.back();
		open.pop_back();
		if(entry.distance != distance[static_cast<size_t>(entry.cell)])
			continue;
		Relax(grid, entry.cell, [&](int next, int64_t d) {
			open.push_back({d, next});
			std::push_heap(open.begin(), open.end(), Worse);
		});
	}
}

} // namespace engine
