#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Vec.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;

// The world of objects: every scene object, persistent or not, lives here. It owns
// their memory (freed only at the end of a frame), keeps a list per frame phase of the
// active components that may have its hook, in activation order, and runs the phases
// over them, so objects activated during a phase join the next one.
class Scene {
public:
	explicit Scene(Engine &engine);
	~Scene();
	Scene(const Scene &) = delete;
	Scene &operator=(const Scene &) = delete;

	Engine &GetEngine() const { return engine; }

	// A new object under parent (or a root), active unless told otherwise. Under an
	// object that is being built from a template, it joins the build and no hook runs.
	GameObject &CreateObject(std::string name, GameObject *parent = nullptr, bool active = true);
	// Marks the object and its subtree; it is disabled and destroyed at the end of the frame.
	void Destroy(GameObject &object);
	// Persistent roots survive scene switches with their subtrees.
	void MarkPersistent(GameObject &root);

	// Finds a root by name, or a path "Root/Child/Grandchild".
	GameObject *Find(std::string_view path) const;
	const std::vector<GameObject *> &Roots() const { return roots; }
	size_t ObjectCount() const { return objects.size(); }

	// What the game hands to every object of this scene through the scene rather than a
	// static instance (the level's play context): one object per type, null until set.
	// The scene does not own it; whoever sets it clears it before it goes.
	template<class T>
	void SetContext(T *context)
	{
		SetContextSlot(ContextKey<T>(), context);
	}
	template<class T>
	T *GetContext() const
	{
		return static_cast<T *>(FindContextSlot(ContextKey<T>()));
	}

	// Frame phases, called by the Engine in frame order.
	void RunStartPoint();
	void RunFixedUpdate(float step);
	void RunUpdate(const FrameTime &time);
	void RunRoutines();
	void RunLateUpdate(const FrameTime &time);
	// Disables and destroys what was marked, repeating while destroy hooks mark more.
	void ProcessDestroyQueue();
	// Destroys every non-persistent object now (the scene switch), roots in creation order.
	void DestroyNonPersistent();
	// Destroys everything now (engine shutdown).
	void DestroyAll();

	// Template instantiation: the tree is built with no hook running, then created,
	// then enabled.
	GameObject &BeginBuild(std::string name, GameObject *parent);
	void EndBuild(GameObject &root, bool active);

private:
	friend class Component;
	friend class GameObject;

	void AddActive(Component &c);
	void RemoveActive(Component &c);
	void QueueStart(Component &c);
	void RegisterRunner(Component &c);
	// New work: the runner is resumed at the next routine pass.
	void MarkRunnerDue(const Component &c);
	// Keeps the phase lists' copy of c's enabled flag.
	void EnabledChanged(const Component &c);
	void CompactRunners();
	void CompactPhases();
	// One per-frame phase (0 fixed update, 1 update, 2 late update).
	template<class Call>
	void RunPhase(size_t phase, const char *hook, Call call);
	// Takes c out of a per-frame phase whose hook it turned out not to have.
	void DropFromPhase(Component &c, size_t phase);
	void DropFromPhases(Component &c);
	void CollectSubtree(GameObject &root, std::vector<GameObject *> &out) const;
	// Detaches an object whose destroy hooks have run; ReleaseMemory frees it.
	void FreeObject(GameObject &object);
	void ReleaseMemory();
	template<class T>
	static const void *ContextKey()
	{
		static constexpr char key = 0;
		return &key;
	}
	void SetContextSlot(const void *key, void *context);
	void *FindContextSlot(const void *key) const;

	Engine &engine;
	std::vector<std::unique_ptr<GameObject>> objects;   // creation order
	std::vector<GameObject *> roots;                    // creation order
	static constexpr size_t kReservedActive = 2048;
	// A member of a phase list with a copy of its enabled flag: a disabled component
	// (an attack ring between attacks, a stopped agent) is passed over without reading it.
	struct PhaseEntry {
		Component *component = nullptr;
		bool enabled = false;
	};
	// The active components in activation order that may have a fixed update, an update
	// and a late update hook; an empty entry = removed. Most components have few of them.
	std::array<std::vector<PhaseEntry>, 3> phaseLists;
	std::array<size_t, 3> phaseHoles{};                 // empty entries in each list
	int phaseDepth = 0;                                 // phases walking their lists now
	std::vector<Component *> startQueue;
	std::vector<Component *> startSnapshot;
	std::vector<Component *> runners;                   // components that own routines or delayed calls
	// Per runner: the game and real times before which none of its waits can end. A
	// runner is resumed once either clock reaches its time; one without work waits for
	// ever, and new work makes it due at once. So an idle runner, or one whose next call
	// is a second away, costs nothing per frame: pooled objects make their runners up
	// front and most of them wait with none.
	struct RunnerWake {
		Micros game = 0;
		Micros real = 0;
	};
	std::vector<RunnerWake> runnerWake;
	std::vector<GameObject *> destroyQueue;
	std::vector<GameObject *> destroyBatch;
	uint64_t nextSequence = 1;
	bool releasedAny = false;
	bool destroyingAll = false;
	std::vector<std::pair<const void *, void *>> contexts; // (type key, object), a handful at most
};

} // namespace engine
