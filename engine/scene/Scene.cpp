#include "engine/scene/Scene.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"

#include <algorithm>
#include <limits>

namespace engine {

Scene::Scene(Engine &engine) : engine(engine)
{
	// The lists of components that have work each frame, at a crowded level's size from
	// the start: one growing at a new most in the middle of a fight would reach the heap.
	for(std::vector<PhaseEntry> &list : phaseLists)
		list.reserve(kReservedActive);
}

Scene::~Scene() { DestroyAll(); }

GameObject &Scene::CreateObject(std::string name, GameObject *parent, bool activeFlag)
{
	objects.push_back(MakePooled<GameObject>(*this, std::move(name)));
	GameObject &object = *objects.back();
	object.creationSequence = nextSequence++;
	object.activeSelf = activeFlag;
	if(parent)
	{
		object.transform.Reparent(&parent->transform, false);
		object.building = parent->building;
	}
	else
		roots.push_back(&object);
	if(!object.building)
		object.UpdateHierarchyActive(parent ? parent->activeInHierarchy : true);
	return object;
}

GameObject &Scene::BeginBuild(std::string name, GameObject *parent)
{
	objects.push_back(MakePooled<GameObject>(*this, std::move(name)));
	GameObject &object = *objects.back();
	object.creationSequence = nextSequence++;
	object.building = true;
	if(parent)
		object.transform.Reparent(&parent->transform, false);
	else
		roots.push_back(&object);
	return object;
}

void Scene::EndBuild(GameObject &root, bool activeFlag)
{
	// Create hooks in tree order (parents first, components in the order added) for
	// the whole tree, then the enable hooks if the tree comes up active.
	std::vector<GameObject *> tree;
	CollectSubtree(root, tree);
	for(GameObject *object : tree)
		object->building = false;
	for(GameObject *object : tree)
	{
		for(size_t i = 0; i < object->components.size(); ++i)
		{
			Component &c = *object->components[i];
			if(c.created)
				continue;
			c.BeforeCreateInternal();
			GuardHook("OnCreate", [&] { c.OnCreate(); });
			c.created = true;
		}
	}
	root.activeSelf = activeFlag;
	const GameObject *parent = root.Parent();
	root.UpdateHierarchyActive(parent ? parent->activeInHierarchy : true);
}

void Scene::CollectSubtree(GameObject &root, std::vector<GameObject *> &out) const
{
	out.push_back(&root);
	for(size_t i = 0; i < root.transform.Children().size(); ++i)
		CollectSubtree(root.transform.Children()[i]->Owner(), out);
}

void Scene::Destroy(GameObject &object)
{
	if(object.pendingDestroy)
		return;
	std::vector<GameObject *> tree;
	CollectSubtree(object, tree);
	for(GameObject *o : tree)
	{
		o->pendingDestroy = true;
		// Marked objects get no more per-frame hooks.
		for(const auto &c : o->components)
			DropFromPhases(*c);
	}
	destroyQueue.push_back(&object);
}

void Scene::MarkPersistent(GameObject &root)
{
	if(root.Parent())
		root.SetParent(nullptr, true);
	root.persistentRoot = true;
}

GameObject *Scene::Find(std::string_view path) const
{
	const size_t slash = path.find('/');
	const std::string_view head = path.substr(0, slash);
	for(GameObject *root : roots)
	{
		if(root->pendingDestroy || root->Name() != head)
			continue;
		if(slash == std::string_view::npos)
			return root;
		if(GameObject *found = root->FindChild(path.substr(slash + 1)))
			return found;
	}
	return nullptr;
}

namespace {

constexpr std::array<uint8_t, 3> kPhaseIdleBits{1, 2, 4};   // Component::kIdleFixedUpdate, kIdleUpdate, kIdleLateUpdate

} // namespace

void Scene::AddActive(Component &c)
{
	if(c.activated)
		return;
	static_assert(Component::kIdleFixedUpdate == kPhaseIdleBits[0] && Component::kIdleUpdate == kPhaseIdleBits[1]
		&& Component::kIdleLateUpdate == kPhaseIdleBits[2]);
	c.activated = true;
	if(c.owner->pendingDestroy)
		return;
	for(size_t phase = 0; phase < phaseLists.size(); ++phase)
		if(!(c.idleHooks & kPhaseIdleBits[phase]))
		{
			c.phaseSlots[phase] = static_cast<int>(phaseLists[phase].size());
			phaseLists[phase].push_back({&c, c.enabled});
		}
}

void Scene::RemoveActive(Component &c)
{
	if(!c.activated)
		return;
	c.activated = false;
	DropFromPhases(c);
}

void Scene::DropFromPhase(Component &c, size_t phase)
{
	int &slot = c.phaseSlots[phase];
	if(slot < 0)
		return;
	phaseLists[phase][static_cast<size_t>(slot)] = {};
	slot = -1;
	++phaseHoles[phase];
}

void Scene::DropFromPhases(Component &c)
{
	for(size_t phase = 0; phase < phaseLists.size(); ++phase)
		DropFromPhase(c, phase);
}

void Scene::CompactPhases()
{
	// Not while a phase walks its list: members would move under it.
	if(phaseDepth > 0)
		return;
	for(size_t phase = 0; phase < phaseLists.size(); ++phase)
	{
		// An empty entry costs a phase one skipped read. Closing the gaps moves every
		// member after the first one and rewrites its slot, a write to each of a crowd's
		// components; so they are closed only once they are a quarter of the list.
		std::vector<PhaseEntry> &list = phaseLists[phase];
		if(phaseHoles[phase] == 0 || phaseHoles[phase] * 4 < list.size())
			continue;
		size_t kept = 0;
		for(const PhaseEntry &entry : list)
		{
			if(!entry.component)
				continue;
			entry.component->phaseSlots[phase] = static_cast<int>(kept);
			list[kept++] = entry;
		}
		list.resize(kept);
		phaseHoles[phase] = 0;
	}
}

void Scene::QueueStart(Component &c)
{
	if(c.started || c.startQueued)
		return;
	c.startQueued = true;
	startQueue.push_back(&c);
}

void Scene::RegisterRunner(Component &c)
{
	c.runnerSlot = runners.size();
	runners.push_back(&c);
	runnerWake.push_back({});
}

void Scene::CompactRunners()
{
	size_t kept = 0;
	for(size_t i = 0; i < runners.size(); ++i)
	{
		Component *r = runners[i];
		if(r->owner->pendingDestroy && r->destroyed)
			continue;
		r->runnerSlot = kept;
		runners[kept] = r;
		runnerWake[kept] = runnerWake[i];
		++kept;
	}
	runners.resize(kept);
	runnerWake.resize(kept);
}

void Scene::MarkRunnerDue(const Component &c)
{
	if(c.runnerSlot < runners.size() && runners[c.runnerSlot] == &c)
		runnerWake[c.runnerSlot] = {};
}

void Scene::EnabledChanged(const Component &c)
{
	for(size_t phase = 0; phase < phaseLists.size(); ++phase)
		if(const int slot = c.phaseSlots[phase]; slot >= 0)
			phaseLists[phase][static_cast<size_t>(slot)].enabled = c.enabled;
}

void Scene::RunStartPoint()
{
	// Starts may activate objects whose components then wait for a start too.
	while(!startQueue.empty())
	{
		startSnapshot.swap(startQueue);
		startQueue.clear();
		for(Component *c : startSnapshot)
		{
			c->startQueued = false;
			if(c->destroyed || c->started || !c->activated || c->owner->pendingDestroy)
				continue;
			c->started = true;
			GuardHook("OnStart", [&] { c->OnStart(); });
		}
		startSnapshot.clear();
	}
}

// Every phase walks the members its list has when it begins. A member is in a phase's
// list only while its object is active and not marked for destroy, and during a phase
// the list only grows at its end or loses members in place (its gaps are closed only
// between phases): so whether a member may still run is read from its entry (present,
// enabled), without reading the member's object, and one that joins during the phase
// waits for the next. A component whose hook turns out to be the empty base one leaves
// that phase's list for good. A crowd's components do not stay in the cache from one
// phase to the next: each enabled one is asked for a few places ahead.
template<class Call>
void Scene::RunPhase(size_t phase, const char *hook, Call call)
{
	// Hooks may add members, which can move the list: it is indexed afresh each time.
	const std::vector<PhaseEntry> &list = phaseLists[phase];
	++phaseDepth;
	for(size_t i = 0, n = list.size(); i < n; ++i)
	{
		if(i + kPrefetchAhead < n && list[i + kPrefetchAhead].enabled)
			Prefetch(list[i + kPrefetchAhead].component);
		const PhaseEntry entry = list[i];
		if(!entry.component || !entry.enabled || !entry.component->started)
			continue;
		Component &c = *entry.component;
		GuardHook(hook, [&] { call(c); });
		if(c.idleHooks & kPhaseIdleBits[phase])
			DropFromPhase(c, phase);
	}
	--phaseDepth;
}

void Scene::RunFixedUpdate(float step)
{
	RunPhase(0, "OnFixedUpdate", [step](Component &c) { c.OnFixedUpdate(step); });
}

void Scene::RunUpdate(const FrameTime &time)
{
	RunPhase(1, "OnUpdate", [&time](Component &c) { c.OnUpdate(time); });
}

void Scene::RunLateUpdate(const FrameTime &time)
{
	RunPhase(2, "OnLateUpdate", [&time](Component &c) { c.OnLateUpdate(time); });
}

void Scene::RunRoutines()
{
	// Runners are resumed in the order their components first started routines; a
	// component that went inactive has had its routines stopped already. Runners made
	// during the pass wait for the next frame; work given to a later runner during the
	// pass runs in it.
	const FrameClock &clock = engine.Time();
	const Micros game = clock.GameMicros();
	const Micros real = clock.RealMicros();
	constexpr Micros kNever = std::numeric_limits<Micros>::max();
	const size_t count = runners.size();
	for(size_t i = 0; i < count; ++i)
	{
		if(game < runnerWake[i].game && real < runnerWake[i].real)
			continue;
		Component *c = runners[i];
		RunnerWake next{kNever, kNever};
		if(!c->destroyed)
		{
			c->ResumeOwnedWork();
			c->LowerEarliestWake(next.game, next.real);
		}
		runnerWake[i] = next;
	}
}

void Scene::FreeObject(GameObject &object)
{
	GameObject *ptr = &object;
	if(!object.Parent())
		roots.erase(std::remove(roots.begin(), roots.end(), ptr), roots.end());
	object.transform.Reparent(nullptr, false);
	object.released = true;
	releasedAny = true;
}

void Scene::ReleaseMemory()
{
	if(!releasedAny)
		return;
	releasedAny = false;
	// One pass over the object list instead of a search per object, so a scene switch
	// with thousands of objects stays linear. Later-created objects (children, mostly)
	// go first, as they did one by one.
	for(auto it = objects.rbegin(); it != objects.rend(); ++it)
		if((*it)->released)
			it->reset();
	std::erase(objects, nullptr);
}

void Scene::ProcessDestroyQueue()
{
	while(!destroyQueue.empty())
	{
		destroyBatch.swap(destroyQueue);
		destroyQueue.clear();
		for(GameObject *root : destroyBatch)
		{
			// Disable first if active, children before parents.
			if(root->activeInHierarchy)
			{
				root->activeSelf = false;
				root->UpdateHierarchyActive(false);
			}
			std::vector<GameObject *> tree;
			CollectSubtree(*root, tree);
			// Destroy hooks children first.
			for(auto it = tree.rbegin(); it != tree.rend(); ++it)
			{
				GameObject &object = **it;
				for(auto &component : object.components)
				{
					Component &c = *component;
					if(c.destroyed)
						continue;
					c.destroyed = true;
					if(c.created)
						GuardHook("OnDestroy", [&] { c.OnDestroy(); });
					c.StopOwnedWork();
					auto cleanups = std::move(c.destroyCleanups);
					c.destroyCleanups.clear();
					for(auto &cleanup : cleanups)
						GuardHook("destroy cleanup", [&] { cleanup(); });
					c.AfterDestroyInternal();
					engine.NotifyComponentDestroyed(c);
				}
				engine.NotifyObjectDestroyed(object);
			}
			CompactRunners();
			for(auto &s : startQueue)
				if(s && s->destroyed)
					s = nullptr;
			std::erase(startQueue, nullptr);
			// Free leaves first so that parents outlive their children's teardown.
			for(auto it = tree.rbegin(); it != tree.rend(); ++it)
				FreeObject(**it);
		}
		destroyBatch.clear();
		ReleaseMemory();
	}
	CompactPhases();
}

void Scene::DestroyNonPersistent()
{
	const std::vector<GameObject *> current = roots;
	for(GameObject *root : current)
		if(!root->persistentRoot)
			Destroy(*root);
	ProcessDestroyQueue();
}

void Scene::DestroyAll()
{
	if(destroyingAll)
		return;
	destroyingAll = true;
	const std::vector<GameObject *> current = roots;
	for(GameObject *root : current)
		Destroy(*root);
	ProcessDestroyQueue();
	destroyingAll = false;
}

void Scene::SetContextSlot(const void *key, void *context)
{
	for(auto &[slotKey, object] : contexts)
		if(slotKey == key)
		{
			object = context;
			return;
		}
	contexts.emplace_back(key, context);
}

void *Scene::FindContextSlot(const void *key) const
{
	for(const auto &[slotKey, object] : contexts)
		if(slotKey == key)
			return object;
	return nullptr;
}

} // namespace engine
