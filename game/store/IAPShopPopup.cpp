/*
 * Runs the shop popup from opening to closing. Enabling it subscribes to the pack purchase events,
 * writes the offer texts from the live config and the player's coin upgrade figures, and starts a
 * routine that ticks once a second. Opening, purchase events and the routine all lead to
 * CheckPacks, which reads the sold flags and the offer clock afresh instead of remembering a state
 * per pack. The page arrives separately through Init, which needs OnMenuEnable to have run first
 * so that openedNow tells a new opening from a repeated push. Widget pointers may be null and are
 * tested before use.
 */
#include "game/store/IAPShopPopup.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/GameplayMenu.h"
#include "game/store/IAPManager.h"
#include "game/store/PackOfferTime.h"

#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

void Set(engine::Text *text, const std::string &value)
{
	if(text)
		text->SetText(value);
}

std::string Abbr(int64_t n) { return AbbrevationUtility::AbbreviateNumber(n); }

// "{0}" and "{1}" of a pattern replaced by the given texts.
std::string Format(std::string pattern, const std::string &first, const std::string &second = {})
{
	// The search resumes behind the inserted text, so a value that contains its own mark is not
	// expanded again and the loop ends. A mark may occur more than once: with "5" as first, "- {0}
	// Rockets \n- {0} Heals" gets 5 in both places. "{1}" is handled second, so a "{1}" brought in
	// by first would be replaced too.
	for(const auto &[mark, value] : {std::pair<std::string, const std::string &>{"{0}", first}, {"{1}", second}})
		for(size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + value.size()))
			pattern.replace(at, mark.size(), value);
	return pattern;
}

} // namespace

void IAPShopPopup::OnMenuEnable()
{
	openedNow = true;
	auto &bus = EventDispatcher::I();
	// Sender and payload are ignored: CheckPacks takes the sold flags from GameData, so those
	// decide what is marked, whichever pack event arrived.
	const auto recheck = [this](const void *, const std::any &) { CheckPacks(); };
	for(EventID id : {EventID::BuyStarterPack, EventID::BuyRamboPack, EventID::BuyWeaponPack, EventID::BuyBillionarePack})
		bus.ListenWhileEnabled(*this, id, recheck);
	// Has to be set before FillTexts, which chooses between the short and the long wording by it.
	isPopupIngame = GameplayMenu::isGamePlay;
	CheckPacks();
	FillTexts();
	CloseSubPopup();
	PlayOpen();
	bus.PostEvent(nullptr, EventID::ShowPopupMuteAudioGameplay);
	StartRoutine("CountDown", CountDown());
}

void IAPShopPopup::OnMenuDisable() { StopRoutine("CountDown"); }

void IAPShopPopup::Init(const std::vector<std::any> &initParams)
{
	// Taken and cleared ahead of the early returns, so an opening without a page also uses up the
	// flag and a later push scrolls instead of jumping.
	const bool fresh = std::exchange(openedNow, false);
	if(initParams.empty())
		return;
	// The pointer form of any_cast gives null for another type instead of throwing, so a parameter
	// that is not exactly an int leaves the page as it is.
	const int *page = std::any_cast<int>(&initParams[0]);
	if(!page)
		return;
	if(fresh)
	{
		SelectPage(*page);
		SelectPage_SP(*page);
	}
	else
		SelectPageLerp(*page);
}

// Pages out of range land on the nearest end: -1 shows page 0 and 9 shows page 3. The other two
// selectors clamp the same way.
void IAPShopPopup::SelectPage(int index)
{
	if(scrollSnapRect)
		scrollSnapRect->JumpToPage(std::clamp(index, 0, kPageCount - 1));
}

void IAPShopPopup::SelectPage_SP(int index)
{
	if(scrollSnapRect_SP)
		scrollSnapRect_SP->JumpToPage(std::clamp(index, 0, kPageCount - 1));
}

void IAPShopPopup::SelectPageLerp(int index)
{
	// The banner view follows: the two are linked.
	if(scrollSnapRect)
		scrollSnapRect->ScrollToPage(std::clamp(index, 0, kPageCount - 1));
}

int IAPShopPopup::CurrentPage() const { return scrollSnapRect ? scrollSnapRect->CurrentPage() : 0; }

void IAPShopPopup::OpenSubPopup()
{
	if(subInfo)
		subInfo->SetActive(true);
}

