#include "engine/nav/NavSystem.h"

#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

template<class T>
void EraseHoles(std::vector<T *> &list)
{
	list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// An object marked for destruction gets no more hooks, and no more steering either.
bool Drives(const NavAgent *agent)
{
	return agent && agent->Enabled() && !agent->Owner().IsPendingDestroy();
}

// Two cells in a row, then a third: the middle one is a corner when the moves differ.
bool IsCorner(NavCell before, NavCell at, NavCell after)
{
	return (at.x - before.x) != (after.x - at.x) || (at.y - before.y) != (after.y - at.y);
}

} // namespace

// Lists hold each member once (its `listed` flag); a member leaving leaves a hole that
// the next step closes, so leaving from inside a pass never shifts the pass.
template<class T>
void NavSystem::List(std::vector<T *> &list, T &item)
{
	if(item.listed)
		return;
	item.listed = true;
	list.push_back(&item);
}

template<class T>
bool NavSystem::Unlist(std::vector<T *> &list, T &item)
{
	if(!item.listed)
		return false;
	item.listed = false;
	const auto it = std::find(list.begin(), list.end(), &item);
	if(it != list.end())
		*it = nullptr;
	return true;
}

NavSystem::NavSystem()
{
	agents.reserve(kReservedMembers);
	obstacles.reserve(kReservedMembers);
	goals.reserve(kReservedMembers);
	queue.reserve(kReservedMembers);
}

NavSystem *NavSystem::Find(Engine &engine, const char *asker)
{
	NavSystem *system = engine.FindSystem<NavSystem>();
	if(!system)
		Log::Once(std::string("nav.missing.") + asker, LogLevel::Error,
			std::string(asker) + ": no navigation system is registered; it does nothing");
	return system;
}

void NavSystem::SetLevel(const Rect &bounds, NavGrid::BlockedQuery isBlocked, float cellSize)
{
	levelBounds = bounds;
	levelCellSize = cellSize;
	wallQuery = std::move(isBlocked);
	Rescan();
}

void NavSystem::RescanAfter(float seconds)
{
	rescanAt = now + std::max<Micros>(0, SecondsToMicros(std::isfinite(seconds) ? seconds : 0.f));
}

void NavSystem::Rescan()
{
	rescanAt = -1;
	grid.Scan(levelBounds, wallQuery, levelCellSize);
	// The searches' buffers are made for the grid now, not by the first search in play.
	pathfinder.Reserve(static_cast<size_t>(grid.CellCount()));
	pathCells.reserve(static_cast<size_t>(grid.CellCount()));
	// The scan dropped every stamp; put each obstacle back where it stands now.
	for(NavObstacle *obstacle : obstacles)
		if(obstacle)
		{
			obstacle->applied = {};
			Apply(*obstacle);
		}
	lastObstacleRefresh = now;
	for(NavAgent *agent : agents)
		if(agent && !agent->fieldMode && (agent->hasDestination || agent->follower))
			RequestPath(*agent);
}

void NavSystem::ClearLevel()
{
	grid.Clear();
	field.Clear();
	fieldBuilt = false;
	builtGoalCells.clear();
	wallQuery = nullptr;
	levelBounds = {};
	rescanAt = -1;
	for(NavObstacle *obstacle : obstacles)
		if(obstacle)
			obstacle->applied = {};
	for(NavAgent *agent : agents)
		if(agent)
		{
			agent->waypoints.clear();
			agent->waypointIndex = 0;
		}
}

size_t NavSystem::QueuedSearches() const
{
	return static_cast<size_t>(std::count_if(queue.begin() + static_cast<std::ptrdiff_t>(queueHead), queue.end(),
		[](const NavAgent *a) { return a != nullptr; }));
}

bool NavSystem::FindPath(Vec2 from, Vec2 to, std::vector<Vec2> &waypoints, const NavObstacle *ignore)
{
	waypoints.clear();
	if(grid.Empty())
		return false;
	const bool lift = ignore && ignore->applied.active;
	if(lift)
		grid.Stamp(ignore->applied.cells, ignore->applied.hard, ignore->applied.penalty, -1, true);
	const NavCell goalCell = grid.WorldToCell(to);
	const NavPathfinder::Result result = pathfinder.FindPath(grid, grid.WorldToCell(from), goalCell, pathCells);
	if(lift)
		grid.Stamp(ignore->applied.cells, ignore->applied.hard, ignore->applied.penalty, +1, true);
	++searchCount;
	if(!result.found)
		return false;

	// A start snapped off a blocked cell is a place to go first; otherwise the agent is
	// already in the start cell. Straight runs need only their corners.
	const bool startSnapped = !(result.start == grid.WorldToCell(from));
	const size_t last = pathCells.size() - 1;
	for(size_t i = startSnapped ? 0 : 1; i < last; ++i)
		if(i == 0 || IsCorner(pathCells[i - 1], pathCells[i], pathCells[i + 1]))
			waypoints.push_back(grid.CellCentre(pathCells[i]));
	const bool reachesPoint = result.goal == goalCell && grid.Bounds().Contains(to);
	waypoints.push_back(reachesPoint ? to : grid.CellCentre(pathCells[last]));
	return true;
}

void NavSystem::OnPhase(FramePhase phase, const FrameTime &time)
{
	if(phase == FramePhase::BeforePhysics)
		Step(SecondsToMicros(time.delta));
}

void NavSystem::Step(Micros step)
{
	now += step;
	CompactLists();
	if(rescanAt >= 0 && now >= rescanAt && wallQuery)
		Rescan();
	if(now - lastObstacleRefresh >= kRefreshInterval)
		RefreshObstacles();
	for(size_t i = 0; i < agents.size(); ++i)
		if(Drives(agents[i]))
			agents[i]->Plan(step);
	ServeRequests();
	RefreshField();
	for(size_t i = 0; i < agents.size(); ++i)
		if(Drives(agents[i]))
			agents[i]->Steer();
}

