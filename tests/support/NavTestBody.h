#pragma once

#include "engine/nav/NavBody.h"
#include "engine/scene/Component.h"

namespace test {

// A stand-in for the physics body in navigation tests: it keeps the velocity an agent
// writes, counts the writes and, if asked, moves its object by that velocity in each
// fixed update (before the agent writes again), so agents can walk a whole path.
class NavTestBody : public engine::Component, public engine::NavBody {
public:
	engine::Vec2 Position() const override;
	void SetVelocity(engine::Vec2 v) override
	{
		velocity = v;
		++writes;
	}

	engine::Vec2 velocity;
	int writes = 0;
	bool moves = true;

protected:
	void OnFixedUpdate(float step) override;
};

} // namespace test
