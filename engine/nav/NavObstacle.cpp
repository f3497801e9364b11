#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rect NavObstacle::Footprint() const
{
	const Vec2 centre = Owner().GetTransform().Position().XY() + offset;
	const Vec2 half = size * 0.5f;
	return {centre - half, centre + half};
}

void NavObstacle::OnCreate()
{
	system = NavSystem::Find(GetEngine(), "NavObstacle");
}

void NavObstacle::OnEnable()
{
	if(system)
		system->AddObstacle(*this);
}

void NavObstacle::OnStart()
{
	// Settings made right after AddComponent on a live object count from the first step.
	if(system)
		system->AddObstacle(*this);
}

void NavObstacle::OnDisable()
{
	if(system)
		system->RemoveObstacle(*this);
}

} // namespace engine
