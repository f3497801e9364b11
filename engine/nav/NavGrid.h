#pragma once

#include "engine/core/Vec.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// A cell of the navigation grid by column and row (row 0 at the bottom of the level).
struct NavCell {
	int x = 0;
	int y = 0;

	constexpr bool operator==(const NavCell &) const = default;
};

// An inclusive block of cells; empty when max < min on either axis.
struct NavCellRange {
	NavCell min{0, 0};
	NavCell max{-1, -1};

	constexpr bool Empty() const { return max.x < min.x || max.y < min.y; }
	constexpr bool Contains(NavCell c) const { return c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y; }
	constexpr bool operator==(const NavCellRange &) const = default;
};

// One of the eight moves between neighbouring cells and what it costs.
struct NavStep {
	int dx;
	int dy;
	int32_t cost;   // 10 straight, 14 diagonal
};

// The walkable grid over one level: square cells (0.5 units unless the level says
// otherwise), each blocked when the wall query
// says the cell grown by the agent radius touches a wall, or when a hard obstacle covers
// it, plus a movement penalty per cell from soft obstacles. Owned by the NavSystem and
// rebuilt whenever the level is rescanned; searches and the flow field read it.
class NavGrid {
public:
	static constexpr float kDefaultCellSize = 0.5f;
	static constexpr float kMinCellSize = 0.05f;
	static constexpr float kAgentRadius = 0.3f;
	static constexpr int kNearestFreeReach = 8;
	// Orthogonal moves first, then diagonals: the fixed order behind every tie-break.
	static constexpr std::array<NavStep, 8> kSteps{{
		{1, 0, 10}, {-1, 0, 10}, {0, 1, 10}, {0, -1, 10},
		{1, 1, 14}, {-1, 1, 14}, {1, -1, 14}, {-1, -1, 14},
	}};

	// Answers whether something that blocks movement overlaps the given rectangle.
	using BlockedQuery = std::function<bool(const Rect &cellGrownByAgentRadius)>;

	// Lays cells of cellSize over bounds (partial cells at the top and right count as
	// whole) and asks the query once per cell. Obstacles and penalties start cleared. A
	// cell size that is not finite or below kMinCellSize is refused (logged) for the default.
	void Scan(const Rect &bounds, const BlockedQuery &isBlocked, float cellSize = kDefaultCellSize);
	float CellSize() const { return cellSize; }
	void Clear();

	bool Empty() const { return width == 0 || height == 0; }
	int Width() const { return width; }
	int Height() const { return height; }
	int CellCount() const { return width * height; }
	const Rect &Bounds() const { return bounds; }

	bool Contains(NavCell c) const { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; }
	int Index(NavCell c) const { return c.y * width + c.x; }
	NavCell CellAt(int index) const { return {index % width, index / width}; }
	// The cell holding the point; points outside the level give the nearest edge cell.
	NavCell WorldToCell(Vec2 p) const;
	Vec2 CellCentre(NavCell c) const;
	Rect CellRect(NavCell c) const;
	// The cells whose area overlaps the rectangle (touching edges do not count), clipped to the grid.
	NavCellRange CellsOverlapping(const Rect &area) const;

	// Cells outside the grid count as blocked.
	bool IsBlocked(NavCell c) const { return !Contains(c) || blocked[static_cast<size_t>(Index(c))] != 0; }
	bool IsBlockedIndex(int index) const { return blocked[static_cast<size_t>(index)] != 0; }
	int32_t Penalty(int index) const { return penalty[static_cast<size_t>(index)]; }
	// Whether an agent may move from `from` by `step`: the target is free and, on a
	// diagonal, so are both cells beside it (no cutting past a corner).
	bool CanStep(NavCell from, const NavStep &step) const;
	// CanStep for all eight steps at once, kept up to date with every change: bit s is
	// set when kSteps[s] may be taken out of the cell. What searches and the field read.
	uint8_t Moves(int index) const { return moves[static_cast<size_t>(index)]; }
	int Neighbour(int index, const NavStep &step) const { return index + step.dx + step.dy * width; }
	// The free cell closest to c within `reach` cells (rings outward, then straight-line
	// distance, then cell index); c itself when it is free; none when every cell in reach is blocked.
	std::optional<NavCell> NearestFree(NavCell c, int reach = kNearestFreeReach) const;

	// Whether a straight grid line from a to b, at most maxCells long, runs through free
	// cells without cutting a corner. The end cells themselves may be blocked (an agent
	// or a target pressed against a wall).
	bool LineClear(NavCell a, NavCell b, int maxCells) const;

	// Adds (sign +1) or takes away (sign -1) one hard cover and a penalty over cells.
	// quiet leaves the revisions alone: a search that ignores its own agent's obstacle
	// lifts it for the search only, and nothing else may see a change.
	void Stamp(const NavCellRange &cells, bool hard, int32_t cellPenalty, int sign, bool quiet);
	// Drops every obstacle stamp (before the system re-applies them all).
	void ClearStamps();

	// Grow on every change of what is blocked, and of the penalties.
	uint64_t BlockingRevision() const { return blockingRevision; }
	uint64_t PenaltyRevision() const { return penaltyRevision; }

private:
	void Refresh(size_t index);
	// Recomputes the move bits of a block of cells (clipped to the grid).
	void RefreshMoves(int x0, int y0, int x1, int y1);

	Rect bounds;
	float cellSize = kDefaultCellSize;
	int width = 0;
	int height = 0;
	std::vector<uint8_t> wall;       // from the scan
	std::vector<uint16_t> hardCover; // hard obstacles over the cell
	std::vector<uint8_t> blocked;    // wall or any hard cover
	std::vector<int32_t> penalty;    // sum of soft penalties
	std::vector<uint8_t> moves;      // see Moves()
	uint64_t blockingRevision = 0;
	uint64_t penaltyRevision = 0;
};

} // namespace engine