void IAPShopPopup::CloseSubPopup()
{
	if(subInfo)
		subInfo->SetActive(false);
}

void IAPShopPopup::CloseShop()
{
	// Counterpart of the ShowPopupMuteAudioGameplay event posted in OnMenuEnable. The lambda
	// captures nothing, so it does not depend on the popup whenever Close runs it.
	Close([] { EventDispatcher::I().PostEvent(nullptr, EventID::ClosePopupUnMuteAudioGameplay); });
}

void IAPShopPopup::FillTexts()
{
	// Without GameData both figures keep their last values, 0 at first, and the coin amounts below
	// are built from those.
	if(GameData::IsInstanceValid())
	{
		highestCoinUpgrade = GameData::I().HighestCoinUpgradeCharacterCurrent();
		averageCoinUpgrade = GameData::I().AverageCoinUpgradeCharacter();
	}
	const remote::IAPConfig &c = IAPManager::LiveConfig();
	// The daily coins grow with the player's highest upgrade figure. The saturating product keeps
	// very large figures from wrapping round to a wrong amount.
	const std::string daily = Abbr(engine::SaturatingMultiply(highestCoinUpgrade, IAPManager::CoinMultiplier()));
	const std::string sub = std::to_string(c.AmountDiamonSub);
	Set(subInforTxt, Format("Remove Ads \n{0} Coins Every Day \n{1} Diamonds Every Day", daily, sub));
	Set(vipmemberInfoText, Format("- Remove Ads \n- {0} Coins Every Day \n- {1} Diamonds Every Day", daily, sub));
	// One config amount feeds three offers: with AmountItemInGameEvent at 10, this text promises 5
	// of each item, the starter pack 10 and the weapon pack 20.
	Set(itemPackText, Format("- {0} Rockets \n- {0} Heals", std::to_string(c.AmountItemInGameEvent / 2)));

	const std::string gold = isPopupIngame ? "+ {0}" : "+ {0} Coins";
	// The coin offers are multiples of the average figure: at 1200 they come to 1200, 6000, 12000
	// and 30000 before Abbr shortens them.
	const int64_t a = averageCoinUpgrade;
	Set(bagOfGoldInfoText, Format(gold, Abbr(a)));
	Set(boxOfGoldInfoText, Format(gold, Abbr(engine::SaturatingMultiply(5, a))));
	Set(bigBoxOfGoldInfoText, Format(gold, Abbr(engine::SaturatingMultiply(10, a))));
	Set(largeBoxOfGoldInfoText, Format(gold, Abbr(engine::SaturatingMultiply(25, a))));
	const std::string gems = isPopupIngame ? "+ {0}" : "+ {0} Diamonds";
	Set(handfulOfDiamondInfoText, Format(gems, Abbr(c.AmountDiamonFree)));
	Set(bagOfDiamondInfoText, Format(gems, Abbr(c.AmountBagOfDiamond)));
	Set(pileOfDiamondInfoText, Format(gems, Abbr(c.AmountPileOfDiamond)));
	Set(boxOfDiamondInfoText, Format(gems, Abbr(c.AmountBoxOfDiamond)));
	Set(fineBoxOfDiamondInfoText, Format(gems, Abbr(c.AmountFineBoxOfDiamond)));
	Set(epicBoxOfDiamondInfoText, Format(gems, Abbr(c.AmountEpicBoxOfDiamond)));

	const std::string items = std::to_string(c.AmountItemInGameEvent);
	Set(diamondStarterPackText, "+" + std::to_string(c.AmountDiamonPackStarter) + " DIAMONDS");
	Set(itemStarterPackText, Format("+{0} Rockets \n+{0} Heals", items));
	Set(unlockHeroRamboPackText, "UNLOCK DOUBLE GUN HERO");
	Set(itemRamboPackText, Format("+{0} Coins \n+{1} Diamonds", Abbr(c.AmountCoinRamboPack),
		std::to_string(c.AmountDiamondRamboPack)));
	const std::string twice = std::to_string(engine::SaturatingMultiply(2, c.AmountItemInGameEvent));
	Set(item1WeaponPackText, "+" + twice + " ROCKETS");
	Set(item2WeaponPackText, "+" + twice + " HEALS");
	Set(diamondBillionarePackText, "+" + std::to_string(c.AmountDiamondBillionarePack) + " DIAMONDS");
	// Scales with the highest figure, not the average behind the coin offers: 500 gives 10000
	// coins before shortening.
	Set(coinBillionarePackText, Format("+{0} COINS", Abbr(engine::SaturatingMultiply(20, highestCoinUpgrade))));
}

