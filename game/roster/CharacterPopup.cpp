/*
 * Lets the player browse the roster and buy, upgrade or dress characters. Init, GoTo and SwapSkin
 * choose what is previewed through indexCharPreview, idPreview and idSkinPreview; InitData then
 * reads the records and prices for it and sets texts and buttons, and SetMainCharacterSkin and
 * ReloadIconSkin redraw the model and the icons. Purchases are decided by CharacterRoster: on Done
 * the popup refreshes, and a refused coin or diamond purchase goes to OpenShopFor. Ad rewards come
 * back through callbacks that work without the popup. A two-step tutorial for choosing a skin runs
 * on top, tracked by tutorialStep.
 */
#include "game/roster/CharacterPopup.h"

#include "game/data/CharConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/level/GamePlayUI.h"
#include "game/roster/CharacterPreview.h"
#include "game/roster/CharacterRoster.h"
#include "game/roster/RosterUi.h"
#include "game/roster/ItemCharacterUI.h"
#include "game/roster/ItemSkinCharacterUi.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

using Ui = RosterUi;

constexpr int32_t kRosterSize = static_cast<int32_t>(GameConfig::listIDCharacter.size());

// Turns a character id into its position in the roster order. An unknown id gives 0, the same as
// the first character.
int32_t PositionOf(int32_t id)
{
	const auto &order = GameConfig::listIDCharacter;
	const auto it = std::find(order.begin(), order.end(), id);
	return it == order.end() ? 0 : static_cast<int32_t>(it - order.begin());
}

// The shooting speed as the player reads it: at most two decimals, no trailing zeros.
std::string Decimal(float value)
{
	char buffer[32];
	std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
	std::string text = buffer;
	// 1.50 becomes "1.5" and 10.00 becomes "10": the loop stops at the decimal point, so zeros of
	// the whole part stay. The point itself is removed afterwards.
	while(!text.empty() && text.back() == '0')
		text.pop_back();
	if(!text.empty() && text.back() == '.')
		text.pop_back();
	return text;
}

} // namespace

// [Opening and closing]

void CharacterPopup::OnMenuCreate()
{
	// Pairs each button with its handler so one loop can wire them all. A button missing from the
	// layout is skipped, and the lambda copies the member pointer because this table is gone when
	// the click comes.
	const struct {
		engine::Button *button;
		void (CharacterPopup::*action)();
	} wiring[] = {
		{coinUpgradeBtn, &CharacterPopup::CoinUpgrade},
		{diamondUpgradeBtn, &CharacterPopup::DiamonUpGrade},
		{adsUpgradeBtn, &CharacterPopup::AdsUpgrade},
		{coinBuySkinBtn, &CharacterPopup::CoinBuySkin},
		{diamondBuySkinBtn, &CharacterPopup::DiamonBuySkin},
		{adsBuySkinBtn, &CharacterPopup::AdsBuySkin},
		{selectSkinBtn, &CharacterPopup::SelectSkinButtonClick},
		{diamondBuyCharacterBtn, &CharacterPopup::DiamondBuyCharacter},
	};
	for(const auto &wire : wiring)
		if(wire.button)
			wire.button->AddListener([this, action = wire.action] { (this->*action)(); });
	if(engine::GameObject *close = Owner().FindChild("closeBtn"))
		if(auto *button = close->GetComponent<engine::Button>())
			button->AddListener([this] { ClosePopup(); });
}

