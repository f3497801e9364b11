#pragma once

// Private to engine/physics (includes Box2D).

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The touching contacts a step may have to report: those with a trigger, and those
// between layers whose collisions are reported. Box2D's begin and end callbacks keep
// the set, so the report after a step walks these few instead of every contact of a
// packed crowd. The callbacks only record. What decides "reported" can change without
// a callback (the event matrix, a trigger flag, a layer): the world then asks for a
// rebuild from its contact list. Owned by the physics world; the storage is kept
// between steps, so a steady scene allocates nothing here.
class TouchingContacts final : public b2ContactListener {
public:
	// The event matrix row per layer: bit b of row a set when a-b collisions are reported.
	explicit TouchingContacts(const std::array<uint16_t, 16> &eventMasks);

	void BeginContact(b2Contact *contact) override;
	void EndContact(b2Contact *contact) override;

	// A contact of these fixtures is one to report (when touching).
	bool Reported(const b2Fixture &a, const b2Fixture &b) const;
	// The next Contacts() starts over from the world's contact list.
	void RebuildLater() { stale = true; }
	// In the order they began touching (then of the world's list after a rebuild).
	std::span<b2Contact *const> Contacts(b2World &world);
	size_t Size() const { return list.size(); }

private:
	struct Slot {
		b2Contact *contact = nullptr;
		uint32_t index = 0;
	};

	void Add(b2Contact *contact);
	void Remove(b2Contact *contact);
	void Rebuild(b2World &world);
	size_t Home(const b2Contact *contact) const;
	size_t Find(const b2Contact *contact) const;   // table size when absent
	void Grow();

	const std::array<uint16_t, 16> &eventMasks;
	std::vector<b2Contact *> list;
	// Open addressing with linear probing, a power of two in size (never empty), at most half full.
	std::vector<Slot> table;
	bool stale = false;
};

} // namespace engine
