/*
 * Counts consent requests and answers each callback with false through the main-thread queue.
 */
#include "engine/platform/TrackingConsent.h"

#include "engine/core/MainThreadQueue.h"

namespace engine {

void TrackingConsent::Request(std::function<void(bool authorised)> done)
{
	++requests;
	if(done)
		queue.Post([done = std::move(done)] { done(false); });
}

} // namespace engine
