#pragma once

#include <functional>

namespace engine {

class MainThreadQueue;

// The app-tracking permission prompt. Desktop builds have none: it is unsupported, and
// a request is answered "not authorised" on the next queue drain, without a prompt.
// Requests are counted for tests. One per run; main thread only.
class TrackingConsent {
public:
	explicit TrackingConsent(MainThreadQueue &queue) : queue(queue) {}

	bool IsSupported() const { return false; }
	bool IsAuthorised() const { return false; }
	void Request(std::function<void(bool authorised)> done);
	int RequestCount() const { return requests; }

private:
	MainThreadQueue &queue;
	int requests = 0;
};

} // namespace engine
