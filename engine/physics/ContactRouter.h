#pragma once

#include "engine/core/Vec.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;
struct Contact;

// The touching set of the physics world and the delivery of contact hooks, run after
// each step so that handlers may change anything. Pairs are keyed by their collider
// ids (lower first); each step's pairs are diffed against the previous set into Exit,
// Enter and Stay (every step). A collider that stops being live leaves the set at once
// and queues an Exit for each pair that had its Enter. Owned by the PhysicsWorld; the
// buffers are kept between steps, so a steady scene allocates nothing here.
class ContactRouter {
public:
	// Room for a crowd's worth of pairs from the start, so that a fight that is still
	// gathering does not grow the buffers step after step.
	static constexpr size_t kReservedPairs = 256;
	ContactRouter();

	// Starts collecting the pairs touching after a step.
	void BeginStep();
	// One touching fixture pair; normal points from a to b. Repeats of a collider pair
	// (colliders of several fixtures) keep the first.
	void AddTouching(Collider2D &a, Collider2D &b, Vec2 point, Vec2 normal);
	// Diffs the collected pairs against the set and delivers queued Exits, then the
	// diff's Exits, Enters and Stays, each group in pair-key order.
	void Dispatch();
	// Takes the collider's pairs out of the set; those that had their Enter get an Exit queued.
	void ColliderLeft(const Collider2D &collider);
	// Delivers the queued Exits (end of frame, before a destroyed collider's memory goes),
	// repeating while handlers queue more.
	void DeliverQueuedExits();

	size_t TouchingCount() const { return touching.size(); }
	bool HasQueuedExits() const { return !queuedExits.empty(); }

private:
	enum class Phase { Enter, Stay, Exit };

	struct Pair {
		uint64_t key;
		Collider2D *a;
		Collider2D *b;
		bool trigger;
		bool entered;
	};
	struct Touch {
		uint64_t key;
		uint32_t order;   // arrival order: the first fixture pair of a collider pair wins
		Collider2D *a;
		Collider2D *b;
		Vec2 point;
		Vec2 normal;
	};
	struct Event {
		uint64_t key;
		Vec2 point;
		Vec2 normal;
	};
	struct Exit {
		uint64_t key;
		Collider2D *a;
		Collider2D *b;
		bool trigger;
	};

	void Diff();
	void DeliverExits(std::vector<Exit> &exits);
	void DeliverEvents(const std::vector<Event> &events, Phase phase);
	Pair *Find(uint64_t key);
	static void Deliver(Phase phase, bool trigger, Collider2D &a, Collider2D &b, Vec2 point, Vec2 normal);
	static void DeliverSide(Phase phase, bool trigger, Collider2D &self, Collider2D &other, Vec2 point, Vec2 normal);
	static void DeliverToObject(GameObject &object, Phase phase, bool trigger, const Contact &contact);

	std::vector<Pair> touching;   // sorted by key
	std::vector<Pair> next;
	std::vector<Touch> current;
	std::vector<Event> enters;
	std::vector<Event> stays;
	std::vector<Exit> diffExits;
	std::vector<Exit> queuedExits;
	std::vector<Exit> exitBatch;
	bool delivering = false;
};

} // namespace engine
