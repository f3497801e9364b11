#pragma once

#include "engine/core/BlockArena.h"
#include "engine/routine/Deadline.h"
#include "engine/routine/TimeKind.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameClock;

// Names one pending delayed call; unique in the process. None is never pending.
enum class CallId : uint64_t { None = 0 };

// The pending delayed calls of one owner (each component lazily makes one): plain
// functions run once after a delay of game or real time, timed like routine waits (a
// delay of 0 runs at the next Update, never at once). Update runs in the routine phase
// of each frame; the owner calls CancelAll when its object is deactivated or destroyed.
// Calls capture handles, not raw pointers, to other objects.
class DelayedCalls {
public:
	ENGINE_BLOCK_ARENA_ALLOCATED

	explicit DelayedCalls(const FrameClock &clock);
	DelayedCalls(const DelayedCalls &) = delete;
	DelayedCalls &operator=(const DelayedCalls &) = delete;

	// A named call replaces a pending call of that name.
	void Invoke(std::string_view name, float delay, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
	CallId InvokeAfter(float delay, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
	void CancelInvoke(std::string_view name);
	void CancelInvoke(CallId id);
	void CancelAll();
	// A call that is running right now is no longer pending.
	bool IsInvoking(std::string_view name) const;
	bool IsInvoking(CallId id) const;
	int Count() const { return pending; }

	// Runs the calls that are due, in the order they were made. A call may make or
	// cancel others; calls made during Update first run on a later one.
	void Update();
	// Lowers game and real to the earliest reading of each clock at which a pending call
	// may be due.
	void LowerEarliestWake(Micros &game, Micros &real) const;

private:
	// A call's name, held in the call itself when short (every name the game gives is),
	// so that naming a call never allocates.
	class Name {
	public:
		Name() = default;
		explicit Name(std::string_view text);
		std::string_view View() const { return longText.empty() ? std::string_view(shortText, shortSize) : longText; }

	private:
		static constexpr size_t kShort = 40;
		char shortText[kShort] = {};
		uint8_t shortSize = 0;
		std::string longText;
	};

	struct Call {
		CallId id = CallId::None;
		Deadline due;
		std::function<void()> fn;   // empty once run or cancelled
		Name name;
	};

	CallId Add(std::string_view name, float delay, std::function<void()> fn, TimeKind kind);
	// The index of id, or calls.size() when there is none.
	size_t IndexOf(CallId id) const;
	void Cancel(size_t index);
	void Compact();

	const FrameClock &clock;
	std::vector<Call> calls;       // in the order made, so ids ascend
	int pending = 0;
	int depth = 0;                 // > 0 while a cancel walks the calls
	bool updating = false;
};

} // namespace engine
