/*
 * Tracks the paused and focused states and passes real changes on to subscribed listeners.
 * Subscribe stores a listener under a fresh id and hands back a Connection that erases it when
 * destroyed. AppLifecycle owns the listener table and connections hold weak pointers to it, so a
 * connection that outlives it finds nothing to erase.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <vector>

namespace engine {

// Ids only grow, so the map's order is the subscription order. They start at 1, which leaves 0 for
// a connection that holds nothing.
struct AppLifecycle::Connection::Listeners {
	std::map<uint64_t, Listener> byId;
	uint64_t nextId = 1;
};

const char *AppSignalName(AppSignal signal)
{
	switch(signal)
	{
		case AppSignal::Pause: return "pause";
		case AppSignal::Resume: return "resume";
		case AppSignal::FocusLost: return "focus lost";
		case AppSignal::FocusGained: return "focus gained";
	}
	return "?";
}

AppLifecycle::Connection::Connection(Connection &&other) noexcept
	: listeners(std::move(other.listeners)), id(other.id)
{
	other.id = 0;
}

AppLifecycle::Connection &AppLifecycle::Connection::operator=(Connection &&other) noexcept
{
	if(this != &other)
	{
		// Drops the subscription held so far, which would otherwise stay in the table with no
		// connection left to remove it.
		Disconnect();
		listeners = std::move(other.listeners);
		id = other.id;
		other.id = 0;
	}
	return *this;
}

AppLifecycle::Connection::~Connection()
{
	Disconnect();
}

void AppLifecycle::Connection::Disconnect()
{
	if(auto shared = listeners.lock())
		shared->byId.erase(id);
	listeners.reset();
	id = 0;
}

bool AppLifecycle::Connection::Connected() const
{
	auto shared = listeners.lock();
	return shared && shared->byId.count(id) > 0;
}

AppLifecycle::AppLifecycle() : listeners(std::make_shared<Connection::Listeners>())
{
}

AppLifecycle::Connection AppLifecycle::Subscribe(Listener listener)
{
	const uint64_t id = listeners->nextId++;
	listeners->byId.emplace(id, std::move(listener));
	return Connection(listeners, id);
}

void AppLifecycle::Fire(AppSignal signal)
{
	switch(signal)
	{
		case AppSignal::Pause:
			if(paused)
				return;
			// The state changes before the listeners run, so IsPaused already gives the new answer
			// inside a callback.
			paused = true;
			break;
		case AppSignal::Resume:
			if(!paused)
				return;
			paused = false;
			break;
		case AppSignal::FocusLost:
			if(!focused)
				return;
			focused = false;
			break;
		case AppSignal::FocusGained:
			if(focused)
				return;
			focused = true;
			break;
	}
	// Over a snapshot of the ids: a listener may subscribe or disconnect others while
	// being called; one disconnected meanwhile is not called.
	std::vector<uint64_t> ids;
	for(const auto &entry : listeners->byId)
		ids.push_back(entry.first);
	for(uint64_t id : ids)
	{
		auto it = listeners->byId.find(id);
		if(it == listeners->byId.end() || !it->second)
			continue;
		// Calls a copy, because a listener that disconnects itself erases the map entry, and with
		// it the function being run.
		Listener call = it->second;
		try
		{
			call(signal);
		}
		catch(const std::exception &e)
		{
			Log::Error(std::string("app lifecycle: a listener threw on ") + AppSignalName(signal) + ": " + e.what());
		}
	}
}

} // namespace engine