// The optional first parameter tells whether the popup was opened inside a level. The pointer form
// of any_cast gives null for another type, so a wrong parameter counts as false instead of
// throwing.
void CharacterPopup::Init(const std::vector<std::any> &initParams)
{
	inLevel = false;
	if(!initParams.empty())
		if(const bool *flag = std::any_cast<bool>(&initParams[0]))
			inLevel = *flag;
	if(preview)
		preview->ResetPreview();
	isAdPending = false;
	GameData *store = Ui::Store();
	// The saved choice is a position in the roster, not a character id; the id is looked up from
	// it below.
	int32_t position = store ? store->CharacterType() : 0;
	if(position < 0 || position >= kRosterSize)
	{
		engine::Log::Warning("roster: the saved character choice " + std::to_string(position)
			+ " is not a roster position; showing the first");
		position = 0;
	}
	indexCharPreview = position;
	idPreview = GameConfig::listIDCharacter[static_cast<size_t>(position)];
	// A character without a saved record is previewed in skin 0.
	idSkinPreview = 0;
	if(const CharacterData *owned = store ? store->GetCharacterData(idPreview) : nullptr)
		idSkinPreview = owned->selectedSkin;
	if(const CharConfig *config = CharacterRoster::Config(idPreview);
		config && !CharacterRoster::IsSkinInRange(*config, idSkinPreview))
	{
		engine::Log::Warning("roster: the saved skin " + std::to_string(idSkinPreview) + " of character "
			+ std::to_string(idPreview) + " does not exist; showing its first");
		idSkinPreview = 0;
	}
	// InitData goes first, because the two calls after it use the charConfig and unlock state it
	// sets.
	InitData();
	SetMainCharacterSkin();
	ReloadIconSkin();
	if(inLevel)
		EventDispatcher::I().PostEvent(this, EventID::PauseGame);
	PlayOpen();
	ScrollToPreview();
	EventDispatcher::I().PostEvent(this, EventID::ShowPopupMuteAudioGameplay);
	// Runs last because it may move the preview to another character with GoTo.
	CheckTutorial();
}

void CharacterPopup::OnMenuEnable()
{
	EventDispatcher &bus = EventDispatcher::I();
	// A balance change needs no full reload. SetAdPending then applies the current ad state again
	// to the ad buttons.
	bus.ListenWhileEnabled(*this, EventID::UpdateData, [this](const void *, const std::any &) {
		CheckShowButtonUpgrade();
		SetAdPending(isAdPending);
	});
	// A purchase in the shop can unlock the character on show, so data, model and icons are all
	// read again.
	bus.ListenWhileEnabled(*this, EventID::UnlockCharacterInShopIAP, [this](const void *, const std::any &) {
		InitData();
		SetMainCharacterSkin();
		ReloadIconSkin();
	});
}

void CharacterPopup::OnMenuDisable()
{
	if(preview)
		preview->ResetPreview();
	EventDispatcher::I().PostEvent(this, EventID::ClosePopupUnMuteAudioGameplay);
}

void CharacterPopup::ClosePopup()
{
	if(IsClosing())
		return;
	// Copied out so that the closing callback does not have to touch the popup.
	const bool resume = inLevel;
	Close([resume] {
		// Back in the level the countdown gives the player a moment before it goes on.
		if(resume && GamePlayUI::Exists())
			GamePlayUI::Instance().StartCountdown();
	});
}

void CharacterPopup::ScrollToPreview()
{
	if(!characterScroll || listItemCharacter.empty())
		return;
	// The scroll position runs from 0 to 1: with 9 icons, position 4 gives 4 / 8 = 0.5. The
	// minimum of 1 avoids a division by zero when there is a single icon.
	const float last = static_cast<float>(std::max<size_t>(listItemCharacter.size() - 1, 1));
	characterScroll->SetNormalisedPosition({static_cast<float>(indexCharPreview) / last, 0.f});
}

// [Refresh]

void CharacterPopup::InitData()
{
	// Reloads everything that depends on idPreview and idSkinPreview. It has to run after either
	// changes, as the purchase buttons and their prices are set from the fields filled here.
	GameData *store = Ui::Store();
	isCharacterAvalable = store && store->IsCharacterAvailable(idPreview);
	isCharacterUnlocked = store && store->IsCharacterUnlocked(idPreview);
	charConfig = CharacterRoster::Config(idPreview);
	const CharacterStatsInfo *row = charConfig ? charConfig->FirstStatsRow() : nullptr;
	// Copied, with default stats when the config has no row, so SetUI can read it without a null
	// check.
	charStatsInfo = row ? *row : CharacterStatsInfo{};
	Ui::SetText(nameCharacterText, charConfig ? charConfig->nameCharater : "");
	if(charConfig)
	{
		const CharacterData *owned = store ? store->GetCharacterData(idPreview) : nullptr;
		// A character without a saved record gets a fresh one built here, so the level can be read
		// below in either case.
		characterData = owned ? *owned : CharacterData{idPreview, 1, 0, {0}};
		coinBuySkin = GameConfig::GetCoinUnlockChar(idPreview, idSkinPreview);
		diamonBuySkin = GameConfig::GetDiamondUnlockChar(idPreview, idSkinPreview);
		diamondBuyCharacter = CharacterRoster::DiamondCharacterPrice(idPreview);
		coinUpgradeChar = GameConfig::GetCoinUpgradeChar(idPreview, characterData.level);
		diamonUgradeChar = GameConfig::GetDiamondUpgradeChar(idPreview, characterData.level - 1);
		SetUI();
	}
	else
	{
		// Without a config there are no prices or stats to read, so SetUI is skipped and fixed
		// texts are shown.
		Ui::SetText(nameSkinText, "Cooming Soon");
		Ui::SetActive(upgradeGroup, false);
		Ui::SetActive(lockedPanel, true);
		Ui::SetText(levelText, "Level 1");
		for(engine::Text *stat : {healthText, damageText, speedText})
			Ui::SetText(stat, "?");
	}
	// Comes after the prices are read, since it prints them on the buttons. It also handles a
	// missing config.
	ReloadBtnOnSwapSkin();
}

