/*
 * Checks Reachability, which answers through the queue: from the PlatformInfo setting when that is
 * offline or no probe is set, otherwise from a request to the probe URL. Ask runs one check and
 * drains until the answer comes.
 */
#include "engine/platform/Reachability.h"

#include "LoopbackServer.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PlatformInfo.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<bool> Ask(engine::MainThreadQueue &queue, engine::Reachability &reachability)
{
	std::optional<bool> answer;
	reachability.Check([&](bool reachable) { answer = reachable; });
	EXPECT_FALSE(answer.has_value());  // never inside the call
	test::DrainUntil(queue, [&] { return answer.has_value(); });
	// Still without a value if the wait ran out, which equals neither true nor false, so the
	// caller's check fails too.
	return answer;
}

TEST(Reachability, AnswersFromTheSettingOrFromARealRequestToTheConfiguredHost)
{
	engine::MainThreadQueue queue;
	engine::HttpClient http(queue);
	test::LoopbackServer server;

	engine::PlatformInfo online(true), offline(false);
	engine::Reachability noProbe(queue, http, online, "");
	EXPECT_EQ(Ask(queue, noProbe), true);
	// The server would answer this URL, so false must come from the setting.
	engine::Reachability forcedOff(queue, http, offline, server.Url("/hello"));
	EXPECT_EQ(Ask(queue, forcedOff), false);
	engine::Reachability probed(queue, http, online, server.Url("/missing"));
	EXPECT_EQ(Ask(queue, probed), true);  // any answer of the host counts
	engine::Reachability refused(queue, http, online, "http://127.0.0.1:1/");
	EXPECT_EQ(Ask(queue, refused), false);
	engine::Reachability notHttp(queue, http, online, "file:///etc/hostname");
	EXPECT_TRUE(notHttp.ProbeUrl().empty());
}

} // namespace
