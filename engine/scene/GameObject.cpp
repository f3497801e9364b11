/*
 * Keeps scene objects in a tree, works out from it which are active, and runs component hooks when
 * that changes. Each object holds one slot of the shared ObjectTable from constructor to
 * destructor. SetParent and SetActive both end in UpdateHierarchyActive, which walks down the
 * subtree and calls RunEnable or RunDisable on objects whose state flips. While an object is
 * building, changes are recorded but no hooks run.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/scene/Engine.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

std::pair<uint32_t, uint32_t> ObjectTable::Acquire(GameObject *object)
{
	uint32_t index;
	if(!freeList.empty())
	{
		index = freeList.back();
		freeList.pop_back();
	}
	else
	{
		index = static_cast<uint32_t>(slots.size());
		slots.emplace_back();
	}
	slots[index].object = object;
	slots[index].life = 0;
	slots[index].active = false;
	return {index, slots[index].generation};
}

void ObjectTable::Release(uint32_t index)
{
	if(index >= slots.size())
		return;
	slots[index].object = nullptr;
	// Makes index and generation pairs handed out earlier stop matching: slot 3 released at
	// generation 5 is next acquired as {3, 6}.
	++slots[index].generation;
	freeList.push_back(index);
}


GameObject::GameObject(Scene &scene, std::string name)
	: scene(scene), name(std::move(name)), transform(*this)
{
	const auto [index, generation] = ObjectTable::Get().Acquire(this);
	slotIndex = index;
	slotGeneration = generation;
}

GameObject::~GameObject()
{
	ObjectTable::Get().Release(slotIndex);
}

void GameObject::SetLayer(int l)
{
	if(!ENGINE_ASSERT(l >= 0 && l < Layers::kCount, "layer index out of range"))
		return;
	if(layer == l)
		return;
	layer = l;
	if(!building)
		scene.GetEngine().NotifyLayerChanged(*this);
}

GameObject *GameObject::Parent() const
{
	return transform.Parent() ? &transform.Parent()->Owner() : nullptr;
}

bool GameObject::IsPersistent() const
{
	for(const Transform *t = &transform; t; t = t->Parent())
		if(t->Owner().persistentRoot)
			return true;
	return false;
}

void GameObject::SetParent(GameObject *newParent, bool keepWorld)
{
	if(newParent == Parent())
		return;
	GameObject *oldParent = Parent();
	transform.Reparent(newParent ? &newParent->transform : nullptr, keepWorld);
	// Reparent reports nothing here, so the parent is read again; the root list must stay
	// untouched when the move did not happen.
	if(Parent() == oldParent)
		return;  // refused
	auto &roots = scene.roots;
	if(!oldParent)
		roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
	if(!newParent)
		roots.push_back(this);
	if(building || (newParent && newParent->building))
		return;
	UpdateHierarchyActive(newParent ? newParent->activeInHierarchy : true);
}

// Each name before a slash must match a direct child, but the last name matches at any depth,
// direct children first: "Arm/Hand" also finds Arm/Lower/Hand. Among children sharing a name, the
// next is tried when one leads nowhere.
GameObject *GameObject::FindChild(std::string_view path) const
{
	const size_t slash = path.find('/');
	if(slash != std::string_view::npos)
	{
		const std::string_view head = path.substr(0, slash);
		for(const Transform *child : transform.Children())
			if(child->Owner().Name() == head)
				if(GameObject *found = child->Owner().FindChild(path.substr(slash + 1)))
					return found;
		return nullptr;
	}
	for(const Transform *child : transform.Children())
		if(child->Owner().Name() == path)
			return &child->Owner();
	for(const Transform *child : transform.Children())
		if(GameObject *found = child->Owner().FindChild(path))
			return found;
	return nullptr;
}

void GameObject::Destroy() { scene.Destroy(*this); }

void GameObject::Attach(std::unique_ptr<Component> component)
{
	Component &c = *component;
	c.owner = this;
	// Numbered now, while objects are made, not at the first look-up in play.
	c.DynamicTypeIndex();
	components.push_back(std::move(component));
	if(building || pendingDestroy)
		return;
	c.BeforeCreateInternal();
	GuardHook("OnCreate", [&] { c.OnCreate(); });
	// Set after the hook: if OnCreate activates the object, RunEnable skips this component and the
	// check below enables it, once.
	c.created = true;
	if(activeInHierarchy)
	{
		c.BeforeEnableInternal();
		scene.AddActive(c);
		scene.QueueStart(c);
		GuardHook("OnEnable", [&] { c.OnEnable(); });
	}
}

void GameObject::SetActive(bool active)
{
	if(activeSelf == active)
		return;
	activeSelf = active;
	// The flag alone is kept while building. Under an inactive parent it likewise has no effect
	// until the parent activates.
	if(building)
		return;
	const GameObject *parent = Parent();
	UpdateHierarchyActive(parent ? parent->activeInHierarchy : true);
}

void GameObject::UpdateHierarchyActive(bool parentActive)
{
	const bool shouldBeActive = parentActive && activeSelf && !building;
	// Also prunes the walk: a child with activeSelf false stays inactive when its parent
	// activates, so its subtree is not visited.
	if(shouldBeActive == activeInHierarchy)
		return;
	if(shouldBeActive)
	{
		// Parents before children.
		activeInHierarchy = true;
		++life;
		ObjectTable::Get().Mirror(slotIndex, life, true);
		RunEnable();
		for(size_t i = 0; i < transform.Children().size(); ++i)
		{
			// An enable hook may have deactivated this object; going on would activate children
			// under an inactive parent.
			if(!activeInHierarchy)
				break;
			transform.Children()[i]->Owner().UpdateHierarchyActive(true);
		}
	}
	else
	{
		// Children before parents.
		for(size_t i = 0; i < transform.Children().size(); ++i)
			transform.Children()[i]->Owner().UpdateHierarchyActive(false);
		// Cleared between the two steps: children's disable hooks still see this object active,
		// its own see it inactive, so a component attached there is created but not enabled.
		activeInHierarchy = false;
		ObjectTable::Get().Mirror(slotIndex, life, false);
		RunDisable();
	}
}

void GameObject::RunEnable()
{
	for(size_t i = 0; i < components.size(); ++i)
	{
		if(!activeInHierarchy)
			return;
		Component &c = *components[i];
		if(!c.created || c.destroyed)
			continue;
		c.BeforeEnableInternal();
		scene.AddActive(c);
		scene.QueueStart(c);
		GuardHook("OnEnable", [&] { c.OnEnable(); });
	}
}

void GameObject::RunDisable()
{
	for(size_t i = 0; i < components.size(); ++i)
	{
		Component &c = *components[i];
		if(!c.created || c.destroyed || !c.activated)
			continue;
		// The hook runs first so that anything it starts is stopped too.
		GuardHook("OnDisable", [&] { c.OnDisable(); });
		c.AfterDisableInternal();
		scene.RemoveActive(c);
		c.StopOwnedWork();
		// Run in place and dropped after, so that the list keeps its room for the next
		// life of a pooled object; a cleanup registered while these run waits for the
		// next disable.
		const size_t count = c.disableCleanups.size();
		for(size_t k = 0; k < count; ++k)
		{
			// Moved to a local because a cleanup that registers another may make the vector
			// reallocate while it runs.
			std::function<void()> cleanup = std::move(c.disableCleanups[k]);
			GuardHook("disable cleanup", [&] { cleanup(); });
		}
		// With 3 cleanups at the start and 1 added meanwhile, the first 3 go and the new one moves
		// to the front.
		c.disableCleanups.erase(c.disableCleanups.begin(), c.disableCleanups.begin() + static_cast<std::ptrdiff_t>(count));
	}
	scene.GetEngine().NotifyObjectDeactivated(*this);
}

} // namespace engine
