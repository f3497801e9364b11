#pragma once

#include "engine/routine/Deadline.h"
#include "engine/routine/TimeKind.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine waits for at a co_await. Made by WaitSeconds, WaitRealSeconds,
// NextFrame, WaitUntil and WaitWhile; only meaningful inside a Routine.
class [[nodiscard]] Awaiter {
public:
	enum class Kind { Time, Until, While };

	Awaiter(Kind kind, TimeKind clock, float seconds, std::function<bool()> predicate = {})
		: kind(kind), clock(clock), seconds(seconds), predicate(std::move(predicate)) {}

private:
	friend struct RoutineState;

	Kind kind;
	TimeKind clock;
	float seconds;
	std::function<bool()> predicate;
};

// Game time; s <= 0 resumes next frame, never at once.
Awaiter WaitSeconds(float seconds);
// Real time, so it ends in a paused game too.
Awaiter WaitRealSeconds(float seconds);
Awaiter NextFrame();
// The predicate is tested once per frame from the next frame on, at any time scale.
Awaiter WaitUntil(std::function<bool()> condition);
Awaiter WaitWhile(std::function<bool()> condition);

// The bookkeeping of one started routine, kept in its top coroutine frame (whose
// address never changes) and shared by the child routines it awaits. Only the
// RoutineRunner and the awaitables below touch it.
struct RoutineState {
	void BeginWait(Awaiter &&awaiter, std::coroutine_handle<> waiting) noexcept;

	const FrameClock *clock = nullptr;
	std::coroutine_handle<> leaf;          // the innermost routine, resumed when the wait is over
	Deadline deadline;
	std::function<bool()> predicate;       // empty unless waiting on a condition
	bool resumeWhen = true;                // WaitUntil resumes on true, WaitWhile on false
	bool executing = false;                // its code (or its predicate) is on the stack
	bool stopRequested = false;            // stopped from inside: destroyed once it suspends
};

// A waiting routine: a C++20 coroutine that does nothing until RoutineRunner::Start runs
// it up to its first co_await; its runner then resumes it when its wait is over and
// destroys its frame (locals included) when it ends or is stopped. Move-only. Write it
// as a member or free function taking its inputs by value (a coroutine lambda's captures
// die with the closure when Start returns).
//
// `co_await OtherRoutine(...)` runs that routine as a child under the same runner; the
// parent goes on when the child ends, and an exception from the child reaches the parent.
class [[nodiscard]] Routine {
public:
	class promise_type;
	using Handle = std::coroutine_handle<promise_type>;

	Routine() = default;
	Routine(Routine &&other) noexcept : handle(std::exchange(other.handle, {})) {}
	Routine &operator=(Routine &&other) noexcept;
	Routine(const Routine &) = delete;
	Routine &operator=(const Routine &) = delete;
	~Routine();

private:
	friend class RoutineRunner;
	struct WaitAwaitable;
	struct ChildAwaitable;
	struct FinalAwaitable;

	explicit Routine(Handle handle) : handle(handle) {}
	Handle Release() { return std::exchange(handle, {}); }

	Handle handle;
};

struct Routine::FinalAwaitable {
	bool await_ready() const noexcept { return false; }
	std::coroutine_handle<> await_suspend(Handle finished) noexcept;
	void await_resume() const noexcept {}
};

struct Routine::WaitAwaitable {
	bool await_ready() const noexcept { return false; }
	void await_suspend(Handle waiting) noexcept;
	void await_resume() const noexcept {}

	Awaiter awaiter;
};

struct Routine::ChildAwaitable {
	bool await_ready() const noexcept { return !child.handle || child.handle.done(); }
	std::coroutine_handle<> await_suspend(Handle parent) noexcept;
	void await_resume() const;

	Routine child;
};

class Routine::promise_type {
public:
	Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
	std::suspend_always initial_suspend() const noexcept { return {}; }
	FinalAwaitable final_suspend() const noexcept { return {}; }
	void return_void() const noexcept {}
	void unhandled_exception() noexcept { error = std::current_exception(); }

	// Only the engine's awaiters and other routines can be awaited in a routine.
	WaitAwaitable await_transform(Awaiter awaiter) noexcept { return WaitAwaitable{std::move(awaiter)}; }
	ChildAwaitable await_transform(Routine child) noexcept { return ChildAwaitable{std::move(child)}; }

	// Frames come from the block arena and go back to it: routines start all through play
	// (a wander, a spawn wave), and their frames then stop reaching the heap.
	static void *operator new(std::size_t size);
	static void operator delete(void *frame, std::size_t size) noexcept;

	RoutineState *root = nullptr;          // the state of the started routine this one runs under
	std::coroutine_handle<> continuation;  // the parent, when awaited as a child
	std::exception_ptr error;
	RoutineState state;                    // used when this is the started routine
};

} // namespace engine
