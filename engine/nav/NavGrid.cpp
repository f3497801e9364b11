/*
 * Turns a level rectangle and a wall query into flat per-cell arrays, and keeps them in step as
 * obstacles are stamped and lifted. Walls and hard covers are the sources; blocked flags derive
 * from them, and move bits from the blocked flags, so an update has to run in that order. Other
 * methods convert between world and cell coordinates or answer questions from the blocked flags.
 * Two revision counters let readers notice that a result built from the grid is stale.
 */
#include "engine/nav/NavGrid.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine {

namespace {

// Far beyond any level; keeps a bad rectangle from asking for gigabytes.
constexpr int kMaxCellsPerSide = 4096;
// Keeps summed path costs far inside 64 bits whatever obstacles pile up on a cell.
constexpr int64_t kMaxPenalty = 1'000'000;

// Rounds up so a partial last cell still counts: a length of 10.2 with cells of 0.5 gives 20.4, so
// 21 cells. The negated test below also sends a NaN length to zero.
int CellsAcross(float length, float cellSize)
{
	if(!(length > 0.f))
		return 0;
	return std::clamp(TruncToInt32(std::ceil(static_cast<double>(length) / cellSize)), 0, kMaxCellsPerSide);
}

int FloorToCell(float offset, float cellSize)
{
	return TruncToInt32(std::floor(static_cast<double>(offset) / cellSize));
}

} // namespace

void NavGrid::Scan(const Rect &area, const BlockedQuery &isBlocked, float size)
{
	if(!std::isfinite(size) || size < kMinCellSize)
	{
		Log::Warning("navigation grid: cell size " + std::to_string(size) + " refused, using the default");
		size = kDefaultCellSize;
	}
	cellSize = size;
	bounds = area;
	width = CellsAcross(area.Width(), cellSize);
	height = CellsAcross(area.Height(), cellSize);
	if(width == 0 || height == 0)
	{
		Log::Warning("navigation grid: the level rectangle is empty");
		width = height = 0;
	}
	const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
	wall.assign(count, 0);
	hardCover.assign(count, 0);
	blocked.assign(count, 0);
	penalty.assign(count, 0);
	moves.assign(count, 0);
	for(int y = 0; y < height; ++y)
		for(int x = 0; x < width; ++x)
		{
			const Rect cell = CellRect({x, y});
			const Rect grown{cell.min - Vec2(kAgentRadius, kAgentRadius), cell.max + Vec2(kAgentRadius, kAgentRadius)};
			bool hit = false;
			// The query belongs to the caller (a physics overlap test); a throwing one
			// must not take the level down, so that cell is left walkable.
			try
			{
				// An empty query is never called; every cell then stays walkable.
				hit = isBlocked && isBlocked(grown);
			}
			catch(const std::exception &e)
			{
				Log::Once("nav.scan.throw", LogLevel::Error, std::string("navigation scan query threw: ") + e.what());
			}
			catch(...)
			{
				Log::Once("nav.scan.throw", LogLevel::Error, "navigation scan query threw");
			}
			const size_t i = static_cast<size_t>(Index({x, y}));
			wall[i] = hit ? 1 : 0;
			blocked[i] = wall[i];
		}
	// Move bits depend on neighbouring cells, so they wait until every blocked flag is set.
	RefreshMoves(0, 0, width - 1, height - 1);
	++blockingRevision;
	++penaltyRevision;
}

void NavGrid::Clear()
{
	bounds = {};
	width = height = 0;
	wall.clear();
	hardCover.clear();
	blocked.clear();
	penalty.clear();
	moves.clear();
	++blockingRevision;
	++penaltyRevision;
}

NavCell NavGrid::WorldToCell(Vec2 p) const
{
	if(Empty())
		return {0, 0};
	return {std::clamp(FloorToCell(p.x - bounds.min.x, cellSize), 0, width - 1),
		std::clamp(FloorToCell(p.y - bounds.min.y, cellSize), 0, height - 1)};
}

