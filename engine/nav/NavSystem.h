#pragma once

#include "engine/nav/NavFlowField.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPathfinder.h"
#include "engine/scene/EngineSystem.h"

#include <cstdint>
#include <vector>

namespace engine {

class NavAgent;
class NavGoal;
class NavObstacle;

// Path-finding for one level: owns the grid, the search and the shared flow field, and
// drives every NavAgent, NavObstacle and NavGoal that is active. In each fixed step,
// before physics: obstacles re-applied when due, agents queue their repaths, up to 32
// queued searches are served in order, the flow field is rebuilt when due and changed,
// then every agent writes its body's velocity. Registered once on the Engine; the level
// hands it the level rectangle and the wall query when it loads.
class NavSystem final : public EngineSystem {
public:
	static constexpr int kMaxSearchesPerStep = 32;
	static constexpr Micros kRefreshInterval = 200'000;   // obstacles and flow field
	static constexpr int kLineOfSightCells = 12;
	// Room in the member lists from the start: a level's zombies come and go through
	// play, and a list growing at a new most-ever count would reach the heap mid-fight.
	static constexpr size_t kReservedMembers = 512;

	NavSystem();

	// The system registered on the engine; null (logged once per asker) when missing.
	static NavSystem *Find(Engine &engine, const char *asker);

	// A new level: scans the grid at once over bounds with the wall query, which is
	// kept for later rescans, with cells of cellSize units.
	void SetLevel(const Rect &bounds, NavGrid::BlockedQuery isBlocked, float cellSize = NavGrid::kDefaultCellSize);
	// Rebuilds the grid from the wall query now, re-applies obstacles and queues a new
	// search for every agent that has somewhere to go.
	void Rescan();
	// The same after seconds of game time (walls that settle after the level starts);
	// a later request replaces a pending one.
	void RescanAfter(float seconds);
	bool RescanPending() const { return rescanAt >= 0; }
	// Forgets the level (scene teardown); agents lose their paths.
	void ClearLevel();

	const NavGrid &Grid() const { return grid; }
	const NavFlowField &Field() const { return field; }
	// An immediate search outside the queue (tools, tests, one-off checks). Waypoints
	// follow the agent rules: the start cell left out, corners kept, the destination last.
	bool FindPath(Vec2 from, Vec2 to, std::vector<Vec2> &waypoints, const NavObstacle *ignore = nullptr);

	// Counters for tests and benchmarks.
	int64_t SearchCount() const { return searchCount; }
	int64_t FieldBuildCount() const { return fieldBuildCount; }
	size_t QueuedSearches() const;

	void OnPhase(FramePhase phase, const FrameTime &time) override;

	// Called by the navigation components.
	void AddAgent(NavAgent &agent);
	void RemoveAgent(NavAgent &agent);
	void RequestPath(NavAgent &agent);
	void CancelPath(NavAgent &agent);
	void AddObstacle(NavObstacle &obstacle);
	void RemoveObstacle(NavObstacle &obstacle);
	void AddGoal(NavGoal &goal);
	void RemoveGoal(NavGoal &goal);

private:
	template<class T>
	static void List(std::vector<T *> &list, T &item);
	template<class T>
	static bool Unlist(std::vector<T *> &list, T &item);

	void Step(Micros step);
	void RefreshObstacles();
	void Apply(NavObstacle &obstacle);
	void Lift(NavObstacle &obstacle, bool quiet);
	void ServeRequests();
	void Serve(NavAgent &agent);
	void RefreshField();
	void CompactLists();

	NavGrid grid;
	Rect levelBounds;
	float levelCellSize = NavGrid::kDefaultCellSize;
	Micros rescanAt = -1;   // game time of a delayed rescan, -1 when none
	NavGrid::BlockedQuery wallQuery;
	NavPathfinder pathfinder;
	NavFlowField field;

	std::vector<NavAgent *> agents;          // enable order; null = removed this step
	std::vector<NavObstacle *> obstacles;
	std::vector<NavGoal *> goals;
	bool holes = false;
	std::vector<NavAgent *> queue;           // requests from queueHead on, in order
	size_t queueHead = 0;
	std::vector<NavCell> pathCells;          // reused by every search
	std::vector<int> goalCells;              // this step's, sorted
	std::vector<int> builtGoalCells;         // the field's
	uint64_t builtBlocking = 0;
	uint64_t builtPenalty = 0;
	bool fieldBuilt = false;

	Micros now = 0;
	Micros lastObstacleRefresh = 0;
	Micros lastFieldBuild = 0;
	int64_t searchCount = 0;
	int64_t fieldBuildCount = 0;
};

} // namespace engine