bool IAPShopPopup::CheckPack(bool sold, engine::Text *time, engine::Button *buy)
{
	// Sold is tested first, so a bought pack goes on reading SOLD after the offer's time has run
	// out. A null mark means the pack is still on sale.
	const char *mark = sold ? kSold : PackOfferTime::SecondsLeft(GetEngine()) <= 0 ? kClosed : nullptr;
	if(!mark)
	{
		// The button is switched on again at each check, since an earlier check may have hidden it
		// and the offer may have time left again. The time text is left to the caller, which
		// writes it when this returns false.
		if(buy)
			buy->Owner().SetActive(true);
		return false;
	}
	Set(time, mark);
	if(buy)
		buy->Owner().SetActive(false);
	return true;
}

void IAPShopPopup::CheckPacks()
{
	// Without GameData no pack counts as sold, but SecondsLeft is then 0 as well, so all four read
	// CLOSED.
	const GameData *data = GameData::IsInstanceValid() ? &GameData::I() : nullptr;
	const int64_t left = PackOfferTime::SecondsLeft(GetEngine());
	// The four packs share one offer clock, so a single text serves those still on sale.
	const std::string time = AbbrevationUtility::AbbrevationTimeHMS(static_cast<float>(left));
	if(!CheckPack(data && data->RemoveStartPack(), timeStarterPackText, buyStarterPackButton))
		Set(timeStarterPackText, time);
	if(!CheckPack(data && data->RemoveRamboPack(), timeRamboPackText, buyRamboPackButton))
		Set(timeRamboPackText, time);
	if(!CheckPack(data && data->RemoveWeaponSupportPack(), timeWeaponPackText, buyWeaponPackButton))
		Set(timeWeaponPackText, time);
	if(!CheckPack(data && data->RemoveBillionarePack(), timeBillionarePackText, buyBillionarePackButton))
		Set(timeBillionarePackText, time);
}

// Has no end of its own; StopRoutine in OnMenuDisable ends it. It waits before its first check
// because OnMenuEnable has already made one.
engine::Routine IAPShopPopup::CountDown()
{
	// The time texts follow the offer's own clock, with or without the home screen's countdown.
	while(true)
	{
		co_await engine::WaitRealSeconds(1.f);
		CheckPacks();
	}
}

// What these four setters write stands only until CheckPacks next runs, about a second later at
// most while the countdown is going.
void IAPShopPopup::SetTextTimeStarterPack(const std::string &text) { Set(timeStarterPackText, text); }
void IAPShopPopup::SetTextTimeRamboRecruit(const std::string &text) { Set(timeRamboPackText, text); }
void IAPShopPopup::SetTextTimeWeaponSupport(const std::string &text) { Set(timeWeaponPackText, text); }
void IAPShopPopup::SetTextTimeBillionare(const std::string &text) { Set(timeBillionarePackText, text); }

namespace {

// Applies a mark without asking GameData or the offer clock. The next CheckPacks decides again, so
// a pack marked closed here gets its button back if it is unsold and time remains.
void Mark(engine::Text *time, engine::Button *buy, const char *mark)
{
	Set(time, mark);
	if(buy)
		buy->Owner().SetActive(false);
}

} // namespace

void IAPShopPopup::SetStarterPackClose() { Mark(timeStarterPackText, buyStarterPackButton, kClosed); }
void IAPShopPopup::SetStarterPackSold() { Mark(timeStarterPackText, buyStarterPackButton, kSold); }
void IAPShopPopup::SetRamboRecruitClose() { Mark(timeRamboPackText, buyRamboPackButton, kClosed); }
void IAPShopPopup::SetRamboRecruitSold() { Mark(timeRamboPackText, buyRamboPackButton, kSold); }
void IAPShopPopup::SetWeaponSupportClose() { Mark(timeWeaponPackText, buyWeaponPackButton, kClosed); }
void IAPShopPopup::SetWeaponSupportSold() { Mark(timeWeaponPackText, buyWeaponPackButton, kSold); }
void IAPShopPopup::SetBillionareClose() { Mark(timeBillionarePackText, buyBillionarePackButton, kClosed); }
void IAPShopPopup::SetBillionareSold() { Mark(timeBillionarePackText, buyBillionarePackButton, kSold); }

} // namespace game
