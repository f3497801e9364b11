#include "engine/routine/DelayedCalls.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/routine/CallGuarded.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t lastCallId = 0;

// Most owners hold one or two calls at once; room for them is made with the owner, so
// its first call made during play does not allocate.
constexpr size_t kReservedCalls = 4;

} // namespace

DelayedCalls::Name::Name(std::string_view text)
{
	if(text.size() > kShort)
	{
		longText = text;
		return;
	}
	std::copy(text.begin(), text.end(), shortText);
	shortSize = static_cast<uint8_t>(text.size());
}

DelayedCalls::DelayedCalls(const FrameClock &clock)
	: clock(clock)
{
	calls.reserve(kReservedCalls);
}

void DelayedCalls::Invoke(std::string_view name, float delay, std::function<void()> fn, TimeKind kind)
{
	CancelInvoke(name);
	Add(name, delay, std::move(fn), kind);
}

CallId DelayedCalls::InvokeAfter(float delay, std::function<void()> fn, TimeKind kind)
{
	return Add({}, delay, std::move(fn), kind);
}

CallId DelayedCalls::Add(std::string_view name, float delay, std::function<void()> fn, TimeKind kind)
{
	if(!fn)
		return CallId::None;
	Call call;
	call.id = static_cast<CallId>(++lastCallId);
	call.due = Deadline::After(clock, kind, delay);
	call.fn = std::move(fn);
	call.name = Name(name);
	calls.push_back(std::move(call));
	++pending;
	return calls.back().id;
}

void DelayedCalls::CancelInvoke(std::string_view name)
{
	if(name.empty())
		return;
	// By index: a cancelled call's captures may make calls as they are destroyed.
	++depth;
	for(size_t i = 0; i < calls.size(); ++i)
		if(calls[i].fn && calls[i].name.View() == name)
			Cancel(i);
	--depth;
	Compact();
}

void DelayedCalls::CancelInvoke(CallId id)
{
	if(const size_t index = IndexOf(id); index < calls.size() && calls[index].fn)
		Cancel(index);
	Compact();
}

void DelayedCalls::CancelAll()
{
	// Calls made by captures' destructors while this runs are left pending.
	++depth;
	const size_t count = calls.size();
	for(size_t i = 0; i < count; ++i)
		if(calls[i].fn)
			Cancel(i);
	--depth;
	Compact();
}

bool DelayedCalls::IsInvoking(std::string_view name) const
{
	return !name.empty()
		&& std::any_of(calls.begin(), calls.end(), [&](const Call &call) { return call.fn && call.name.View() == name; });
}

bool DelayedCalls::IsInvoking(CallId id) const
{
	const size_t index = IndexOf(id);
	return index < calls.size() && calls[index].fn;
}

void DelayedCalls::Update()
{
	if(updating)
	{
		Log::Once("delayed calls nested update", LogLevel::Error, "delayed calls: Update called from inside a call");
		return;
	}
	updating = true;
	const size_t count = calls.size();
	for(size_t i = 0; i < count; ++i)
	{
		if(!calls[i].fn || !calls[i].due.Reached(clock))
			continue;
		// Taken out first: the call may cancel itself or add calls, which moves the vector.
		std::function<void()> fn = std::move(calls[i].fn);
		calls[i].fn = nullptr;
		--pending;
		CallGuarded("delayed call", fn);
	}
	updating = false;
	Compact();
}

void DelayedCalls::LowerEarliestWake(Micros &game, Micros &real) const
{
	for(const Call &call : calls)
		if(call.fn)
			call.due.LowerEarliest(game, real);
}

size_t DelayedCalls::IndexOf(CallId id) const
{
	auto it = std::lower_bound(calls.begin(), calls.end(), id,
		[](const Call &call, CallId wanted) { return call.id < wanted; });
	return it != calls.end() && it->id == id ? static_cast<size_t>(it - calls.begin()) : calls.size();
}

void DelayedCalls::Cancel(size_t index)
{
	// Destroyed after the bookkeeping: its captures' destructors may call back here.
	std::function<void()> dropped = std::move(calls[index].fn);
	calls[index].fn = nullptr;
	--pending;
}

void DelayedCalls::Compact()
{
	if(updating || depth > 0)
		return;
	std::erase_if(calls, [](const Call &call) { return !call.fn; });
}

} // namespace engine
