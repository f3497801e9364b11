#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one way for worker threads (HTTP) and outside services (ads, purchases, remote
// configuration) to reach game code: callbacks posted here run on the main thread
// when the engine drains the queue at the start of the next frame.
class MainThreadQueue {
public:
	void Post(std::function<void()> fn);
	// Runs everything posted before this call; callbacks posted while draining wait
	// for the next drain. Returns the number run.
	int Drain();
	bool Empty() const;

private:
	mutable std::mutex mutex;
	std::vector<std::function<void()>> pending;
	std::vector<std::function<void()>> running;
};

} // namespace engine
