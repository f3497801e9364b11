#pragma once

#include "support/GameTestWorld.h"

#include "engine/platform/FakeWallClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAds.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/store/API.h"

#include <gtest/gtest.h>

#include <string_view>

namespace test {

// The whole game with the reward screens registered, its fake calendar clock and its
// scripted rewarded ads.
struct RewardTestWorld {
	GameTestWorld world;

	template<class Popup>
	Popup &Push(std::string_view id, std::vector<std::any> params = {})
	{
		game::BaseUIMenu *menu = game::CanvasManager::Instance().Push(id, std::move(params));
		EXPECT_NE(menu, nullptr) << id;
		world.RunRealSeconds(0.5);
		return *dynamic_cast<Popup *>(menu);
	}
	// The ad loaded at start-up is used up by a request nobody answers, so that the next
	// one (the popup's) takes the scripted outcome.
	void ScriptRewarded(engine::AdOutcome outcome)
	{
		world.Platform().Ads().Script(engine::AdKind::Rewarded, {outcome});
		game::API::Instance().ShowReward([](bool) {}, game::RewardPlaceID::None);
		world.RunRealSeconds(8.0);
	}
	void SetNow(const char *localText) { ASSERT_TRUE(world.Clock().SetLocalNow(localText)) << localText; }
	game::GameData &Data() { return game::GameData::I(); }
	bool Open(std::string_view id) const { return game::CanvasManager::Instance().IsPopupShow(id); }
	// Lets an ad shown now run to its end.
	void FinishAd() { world.RunRealSeconds(8.0); }
};

} // namespace test
