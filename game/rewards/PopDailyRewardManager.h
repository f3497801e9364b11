#pragma once

#include "game/framework/BaseUIMenu.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class WallClock;
} // namespace engine

namespace game {

class GameData;

// The seven-step login calendar ("Popup/DailyRewardPopup"). A step is due when the
// calendar is not finished and nothing was claimed on today's date; only then do the
// claim buttons show, and a claim re-checks it, so one step is taken per day whatever
// screen opened the popup. A step may be doubled for a rewarded ad; only one claim or ad
// request is under way at a time. Waits run on real time. Made from its template, cached.
class PopDailyRewardManager : public BaseUIMenu {
public:
	static constexpr int32_t kSteps = 7;
	static constexpr float kClaimButtonDelay = 3.f;
	static constexpr float kCloseDelay = 1.5f;
	static constexpr int32_t kFlyInIcons = 10;

	engine::Button *claimButton = nullptr;
	engine::Button *claimX2Button = nullptr;
	engine::Button *closeButton = nullptr;
	engine::GameObject *listBtn = nullptr;
	std::array<engine::Text *, kSteps> giftTxt{};
	std::array<engine::Text *, kSteps> dayTxt{};
	engine::Text *giftTxtHealDay7 = nullptr;
	engine::Text *giftTxtShockwareDay7 = nullptr;   // the step's rockets
	engine::Text *giftTxtDiamondDay7 = nullptr;
	std::array<engine::GameObject *, kSteps> blackObject{};
	std::array<engine::GameObject *, kSteps> canGetObj{};
	engine::Text *statusText = nullptr;
	engine::GameObject *blockClickObj = nullptr;

	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;
	void ClaimClick();
	void ClaimX2Click();
	void CloseClick();
	void RefreshCalendar();

	// A step can be claimed today.
	static bool IsStepDue(const GameData &data, const engine::WallClock &clock);
	// Grants step index with multiplier m (1, or 2 for a doubled claim) and records the
	// claim on today's date.
	static void GrantStep(int32_t index, int32_t m, const engine::WallClock &clock);
	bool IsRequestPending() const { return requestPending; }

protected:
	void OnMenuCreate() override;
	void OnMenuDisable() override;

private:
	const engine::WallClock *Clock() const;
	bool StepDue() const;
	void SetButtonsInteractable(bool on);
	void Claimed();

	bool requestPending = false;
	bool claimTaken = false;
};

} // namespace game
