#pragma once

#include "game/framework/BaseUIMenu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class PickerWheel;
class RectTransform;
class Text;
class WallClock;
} // namespace engine

namespace game {

class RewardIconGraphic;

// One segment of the spin wheel.
struct ItemSpinInfo {
	std::string name;
	ItemResourceType itemType = ItemResourceType::Coin;
	int64_t rewardValue = 0;
	float probability = 0.f;
};

struct SpinInfo {
	std::vector<ItemSpinInfo> listItemSpin;
};

// The lucky wheel ("Popup/SpinPopup"), opened from the home screen: a wheel of reward
// segments drawn from the remote SpinConfig, one free spin per waiting period and spins
// for a rewarded ad while it runs. The won segment waits in a reward panel (kept in the
// save until claimed) from which it is taken once, or twice for another ad. Only one
// claim or ad request is under way at a time. Runs on real time, so it works over a
// paused level. Made from its template, cached.
class SpinPopup : public BaseUIMenu {
public:
	static constexpr float kNoThanksDelay = 3.f;
	static constexpr float kCloseDelay = 0.25f;
	static constexpr int32_t kFlyInIcons = 10;

	SpinInfo itemSpinDataInfo;
	engine::PickerWheel *wheel = nullptr;
	engine::Button *spinButton = nullptr;
	engine::Button *spinAdsButton = nullptr;
	engine::Button *closeButton = nullptr;
	engine::GameObject *lockClickSpiningPanel = nullptr;
	float timeRemaining = 0.f;
	bool isFreeSpin = false;
	engine::GameObject *rewardPanel = nullptr;
	engine::GameObject *rewardPanelChild = nullptr;
	engine::GameObject *listBtnRewardPanelChild = nullptr;
	RewardIconGraphic *rewardItemIconImage = nullptr;
	engine::Text *rewardItemValueText = nullptr;
	engine::Button *getItRewardButton = nullptr;
	engine::Button *getX2RewardButton = nullptr;
	engine::Button *noThanksButton = nullptr;
	ItemSpinInfo itemReward;
	int32_t pieceIndex = -1;

	// Builds the popup's tree and component on a template root.
	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;
	// Reads the segments from the remote record: coin segments scale with the player's
	// average upgrade cost (first A, second 2A, third 4A, later ones 0).
	void GetData();
	void CheckTimeSpin();
	void SpinButtonClick(bool withAds);
	void GetItRewardButtonClick();
	void GetX2RewardButtonClick();
	void CloseClick();

	bool IsClaimOpen() const { return claimOpen; }
	bool IsRequestPending() const { return requestPending; }
	// "hh:mm:ss" of a number of seconds.
	static std::string FormatCountdown(int64_t seconds);
	// The toast of a claim; empty for kinds that show none.
	static std::string ClaimToast(ItemResourceType kind, int64_t amount, bool plural);

protected:
	void OnMenuCreate() override;
	void OnMenuDisable() override;
	void OnLateUpdate(const engine::FrameTime &time) override;

private:
	const engine::WallClock *Clock() const;
	int64_t PeriodSeconds() const;
	void ShowFreeSpinReady();
	void ShowWaiting();
	void StartCountdown();
	engine::Routine Countdown();
	void DoSpin();
	void RewardSpin(ItemSpinInfo reward);
	void Claim(int64_t amount, bool doubled);
	void CloseRewardPanel();
	void SetClaimButtonsInteractable(bool on);
	void ShowOverlay(bool shown);
	void LayoutWheelIcons();

	std::vector<engine::RectTransform *> wheelIcons;
	bool claimOpen = false;
	bool requestPending = false;
};

} // namespace game
