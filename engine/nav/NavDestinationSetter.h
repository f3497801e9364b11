#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class NavGoal;

// The follower beside a NavAgent: holds the object to chase, possibly none. The agent
// asks it for the target's position at each repath; a target that is a flow-field goal
// turns the agent over to the shared field, so it never searches.
class NavDestinationSetter : public Component {
public:
	// A handle in a later life (a pooled object handed out again) counts as no target.
	void SetTarget(Handle<GameObject> newTarget);
	void ClearTarget() { SetTarget({}); }
	const Handle<GameObject> &Target() const { return target; }
	// The live target's position; false without one.
	bool TargetPosition(Vec2 &out) const;
	// The target's goal while both are alive and the goal is enabled.
	NavGoal *TargetGoal();

private:
	Handle<GameObject> target;
	Handle<NavGoal> goal;
};

} // namespace engine
