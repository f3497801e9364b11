#pragma once

#include <functional>
#include <vector>

namespace engine {

class MainThreadQueue;

enum class ReviewCall { Request, Launch };

// The in-app review flow stand-in: RequestReview prepares the flow, LaunchReview shows
// it. Both succeed by default and either can be scripted to fail; every call is
// recorded. Answers are posted to the main-thread queue. One per run; main thread only.
class ReviewService {
public:
	explicit ReviewService(MainThreadQueue &queue) : queue(queue) {}

	void RequestReview(std::function<void(bool ok)> done);
	// Fails unless a RequestReview succeeded since the last launch.
	void LaunchReview(std::function<void(bool ok)> done);

	void FailRequests(bool fail) { failRequests = fail; }
	void FailLaunches(bool fail) { failLaunches = fail; }
	const std::vector<ReviewCall> &Calls() const { return calls; }

private:
	void Answer(std::function<void(bool)> done, bool ok);

	MainThreadQueue &queue;
	bool failRequests = false;
	bool failLaunches = false;
	bool prepared = false;
	std::vector<ReviewCall> calls;
};

} // namespace engine
