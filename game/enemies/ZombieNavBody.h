#pragma once

#include "engine/nav/NavBody.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// What the path-finding agent of a zombie steers: the zombie's own rigid body, so that
// walking, pushes and pulls all move the one body. Lives beside the body on the zombie.
class ZombieNavBody : public engine::Component, public engine::NavBody {
public:
	engine::Vec2 Position() const override;
	void SetVelocity(engine::Vec2 velocity) override;

private:
	// Found on first use and kept: components live as long as their object, and the
	// agent asks twice per step.
	engine::Rigidbody2D *Body() const;
	mutable engine::Rigidbody2D *body = nullptr;
};

} // namespace game