void NavSystem::CompactLists()
{
	if(!holes)
		return;
	EraseHoles(agents);
	EraseHoles(obstacles);
	EraseHoles(goals);
	holes = false;
}

// [SECTION] Obstacles

void NavSystem::RefreshObstacles()
{
	lastObstacleRefresh = now;
	for(NavObstacle *obstacle : obstacles)
		if(obstacle)
			Apply(*obstacle);
}

void NavSystem::Apply(NavObstacle &obstacle)
{
	if(grid.Empty())
		return;
	NavObstacle::Applied next;
	next.active = true;
	next.hard = obstacle.kind == NavObstacleKind::Hard;
	next.penalty = next.hard ? 0 : std::max<int32_t>(0, obstacle.penalty);
	Rect area = obstacle.Footprint();
	if(next.hard)
	{
		// Walls count cells grown by the agent radius; a hard box keeps the same clearance.
		const Vec2 grow{NavGrid::kAgentRadius, NavGrid::kAgentRadius};
		area = {area.min - grow, area.max + grow};
	}
	next.cells = grid.CellsOverlapping(area);
	const NavObstacle::Applied &old = obstacle.applied;
	if(old.active && old.hard == next.hard && old.penalty == next.penalty && old.cells == next.cells)
		return;
	Lift(obstacle, false);
	grid.Stamp(next.cells, next.hard, next.penalty, +1, false);
	obstacle.applied = next;
}

void NavSystem::Lift(NavObstacle &obstacle, bool quiet)
{
	if(!obstacle.applied.active)
		return;
	grid.Stamp(obstacle.applied.cells, obstacle.applied.hard, obstacle.applied.penalty, -1, quiet);
	obstacle.applied = {};
}

void NavSystem::AddObstacle(NavObstacle &obstacle)
{
	List(obstacles, obstacle);
	Apply(obstacle);
}

void NavSystem::RemoveObstacle(NavObstacle &obstacle)
{
	Lift(obstacle, false);
	holes = Unlist(obstacles, obstacle) || holes;
}

// [SECTION] Agents and searches

void NavSystem::AddAgent(NavAgent &agent)
{
	List(agents, agent);
}

void NavSystem::RemoveAgent(NavAgent &agent)
{
	CancelPath(agent);
	holes = Unlist(agents, agent) || holes;
}

void NavSystem::RequestPath(NavAgent &agent)
{
	if(agent.pending)
		return;
	agent.pending = true;
	queue.push_back(&agent);
}

void NavSystem::CancelPath(NavAgent &agent)
{
	if(!agent.pending)
		return;
	agent.pending = false;
	const auto from = queue.begin() + static_cast<std::ptrdiff_t>(queueHead);
	const auto it = std::find(from, queue.end(), &agent);
	if(it != queue.end())
		*it = nullptr;
}

void NavSystem::ServeRequests()
{
	int served = 0;
	while(queueHead < queue.size() && served < kMaxSearchesPerStep)
	{
		NavAgent *agent = queue[queueHead++];
		if(!agent)
			continue;
		if(agent->Owner().IsPendingDestroy())
		{
			agent->pending = false;
			continue;
		}
		Serve(*agent);
		++served;
	}
	// The queue keeps its storage: emptied in place, or its served front dropped once it
	// is the larger part.
	if(queueHead == queue.size())
	{
		queue.clear();
		queueHead = 0;
	}
	else if(queueHead * 2 > queue.size())
	{
		queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(queueHead));
		queueHead = 0;
	}
}

void NavSystem::Serve(NavAgent &agent)
{
	agent.pending = false;
	Vec2 target;
	if(agent.follower && agent.follower->TargetPosition(target))
		agent.SetDestination(target);
	if(!agent.hasDestination)
		return;
	FindPath(agent.Position(), agent.destination, agent.waypoints, agent.ownObstacle);
	agent.waypointIndex = 0;
}

// [SECTION] Flow field

void NavSystem::AddGoal(NavGoal &goal)
{
	List(goals, goal);
}

void NavSystem::RemoveGoal(NavGoal &goal)
{
	holes = Unlist(goals, goal) || holes;
}

void NavSystem::RefreshField()
{
	if(grid.Empty())
		return;
	goalCells.clear();
	for(const NavGoal *goal : goals)
	{
		if(!goal || !goal->Enabled())
			continue;
		// A member pressed against a wall stands in a blocked cell; the field starts from
		// the free cell beside it.
		if(const std::optional<NavCell> cell = grid.NearestFree(grid.WorldToCell(goal->Position())))
			goalCells.push_back(grid.Index(*cell));
	}
	std::sort(goalCells.begin(), goalCells.end());
	goalCells.erase(std::unique(goalCells.begin(), goalCells.end()), goalCells.end());

	const bool changed = !fieldBuilt || goalCells != builtGoalCells || builtBlocking != grid.BlockingRevision() ||
		builtPenalty != grid.PenaltyRevision();
	// A grid of another size (a new level) cannot be read through the old field.
	const bool due = !fieldBuilt || now - lastFieldBuild >= kRefreshInterval || field.CellCount() != grid.CellCount();
	if(!changed || !due)
		return;
	field.Build(grid, goalCells);
	builtGoalCells = goalCells;
	builtBlocking = grid.BlockingRevision();
	builtPenalty = grid.PenaltyRevision();
	lastFieldBuild = now;
	fieldBuilt = true;
	++fieldBuildCount;
}

} // namespace engine
