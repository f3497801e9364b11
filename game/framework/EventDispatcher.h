#pragma once

#include "game/framework/Enums.h"

#include "engine/scene/Services.h"

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class Engine;
} // namespace engine

namespace game {

using EventCallback = std::function<void(const void *sender, const std::any &param)>;

// The parameter of an event as the type its event carries; null when the event was
// posted without one or with another type.
template<class T>
const T *ParamAs(const std::any &param)
{
	return std::any_cast<T>(&param);
}

// The game-wide event bus: for each EventID, the registrations (listening object,
// callback) in registration order. Lives for the whole process, reached with I().
// A post calls the registrations present when it starts, synchronously, so callbacks
// may register, remove and post again; those changes take effect from the next post.
class EventDispatcher : public engine::PlainService<EventDispatcher> {
public:
	EventDispatcher() = default;
	EventDispatcher(const EventDispatcher &) = delete;
	EventDispatcher &operator=(const EventDispatcher &) = delete;

	void RegisterListener(const void *listener, EventID id, EventCallback callback);
	// Removes every registration this listener made for the event; the callback is
	// not compared (a handler registered as one closure is removed by another).
	void RemoveListener(const void *listener, EventID id, const EventCallback &callback = {});
	void PostEvent(const void *sender, EventID id, std::any param = {});

	// Registers for as long as the component's object stays active: the registration
	// is dropped at its next deactivation (or destroy). Use from OnEnable.
	void ListenWhileEnabled(engine::Component &component, EventID id, EventCallback callback);
	// Registers until the component is destroyed.
	void ListenForLife(engine::Component &component, EventID id, EventCallback callback);

	// The safety net: registrations whose listener is a component that is being
	// destroyed are removed, with a warning naming the component. Call once per engine.
	static void AttachTo(engine::Engine &engine);

	bool HasListeners(EventID id) const { return ListenerCount(id) != 0; }
	size_t ListenerCount(EventID id) const;
	// Drops every registration (test teardown).
	void Clear();

private:
	struct Registration {
		const void *listener = nullptr;
		uint64_t token = 0;
		std::shared_ptr<const EventCallback> callback;
		// Made by RegisterListener: no owner's cleanup removes it, so the destroy safety
		// net counts it. A component's own registrations go with its cleanups.
		bool counted = false;
	};

	uint64_t Add(const void *listener, EventID id, EventCallback callback, bool counted);
	void RemoveToken(EventID id, uint64_t token);
	void Forget(const void *listener, size_t count);
	void RemoveDestroyed(engine::Component &component);

	// An event's list stays when it empties, keeping its room: pooled objects register
	// and leave again all through a fight.
	std::map<EventID, std::vector<Registration>> lists;
	// How many counted registrations each listener holds, so that the destroy safety net
	// answers without walking every list.
	std::unordered_map<const void *, size_t> perListener;
	// One snapshot buffer per nesting depth of posts, reused so that posting does not allocate.
	std::deque<std::vector<Registration>> snapshots;
	size_t depth = 0;
	uint64_t nextToken = 1;
};

} // namespace game