Vec2 NavGrid::CellCentre(NavCell c) const
{
	return {bounds.min.x + (static_cast<float>(c.x) + 0.5f) * cellSize,
		bounds.min.y + (static_cast<float>(c.y) + 0.5f) * cellSize};
}

Rect NavGrid::CellRect(NavCell c) const
{
	const Vec2 min{bounds.min.x + static_cast<float>(c.x) * cellSize, bounds.min.y + static_cast<float>(c.y) * cellSize};
	return {min, min + Vec2(cellSize, cellSize)};
}

NavCellRange NavGrid::CellsOverlapping(const Rect &area) const
{
	if(Empty() || !area.min.IsFinite() || !area.max.IsFinite() || !(area.max.x > area.min.x) ||
		!(area.max.y > area.min.y))
		return {};
	// A cell [k, k+1) overlaps [a, b) when k < b and k + 1 > a, in cell units.
	const double ax = (static_cast<double>(area.min.x) - bounds.min.x) / cellSize;
	const double bx = (static_cast<double>(area.max.x) - bounds.min.x) / cellSize;
	const double ay = (static_cast<double>(area.min.y) - bounds.min.y) / cellSize;
	const double by = (static_cast<double>(area.max.y) - bounds.min.y) / cellSize;
	NavCellRange r;
	// With 0.5 cells from origin 0, a span from 0.6 to 1.5 becomes 1.2 to 3, so cells 1 and 2;
	// cell 3 only touches. A rectangle wholly outside the grid ends with max below min, which is
	// an empty range.
	r.min = {std::max(0, TruncToInt32(std::floor(ax))), std::max(0, TruncToInt32(std::floor(ay)))};
	r.max = {std::min(width - 1, TruncToInt32(std::ceil(bx)) - 1), std::min(height - 1, TruncToInt32(std::ceil(by)) - 1)};
	return r;
}

bool NavGrid::CanStep(NavCell from, const NavStep &step) const
{
	const NavCell to{from.x + step.dx, from.y + step.dy};
	if(IsBlocked(to))
		return false;
	if(step.dx != 0 && step.dy != 0)
		return !IsBlocked({from.x + step.dx, from.y}) && !IsBlocked({from.x, from.y + step.dy});
	return true;
}

std::optional<NavCell> NavGrid::NearestFree(NavCell c, int reach) const
{
	if(Empty())
		return std::nullopt;
	if(!IsBlocked(c))
		return c;
	for(int ring = 1; ring <= reach; ++ring)
	{
		std::optional<NavCell> best;
		int bestDistance = 0;
		int bestIndex = 0;
		for(int dy = -ring; dy <= ring; ++dy)
			for(int dx = -ring; dx <= ring; ++dx)
			{
				// Only the rim of the square is new; its inside was found blocked in earlier
				// rings.
				if(std::max(std::abs(dx), std::abs(dy)) != ring)
					continue;
				const NavCell candidate{c.x + dx, c.y + dy};
				if(IsBlocked(candidate))
					continue;
				const int distance = dx * dx + dy * dy;
				const int index = Index(candidate);
				if(!best || distance < bestDistance || (distance == bestDistance && index < bestIndex))
				{
					best = candidate;
					bestDistance = distance;
					bestIndex = index;
				}
			}
		// The ring decides before the straight-line distance: a free cell at offset (3, 3),
		// squared distance 18, beats one at (4, 0) with 16, because ring 4 is not looked at.
		if(best)
			return best;
	}
	return std::nullopt;
}

