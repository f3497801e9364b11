#pragma once

#include "engine/core/BlockArena.h"
#include "engine/routine/Deadline.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameClock;

// Names one started routine. Ids are unique in the process, so an id given to another
// runner matches nothing there. None is never a running routine.
enum class RoutineId : uint64_t { None = 0 };

// The waiting routines of one owner (each component lazily makes one). Start runs a
// routine at once up to its first co_await; Resume, called once per frame in the routine
// phase, resumes every routine whose wait is over. The owner calls StopAll when its
// object is deactivated or destroyed. Neither copied nor moved: routines point at it.
class RoutineRunner {
public:
	ENGINE_BLOCK_ARENA_ALLOCATED

	explicit RoutineRunner(const FrameClock &clock);
	~RoutineRunner();
	RoutineRunner(const RoutineRunner &) = delete;
	RoutineRunner &operator=(const RoutineRunner &) = delete;

	// Returns the routine's id even when it already ended before its first wait.
	RoutineId Start(Routine routine);
	// First stops a running routine of that name.
	RoutineId Start(std::string_view name, Routine routine);

	// Stopping destroys the coroutine frame at once (locals' destructors run). A routine
	// stopped while its own code runs (it stopped itself, or something it called stopped
	// it) is destroyed when it next suspends. Unknown or ended ids do nothing.
	void Stop(RoutineId id);
	void Stop(std::string_view name);
	// Stops every routine; delayed calls are a separate service and stay pending.
	void StopAll();

	bool IsRunning(RoutineId id) const;
	bool IsRunning(std::string_view name) const;
	int Count() const { return running; }

	// One pass per frame. Routines started during the pass first resume on the next one.
	// Does not allocate while the set of routines stays the same.
	void Resume();
	// Lowers game and real to the earliest reading of each clock from which one of the
	// routines may resume (a condition is tested from the end of its wait's delay on).
	void LowerEarliestWake(Micros &game, Micros &real) const;

private:
	struct Slot {
		RoutineId id = RoutineId::None;
		Routine::Handle handle;   // null once the routine ended or was stopped
		Deadline deadline;        // copy of the wait, so that a pass reads no coroutine frames
		bool waitsOnCondition = false;
		int64_t lastTestedFrame = -1;
		std::string name;
	};

	RoutineId StartSlot(std::string_view name, Routine routine);
	Slot *Find(RoutineId id);
	const Slot *Find(RoutineId id) const;
	bool IsLive(const Slot &slot) const;
	// Resumes the routine of slots[index] and deals with how it came back.
	void Run(size_t index);
	// Tests the condition of slots[index]; false when the routine may not resume.
	bool ConditionMet(size_t index);
	void StopSlot(size_t index);
	void Destroy(size_t index);
	void End(size_t index, std::exception_ptr error);
	void Compact();

	const FrameClock &clock;
	std::vector<Slot> slots;      // in start order, so ids ascend
	int running = 0;
	int busy = 0;                 // > 0 while game code called by this runner is on the stack
	bool resuming = false;
};

} // namespace engine