// Writes level, skin name and stats. A locked character shows "Level 1" and question marks,
// whatever its record says; an unlocked one shows health and damage worked out for its level.
void CharacterPopup::SetUI()
{
	const int32_t level = characterData.level;
	Ui::SetText(levelText, "Level " + std::to_string(isCharacterUnlocked ? level : 1));
	const bool skinShown = charConfig && CharacterRoster::IsSkinInRange(*charConfig, idSkinPreview);
	Ui::SetText(nameSkinText, skinShown ? CharacterRoster::SkinName(idPreview, idSkinPreview) : "Cooming Soon");
	if(isCharacterUnlocked)
	{
		Ui::SetText(healthText, AbbrevationUtility::AbbreviateNumber(GameConfig::CharacterStatsUpgradeFormula(
			charStatsInfo.maxHealth, charStatsInfo.upgradeHealthCoefficient, level)));
		Ui::SetText(damageText, AbbrevationUtility::AbbreviateNumber(GameConfig::CharacterStatsUpgradeFormula(
			charStatsInfo.damage, charStatsInfo.upgradeDamageCoefficient, level)));
		Ui::SetText(speedText, Decimal(charStatsInfo.shootSpeed));
	}
	else
		for(engine::Text *stat : {healthText, damageText, speedText})
			Ui::SetText(stat, "?");
	CheckShowButtonUpgrade();
}

// The ad upgrade replaces the coin upgrade and the two are never shown together; the diamond
// upgrade stays in both cases.
void CharacterPopup::CheckShowButtonUpgrade()
{
	const bool adUpgrade = CharacterRoster::OffersAdUpgrade(idPreview);
	Ui::SetActive(coinUpgradeBtn, !adUpgrade);
	Ui::SetActive(diamondUpgradeBtn, true);
	Ui::SetActive(adsUpgradeBtn, adUpgrade);
}

