/*
 * Holds handles to a chased object and its goal, and checks that they are still live on each
 * query.
 */
#include "engine/nav/NavDestinationSetter.h"

#include "engine/nav/NavGoal.h"
#include "engine/scene/GameObject.h"

namespace engine {

void NavDestinationSetter::SetTarget(Handle<GameObject> newTarget)
{
	target = newTarget;
	// The goal is looked up only in this call, so one added to the target later needs another
	// SetTarget.
	goal.Reset();
	if(GameObject *object = target.Live())
		if(NavGoal *found = object->GetComponent<NavGoal>())
			goal = object->HandleOf(found);
}

bool NavDestinationSetter::TargetPosition(Vec2 &out) const
{
	const GameObject *object = target.Live();
	if(!object)
		return false;
	out = object->GetTransform().Position().XY();
	return true;
}

NavGoal *NavDestinationSetter::TargetGoal()
{
	NavGoal *found = goal.Live();
	return found && found->Enabled() && target.Live() ? found : nullptr;
}

} // namespace engine
