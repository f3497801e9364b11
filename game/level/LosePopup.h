#pragma once

#include "game/framework/BaseUIMenu.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

// The end of a lost level: shows the time survived and the score, pays the run's coins
// (never less than the cheapest upgrade of the player's characters), offers twice that
// again for a rewarded ad, and replays the level after an interstitial.
class LosePopup : public BaseUIMenu {
public:
	engine::GameObject *characterSkeleton = nullptr;
	engine::GameObject *blockClickObj = nullptr;
	engine::Button *upgradeButton = nullptr;
	engine::Button *getXCoinButton = nullptr;
	engine::Button *replayButton = nullptr;
	engine::RectTransform *coinIconRect = nullptr;
	engine::Text *txt_SuvialTime = nullptr;
	engine::Text *txt_Score = nullptr;
	engine::Text *txtCoin = nullptr;
	engine::Text *txtCoinGetXReward = nullptr;
	float timeSurvival = 0.f;
	int32_t score = 0;
	int64_t coinValue = 0;

	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;
	void Replay();
	void GetXRewardClick();
	bool BasePaid() const { return basePaid; }

protected:
	void OnMenuDisable() override;

private:
	// Waits for the squad figure's skeleton, plays "transform" once, then "zombie_idle".
	engine::Routine AnimateFigure();
	engine::Routine PayWhenOpened();
	void PayBase();

	bool basePaid = false;
	bool multiplied = false;
	bool adPending = false;
	bool leaving = false;
};

} // namespace game
