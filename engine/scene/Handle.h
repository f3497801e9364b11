#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// The process-wide slot table behind handles. Every GameObject takes a slot when it
// is created and frees it when its memory is released; the slot's generation grows
// on every free, so a handle to a freed object can never reach a later occupant.
class ObjectTable {
public:
	struct Slot {
		GameObject *object = nullptr;
		uint32_t generation = 1;
	};

	static ObjectTable &Get();

	// Returns (index, generation) of a fresh slot holding object.
	std::pair<uint32_t, uint32_t> Acquire(GameObject *object);
	void Release(uint32_t index);
	GameObject *Resolve(uint32_t index, uint32_t generation) const
	{
		if(index >= slots.size())
			return nullptr;
		const Slot &slot = slots[index];
		return slot.generation == generation ? slot.object : nullptr;
	}
	size_t LiveCount() const { return slots.size() - freeList.size(); }

private:
	std::vector<Slot> slots;
	std::vector<uint32_t> freeList;
};

// Resolves handles: implemented in GameObject.cpp so that this header stays light.
GameObject *ResolveObject(uint32_t index, uint32_t generation);
uint32_t ObjectLife(const GameObject &object);
bool ObjectActiveInHierarchy(const GameObject &object);

// A reference to a scene object (or to a component on one) that knows whether the
// object still exists and whether it is still in the same life. Pooled objects are
// reused, so a handle taken in one life reads as gone once the object was released
// and handed out again. Every reference kept across frames is a handle.
template<class T>
class Handle {
public:
	Handle() = default;
	Handle(uint32_t index, uint32_t generation, uint32_t life, T *pointer)
		: index(index), generation(generation), life(life), pointer(pointer) {}

	// The object still exists (it may be inactive or in a later life).
	T *Get() const { return ResolveObject(index, generation) ? pointer : nullptr; }
	// Exists, same life as when the handle was taken, and active in hierarchy.
	T *Live() const
	{
		GameObject *object = ResolveObject(index, generation);
		if(!object || ObjectLife(*object) != life || !ObjectActiveInHierarchy(*object))
			return nullptr;
		return pointer;
	}
	bool SameLife() const
	{
		GameObject *object = ResolveObject(index, generation);
		return object && ObjectLife(*object) == life;
	}
	explicit operator bool() const { return Live() != nullptr; }
	bool IsNull() const { return pointer == nullptr; }
	void Reset() { *this = Handle(); }

	bool operator==(const Handle &o) const
	{
		return index == o.index && generation == o.generation && life == o.life && pointer == o.pointer;
	}

	// The raw pointer as it was taken, without any check: only for comparisons.
	const T *Unchecked() const { return pointer; }
	// Upcast to a handle of a base type.
	template<class U>
	Handle<U> As() const { return Handle<U>(index, generation, life, static_cast<U *>(pointer)); }

private:
	uint32_t index = 0;
	uint32_t generation = 0;
	uint32_t life = 0;
	T *pointer = nullptr;
};

} // namespace engine
