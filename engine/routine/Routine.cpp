#include "engine/routine/Routine.h"

#include "engine/core/BlockArena.h"

namespace engine {

// Frames come from the block arena: a routine started on every hit or death reuses the
// frame of one that ended, and a new most-ever count of routines takes a block from a
// chunk already there rather than from the heap.
void *Routine::promise_type::operator new(std::size_t size) { return BlockArena::Allocate(size); }

void Routine::promise_type::operator delete(void *frame, std::size_t size) noexcept { BlockArena::Release(frame, size); }

Awaiter WaitSeconds(float seconds) { return Awaiter(Awaiter::Kind::Time, TimeKind::Scaled, seconds); }
Awaiter WaitRealSeconds(float seconds) { return Awaiter(Awaiter::Kind::Time, TimeKind::Real, seconds); }
Awaiter NextFrame() { return Awaiter(Awaiter::Kind::Time, TimeKind::Scaled, 0.f); }

Awaiter WaitUntil(std::function<bool()> condition)
{
	return Awaiter(Awaiter::Kind::Until, TimeKind::Scaled, 0.f, std::move(condition));
}

Awaiter WaitWhile(std::function<bool()> condition)
{
	return Awaiter(Awaiter::Kind::While, TimeKind::Scaled, 0.f, std::move(condition));
}

void RoutineState::BeginWait(Awaiter &&awaiter, std::coroutine_handle<> waiting) noexcept
{
	leaf = waiting;
	if(awaiter.kind == Awaiter::Kind::Time)
	{
		deadline = Deadline::After(*clock, awaiter.clock, awaiter.seconds);
		predicate = nullptr;
		return;
	}
	// A condition is first tested next frame.
	deadline = Deadline::NextFrame(*clock);
	resumeWhen = awaiter.kind == Awaiter::Kind::Until;
	predicate = std::move(awaiter.predicate);
	// An empty condition could never be tested: treat it as already met.
	if(!predicate)
		predicate = [until = resumeWhen] { return until; };
}

Routine &Routine::operator=(Routine &&other) noexcept
{
	if(this != &other)
	{
		if(handle)
			handle.destroy();
		handle = std::exchange(other.handle, {});
	}
	return *this;
}

Routine::~Routine()
{
	if(handle)
		handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaitable::await_suspend(Handle finished) noexcept
{
	// A child hands control straight back to its parent; a started routine returns to
	// its runner, which destroys the frame.
	if(std::coroutine_handle<> parent = finished.promise().continuation)
		return parent;
	return std::noop_coroutine();
}

void Routine::WaitAwaitable::await_suspend(Handle waiting) noexcept
{
	waiting.promise().root->BeginWait(std::move(awaiter), waiting);
}

std::coroutine_handle<> Routine::ChildAwaitable::await_suspend(Handle parent) noexcept
{
	RoutineState *root = parent.promise().root;
	// A routine stopped from inside ends at this co_await: the child never starts.
	if(root->stopRequested)
		return std::noop_coroutine();
	promise_type &promise = child.handle.promise();
	promise.root = root;
	promise.continuation = parent;
	root->leaf = child.handle;
	return child.handle;
}

void Routine::ChildAwaitable::await_resume() const
{
	if(child.handle && child.handle.promise().error)
		std::rethrow_exception(child.handle.promise().error);
}

} // namespace engine