// Picks one state for the panels and button groups, tested in this order: no skin or config,
// character not available, unlocked, locked. Each early return leaves the later states untouched,
// so a new group must be set in every branch.
void CharacterPopup::ReloadBtnOnSwapSkin()
{
	// Cleared first because some branches write neither text, and the last character's words would
	// remain.
	Ui::SetText(infoText, "");
	Ui::SetText(unlockText, "");
	auto hideGroups = [this] {
		for(engine::GameObject *group : {upgradeGroup, buySkinGroup, selectSkinGroup, buyCharacterGroup})
			Ui::SetActive(group, false);
	};
	if(idSkinPreview == -1 || !charConfig)
	{
		Ui::SetActive(lockedPanel, true);
		Ui::SetActive(notAvailablePanel, false);
		hideGroups();
		return;
	}
	if(!isCharacterAvalable)
	{
		Ui::SetActive(lockedPanel, true);
		Ui::SetActive(notAvailablePanel, true);
		Ui::SetActive(infoPanel, false);
		hideGroups();
		return;
	}
	Ui::SetText(coinBuySkinText, AbbrevationUtility::AbbreviateNumber(coinBuySkin));
	Ui::SetText(diamondBuySkinText, AbbrevationUtility::AbbreviateNumber(diamonBuySkin));
	Ui::SetText(diamondBuyCharacterText, AbbrevationUtility::AbbreviateNumber(diamondBuyCharacter));
	GameData *store = Ui::Store();
	if(isCharacterUnlocked)
	{
		Ui::SetActive(lockedPanel, false);
		Ui::SetActive(infoPanel, false);
		Ui::SetActive(notAvailablePanel, false);
		Ui::SetActive(upgradeGroup, true);
		Ui::SetText(coinUpgradeText, AbbrevationUtility::AbbreviateNumber(coinUpgradeChar));
		Ui::SetText(diamondUpgradeText, AbbrevationUtility::AbbreviateNumber(diamonUgradeChar));
		Ui::SetActive(buyCharacterGroup, false);
		// Upgrades belong to the character, so they stay on offer even when the skin slot lies
		// past the last existing skin.
		if(idSkinPreview >= charConfig->skinCount)
		{
			Ui::SetActive(buySkinGroup, false);
			Ui::SetActive(selectSkinGroup, false);
			Ui::SetActive(infoPanel, true);
			Ui::SetText(infoText, "COMMING SOON");
		}
		else if(store && store->CheckSkinUnlockByCharId(idPreview, idSkinPreview))
		{
			Ui::SetActive(buySkinGroup, false);
			Ui::SetActive(selectSkinGroup, true);
			// A skin already owned shows either the worn mark or the select button, never both.
			const bool worn = store->GetSkinByIdCharacter(idPreview) == idSkinPreview;
			Ui::SetActive(selectedSkinMark, worn);
			Ui::SetActive(selectSkinBtn, !worn);
		}
		else
		{
			// A skin not yet owned is sold for an ad or for diamonds. The coin button is hidden in
			// both cases.
			const bool forAd = store && store->CheckIdSkinBuyWithAds(charConfig->type, idSkinPreview);
			Ui::SetActive(selectSkinGroup, false);
			Ui::SetActive(buySkinGroup, true);
			Ui::SetActive(coinBuySkinBtn, false);
			Ui::SetActive(diamondBuySkinBtn, !forAd);
			Ui::SetActive(adsBuySkinBtn, forAd);
			Ui::SetText(adsBuySkinText, "Free");
		}
		// Applies a running ad request to the ad buttons, which may just have been switched on.
		SetAdPending(isAdPending);
		return;
	}
	Ui::SetActive(lockedPanel, true);
	Ui::SetActive(infoPanel, true);
	Ui::SetActive(notAvailablePanel, false);
	const ConditionCharacterUnlock &condition = charConfig->conditionCharacterUnlock;
	// A worldCompleteID of 4 and a price of 500 read "Complete world 3 or pay 500 diamonds to
	// unlock". The price is written in full here but shortened on the button. Any other condition
	// type leaves the text empty.
	if(condition.typeCondition == TypeConditionCharacterUnlock::CompleteWorld)
		Ui::SetText(unlockText, "Complete world " + std::to_string(condition.worldCompleteID - 1) + " or pay "
			+ std::to_string(diamondBuyCharacter) + " diamonds to unlock");
	else if(condition.typeCondition == TypeConditionCharacterUnlock::None)
		Ui::SetText(unlockText, "Pay " + std::to_string(diamondBuyCharacter) + " diamonds to unlock this character");
	Ui::SetActive(upgradeGroup, false);
	Ui::SetActive(buySkinGroup, false);
	Ui::SetActive(selectSkinGroup, false);
	Ui::SetActive(buyCharacterGroup, true);
	Ui::SetText(infoText, idSkinPreview < charConfig->skinCount ? "Unlock The Character" : "COMMING SOON");
}

void CharacterPopup::SetMainCharacterSkin()
{
	if(!preview)
		return;
	// Starts from the locked tint. A skin or config that does not exist is drawn black, and this
	// is tested before the unlock state, so it applies to unlocked characters too.
	engine::Colour tint = colorOnLock;
	if(!charConfig || idSkinPreview < 0 || idSkinPreview >= charConfig->skinCount)
		tint = engine::Colour::Black();
	else if(isCharacterUnlocked)
		tint = engine::Colour::White();
	preview->Show(indexCharPreview, charConfig, idSkinPreview, tint);
}

// The skin slots are given charConfig, so InitData must have run since the character last changed.
void CharacterPopup::ReloadIconSkin()
{
	for(ItemSkinCharacterUi *slot : listItemSkin)
		if(slot)
			slot->SetData(idPreview, charConfig, idSkinPreview);
	for(ItemCharacterUI *icon : listItemCharacter)
		if(icon)
			icon->ReloadData(indexCharPreview);
}

// [Navigation]

