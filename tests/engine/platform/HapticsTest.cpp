/*
 * Checks that Haptics records a request for each Play call, whether or not it is played. The calls
 * go first to an SDL device without a controller, then to a fake that keeps what reaches it.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/RumbleDevice.h"
#include "engine/platform/SdlRumbleDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class FakeRumble : public engine::RumbleDevice {
public:
	bool Rumble(float strength, int milliseconds) override
	{
		played.push_back({strength, milliseconds});
		return true;
	}
	struct Played {
		float strength;
		int milliseconds;
	};
	std::vector<Played> played;
};

TEST(Haptics, EveryRequestIsRecordedClampedAndPlayedOnlyWhenADeviceExists)
{
	engine::SdlRumbleDevice withoutSdl;   // SDL is not initialised here: no controller
	engine::Haptics haptics(&withoutSdl);
	haptics.Play("hit", 0.5f, 40);
	FakeRumble pad;
	haptics.SetDevice(&pad);
	haptics.Play("boom", 3.f, 200);
	// NaN fails every ordered comparison, so a plain clamp could let it through; it must come out
	// as strength 0, and the negative duration as 0.
	haptics.Play("odd", NAN, -5);

	const auto &requests = haptics.Requests();
	ASSERT_EQ(requests.size(), 3u);
	EXPECT_EQ(requests[0].label, "hit");
	EXPECT_FALSE(requests[0].rumbled);
	EXPECT_TRUE(requests[1].rumbled);
	EXPECT_EQ(requests[1].strength, 1.f);
	EXPECT_EQ(requests[2].strength, 0.f);
	EXPECT_EQ(requests[2].milliseconds, 0);
	EXPECT_FALSE(requests[2].rumbled) << "nothing to play";
	ASSERT_EQ(pad.played.size(), 1u);
	EXPECT_EQ(pad.played[0].strength, 1.f);
	EXPECT_EQ(pad.played[0].milliseconds, 200);
}

} // namespace
