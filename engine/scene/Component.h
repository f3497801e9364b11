#pragma once

#include "engine/core/BlockArena.h"
#include "engine/core/Clock.h"
#include "engine/core/Vec.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Rigidbody2D;
class Scene;

// What a contact hook receives. Point and normal are set for collision events only.
struct Contact {
	Collider2D *self = nullptr;
	Collider2D *other = nullptr;
	GameObject *otherObject = nullptr;
	Rigidbody2D *otherBody = nullptr;
	bool trigger = false;
	Vec2 point;
	Vec2 normal;
};

// The part of a scene object that has behaviour. An object owns its components for
// its whole life; the engine calls the hooks below through non-virtual entry points
// that do the shared bookkeeping, so a subclass never calls a base hook:
//   create (once) -> enable (each activation) -> start (once, before the first update)
//   -> fixed update / update / late update / contacts while active and enabled
//   -> disable (each deactivation; routines, delayed calls, tweens and enable-scoped
//      subscriptions stop with it) -> destroy (once).
class Component {
public:
	ENGINE_BLOCK_ARENA_ALLOCATED

	Component() = default;
	virtual ~Component();
	Component(const Component &) = delete;
	Component &operator=(const Component &) = delete;

	GameObject &Owner() const { return *owner; }
	Scene &GetScene() const;
	Engine &GetEngine() const;
	const FrameClock &Time() const;

	// Gates only the per-frame and contact hooks; no enable or disable hook runs.
	bool Enabled() const { return enabled; }
	void SetEnabled(bool on);
	bool HasStarted() const { return started; }

	// Runs cleanup when the object is next deactivated (or destroyed): the engine's
	// form of a subscription that lives while the component is enabled.
	void OnDisableCleanup(std::function<void()> cleanup);
	// Runs cleanup when the component is destroyed: a subscription for its whole life.
	void OnDestroyCleanup(std::function<void()> cleanup);

	template<class T>
	Handle<T> HandleAs();

	// A dense number for this component's most derived class, the same for every
	// component of that class; assigned on first use. Component look-ups key on it.
	size_t DynamicTypeIndex() const
	{
		if(dynamicType == kNoDynamicType)
			dynamicType = AssignDynamicType();
		return dynamicType;
	}

	// Waiting routines owned by this component: they stop when its object is
	// deactivated (a pool release is one) or destroyed. Starting one on an inactive
	// object is a logged no-op that returns None.
	RoutineId StartRoutine(Routine routine);
	// First stops a running routine of that name.
	RoutineId StartRoutine(std::string_view name, Routine routine);
	void StopRoutine(RoutineId id);
	void StopRoutine(std::string_view name);
	// Leaves delayed calls alone.
	void StopAllRoutines();
	bool IsRoutineRunning(std::string_view name) const;
	bool IsRoutineRunning(RoutineId id) const;

