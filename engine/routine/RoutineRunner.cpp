#include "engine/routine/RoutineRunner.h"

#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/routine/CallGuarded.h"

#include <algorithm>

namespace engine {

namespace {

// Main thread only, like every routine.
uint64_t lastRoutineId = 0;

// Keeps the runner from compacting its slots while game code it called is running:
// that code may hold no slot, but the runner's own caller holds an index.
class BusyScope {
public:
	explicit BusyScope(int &busy) : busy(busy) { ++busy; }
	~BusyScope() { --busy; }
	BusyScope(const BusyScope &) = delete;
	BusyScope &operator=(const BusyScope &) = delete;

private:
	int &busy;
};

} // namespace

RoutineRunner::RoutineRunner(const FrameClock &clock)
	: clock(clock)
{
	// Room for the few routines an owner runs at once, made with the owner: its first
	// routine started during play then allocates nothing.
	slots.reserve(4);
}

RoutineRunner::~RoutineRunner()
{
	ENGINE_ASSERT(busy == 0, "a routine runner destroyed from inside one of its routines");
	StopAll();
}

RoutineId RoutineRunner::Start(Routine routine)
{
	return StartSlot({}, std::move(routine));
}

RoutineId RoutineRunner::Start(std::string_view name, Routine routine)
{
	Stop(name);
	return StartSlot(name, std::move(routine));
}

RoutineId RoutineRunner::StartSlot(std::string_view name, Routine routine)
{
	Routine::Handle handle = routine.Release();
	if(!handle)
		return RoutineId::None;
	Routine::promise_type &promise = handle.promise();
	promise.root = &promise.state;
	promise.state.clock = &clock;
	promise.state.leaf = handle;

	const RoutineId id = static_cast<RoutineId>(++lastRoutineId);
	Slot slot;
	slot.id = id;
	slot.handle = handle;
	slot.name = name;
	slots.push_back(std::move(slot));
	++running;
	const size_t index = slots.size() - 1;
	Run(index);
	// A routine that ended before its first wait leaves nothing behind.
	if(busy == 0 && !resuming && index == slots.size() - 1 && !slots[index].handle)
		slots.pop_back();
	return id;
}

void RoutineRunner::Stop(RoutineId id)
{
	if(Slot *slot = Find(id); slot && IsLive(*slot))
		StopSlot(static_cast<size_t>(slot - slots.data()));
}

void RoutineRunner::Stop(std::string_view name)
{
	if(name.empty())
		return;
	for(size_t i = 0; i < slots.size(); ++i)
		if(IsLive(slots[i]) && slots[i].name == name)
			StopSlot(i);
}

void RoutineRunner::StopAll()
{
	// Routines started by a destructor while this runs are left running.
	const size_t count = slots.size();
	for(size_t i = 0; i < count; ++i)
		if(IsLive(slots[i]))
			StopSlot(i);
	Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const
{
	const Slot *slot = Find(id);
	return slot && IsLive(*slot);
}

bool RoutineRunner::IsRunning(std::string_view name) const
{
	if(name.empty())
		return false;
	return std::any_of(slots.begin(), slots.end(),
		[&](const Slot &slot) { return IsLive(slot) && slot.name == name; });
}

void RoutineRunner::Resume()
{
	if(resuming)
	{
		Log::Once("routine runner nested resume", LogLevel::Error, "routine runner: Resume called from inside a routine");
		return;
	}
	resuming = true;
	const int64_t frame = clock.Frame();
	const size_t count = slots.size();
	for(size_t i = 0; i < count; ++i)
	{
		Slot &slot = slots[i];
		if(!slot.handle || !slot.deadline.Reached(clock))
			continue;
		if(slot.waitsOnCondition)
		{
			if(slot.lastTestedFrame == frame)
				continue;
			slot.lastTestedFrame = frame;
			if(!ConditionMet(i))
				continue;
		}
		Run(i);
	}
	resuming = false;
	Compact();
}

void RoutineRunner::LowerEarliestWake(Micros &game, Micros &real) const
{
	for(const Slot &slot : slots)
		if(slot.handle)
			slot.deadline.LowerEarliest(game, real);
}

RoutineRunner::Slot *RoutineRunner::Find(RoutineId id)
{
	return const_cast<Slot *>(static_cast<const RoutineRunner *>(this)->Find(id));
}

const RoutineRunner::Slot *RoutineRunner::Find(RoutineId id) const
{
	auto it = std::lower_bound(slots.begin(), slots.end(), id,
		[](const Slot &slot, RoutineId wanted) { return slot.id < wanted; });
	return it != slots.end() && it->id == id ? &*it : nullptr;
}

bool RoutineRunner::IsLive(const Slot &slot) const
{
	return slot.handle && !slot.handle.promise().state.stopRequested;
}

void RoutineRunner::Run(size_t index)
{
	const Routine::Handle handle = slots[index].handle;
	RoutineState &state = handle.promise().state;
	{
		BusyScope scope(busy);
		state.executing = true;
		state.leaf.resume();
		state.executing = false;
	}
	// Game code may have started routines: slots may have moved, but no index changed.
	if(handle.done())
	{
		End(index, handle.promise().error);
		return;
	}
	if(state.stopRequested)
	{
		Destroy(index);
		return;
	}
	Slot &slot = slots[index];
	slot.deadline = state.deadline;
	slot.waitsOnCondition = static_cast<bool>(state.predicate);
	slot.lastTestedFrame = -1;
}

bool RoutineRunner::ConditionMet(size_t index)
{
	const Routine::Handle handle = slots[index].handle;
	RoutineState &state = handle.promise().state;
	bool value = false;
	bool ok = false;
	{
		BusyScope scope(busy);
		state.executing = true;
		ok = CallGuarded("routine condition", [&] { value = state.predicate(); });
		state.executing = false;
	}
	if(!ok || state.stopRequested)
	{
		// A condition that threw ends its routine like any other exception.
		if(!state.stopRequested)
			--running;
		Destroy(index);
		return false;
	}
	return value == state.resumeWhen;
}

void RoutineRunner::StopSlot(size_t index)
{
	RoutineState &state = slots[index].handle.promise().state;
	--running;
	if(state.executing)
	{
		state.stopRequested = true;
		return;
	}
	Destroy(index);
}

void RoutineRunner::Destroy(size_t index)
{
	// The slot is cleared first: destructors of the routine's locals may call back here.
	Slot &slot = slots[index];
	const Routine::Handle handle = std::exchange(slot.handle, {});
	slot.name.clear();
	BusyScope scope(busy);
	handle.destroy();
}

void RoutineRunner::End(size_t index, std::exception_ptr error)
{
	const bool stopped = slots[index].handle.promise().state.stopRequested;
	if(!stopped)
		--running;
	if(error)
	{
		const std::string where = slots[index].name.empty() ? "a routine" : "routine " + slots[index].name;
		ReportEscapedException(where, error);
	}
	Destroy(index);
}

void RoutineRunner::Compact()
{
	if(busy > 0 || resuming)
		return;
	std::erase_if(slots, [](const Slot &slot) { return !slot.handle; });
}

} // namespace engine
