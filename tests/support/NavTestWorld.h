#pragma once

#include "engine/nav/NavGrid.h"
#include "support/HeadlessScene.h"

#include <vector>

namespace engine {
class NavAgent;
class NavSystem;
} // namespace engine

namespace test {

class NavTestBody;

// A headless engine with the NavSystem registered over a level of wall rectangles,
// which stand in for colliders on the Wall layer: a cell is blocked when a wall
// overlaps it grown by the agent radius (touching edges do not count). Walls may be
// changed and rescanned. Also builds agents (with a NavTestBody) and goals.
class NavTestWorld {
public:
	explicit NavTestWorld(engine::Rect level = {{0.f, 0.f}, {10.f, 10.f}}, std::vector<engine::Rect> walls = {});

	// A query that blocks exactly the listed cells of a grid whose level starts at (0, 0).
	static engine::NavGrid::BlockedQuery BlockCells(std::vector<engine::NavCell> cells);
	// A query over a fixed list of wall rectangles (for grids scanned without a world).
	static engine::NavGrid::BlockedQuery BlockWalls(std::vector<engine::Rect> wallRects);
	static bool HitsAny(const std::vector<engine::Rect> &wallRects, const engine::Rect &area);
	// A bare grid scanned over wall rectangles.
	static engine::NavGrid WalledGrid(engine::Rect levelRect, std::vector<engine::Rect> wallRects);

	void Rescan();
	void Step(int frames = 1) { scene.RunFrames(frames); }
	engine::NavCell CellOf(engine::Vec2 p) const;

	engine::GameObject &MakeAgent(engine::Vec2 position, float maxSpeed = 2.f);
	engine::GameObject &MakeGoal(engine::Vec2 position);
	static engine::NavAgent &AgentOf(engine::GameObject &object);
	static NavTestBody &BodyOf(engine::GameObject &object);

	HeadlessScene scene;
	engine::NavSystem &nav;
	engine::Rect level;
	std::vector<engine::Rect> walls;   // read at every rescan
};

} // namespace test
