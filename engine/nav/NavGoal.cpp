/*
 * Enrols a scene object with the NavSystem from enable to disable; the system is looked up once at
 * creation, and without one both hooks do nothing.
 */
#include "engine/nav/NavGoal.h"

#include "engine/nav/NavSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Vec2 NavGoal::Position() const
{
	return Owner().GetTransform().Position().XY();
}

void NavGoal::OnCreate()
{
	system = NavSystem::Find(GetEngine(), "NavGoal");
}

void NavGoal::OnEnable()
{
	if(system)
		system->AddGoal(*this);
}

void NavGoal::OnDisable()
{
	if(system)
		system->RemoveGoal(*this);
}

} // namespace engine
