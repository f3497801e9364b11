#include "engine/physics/TouchingContacts.h"

#include <bit>

namespace engine {

namespace {

// As the contact router's pairs: room for a gathering crowd from the start.
constexpr size_t kReserved = 256;

int LayerOf(const b2Fixture &f) { return std::countr_zero(f.GetFilterData().categoryBits); }

} // namespace

TouchingContacts::TouchingContacts(const std::array<uint16_t, 16> &eventMasks) : eventMasks(eventMasks)
{
	list.reserve(kReserved);
	table.assign(kReserved * 2, Slot{});
}

bool TouchingContacts::Reported(const b2Fixture &a, const b2Fixture &b) const
{
	if(a.IsSensor() || b.IsSensor())
		return true;
	const int la = LayerOf(a), lb = LayerOf(b);
	if(la >= 16 || lb >= 16)
		return true;
	return (eventMasks[static_cast<size_t>(la)] & (1u << lb)) != 0;
}

void TouchingContacts::BeginContact(b2Contact *contact)
{
	if(Reported(*contact->GetFixtureA(), *contact->GetFixtureB()))
		Add(contact);
}

void TouchingContacts::EndContact(b2Contact *contact) { Remove(contact); }

std::span<b2Contact *const> TouchingContacts::Contacts(b2World &world)
{
	if(stale)
		Rebuild(world);
	return list;
}

void TouchingContacts::Rebuild(b2World &world)
{
	stale = false;
	list.clear();
	for(Slot &slot : table)
		slot = {};
	for(b2Contact *k = world.GetContactList(); k; k = k->GetNext())
		if(k->IsTouching() && Reported(*k->GetFixtureA(), *k->GetFixtureB()))
			Add(k);
}

size_t TouchingContacts::Home(const b2Contact *contact) const
{
	// Fibonacci hashing of the address; only the slot depends on it, never an order.
	const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(contact));
	return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (table.size() - 1);
}

size_t TouchingContacts::Find(const b2Contact *contact) const
{
	for(size_t i = Home(contact);; i = (i + 1) & (table.size() - 1))
	{
		if(table[i].contact == contact)
			return i;
		if(!table[i].contact)
			return table.size();
	}
}

void TouchingContacts::Add(b2Contact *contact)
{
	if(Find(contact) < table.size())
		return;
	if((list.size() + 1) * 2 > table.size())
		Grow();
	size_t i = Home(contact);
	while(table[i].contact)
		i = (i + 1) & (table.size() - 1);
	table[i] = {contact, static_cast<uint32_t>(list.size())};
	list.push_back(contact);
}

void TouchingContacts::Remove(b2Contact *contact)
{
	size_t hole = Find(contact);
	if(hole >= table.size())
		return;
	// The last contact of the list takes the place of the one leaving.
	const uint32_t index = table[hole].index;
	b2Contact *last = list.back();
	list[index] = last;
	list.pop_back();
	if(last != contact)
		table[Find(last)].index = index;
	// Backward-shift deletion: later entries of the probe run move up into the hole.
	const size_t mask = table.size() - 1;
	table[hole] = {};
	for(size_t i = (hole + 1) & mask; table[i].contact; i = (i + 1) & mask)
	{
		const size_t home = Home(table[i].contact);
		// The entry may move to the hole when its home is not in (hole, i].
		const bool between = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
		if(between)
			continue;
		table[hole] = table[i];
		table[i] = {};
		hole = i;
	}
}

void TouchingContacts::Grow()
{
	std::vector<Slot> old;
	old.swap(table);
	table.assign(old.size() * 2, Slot{});
	for(const Slot &slot : old)
		if(slot.contact)
		{
			size_t i = Home(slot.contact);
			while(table[i].contact)
				i = (i + 1) & (table.size() - 1);
			table[i] = slot;
		}
}

} // namespace engine