void CharacterPopup::GoTo(int32_t index)
{
	// Expects an index inside the roster, as it is not checked here: NextCharater and PreCharater
	// wrap it, and CharacterClickBtn replaces a bad one with 0.
	indexCharPreview = index;
	idPreview = GameConfig::listIDCharacter[static_cast<size_t>(index)];
	GameData *store = Ui::Store();
	const CharacterData *owned = store ? store->GetCharacterData(idPreview) : nullptr;
	// Each character opens in the skin saved as selected, or in skin 0 if it has no record or the
	// saved skin does not exist.
	idSkinPreview = owned ? owned->selectedSkin : 0;
	if(const CharConfig *config = CharacterRoster::Config(idPreview);
		config && !CharacterRoster::IsSkinInRange(*config, idSkinPreview))
		idSkinPreview = 0;
	InitData();
	SetMainCharacterSkin();
	ReloadIconSkin();
	ScrollToPreview();
}

void CharacterPopup::NextCharater() { GoTo((indexCharPreview + 1) % kRosterSize); }

// Adds the roster size before taking 1 away, because -1 % n is -1 in C++. With 8 characters,
// position 0 gives 7 % 8 = 7, the last one.
void CharacterPopup::PreCharater() { GoTo((indexCharPreview + kRosterSize - 1) % kRosterSize); }

void CharacterPopup::CharacterClickBtn(int32_t index)
{
	GoTo(index >= 0 && index < kRosterSize ? index : 0);
}

void CharacterPopup::SwapSkin(int32_t skinIndex)
{
	idSkinPreview = skinIndex;
	// The character stays the same, so charConfig is still right for the slots although InitData
	// runs afterwards.
	ReloadIconSkin();
	InitData();
	SetMainCharacterSkin();
	// In its first step the tutorial moves on only when the tapped slot is the one it points at;
	// other skins can still be previewed.
	if(tutorialStep == 0 && GameData::IsInstanceValid() && skinIndex == GameData::I().IdSelectSkinTut())
		TutorialSkinSlotTapped();
}

// [Purchases]

void CharacterPopup::Track(std::string_view name)
{
	// Names the skin being previewed at the time of the call, so it has to run before the preview
	// moves on.
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent(name, AnalyticParams{{"pack_id", CharacterRoster::SkinName(idPreview, idSkinPreview)}});
}

// Shared ending of the coin and diamond purchases: refreshes the popup, plays the dance and
// reports the purchase under the given name.
void CharacterPopup::SkinBought(std::string_view analytic)
{
	ReloadIconSkin();
	InitData();
	SetMainCharacterSkin();
	if(preview)
		preview->CharacterDanceAnim();
	Track(analytic);
}

void CharacterPopup::CoinBuySkin()
{
	const RosterResult result = CharacterRoster::BuySkinWithCoin(idPreview, idSkinPreview);
	if(result == RosterResult::Done)
		SkinBought("user_coin_spend_skin_purchase");
	else
		CharacterRoster::OpenShopFor(GetEngine(), result);
}

void CharacterPopup::DiamonBuySkin()
{
	const int32_t skin = idSkinPreview;
	const RosterResult result = CharacterRoster::BuySkinWithDiamond(idPreview, skin);
	if(result != RosterResult::Done)
	{
		CharacterRoster::OpenShopFor(GetEngine(), result);
		return;
	}
	// Skin 0 is reported as unlocking the character, any other as unlocking a skin.
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("screen_follow", AnalyticParams{{"UI_Loadout",
			std::string(skin == 0 ? "Button_unlock_char_diamond" : "Button_unlock_skin_diamond")}});
	SkinBought("user_diamond_skin_purchase");
}

void CharacterPopup::AdsBuySkin()
{
	if(isAdPending || !API::Exists())
		return;
	// The reward belongs to the skin asked for, whatever the player looks at when the ad ends.
	const int32_t id = idPreview;
	const int32_t skin = idSkinPreview;
	// Marks the request before it is made, so a second tap on either ad button is refused until
	// OnAdSkin clears it.
	SetAdPending(true);
	const engine::Handle<CharacterPopup> self = HandleAs<CharacterPopup>();
	API::Instance().ShowReward([self, id, skin](bool success) { OnAdSkin(self, id, skin, success); },
		AnalyticID::RewardPlaceID::GetSkinCharacterPopup);
}

