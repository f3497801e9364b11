#pragma once

#include <cstdint>

namespace engine {
class Camera2D;
class Engine;
class PhysicsWorld;
class RenderSystem;
} // namespace engine

namespace test {

// A walled arena of busy objects that runs every system of the engine's loop: physics,
// tweens, rendering on the null backend and a following camera. Each object has a
// body, a disc collider, a sprite, a larger trigger disc that touches its neighbours, a
// bobbing child sprite on a looping tween, and a component that steers its body each
// fixed step and runs a waiting routine. Shared by the steady-frame allocation test and
// benchmark; the engine must outlive it.
class SteadyArena {
public:
	// Registers whichever of the four systems the engine does not have yet, then builds.
	explicit SteadyArena(engine::Engine &engine, int objects = 200);

	engine::PhysicsWorld &Physics() const { return *physics; }
	engine::RenderSystem &Render() const { return *render; }
	engine::Camera2D &Camera() const { return *camera; }
	// Hooks and routine resumes the busy components have seen, so a run can show that
	// contacts were delivered and routines woke.
	int64_t ContactHooks() const;
	int64_t RoutineWakes() const;

private:
	engine::Engine &engine;
	engine::PhysicsWorld *physics = nullptr;
	engine::RenderSystem *render = nullptr;
	engine::Camera2D *camera = nullptr;
};

} // namespace test
