/*
 * Delivers events synchronously to the callbacks registered for them and cleans up registrations
 * by listener, by token or on component destruction. Every registration goes through Add, which
 * gives it a unique token and marks whether it came from RegisterListener. Those counted ones are
 * tallied in perListener, and each removal path has to keep that tally in step through Forget or
 * by erasing the entry. Component registrations are not counted, because their own cleanup removes
 * them by token. PostEvent works on a copy of the list, so callbacks may change the registrations.
 */
#include "game/framework/EventDispatcher.h"

#include "game/framework/EnumNames.h"

#include "engine/core/ArenaAllocator.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

namespace {

// The readable class name of a component, for warnings.
std::string ClassName(const engine::Component &component)
{
	const char *mangled = typeid(component).name();
	int status = 0;
	// The demangler returns a malloc'd buffer, hence std::free as the deleter; if it fails, the
	// mangled name is returned instead.
	std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
		&std::free);
	return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

} // namespace

void EventDispatcher::RegisterListener(const void *listener, EventID id, EventCallback callback)
{
	Add(listener, id, std::move(callback), true);
}

uint64_t EventDispatcher::Add(const void *listener, EventID id, EventCallback callback, bool counted)
{
	if(!callback)
	{
		engine::Log::Warning("event bus: empty callback not registered for " + std::string(EnumName(id)));
		// Zero never names a registration, since tokens start at 1; callers test for it to skip
		// installing a cleanup.
		return 0;
	}
	const uint64_t token = nextToken++;
	// From the block arena: a pooled object's registrations come and go in play.
	lists[id].push_back({listener, token,
		std::allocate_shared<const EventCallback>(engine::ArenaAllocator<EventCallback>{}, std::move(callback)), counted});
	if(counted)
		++perListener[listener];
	return token;
}

void EventDispatcher::RemoveListener(const void *listener, EventID id, const EventCallback &)
{
	auto it = lists.find(id);
	if(it == lists.end())
		return;
	auto &list = it->second;
	// Uncounted registrations of the listener are erased too but must not lower the tally: one of
	// each kind erases two and forgets one. The later token cleanup then finds nothing and
	// returns.
	size_t counted = 0;
	std::erase_if(list, [listener, &counted](const Registration &r) {
		if(r.listener != listener)
			return false;
		counted += r.counted ? 1 : 0;
		return true;
	});
	Forget(listener, counted);
}

void EventDispatcher::RemoveToken(EventID id, uint64_t token)
{
	auto it = lists.find(id);
	if(it == lists.end())
		return;
	auto &list = it->second;
	auto found = std::find_if(list.begin(), list.end(), [token](const Registration &r) { return r.token == token; });
	if(found == list.end())
		return;
	// Copied out first, because the erase invalidates found.
	const void *listener = found->listener;
	const bool counted = found->counted;
	list.erase(found);
	if(counted)
		Forget(listener, 1);
}

void EventDispatcher::Forget(const void *listener, size_t count)
{
	if(count == 0)
		return;
	auto it = perListener.find(listener);
	if(it == perListener.end())
		return;
	// An entry is dropped when it reaches zero, so that RemoveDestroyed can take a listener's mere
	// presence in the map as proof of leftovers.
	if(it->second <= count)
		perListener.erase(it);
	else
		it->second -= count;
}

void EventDispatcher::PostEvent(const void *sender, EventID id, std::any param)
{
	auto it = lists.find(id);
	if(it == lists.end())
		return;
	// The snapshot keeps each callback alive even if its registration is removed
	// while this post runs; nested posts take the next buffer.
	const size_t level = depth;
	// Growing a deque at its end leaves references to existing elements valid, so an outer post's
	// callback reference survives a nested post that adds a buffer.
	if(snapshots.size() <= level)
		snapshots.emplace_back();
	snapshots[level].assign(it->second.begin(), it->second.end());
	++depth;
	for(size_t i = 0; i < snapshots[level].size(); ++i)
	{
		const EventCallback &callback = *snapshots[level][i].callback;
		engine::GuardHook("event callback", [&] { callback(sender, param); });
	}
	--depth;
	// Clearing releases the callbacks but keeps the buffer's capacity for the next post at this
	// depth.
	snapshots[level].clear();
}

void EventDispatcher::ListenWhileEnabled(engine::Component &component, EventID id, EventCallback callback)
{
	// An object that is already inactive has no coming deactivation to end the registration, so it
	// is refused.
	if(!component.Owner().ActiveInHierarchy())
	{
		engine::Log::Warning("event bus: " + ClassName(component) +
			" asked to listen while enabled from an inactive object; not registered");
		return;
	}
	const uint64_t token = Add(&component, id, std::move(callback), false);
	// The cleanup captures only the id and token; if the registration is already gone, RemoveToken
	// does nothing.
	if(token != 0)
		component.OnDisableCleanup([id, token] { I().RemoveToken(id, token); });
}

void EventDispatcher::ListenForLife(engine::Component &component, EventID id, EventCallback callback)
{
	const uint64_t token = Add(&component, id, std::move(callback), false);
	if(token != 0)
		component.OnDestroyCleanup([id, token] { I().RemoveToken(id, token); });
}

void EventDispatcher::AttachTo(engine::Engine &engine)
{
	engine.AddComponentDestroyedListener([](engine::Component &component) { I().RemoveDestroyed(component); });
}

void EventDispatcher::RemoveDestroyed(engine::Component &component)
{
	if(perListener.empty())
		return;
	// Listeners register with `this`, which is the component's address or, for a class
	// with several bases, that of the whole object.
	const void *asComponent = &component;
	// Casting to void pointer yields the address of the most derived object, which can differ from
	// the component base's address under multiple inheritance.
	const void *asObject = dynamic_cast<const void *>(&component);
	// Components without counted registrations leave here, before the walk over every list.
	if(!perListener.count(asComponent) && !perListener.count(asObject))
		return;
	size_t removed = 0;
	for(auto it = lists.begin(); it != lists.end();)
	{
		auto &list = it->second;
		const size_t before = list.size();
		std::erase_if(list, [&](const Registration &r) { return r.listener == asComponent || r.listener == asObject; });
		removed += before - list.size();
		if(list.empty())
			it = lists.erase(it);
		else
			++it;
	}
	perListener.erase(asComponent);
	perListener.erase(asObject);
	engine::Log::Warning("event bus: " + ClassName(component) + " was destroyed with " +
		std::to_string(removed) + " registration(s) left; removed");
}

size_t EventDispatcher::ListenerCount(EventID id) const
{
	auto it = lists.find(id);
	return it == lists.end() ? 0 : it->second.size();
}

// The token counter is not reset, so a cleanup left from before the clear cannot match a later
// registration. Snapshots stay as well, letting a running post finish.
void EventDispatcher::Clear()
{
	lists.clear();
	perListener.clear();
}

} // namespace game
