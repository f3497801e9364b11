/*
 * Tests that the review service answers through the main-thread queue, that a launch needs a
 * successful request before it, and that tracking consent and outside links refuse while recording
 * what was asked. The review tests go through the fixture's Answer, which starts a step, proves
 * that nothing came back inside the call, then drains the queue so the callback can run.
 */
#include "engine/platform/ReviewService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Links.h"
#include "engine/platform/TrackingConsent.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::ReviewCall;

class ReviewServiceTest : public ::testing::Test {
protected:
	void SetUp() override { engine::Log::SetConsoleEnabled(false); }
	void TearDown() override { engine::Log::SetConsoleEnabled(true); }

	// Runs one step and returns its answer, checking it came through the queue.
	std::optional<bool> Answer(void (engine::ReviewService::*step)(std::function<void(bool)>))
	{
		// Starts empty so that "no answer yet" differs from an answer of false. The callback holds
		// a reference to this local, so the drain has to happen before the return.
		std::optional<bool> answer;
		(review.*step)([&](bool ok) { answer = ok; });
		EXPECT_FALSE(answer) << "answered inside the call";
		queue.Drain();
		return answer;
	}

	// Declared before the review service, which is built on it, and so destroyed after it.
	engine::MainThreadQueue queue;
	engine::ReviewService review{queue};
};

TEST_F(ReviewServiceTest, RequestThenLaunchSucceedsAndEachCallIsRecorded)
{
	EXPECT_EQ(Answer(&engine::ReviewService::RequestReview), true);
	EXPECT_EQ(Answer(&engine::ReviewService::LaunchReview), true);
	EXPECT_EQ(Answer(&engine::ReviewService::LaunchReview), false) << "a launch needs a fresh request";
	EXPECT_EQ(review.Calls(), (std::vector<ReviewCall>{ReviewCall::Request, ReviewCall::Launch, ReviewCall::Launch}));
}

TEST_F(ReviewServiceTest, ScriptedErrorsFailTheirStep)
{
	review.FailRequests(true);
	EXPECT_EQ(Answer(&engine::ReviewService::RequestReview), false);
	// No launch error is scripted yet: this fails because the failed request left nothing to
	// launch.
	EXPECT_EQ(Answer(&engine::ReviewService::LaunchReview), false);
	review.FailRequests(false);
	review.FailLaunches(true);
	EXPECT_EQ(Answer(&engine::ReviewService::RequestReview), true);
	EXPECT_EQ(Answer(&engine::ReviewService::LaunchReview), false);
}

TEST(DesktopServices, ConsentIsRefusedAtOnceAndLinksAreRecordedNoOps)
{
	engine::MainThreadQueue queue;
	engine::TrackingConsent consent(queue);
	std::optional<bool> authorised;
	consent.Request([&](bool ok) { authorised = ok; });
	queue.Drain();
	EXPECT_EQ(authorised, false);
	EXPECT_FALSE(consent.IsSupported());
	EXPECT_EQ(consent.RequestCount(), 1);

	engine::Links links;
	EXPECT_FALSE(links.OpenUrl("https://example.org/privacy"));
	EXPECT_FALSE(links.OpenStore("com.squadfall.game"));
	EXPECT_FALSE(links.IsAppInstalled("com.other.app"));
	// Fatal on a mismatch, because the checks below index the third entry.
	ASSERT_EQ(links.Calls().size(), 3u);
	EXPECT_EQ(links.Calls()[2].call, engine::LinkCall::IsAppInstalled);
	EXPECT_EQ(links.Calls()[2].target, "com.other.app");
}

} // namespace
