#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// The process-wide slot table behind handles. Every GameObject takes a slot when it
// is created and frees it when its memory is released; the slot's generation grows
// on every free, so a handle to a freed object can never reach a later occupant. The
// slot also mirrors the object's life and whether it is active in the hierarchy, so a
// handle is checked in the table alone, without touching the object.
class ObjectTable {
public:
	struct Slot {
		GameObject *object = nullptr;
		uint32_t generation = 1;
		uint32_t life = 0;
		bool active = false;
	};

	static ObjectTable &Get() { return table; }

	// Returns (index, generation) of a fresh slot holding object.
	std::pair<uint32_t, uint32_t> Acquire(GameObject *object);
	void Release(uint32_t index);
	const Slot *Find(uint32_t index, uint32_t generation) const
	{
		if(index >= slots.size())
			return nullptr;
		const Slot &slot = slots[index];
		return slot.generation == generation && slot.object ? &slot : nullptr;
	}
	GameObject *Resolve(uint32_t index, uint32_t generation) const
	{
		const Slot *slot = Find(index, generation);
		return slot ? slot->object : nullptr;
	}
	// The object's life and activity changed (only GameObject calls this).
	void Mirror(uint32_t index, uint32_t life, bool active)
	{
		slots[index].life = life;
		slots[index].active = active;
	}
	size_t LiveCount() const { return slots.size() - freeList.size(); }

private:
	static ObjectTable table;
	std::vector<Slot> slots;
	std::vector<uint32_t> freeList;
};

inline ObjectTable ObjectTable::table;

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
	T *Get() const { return ObjectTable::Get().Find(index, generation) ? pointer : nullptr; }
	// Exists, same life as when the handle was taken, and active in hierarchy.
	T *Live() const
	{
		const ObjectTable::Slot *slot = ObjectTable::Get().Find(index, generation);
		return slot && slot->life == life && slot->active ? pointer : nullptr;
	}
	bool SameLife() const
	{
		const ObjectTable::Slot *slot = ObjectTable::Get().Find(index, generation);
		return slot && slot->life == life;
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