bool NavGrid::LineClear(NavCell a, NavCell b, int maxCells) const
{
	if(Empty() || !Contains(a) || !Contains(b))
		return false;
	const int dx = std::abs(b.x - a.x);
	const int dy = std::abs(b.y - a.y);
	if(std::max(dx, dy) > maxCells)
		return false;
	const int sx = b.x > a.x ? 1 : -1;
	const int sy = b.y > a.y ? 1 : -1;
	// Bresenham's error term picks the axes to advance. From (0, 0) to (3, 1) it starts at 2 and
	// the line visits (1, 0), (2, 1), (3, 1); the middle move is diagonal, so (2, 0) and (1, 1)
	// must be free too.
	int error = dx - dy;
	NavCell c = a;
	while(!(c == b))
	{
		const int twice = 2 * error;
		int mx = 0;
		int my = 0;
		if(twice > -dy)
		{
			error -= dy;
			mx = sx;
		}
		if(twice < dx)
		{
			error += dx;
			my = sy;
		}
		const NavCell next{c.x + mx, c.y + my};
		if(mx != 0 && my != 0 && (IsBlocked({c.x + mx, c.y}) || IsBlocked({c.x, c.y + my})))
			return false;
		if(!(next == b) && IsBlocked(next))
			return false;
		c = next;
	}
	return true;
}

void NavGrid::Stamp(const NavCellRange &cells, bool hard, int32_t cellPenalty, int sign, bool quiet)
{
	if(cells.Empty() || Empty())
		return;
	bool blockingChanged = false;
	for(int y = std::max(0, cells.min.y); y <= std::min(height - 1, cells.max.y); ++y)
		for(int x = std::max(0, cells.min.x); x <= std::min(width - 1, cells.max.x); ++x)
		{
			const size_t i = static_cast<size_t>(Index({x, y}));
			if(hard)
			{
				// Covers are counted, so a cell under two hard boxes stays blocked until both are
				// lifted.
				const int cover = std::max(0, static_cast<int>(hardCover[i]) + sign);
				hardCover[i] = static_cast<uint16_t>(std::min(cover, 0xFFFF));
				const uint8_t before = blocked[i];
				Refresh(i);
				blockingChanged = blockingChanged || before != blocked[i];
			}
			const int64_t sum = int64_t{penalty[i]} + int64_t{sign} * cellPenalty;
			penalty[i] = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, kMaxPenalty));
		}
	// A cell's moves depend on its neighbours (corners), so the ring around changes too.
	if(blockingChanged)
		RefreshMoves(cells.min.x - 1, cells.min.y - 1, cells.max.x + 1, cells.max.y + 1);
	// The move bits are already refreshed by now even when quiet, since the search that lifted the
	// obstacle reads them.
	if(quiet)
		return;
	if(blockingChanged)
		++blockingRevision;
	if(cellPenalty != 0)
		++penaltyRevision;
}

// Walls survive, so no new scan is needed; blocked flags are rederived before the move bits that
// read them.
void NavGrid::ClearStamps()
{
	std::fill(hardCover.begin(), hardCover.end(), uint16_t{0});
	std::fill(penalty.begin(), penalty.end(), int32_t{0});
	for(size_t i = 0; i < blocked.size(); ++i)
		Refresh(i);
	RefreshMoves(0, 0, width - 1, height - 1);
	++blockingRevision;
	++penaltyRevision;
}

void NavGrid::RefreshMoves(int x0, int y0, int x1, int y1)
{
	for(int y = std::max(0, y0); y <= std::min(height - 1, y1); ++y)
		for(int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x)
		{
			// In the bottom-left corner of an open grid only right, up and up-right are possible:
			// bits 0, 2 and 4, giving 21.
			uint8_t bits = 0;
			for(size_t s = 0; s < kSteps.size(); ++s)
				if(CanStep({x, y}, kSteps[s]))
					bits = static_cast<uint8_t>(bits | (1u << s));
			moves[static_cast<size_t>(Index({x, y}))] = bits;
		}
}

// Callers must follow a changed flag with RefreshMoves, or searches go on using the old moves.
void NavGrid::Refresh(size_t index)
{
	blocked[index] = (wall[index] != 0 || hardCover[index] != 0) ? 1 : 0;
}

} // namespace engine
