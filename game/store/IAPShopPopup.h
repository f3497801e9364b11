#pragma once

#include "game/framework/PopupMenuService.h"

#include "engine/routine/Routine.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class GameObject;
class PagedScrollView;
class Text;
} // namespace engine

namespace game {

// The in-app shop ("Popup/IAPShopPopup"): pages of limited packs, the membership and
// item offers, diamonds and coins, shown in a paged view with its banner view kept on
// the same page. Opened with a page number it shows that page (pushed again while open,
// it scrolls there). It fills every offer's text when opened, marks a limited pack
// "SOLD" once bought and "CLOSED" once the pack offer's time is over, and keeps the time
// texts counting. Inside a level (isPopupIngame) the offer texts are the short ones.
class IAPShopPopup : public PopupMenuService<IAPShopPopup> {
public:
	static constexpr int kPackPage = 0;
	static constexpr int kMemberPage = 1;
	static constexpr int kDiamondPage = 2;
	static constexpr int kCoinPage = 3;
	static constexpr int kPageCount = 4;
	static constexpr const char *kSold = "SOLD";
	static constexpr const char *kClosed = "CLOSED";

	engine::Button *closeButton = nullptr;
	engine::PagedScrollView *scrollSnapRect = nullptr;
	engine::PagedScrollView *scrollSnapRect_SP = nullptr;
	engine::Text *vipmemberInfoText = nullptr;
	engine::Text *itemPackText = nullptr;
	bool isPopupIngame = false;
	engine::GameObject *subInfo = nullptr;
	engine::Text *subInforTxt = nullptr;
	int64_t highestCoinUpgrade = 0;
	int64_t averageCoinUpgrade = 0;

	engine::Text *bagOfGoldInfoText = nullptr;
	engine::Text *boxOfGoldInfoText = nullptr;
	engine::Text *bigBoxOfGoldInfoText = nullptr;
	engine::Text *largeBoxOfGoldInfoText = nullptr;
	engine::Text *handfulOfDiamondInfoText = nullptr;
	engine::Text *bagOfDiamondInfoText = nullptr;
	engine::Text *pileOfDiamondInfoText = nullptr;
	engine::Text *boxOfDiamondInfoText = nullptr;
	engine::Text *fineBoxOfDiamondInfoText = nullptr;
	engine::Text *epicBoxOfDiamondInfoText = nullptr;

	engine::Text *diamondStarterPackText = nullptr;
	engine::Text *itemStarterPackText = nullptr;
	engine::Text *timeStarterPackText = nullptr;
	engine::Button *buyStarterPackButton = nullptr;
	engine::Text *unlockHeroRamboPackText = nullptr;
	engine::Text *itemRamboPackText = nullptr;
	engine::Text *timeRamboPackText = nullptr;
	engine::Button *buyRamboPackButton = nullptr;
	engine::Text *item1WeaponPackText = nullptr;
	engine::Text *item2WeaponPackText = nullptr;
	engine::Text *timeWeaponPackText = nullptr;
	engine::Button *buyWeaponPackButton = nullptr;
	engine::Text *diamondBillionarePackText = nullptr;
	engine::Text *coinBillionarePackText = nullptr;
	engine::Text *timeBillionarePackText = nullptr;
	engine::Button *buyBillionarePackButton = nullptr;

	// initParams: an optional int page.
	void Init(const std::vector<std::any> &initParams) override;
	void SelectPage(int index);
	void SelectPage_SP(int index);
	void SelectPageLerp(int index);
	int CurrentPage() const;
	void OpenSubPopup();
	void CloseSubPopup();
	void CloseShop();

	void SetTextTimeStarterPack(const std::string &text);
	void SetTextTimeRamboRecruit(const std::string &text);
	void SetTextTimeWeaponSupport(const std::string &text);
	void SetTextTimeBillionare(const std::string &text);
	void SetStarterPackClose();
	void SetStarterPackSold();
	void SetRamboRecruitClose();
	void SetRamboRecruitSold();
	void SetWeaponSupportClose();
	void SetWeaponSupportSold();
	void SetBillionareClose();
	void SetBillionareSold();

	// The four pack checks: sold, closed, or left as they are.
	void CheckPacks();
	void FillTexts();

protected:
	void OnMenuEnable() override;
	void OnMenuDisable() override;

private:
	// Sold when its flag is set, closed when the offer's time is over; false when it is
	// still on sale.
	bool CheckPack(bool sold, engine::Text *time, engine::Button *buy);
	engine::Routine CountDown();

	bool openedNow = false;
};

} // namespace game
