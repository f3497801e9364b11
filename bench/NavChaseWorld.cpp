/*
 * Sets up an engine with the navigation system, squad members as goals and a horde that chases
 * them. The constructor scans the level and creates the squad first, because AddHorde needs the
 * grid to find free cells and the squad to hand out targets. After that the caller advances
 * everything with Step.
 */
#include "bench/NavChaseWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace {

engine::Settings HeadlessSettings(uint64_t seed)
{
	engine::Settings settings;
	settings.headless = true;
	settings.seed = seed;
	return settings;
}

} // namespace

bool NavChaseWorld::OverlapsAny(std::span<const engine::Rect> walls, const engine::Rect &area)
{
	return std::any_of(walls.begin(), walls.end(), [&](const engine::Rect &w) {
		// The comparisons are strict, so touching edges do not overlap: a wall ending at x = 2
		// misses an area starting there.
		return w.min.x < area.max.x && area.min.x < w.max.x && w.min.y < area.max.y && area.min.y < w.max.y;
	});
}

// StillBody never applies its velocity to this position.
engine::Vec2 NavChaseWorld::StillBody::Position() const { return Owner().GetTransform().Position().XY(); }

NavChaseWorld::NavChaseWorld(uint64_t seed, const engine::Rect &level, engine::NavGrid::BlockedQuery isBlocked,
	std::span<const engine::Vec2> squadPositions)
	: engine((engine::Log::SetConsoleEnabled(false), HeadlessSettings(seed)))
{
	nav = &engine.AddSystem<engine::NavSystem>();
	nav->SetLevel(level, std::move(isBlocked));
	for(const engine::Vec2 &position : squadPositions)
	{
		engine::GameObject &member = engine.GetScene().CreateObject("member");
		member.GetTransform().SetPosition(position);
		member.AddComponent<engine::NavGoal>();
		// Kept in the order of squadPositions; BM_ChaseFlowField relies on matching indices when
		// it moves the members.
		squad.push_back(&member);
	}
}

NavChaseWorld::~NavChaseWorld() { engine::Log::SetConsoleEnabled(true); }

std::vector<engine::Vec2> NavChaseWorld::AddHorde(int64_t count, const engine::Rect &area)
{
	std::vector<engine::Vec2> positions;
	// The stream comes from the seeded engine, so benchmarks using the same seed, level and area
	// get the same horde.
	engine::RandomStream &random = engine.Random(engine::RandomStreamId::Gameplay);
	const engine::NavGrid &grid = nav->Grid();
	for(int64_t i = 0; i < count; ++i)
	{
		engine::GameObject &zombie = engine.GetScene().CreateObject("zombie");
		engine::Vec2 position;
		// Draws again until the point lands on a free cell, so area must contain some free space.
		do
			position = {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
		while(grid.IsBlocked(grid.WorldToCell(position)));
		zombie.GetTransform().SetPosition(position);
		positions.push_back(position);
		zombie.AddComponent<StillBody>();
		zombie.AddComponent<engine::NavAgent>().maxSpeed = 1.5f;
		// With five members, agents 0, 5 and 10 chase member 0. The squad must not be empty, since
		// its size is the divisor.
		zombie.AddComponent<engine::NavDestinationSetter>().SetTarget(
			squad[static_cast<size_t>(i) % squad.size()]->GetHandle());
	}
	return positions;
}