	// Delayed calls owned by this component, cancelled on deactivation and destroy. A
	// named call replaces a pending one of that name; delay 0 runs next frame.
	void Invoke(std::string_view name, float delay, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
	CallId InvokeAfter(float delay, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
	void CancelInvoke(std::string_view name);
	void CancelInvoke(CallId id);
	void CancelAllInvokes();
	bool IsInvoking(std::string_view name) const;
	// Makes the holders of this component's routines and delayed calls now rather than at
	// its first one: a pooled object made before play then starts its first routine or
	// call in play without allocating. From OnCreate on.
	void PrepareOwnedWork();

protected:
	virtual void OnCreate() {}
	virtual void OnEnable() {}
	virtual void OnStart() {}
	// OnFixedUpdate, OnUpdate, OnLateUpdate, OnTriggerStay and OnCollisionStay are
	// declared below, private: see there.
	virtual void OnTriggerEnter(const Contact &) {}
	virtual void OnTriggerExit(const Contact &) {}
	virtual void OnCollisionEnter(const Contact &) {}
	virtual void OnCollisionExit(const Contact &) {}
	virtual void OnBecameVisible() {}
	virtual void OnBecameInvisible() {}
	virtual void OnDisable() {}
	virtual void OnDestroy() {}

	// Service templates publish and withdraw around the hooks; nothing else overrides these.
	virtual void BeforeCreateInternal() {}
	virtual void AfterDestroyInternal() {}
	virtual void BeforeEnableInternal() {}
	virtual void AfterDisableInternal() {}
	// After SetEnabled changed the flag.
	virtual void EnabledChangedInternal() {}

private:
	friend class GameObject;
	friend class Scene;
	friend class ComponentHooks;

	// The per-frame hooks and the two stay hooks left as they are here say so, and are
	// not called again: most components use few of them, and a packed crowd has
	// thousands of touching pairs a step. A subclass overrides them (at any access);
	// they are private here so that an override chaining to a base class that does not
	// override them, `Base::OnUpdate(time)`, fails to compile instead of marking the
	// subclass idle and dropping it out of the phase for good.
	virtual void OnFixedUpdate(float /*step*/) { idleHooks |= kIdleFixedUpdate; }
	virtual void OnUpdate(const FrameTime &) { idleHooks |= kIdleUpdate; }
	virtual void OnLateUpdate(const FrameTime &) { idleHooks |= kIdleLateUpdate; }
	virtual void OnTriggerStay(const Contact &) { idleHooks |= kIdleTriggerStay; }
	virtual void OnCollisionStay(const Contact &) { idleHooks |= kIdleCollisionStay; }

	// Stops the routines and delayed calls this component owns (deactivation, destroy).
	void StopOwnedWork();
	void ResumeOwnedWork();
	// Lowers game and real to the earliest clock readings at which a routine or delayed
	// call of this component may be due.
	void LowerEarliestWake(Micros &game, Micros &real) const;
	bool CanStartWork(const char *what) const;
	void MakeRunners();
	// Makes the runners and tells the scene this component has work to resume.
	void NoteWork();

	static constexpr size_t kNoDynamicType = static_cast<size_t>(-1);
	static constexpr uint8_t kIdleFixedUpdate = 1;
	static constexpr uint8_t kIdleUpdate = 2;
	static constexpr uint8_t kIdleLateUpdate = 4;
	static constexpr uint8_t kIdleTriggerStay = 8;
	static constexpr uint8_t kIdleCollisionStay = 16;
	size_t AssignDynamicType() const;

	GameObject *owner = nullptr;
	mutable size_t dynamicType = kNoDynamicType;
	uint8_t idleHooks = 0;   // kIdle* bits of the hooks found not overridden
	bool enabled = true;
	bool created = false;
	bool started = false;
	bool startQueued = false;
	bool destroyed = false;
	bool activated = false;   // its object is active: the scene's phases may hold it
	std::array<int, 3> phaseSlots{-1, -1, -1};   // index in the scene's per-phase lists, -1 when absent
	std::vector<std::function<void()>> disableCleanups;
	std::vector<std::function<void()>> destroyCleanups;
	std::unique_ptr<RoutineRunner> routines;
	std::unique_ptr<DelayedCalls> invokes;
	size_t runnerSlot = 0;   // index in the scene's list of runners, once it has runners
};

// The engine's entry points into component hooks. Only engine systems use this: it
// is how physics delivers contacts and rendering reports visibility.
class ComponentHooks {
public:
	static void TriggerEnter(Component &c, const Contact &k) { c.OnTriggerEnter(k); }
	static void TriggerStay(Component &c, const Contact &k)
	{
		if(!(c.idleHooks & Component::kIdleTriggerStay))
			c.OnTriggerStay(k);
	}
	static void TriggerExit(Component &c, const Contact &k) { c.OnTriggerExit(k); }
	static void CollisionEnter(Component &c, const Contact &k) { c.OnCollisionEnter(k); }
	static void CollisionStay(Component &c, const Contact &k)
	{
		if(!(c.idleHooks & Component::kIdleCollisionStay))
			c.OnCollisionStay(k);
	}
	static void CollisionExit(Component &c, const Contact &k) { c.OnCollisionExit(k); }
	static void BecameVisible(Component &c) { c.OnBecameVisible(); }
	static void BecameInvisible(Component &c) { c.OnBecameInvisible(); }
};

} // namespace engine
