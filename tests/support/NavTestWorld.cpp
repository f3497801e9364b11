/*
 * Sets up navigation over plain rectangles instead of colliders. The grid learns about obstacles
 * by calling a blocked query for an area; the world's own query reads its wall list, while the
 * static helpers build queries and grids that need no engine. Agents get a NavTestBody to carry
 * out the velocities they write.
 */
#include "support/NavTestWorld.h"

#include "engine/core/MathUtil.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavSystem.h"
#include "support/NavTestBody.h"

#include <algorithm>
#include <cmath>

namespace test {

// nav refers to a system inside scene's engine, so scene must stay declared before it.
NavTestWorld::NavTestWorld(engine::Rect levelRect, std::vector<engine::Rect> wallRects)
	: nav(scene.Engine().AddSystem<engine::NavSystem>()), level(levelRect), walls(std::move(wallRects))
{
	// Captures this rather than a copy, so edits to walls take effect at the next Rescan.
	nav.SetLevel(level, [this](const engine::Rect &area) { return HitsAny(walls, area); });
}

bool NavTestWorld::HitsAny(const std::vector<engine::Rect> &wallRects, const engine::Rect &area)
{
	return std::any_of(wallRects.begin(), wallRects.end(), [&](const engine::Rect &wall) {
		// Strict comparisons leave touching edges free: a wall ending at x = 5 does not hit an
		// area starting at 5.
		return wall.min.x < area.max.x && area.min.x < wall.max.x && wall.min.y < area.max.y && area.min.y < wall.max.y;
	});
}

engine::NavGrid::BlockedQuery NavTestWorld::BlockWalls(std::vector<engine::Rect> wallRects)
{
	// The query owns its list, so it can outlive the caller's vector.
	return [wallRects = std::move(wallRects)](const engine::Rect &area) { return HitsAny(wallRects, area); };
}

engine::NavGrid::BlockedQuery NavTestWorld::BlockCells(std::vector<engine::NavCell> cells)
{
	return [cells = std::move(cells)](const engine::Rect &grown) {
		// The grown rectangle is centred on its cell.
		const engine::Vec2 centre = grown.Centre();
		// Floor comes before the integer conversion so that a centre just below zero falls in cell
		// -1, not 0.
		const engine::NavCell cell{engine::TruncToInt32(std::floor(centre.x / engine::NavGrid::kDefaultCellSize)),
			engine::TruncToInt32(std::floor(centre.y / engine::NavGrid::kDefaultCellSize))};
		return std::find(cells.begin(), cells.end(), cell) != cells.end();
	};
}

engine::NavGrid NavTestWorld::WalledGrid(engine::Rect levelRect, std::vector<engine::Rect> wallRects)
{
	engine::NavGrid grid;
	grid.Scan(levelRect, BlockWalls(std::move(wallRects)));
	return grid;
}

void NavTestWorld::Rescan()
{
	nav.Rescan();
}

engine::NavCell NavTestWorld::CellOf(engine::Vec2 p) const
{
	return nav.Grid().WorldToCell(p);
}

engine::GameObject &NavTestWorld::MakeAgent(engine::Vec2 position, float maxSpeed)
{
	engine::GameObject &object = scene.Create("agent");
	object.GetTransform().SetPosition(position);
	object.AddComponent<NavTestBody>();
	object.AddComponent<engine::NavAgent>().maxSpeed = maxSpeed;
	return object;
}

engine::GameObject &NavTestWorld::MakeGoal(engine::Vec2 position)
{
	engine::GameObject &object = scene.Create("goal");
	object.GetTransform().SetPosition(position);
	object.AddComponent<engine::NavGoal>();
	return object;
}

engine::NavAgent &NavTestWorld::AgentOf(engine::GameObject &object)
{
	// The object must carry a NavAgent, as those from MakeAgent do; the result is not checked for
	// null.
	return *object.GetComponent<engine::NavAgent>();
}

NavTestBody &NavTestWorld::BodyOf(engine::GameObject &object)
{
	return *object.GetComponent<NavTestBody>();
}

} // namespace test