// Uses the handle and the ids passed in rather than a popup's own state, so the reward is granted
// even if the popup has gone by the time the ad ends.
void CharacterPopup::OnAdSkin(engine::Handle<CharacterPopup> popup, int32_t id, int32_t skin, bool success)
{
	CharacterPopup *shown = popup.Live();
	if(shown)
		shown->SetAdPending(false);
	// The grant is attempted only when the ad succeeded, because || stops at the first true test.
	if(!success || CharacterRoster::GrantSkinForAd(id, skin) != RosterResult::Done)
		return;
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("user_ads_skin_purchase", AnalyticParams{{"pack_id", CharacterRoster::SkinName(id, skin)}});
	// From here on the work is purely visual and needs a live popup.
	if(!shown)
		return;
	shown->ReloadIconSkin();
	shown->InitData();
	shown->SetMainCharacterSkin();
	// The player may have moved to another character during the ad, and that one should not dance.
	if(shown->preview && shown->idPreview == id)
		shown->preview->CharacterDanceAnim();
}

void CharacterPopup::DiamondBuyCharacter()
{
	const RosterResult result = CharacterRoster::BuyCharacterWithDiamond(idPreview);
	if(result != RosterResult::Done)
	{
		CharacterRoster::OpenShopFor(GetEngine(), result);
		return;
	}
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("screen_follow", AnalyticParams{{"UI_Loadout", std::string("Button_unlock_char_diamond")}});
	CharacterRoster::AddPurchaseAchievement(idPreview);
	SkinBought("user_diamond_skin_purchase");
}

// Changes the worn skin without a full reload: the mark and button are swapped directly, and the
// icons and texts are refreshed. If the roster refuses, nothing on screen changes and the tutorial
// stays at its step.
void CharacterPopup::SelectSkinButtonClick()
{
	if(CharacterRoster::SelectSkin(idPreview, idSkinPreview) != RosterResult::Done)
		return;
	Ui::SetActive(selectedSkinMark, true);
	Ui::SetActive(selectSkinBtn, false);
	ReloadIconSkin();
	SetUI();
	if(tutorialStep == 1)
		EndTutorial();
}

void CharacterPopup::Upgraded(std::string_view analytic)
{
	Track(analytic);
	// Reads the record again, so the new level, its stats and the next upgrade prices appear.
	InitData();
	if(AudioManager::Exists())
		AudioManager::Instance().Shot("UpgradeSuccess");
	if(preview)
		preview->PlayUpgradeEffect();
}

void CharacterPopup::CoinUpgrade()
{
	const RosterResult result = CharacterRoster::UpgradeWithCoin(idPreview);
	if(result == RosterResult::Done)
		Upgraded("user_coin_spend_upgrade_loadout");
	else
		CharacterRoster::OpenShopFor(GetEngine(), result);
}

void CharacterPopup::DiamonUpGrade()
{
	const RosterResult result = CharacterRoster::UpgradeWithDiamond(idPreview);
	if(result == RosterResult::Done)
		Upgraded("user_diamond_levelup_loadout");
	else
		CharacterRoster::OpenShopFor(GetEngine(), result);
}

void CharacterPopup::AdsUpgrade()
{
	if(isAdPending || !API::Exists())
		return;
	// Kept apart from idPreview so the upgrade goes to the character it was asked for, even if the
	// player browses on during the ad.
	const int32_t id = idPreview;
	SetAdPending(true);
	const engine::Handle<CharacterPopup> self = HandleAs<CharacterPopup>();
	API::Instance().ShowReward([self, id](bool success) { OnAdUpgrade(self, id, success); },
		AnalyticID::RewardPlaceID::UpgradeCharacterAds);
}

void CharacterPopup::OnAdUpgrade(engine::Handle<CharacterPopup> popup, int32_t id, bool success)
{
	CharacterPopup *shown = popup.Live();
	if(shown)
		shown->SetAdPending(false);
	if(!success || CharacterRoster::UpgradeForAd(id) != RosterResult::Done)
		return;
	// Reports the skin this character wears, since the previewed character may be another one by
	// now.
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("user_diamond_levelup_loadout",
			AnalyticParams{{"pack_id", CharacterRoster::SkinName(id, GameData::I().GetSkinByIdCharacter(id))}});
	if(!shown)
		return;
	// Refreshes whichever character is shown. The sound plays in any case, the effect only if the
	// upgraded character is still on show.
	shown->InitData();
	if(AudioManager::Exists())
		AudioManager::Instance().Shot("UpgradeSuccess");
	if(shown->preview && shown->idPreview == id)
		shown->preview->PlayUpgradeEffect();
}

