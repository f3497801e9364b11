#pragma once

#include "engine/core/BlockArena.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// dynamic_cast<T *> of a component, with the answer remembered per dynamic type: the
// cast walks the class hierarchy comparing type names, and component look-ups run many
// times a frame over the same few types. Each component carries a dense number for its
// dynamic type, so the remembered answer is one index away. Exact for the non-virtual
// inheritance that components use; main thread only, as all scene code.
template<class T>
T *CastComponent(Component *c)
{
	// Per dynamic class: 0 not looked at yet, notT not a T, else the offset plus one
	// (offsets are multiples of the alignment, so never -1). The first 256 classes are
	// kept in static storage, so that a type first looked for in the middle of play (a
	// pickup dropped by the first death of its kind) needs no heap then.
	constexpr std::ptrdiff_t notT = PTRDIFF_MAX;
	constexpr size_t room = 256;
	static std::array<std::ptrdiff_t, room> known{};
	static std::vector<std::ptrdiff_t> more;
	const size_t index = c->DynamicTypeIndex();
	std::ptrdiff_t *slot = nullptr;
	if(index < room)
		slot = &known[index];
	else
	{
		if(index - room >= more.size())
			more.resize(index - room + 1, 0);
		slot = &more[index - room];
	}
	if(const std::ptrdiff_t seen = *slot; seen != 0)
		return seen == notT ? nullptr : reinterpret_cast<T *>(reinterpret_cast<char *>(c) + (seen - 1));
	T *t = dynamic_cast<T *>(c);
	*slot = t ? reinterpret_cast<char *>(t) - reinterpret_cast<char *>(c) + 1 : notT;
	return t;
}

// A scene object: a name, a transform, a tag, a physics layer and its components.
// Objects are created and owned by the Scene; destroying one is deferred to the end of
// the frame. Activation changes run the enable and disable hooks inside the call, so a
// pooled object is reset before the pool hands it out.
class GameObject final {
public:
	ENGINE_BLOCK_ARENA_ALLOCATED

	GameObject(Scene &scene, std::string name);
	~GameObject();
	GameObject(const GameObject &) = delete;
	GameObject &operator=(const GameObject &) = delete;

	std::string_view Name() const { return name; }
	void SetName(std::string n) { name = std::move(n); }
	Transform &GetTransform() { return transform; }
	const Transform &GetTransform() const { return transform; }
	Scene &GetScene() const { return scene; }

	// Enable and disable hooks of this object and its children run inside this call.
	void SetActive(bool active);
	bool ActiveSelf() const { return activeSelf; }
	bool ActiveInHierarchy() const { return activeInHierarchy; }
	// Grows by one each time the object becomes active in hierarchy.
	uint32_t Life() const { return life; }

	TagId Tag() const { return tag; }
	std::string_view TagName() const { return Tags::Name(tag); }
	void SetTag(std::string_view name) { tag = Tags::Intern(name); }
	bool CompareTag(std::string_view name) const { return Tags::Name(tag) == name; }
	int Layer() const { return layer; }
	void SetLayer(int l);

	template<class T, class... A>
	T &AddComponent(A &&...args)
	{
		std::unique_ptr<T> component = MakePooled<T>(std::forward<A>(args)...);
		T &ref = *component;
		Attach(std::move(component));
		return ref;
	}
	// The first component of type T (or derived from it) on this object.
	template<class T>
	T *GetComponent() const
	{
		for(const auto &c : components)
			if(auto *t = CastComponent<T>(c.get()))
				return t;
		return nullptr;
	}
	template<class T>
	void GetComponents(std::vector<T *> &out) const
	{
		for(const auto &c : components)
			if(auto *t = CastComponent<T>(c.get()))
				out.push_back(t);
	}
	// This object, then its ancestors.
	template<class T>
	T *GetComponentInParent() const
	{
		for(const Transform *t = &transform; t; t = t->Parent())
			if(T *c = t->Owner().GetComponent<T>())
				return c;
		return nullptr;
	}
	// This object and its descendants in tree order; the list is appended to.
	template<class T>
	void GetComponentsInChildren(std::vector<T *> &out, bool includeInactive) const
	{
		if(!includeInactive && !activeInHierarchy)
			return;
		GetComponents(out);
		for(const Transform *child : transform.Children())
			child->Owner().GetComponentsInChildren(out, includeInactive);
	}
	template<class T>
	T *GetComponentInChildren(bool includeInactive = false) const
	{
		if(!includeInactive && !activeInHierarchy)
			return nullptr;
		if(T *c = GetComponent<T>())
			return c;
		for(const Transform *child : transform.Children())
			if(T *c = child->Owner().template GetComponentInChildren<T>(includeInactive))
				return c;
		return nullptr;
	}
	const std::vector<std::unique_ptr<Component>> &Components() const { return components; }

	// "A/B" is a path from this object; a plain name is searched recursively.
	GameObject *FindChild(std::string_view nameOrPath) const;
	GameObject *Parent() const;
	void SetParent(GameObject *parent, bool keepWorld = true);

	Handle<GameObject> GetHandle() { return Handle<GameObject>(slotIndex, slotGeneration, life, this); }
	template<class T>
	Handle<T> HandleOf(T *component) { return Handle<T>(slotIndex, slotGeneration, life, component); }
	// A number naming this object for its whole existence (tween and system keys).
	uint64_t Key() const { return (static_cast<uint64_t>(slotIndex) << 32) | slotGeneration; }
	uint64_t CreationSequence() const { return creationSequence; }

	void Destroy();
	bool IsPendingDestroy() const { return pendingDestroy; }
	bool IsPersistent() const;

private:
	friend class Scene;

	void Attach(std::unique_ptr<Component> component);
	void UpdateHierarchyActive(bool parentActive);
	void RunEnable();
	void RunDisable();

	Scene &scene;
	std::string name;
	Transform transform;
	std::vector<std::unique_ptr<Component>> components;
	TagId tag = Tags::Untagged;
	int layer = 0;
	bool activeSelf = true;
	bool activeInHierarchy = false;
	bool pendingDestroy = false;
	bool building = false;      // inside a template factory: no hook runs yet
	bool persistentRoot = false;
	bool released = false;      // detached after its destroy hooks, memory freed at the end of the batch
	uint32_t life = 0;
	uint32_t slotIndex = 0;
	uint32_t slotGeneration = 0;
	uint64_t creationSequence = 0;
};

template<class T>
Handle<T> Component::HandleAs()
{
	return Owner().HandleOf(static_cast<T *>(this));
}

} // namespace engine
