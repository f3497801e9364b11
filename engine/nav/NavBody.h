#pragma once

#include "engine/core/Vec.h"

namespace engine {

// What a NavAgent steers: where the body is and the velocity to give it. A component on
// the agent's object that also derives from NavBody (the physics body, or an adapter
// over it) is found by the agent on its own; NavAgent::SetBody names another one.
// Without a body the agent reads its object's transform and writes nowhere.
class NavBody {
public:
	virtual ~NavBody() = default;
	virtual Vec2 Position() const = 0;
	virtual void SetVelocity(Vec2 velocity) = 0;
};

} // namespace engine