// One flag covers both ad buttons, so an upgrade ad and a skin ad cannot be requested at the same
// time.
void CharacterPopup::SetAdPending(bool pending)
{
	isAdPending = pending;
	for(engine::Button *button : {adsUpgradeBtn, adsBuySkinBtn})
		if(button)
			button->SetInteractable(!pending);
}

// [Select-skin tutorial]

void CharacterPopup::CheckTutorial()
{
	// Resets the tutorial before any early return, so a step left from an earlier opening does not
	// carry over.
	tutorialStep = -1;
	isShowTutorialSelectSkin = false;
	Ui::SetActive(tutorialOverlay, false);
	GameData *store = Ui::Store();
	// Nothing to teach when the tutorial is done or no skin is named; -1 means none.
	if(!store || store->SelectSkinTut() || store->IdSelectSkinTut() == -1)
		return;
	// The skin a boss dropped belongs to the first character.
	const int32_t skin = store->IdSelectSkinTut();
	const CharConfig *config = CharacterRoster::Config(0);
	if(!config || !CharacterRoster::IsSkinInRange(*config, skin) || !store->CheckSkinUnlockByCharId(0, skin))
	{
		engine::Log::Warning("roster: the skin tutorial names skin " + std::to_string(skin)
			+ ", which the first character does not own; skipped");
		return;
	}
	// 0 is a character id here, so PositionOf turns it into the roster position that GoTo expects.
	if(idPreview != 0)
		GoTo(PositionOf(0));
	ItemSkinCharacterUi *slot = static_cast<size_t>(skin) < listItemSkin.size() ? listItemSkin[static_cast<size_t>(skin)] : nullptr;
	if(!slot)
		return;
	tutorialStep = 0;
	isShowTutorialSelectSkin = true;
	Ui::SetActive(tutorialOverlay, true);
	Ui::SetActive(tutorialHandSelect, false);
	Ui::SetActive(tutorialHandSkin, true);
	if(tutorialHandSkin)
		if(auto *hand = tutorialHandSkin->GetComponent<engine::RectTransform>())
			if(auto *at = slot->Owner().GetComponent<engine::RectTransform>())
				hand->SetAnchoredPosition(at->AnchoredPosition() + engine::Vec2{30.f, -100.f});
	// Lifts the slot above the tutorial overlay so that it can be tapped.
	PopupBody::Lift(slot->Owner(), true);
}

// Moves from step 0 to step 1: the slots drop back under the overlay, and the hand and the lift
// pass to the select button.
void CharacterPopup::TutorialSkinSlotTapped()
{
	if(tutorialStep != 0)
		return;
	tutorialStep = 1;
	for(ItemSkinCharacterUi *slot : listItemSkin)
		if(slot)
			PopupBody::Lift(slot->Owner(), false);
	Ui::SetActive(tutorialHandSkin, false);
	Ui::SetActive(tutorialHandSelect, true);
	if(selectSkinBtn)
		PopupBody::Lift(selectSkinBtn->Owner(), true);
}

void CharacterPopup::TutorialSelectTapped()
{
	// Takes the same path as the real button, so the tutorial ends only when the skin has actually
	// been selected.
	if(tutorialStep == 1)
		SelectSkinButtonClick();
}

void CharacterPopup::EndTutorial()
{
	tutorialStep = -1;
	isShowTutorialSelectSkin = false;
	Ui::SetActive(tutorialOverlay, false);
	Ui::SetActive(tutorialHandSkin, false);
	Ui::SetActive(tutorialHandSelect, false);
	// All slots are lowered, not just the one the tutorial named, so none is left above the other
	// elements.
	for(ItemSkinCharacterUi *slot : listItemSkin)
		if(slot)
			PopupBody::Lift(slot->Owner(), false);
	if(selectSkinBtn)
		PopupBody::Lift(selectSkinBtn->Owner(), false);
	if(GameData *store = Ui::Store())
	{
		// Either value alone makes CheckTutorial return early, so the tutorial does not start
		// again at the next opening.
		store->SetSelectSkinTut(true);
		store->SetIdSelectSkinTut(-1);
	}
}

} // namespace game
