#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class NavBody;
class NavDestinationSetter;
class NavObstacle;
class NavSystem;

// Moves its object along the grid: every fixed step, while enabled and allowed to move,
// it gives its body maxSpeed toward the next waypoint of its path, or zero with no path,
// at the end or at maxSpeed 0; disabled or with canMove false it writes nothing. It
// repaths every repathRate seconds toward its destination (its follower's target when it
// has one). Driven by the NavSystem; with a follower chasing a flow-field goal it steers
// from the shared field and never searches.
class NavAgent : public Component {
public:
	float maxSpeed = 1.f;
	bool canMove = true;
	float endReachedDistance = 0.2f;
	float repathRate = 0.5f;
	// A waypoint counts as passed within this distance; the last one needs endReachedDistance.
	static constexpr float kWaypointPassDistance = 0.4f;

	// Takes effect at the next search (the next repath, or SearchPath).
	void SetDestination(Vec2 p);
	Vec2 Destination() const { return destination; }
	bool HasDestination() const { return hasDestination; }
	// Queues a search from where the agent is to its destination (the follower's target
	// when it has one); a request already queued keeps its place.
	void SearchPath();
	// Drops the path, the destination and any queued search; the agent stands until a new
	// destination is searched (a follower sets one again at its next repath).
	void Stop();

	bool pathPending() const;
	bool reachedEndOfPath() const;
	bool hasPath() const;
	// The velocity last written to the body (zero until the first write).
	Vec2 velocity() const { return lastVelocity; }

	// Where the agent is: its body's position, else its object's.
	Vec2 Position() const;
	// Uses this body instead of one found on the object (it must outlive the agent or be
	// replaced first); null goes back to finding one.
	void SetBody(NavBody *body);
	// The current path (first waypoint after the start cell, the end last).
	const std::vector<Vec2> &Waypoints() const { return waypoints; }
	// True while the agent steers from the flow field (its follower chases a goal).
	bool FollowsField() const { return fieldMode; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnStart() override;
	void OnDisable() override;

private:
	friend class NavSystem;

	void FindSiblings();
	// Called by the system each fixed step while enabled: Plan picks the steering mode
	// and queues a due repath; Steer (after searches and the field) writes the velocity.
	void Plan(Micros step);
	void Steer();
	void SteerOnPath(Vec2 position);
	void SteerOnField(Vec2 position);
	void Write(Vec2 v);
	void Reset();

	NavSystem *system = nullptr;
	bool listed = false;
	NavBody *explicitBody = nullptr;
	NavBody *body = nullptr;
	NavDestinationSetter *follower = nullptr;
	NavObstacle *ownObstacle = nullptr;

	Vec2 destination;
	bool hasDestination = false;
	bool pending = false;
	std::vector<Vec2> waypoints;
	size_t waypointIndex = 0;
	Micros repathTimer = 0;
	Vec2 lastVelocity;

	// Flow-field steering state.
	bool fieldMode = false;
	bool fieldHasPath = false;
	Vec2 fieldTarget;
};

} // namespace engine
