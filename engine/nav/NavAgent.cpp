#include "engine/nav/NavAgent.h"

#include "engine/core/MathUtil.h"
#include "engine/nav/NavBody.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NavAgent::SetDestination(Vec2 p)
{
	if(!p.IsFinite())
		return;
	destination = p;
	hasDestination = true;
}

void NavAgent::SearchPath()
{
	// Whole microseconds, so that a rate of 0.5 s is exactly 25 steps of 20 ms.
	repathTimer = std::isfinite(repathRate) ? SecondsToMicros(std::clamp(repathRate, 0.f, 1e6f)) : 0;
	if(system && !fieldMode)
		system->RequestPath(*this);
}

void NavAgent::Stop()
{
	if(system)
		system->CancelPath(*this);
	waypoints.clear();
	waypointIndex = 0;
	hasDestination = false;
}

bool NavAgent::pathPending() const
{
	return pending && !fieldMode;
}

bool NavAgent::hasPath() const
{
	return fieldMode ? fieldHasPath : !waypoints.empty();
}

bool NavAgent::reachedEndOfPath() const
{
	const Vec2 position = Position();
	if(fieldMode)
	{
		Vec2 target = fieldTarget;
		if(follower)
			follower->TargetPosition(target);
		return Vec2::Distance(position, target) <= endReachedDistance;
	}
	return !waypoints.empty() && waypointIndex + 1 >= waypoints.size() &&
		Vec2::Distance(position, waypoints.back()) <= endReachedDistance;
}

Vec2 NavAgent::Position() const
{
	return body ? body->Position() : Owner().GetTransform().Position().XY();
}

void NavAgent::SetBody(NavBody *newBody)
{
	explicitBody = newBody;
	FindSiblings();
}

void NavAgent::OnCreate()
{
	system = NavSystem::Find(GetEngine(), "NavAgent");
	// Most paths are a handful of corners, a long way round a large level a few dozen;
	// reserving here keeps searches in play from allocating.
	waypoints.reserve(64);
}

void NavAgent::OnEnable()
{
	FindSiblings();
	if(system)
		system->AddAgent(*this);
}

void NavAgent::OnStart()
{
	// Components added after this one on a live object exist only from here on.
	FindSiblings();
}

void NavAgent::OnDisable()
{
	if(system)
		system->RemoveAgent(*this);
	Reset();
}

void NavAgent::FindSiblings()
{
	body = explicitBody ? explicitBody : Owner().GetComponent<NavBody>();
	follower = Owner().GetComponent<NavDestinationSetter>();
	ownObstacle = Owner().GetComponent<NavObstacle>();
}

void NavAgent::Reset()
{
	// A pooled agent comes back in a new life with nothing of the old one.
	pending = false;
	waypoints.clear();
	waypointIndex = 0;
	hasDestination = false;
	repathTimer = 0;
	lastVelocity = {};
	fieldMode = false;
	fieldHasPath = false;
}

void NavAgent::Plan(Micros step)
{
	NavGoal *goal = follower ? follower->TargetGoal() : nullptr;
	if(goal)
	{
		if(!fieldMode)
		{
			system->CancelPath(*this);
			waypoints.clear();
			waypointIndex = 0;
		}
		fieldMode = true;
		fieldTarget = goal->Position();
		return;
	}
	if(fieldMode)
	{
		// Off the field (the goal is gone) with no path of its own: search at once.
		fieldMode = false;
		fieldHasPath = false;
		repathTimer = 0;
	}
	if(!hasDestination && !(follower && follower->Target().Live()))
		return;
	repathTimer -= step;
	if(repathTimer <= 0 && !pending)
		SearchPath();
}

void NavAgent::Steer()
{
	const Vec2 position = Position();
	if(fieldMode)
		SteerOnField(position);
	else
		SteerOnPath(position);
}

void NavAgent::SteerOnPath(Vec2 position)
{
	if(!canMove)
		return;
	if(!(maxSpeed > 0.f) || waypoints.empty())
	{
		Write({});
		return;
	}
	while(waypointIndex + 1 < waypoints.size() &&
		Vec2::Distance(position, waypoints[waypointIndex]) <= kWaypointPassDistance)
		++waypointIndex;
	const Vec2 next = waypoints[waypointIndex];
	if(waypointIndex + 1 == waypoints.size() && Vec2::Distance(position, next) <= endReachedDistance)
	{
		Write({});
		return;
	}
	Write(SafeNormalize(next - position) * maxSpeed);
}

void NavAgent::SteerOnField(Vec2 position)
{
	const NavGrid &grid = system->Grid();
	const NavFlowField &field = system->Field();
	fieldHasPath = false;
	Vec2 aim = fieldTarget;
	if(!grid.Empty() && field.CellCount() == grid.CellCount())
	{
		const NavCell cell = grid.WorldToCell(position);
		const int index = grid.Index(cell);
		const bool inSight = grid.LineClear(cell, grid.WorldToCell(fieldTarget), NavSystem::kLineOfSightCells);
		if(field.Reachable(index))
		{
			fieldHasPath = true;
			if(const std::optional<NavStep> step = field.Direction(index); step && !inSight)
				aim = grid.CellCentre({cell.x + step->dx, cell.y + step->dy});
		}
		else
		{
			// Pushed into a blocked cell (by a crowd or against a wall): head for the
			// cheapest free neighbour the field reaches.
			int64_t best = NavFlowField::kUnreachable;
			for(const NavStep &step : NavGrid::kSteps)
			{
				const NavCell next{cell.x + step.dx, cell.y + step.dy};
				if(grid.IsBlocked(next) || !field.Reachable(grid.Index(next)))
					continue;
				const int64_t through = field.Distance(grid.Index(next)) + grid.Penalty(grid.Index(next)) + step.cost;
				if(through < best)
				{
					best = through;
					aim = grid.CellCentre(next);
					fieldHasPath = true;
				}
			}
			if(inSight)
				aim = fieldTarget;
		}
		fieldHasPath = fieldHasPath || inSight;
	}
	if(!canMove)
		return;
	if(!(maxSpeed > 0.f) || !fieldHasPath || Vec2::Distance(position, fieldTarget) <= endReachedDistance)
	{
		Write({});
		return;
	}
	Write(SafeNormalize(aim - position) * maxSpeed);
}

void NavAgent::Write(Vec2 v)
{
	if(!v.IsFinite())
		v = {};
	lastVelocity = v;
	if(body)
		body->SetVelocity(v);
}

} // namespace engine
