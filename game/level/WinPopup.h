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

// The end of a won level: pays the run's coins and diamonds, runs the multiplier arrow
// (x2, x3, x5 by where it stands on the bar) that a rewarded ad turns into a further
// payout, steps the level counters on, asks for a store rating and goes home on the
// next level. Every payout is credited at once; nothing is lost by leaving early.
class WinPopup : public BaseUIMenu {
public:
	static constexpr const char *kPayoutRoutine = "win-payout";
	static constexpr const char *kDeclineRoutine = "win-decline";
	// The bar is laid out so that its anchored x runs from -300 (min) to 300 (max).
	static constexpr float kBarHalfWidth = 300.f;

	engine::GameObject *blockClickObj = nullptr;
	engine::GameObject *coinHolder = nullptr;
	engine::RectTransform *coinStartPos = nullptr;
	engine::RectTransform *coinTargetPos = nullptr;
	int64_t coinWin = 300;
	engine::RectTransform *coinX2StartPos = nullptr;
	int64_t countFlyCoin = 0;
	engine::RectTransform *diamondStartPos = nullptr;
	engine::RectTransform *diamondTargetPos = nullptr;
	int32_t diamondWin = 1;
	int32_t diamondWinCanGet = 1;
	engine::RectTransform *diamondX2StartPos = nullptr;
	int32_t idMove = 0;
	engine::RectTransform *arrowTrans = nullptr;
	engine::RectTransform *min = nullptr;
	engine::RectTransform *max = nullptr;
	float timeMove = 5.f;
	engine::Button *loseItBtn = nullptr;
	bool canMove = true;
	bool multipleDiamond = false;
	engine::Text *txt_ValueCoin = nullptr;
	engine::Text *txtValueDiamon = nullptr;
	engine::Text *txt_SuvialTime = nullptr;
	engine::Text *txt_Score = nullptr;
	engine::Button *x2RewardBtn = nullptr;
	engine::Text *x2RewardDiamonTxt = nullptr;
	engine::Text *x2RewardTxt = nullptr;

	static void Build(engine::GameObject &root);
	// The multiplier of an arrow at anchored x on a bar starting at minX.
	static int32_t MultiplierAt(float x, float minX);

	void Init(const std::vector<std::any> &initParams) override;
	void GetX2RewardClick();
	void LoseItClick();
	int32_t CurrentMultiplier() const;
	bool BasePayoutStarted() const { return basePaid; }

protected:
	void OnMenuDisable() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	engine::Routine Payout();
	engine::Routine DeclineTimer();
	void ShowMultiplied();
	void CloseToHome();
	void PayBase();

	bool basePaid = false;
	bool multiplied = false;
	bool adPending = false;
	bool leaving = false;
};

} // namespace game
