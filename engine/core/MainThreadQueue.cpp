/*
 * Two vectors trade places under the lock, and the callbacks then run without it, so a callback
 * can call Post without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn)
{
	std::lock_guard lock(mutex);
	pending.push_back(std::move(fn));
}

int MainThreadQueue::Drain()
{
	{
		std::lock_guard lock(mutex);
		running.swap(pending);
	}
	const int count = static_cast<int>(running.size());
	for(auto &fn : running)
	{
		// A callback that throws a std::exception is logged and the rest still run.
		try
		{
			if(fn)
				fn();
		}
		catch(const std::exception &e)
		{
			Log::Error(std::string("main-thread callback threw: ") + e.what());
		}
	}
	running.clear();
	return count;
}

bool MainThreadQueue::Empty() const
{
	std::lock_guard lock(mutex);
	return pending.empty();
}

} // namespace engine
