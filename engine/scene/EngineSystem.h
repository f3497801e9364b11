#pragma once

#include "engine/core/Clock.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// The points of a frame at which engine systems (physics, tweens, animation, cameras,
// rendering, UI, audio, navigation) do their work, in frame order. Game components
// never see these; they get their hooks.
enum class FramePhase {
	Input,            // after the main-thread queue drains: SDL events, pointers, keys, UI routing
	BeforePhysics,    // in each fixed step, after OnFixedUpdate: navigation writes velocities
	Physics,          // in each fixed step: teleports, the world step, write-back, contact dispatch
	Animate,          // after routines: tweens, animators, skeletons, particles
	AfterLateUpdate,  // cameras: follow, bounds, size change, shake
	Visibility,       // renderer bounds against the view
	EndFrame,         // before the destroy queue: queued contact exits
	AfterEndFrame,    // after the destroy queue and scene switch: audio fades, files written
	Render,           // layout and drawing
};

// A system of the engine, registered once in the Engine and called at each phase in
// registration order, and told about objects that stop being active or are destroyed
// so that it can drop what it holds for them.
class EngineSystem {
public:
	virtual ~EngineSystem() = default;
	virtual void OnPhase(FramePhase, const FrameTime &) {}
	// Called after the disable hooks of an object that stopped being active in hierarchy.
	virtual void OnObjectDeactivated(GameObject &) {}
	// Called when an object that is not being built moves to another physics layer.
	virtual void OnLayerChanged(GameObject &) {}
	// Called after the destroy hooks of an object, before its memory goes.
	virtual void OnObjectDestroyed(GameObject &) {}
	virtual void OnComponentDestroyed(Component &) {}
};

} // namespace engine
