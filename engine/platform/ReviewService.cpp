/*
 * Plays both steps of the review flow from two failure switches and one prepared flag, which a
 * request sets and a launch uses up, and posts each result so that callbacks run outside the call.
 */
#include "engine/platform/ReviewService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

void ReviewService::RequestReview(std::function<void(bool ok)> done)
{
	calls.push_back(ReviewCall::Request);
	prepared = !failRequests;
	if(failRequests)
		Log::Warning("review: the review flow could not be prepared");
	Answer(std::move(done), prepared);
}

void ReviewService::LaunchReview(std::function<void(bool ok)> done)
{
	calls.push_back(ReviewCall::Launch);
	const bool ok = prepared && !failLaunches;
	// Spent even when the launch fails, so a retry needs a new request.
	prepared = false;
	if(!ok)
		Log::Warning("review: the review flow could not be launched");
	Answer(std::move(done), ok);
}

void ReviewService::Answer(std::function<void(bool)> done, bool ok)
{
	if(done)
		queue.Post([done = std::move(done), ok] { done(ok); });
}

} // namespace engine
