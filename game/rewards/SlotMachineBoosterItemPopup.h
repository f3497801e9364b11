#pragma once

#include "game/data/BoosterItemRewardConfig.h"
#include "game/framework/BaseUIMenu.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class BoosterItemSlotMachineSlotController;

// The booster slot machine ("Popup/SlotMachineBoosterItemPopup"), opened over a paused
// level after a boss falls: three reels land on random boosters; the player takes one of
// the two normal reels for free, or the premium reel for a rewarded ad, and the booster
// goes into the level at once (coins, items, the third item slot or a squad bonus).
// Boosters that would do nothing now are left out of the reels. One take per opening;
// while an ad is under way nothing else can be pressed. Runs on real time. Cached.
class SlotMachineBoosterItemPopup : public BaseUIMenu {
public:
	static constexpr size_t kReels = 3;
	static constexpr float kReelGap = 0.2f;

	engine::Button *getFreeButton1 = nullptr;   // reel 0
	engine::Button *getFreeButton = nullptr;    // reel 1
	engine::Button *getAdsButton = nullptr;     // reel 2, the premium one
	engine::Text *titleText = nullptr;
	engine::Text *hintText = nullptr;   // "tap a reel" until the descriptions show
	std::array<BoosterItemSlotMachineSlotController *, kReels> listBoosterItemSlotMachineSlot{};
	std::vector<BoosterItemRewardConfig> normalRewardConfig;
	std::vector<BoosterItemRewardConfig> premiumRewardConfig;
	std::vector<BoosterItemRewardConfig> currentNormalRewardConfig;
	std::vector<BoosterItemRewardConfig> currentPremiumRewardConfig;
	std::array<int32_t, kReels> answer{};
	std::vector<int32_t> listIdRewardNormal;
	std::vector<int32_t> listIdRewardPremium;
	int32_t idClick = -1;
	bool isShowDetailText = false;
	bool isRewardAds = false;

	static void Build(engine::GameObject &root);

	// The first parameter true: opened after a boss ("BOSS DEFEATED").
	void Init(const std::vector<std::any> &initParams) override;
	// Draws the answers and spins the reels one after another.
	void StartMachine();
	bool AllReelsDone() const;
	// Takes reel index (0 and 1 free, 2 for an ad).
	void GetItem(int32_t index);
	void ShowDetailText();
	bool IsRequestPending() const { return requestPending; }
	bool HasTaken() const { return taken; }

	// The working copy of an authored list: one amount drawn from each entry's list, and
	// the entries that would do nothing in the level now marked ineligible.
	std::vector<BoosterItemRewardConfig> WorkingList(const std::vector<BoosterItemRewardConfig> &authored);
	// Puts one booster into the level; what reel 0, 1 or 2 landed on is granted this way.
	static void Grant(const BoosterItemRewardConfig &entry);
	static std::string_view RollName(ItemResourceType kind);

protected:
	void OnMenuCreate() override;
	void OnMenuDisable() override;

private:
	engine::Routine OpenThenStart();
	engine::Routine StartReels();
	void OnReelDone();
	void SetTakeButtons(bool shown, bool interactable);
	void Take(int32_t index);
	void CloseAfterTake();

	bool requestPending = false;
	bool taken = false;
};

} // namespace game
