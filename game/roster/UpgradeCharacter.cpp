/*
 * Ties one strip position to a character and keeps its card in step with the store, showing it as
 * locked, for sale or owned. OnCreate picks the character and wires the buttons; OnEnable
 * subscribes to events and runs the first check. A check copies the store's data with Reread,
 * applies any unlock that is due, then paints the card with SetUICheckCharacterUnlock, which works
 * from those copies. The button handlers leave payment to CharacterRoster and add the pop,
 * analytics and sounds once it reports Done.
 */
#include "game/roster/UpgradeCharacter.h"

#include "game/data/CharConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/ToastMgr.h"
#include "game/level/GamePlayUI.h"
#include "game/roster/CharacterPortrait.h"
#include "game/roster/CharacterRoster.h"
#include "game/roster/RosterUi.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

using Ui = RosterUi;

// Starting the routine and asking whether it runs both go by this name, so the guards in the event
// handlers depend on the two matching.
constexpr const char *kUnlockRoutine = "UnlockAnimation";

} // namespace

void UpgradeCharacter::OnCreate()
{
	const auto &order = GameConfig::listIDCharacter;
	// The id is a position in the strip, not a character. With 5 entries, 0 to 4 are valid; -1 or
	// 5 leaves the card without a character, its buttons unwired and OnEnable returning early.
	if(id < 0 || static_cast<size_t>(id) >= order.size())
	{
		idCharacter = kNoCharacter;
		return;
	}
	idCharacter = order[static_cast<size_t>(id)];
	// Every position of the strip makes its character one the player can buy.
	if(GameData *store = Ui::Store())
		store->SetCharacterAvailable(idCharacter);
	const struct {
		engine::Button *button;
		void (UpgradeCharacter::*action)();
	} wiring[] = {
		{buyCoinBtn, &UpgradeCharacter::CoinUpgradeStats},
		{buyDiamondBtn, &UpgradeCharacter::DiamondUpgradeStats},
		{buyAdsBtn, &UpgradeCharacter::AdsUpgradeStats},
		{getCharacterDiamondBtn, &UpgradeCharacter::GetCharacterDiamond},
	};
	// The action is copied into the listener because the table is local and gone once OnCreate
	// returns.
	for(const auto &wire : wiring)
		if(wire.button)
			wire.button->AddListener([this, action = wire.action] { (this->*action)(); });
}

void UpgradeCharacter::OnEnable()
{
	if(idCharacter == kNoCharacter)
		return;
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenWhileEnabled(*this, EventID::UpdateData, [this](const void *, const std::any &) {
		// Only an owned character has upgrade buttons to refresh; the rest of the card stays as it
		// is.
		if(characterData)
			CheckShowButtonUpgrade();
	});
	bus.ListenWhileEnabled(*this, EventID::UpdatePlayerStats, [this](const void *, const std::any &) {
		// The unlock is saved before its animation plays, so a check in the middle would find the
		// character owned and reveal it too early.
		if(!IsUnlockAnimationRunning())
			CheckCharacterUnlock();
	});
	bus.ListenWhileEnabled(*this, EventID::ChangeSkin, [this](const void *, const std::any &) {
		if(IsUnlockAnimationRunning())
			return;
		Reread();
		SetUICheckCharacterUnlock();
	});
	CheckCharacterUnlock();
}

bool UpgradeCharacter::IsUnlockAnimationRunning() const { return IsRoutineRunning(kUnlockRoutine); }

void UpgradeCharacter::Reread()
{
	charConfig = CharacterRoster::Config(idCharacter);
	const GameData *store = Ui::Store();
	const CharacterData *owned = store ? store->GetCharacterData(idCharacter) : nullptr;
	// Holds a copy, not a pointer into the store, so it goes stale after a store change until the
	// next Reread. Empty means not owned.
	characterData = owned ? std::optional<CharacterData>(*owned) : std::nullopt;
	const CharacterStatsInfo *row = charConfig ? charConfig->FirstStatsRow() : nullptr;
	charStatsInfo = row ? *row : CharacterStatsInfo{};
}

void UpgradeCharacter::CheckCharacterUnlock()
{
	Ui::SetActive(getCharacterBtn, false);
	Ui::SetActive(getCharacterDiamondBtn, false);
	Reread();
	Ui::SetText(txtUnlockAt, "");
	GameData *store = Ui::Store();
	const bool available = store && store->IsCharacterAvailable(idCharacter);
	if(available)
	{
		// Set before painting, since SetUICheckCharacterUnlock hands the image's current tint on
		// to the portrait.
		if(avatarImage)
			avatarImage->State().SetColour(engine::Colour::White());
		if(!characterData && charConfig)
		{
			const ConditionCharacterUnlock &condition = charConfig->conditionCharacterUnlock;
			if(charConfig->isFreeChar)
			{
				CharacterRoster::UnlockForFree(idCharacter);
				Reread();
				SetUICheckCharacterUnlock();
				return;
			}
			// With worldCompleteID 3, LevelUnlocked 2 leaves the character locked, while 3 or more
			// unlocks it.
			if(condition.typeCondition == TypeConditionCharacterUnlock::CompleteWorld
				&& store->LevelUnlocked() >= condition.worldCompleteID)
			{
				// Saved at once; the card shows it a moment later, with the character joining.
				// Until then it keeps its locked face, with nothing left to buy on it.
				SetUICheckCharacterUnlock();
				Ui::SetActive(getCharacterDiamondBtn, false);
				CharacterRoster::UnlockForFree(idCharacter);
				StartRoutine(kUnlockRoutine, UnlockAnimation());
				return;
			}
			// A boss grants this one: the card shows it locked, with nothing to buy.
			if(condition.typeCondition == TypeConditionCharacterUnlock::DefeatBoss)
			{
				SetUICheckCharacterUnlock();
				// Must follow the paint, which turns this button on for an available character
				// that is not owned.
				Ui::SetActive(getCharacterDiamondBtn, false);
				return;
			}
		}
	}
	SetUICheckCharacterUnlock();
	if(!available && avatarImage)
		avatarImage->State().SetColour(colorOnLock);
}

engine::Routine UpgradeCharacter::UnlockAnimation()
{
	// Waits and tweens both use real time so they stay in step. The whole sequence lasts the delay
	// plus twice the grow time.
	co_await engine::WaitRealSeconds(kUnlockDelaySeconds);
	engine::TweenOptions grow;
	grow.ease = engine::Ease::InQuad;
	grow.realTime = true;
	if(displayCharDoAnim)
		engine::Tweens::Scale(*displayCharDoAnim, {1.2f, 1.2f}, kUnlockGrowSeconds, grow);
	co_await engine::WaitRealSeconds(kUnlockGrowSeconds);
	// The owned face replaces the locked one at the peak of the scale, between growing and
	// shrinking.
	Reread();
	SetUICheckCharacterUnlock();
	engine::TweenOptions shrink;
	shrink.ease = engine::Ease::OutQuad;
	shrink.realTime = true;
	if(displayCharDoAnim)
		engine::Tweens::Scale(*displayCharDoAnim, {1.f, 1.f}, kUnlockGrowSeconds, shrink);
	co_await engine::WaitRealSeconds(kUnlockGrowSeconds);
	CharacterRoster::JoinSquad(idCharacter);
	if(ToastMgr *toast = ToastMgr::TryGet())
		toast->Show("New Character Unlocked!");
	if(AudioManager::Exists())
		AudioManager::Instance().Shot("Yeah");
}

void UpgradeCharacter::SetUICheckCharacterUnlock()
{
	if(avatarImage)
	{
		// The owner's chosen skin comes first, then the configured one, then 0 when there is no
		// config either.
		const int32_t skin = characterData ? characterData->selectedSkin : charConfig ? charConfig->selectedSkin : 0;
		const engine::Colour tint = avatarImage->State().GetColour();
		CharacterPortrait::Show(*avatarImage, charConfig, skin, tint);
	}
	if(characterData)
	{
		Ui::SetActive(stats, true);
		Ui::SetActive(commingSoon, false);
		Ui::SetText(levelTxt, "Lv " + std::to_string(characterData->level));
		Ui::SetText(currDmgTxt, AbbrevationUtility::AbbreviateNumber(GameConfig::CharacterStatsUpgradeFormula(
			charStatsInfo.damage, charStatsInfo.upgradeDamageCoefficient, characterData->level)));
		Ui::SetText(priceCoinTxt, AbbrevationUtility::AbbreviateNumber(CharacterRoster::CoinUpgradePrice(idCharacter)));
		Ui::SetText(priceDiamondTxt, AbbrevationUtility::AbbreviateNumber(CharacterRoster::DiamondUpgradePrice(idCharacter)));
		CheckShowButtonUpgrade();
		Ui::SetText(nameSkinText, CharacterRoster::SkinName(idCharacter, characterData->selectedSkin));
		return;
	}
	Ui::SetText(levelTxt, "0");
	Ui::SetActive(stats, false);
	Ui::SetActive(commingSoon, true);
	Ui::SetActive(buyCoinBtn, false);
	Ui::SetActive(buyAdsBtn, false);
	Ui::SetActive(buyDiamondBtn, false);
	if(!charConfig)
	{
		Ui::SetText(nameSkinText, "Comming Soon");
		return;
	}
	Ui::SetText(nameSkinText, CharacterRoster::SkinName(idCharacter, charConfig->selectedSkin));
	const GameData *store = Ui::Store();
	// Reached only when the character is not owned, so the purchase button needs just a config and
	// availability.
	if(store && store->IsCharacterAvailable(idCharacter))
	{
		Ui::SetActive(getCharacterDiamondBtn, true);
		Ui::SetText(displayDiamondBuyCharBtnText,
			AbbrevationUtility::AbbreviateNumber(CharacterRoster::DiamondCharacterPrice(idCharacter)));
	}
}

void UpgradeCharacter::CheckShowButtonUpgrade()
{
	Ui::SetActive(buyDiamondBtn, false);
	// Coin and ad upgrades exclude each other: one button shows, the other hides. A pending ad
	// keeps its button visible but not clickable.
	const bool adUpgrade = CharacterRoster::OffersAdUpgrade(idCharacter);
	Ui::SetActive(buyCoinBtn, !adUpgrade);
	Ui::SetActive(buyAdsBtn, adUpgrade);
	if(buyAdsBtn)
		buyAdsBtn->SetInteractable(!isAdPending);
}

void UpgradeCharacter::PlayPop()
{
	if(!displayCharDoAnim || !displayCharDoAnim->ActiveInHierarchy())
		return;
	// Ends earlier tweens on the object first, so quick repeated upgrades don't stack their
	// punches.
	engine::Tweens::KillTarget(*displayCharDoAnim, true);
	engine::TweenOptions options;
	options.realTime = true;
	engine::Tweens::PunchScale(*displayCharDoAnim, {0.15f, 0.15f, 0.f}, 0.3f, 6, 1.f, options);
}

void UpgradeCharacter::Upgraded(std::string_view analytic)
{
	PlayPop();
	// The skin name comes from the cached characterData, so a caller that has just gained the
	// character must Reread first.
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent(analytic, AnalyticParams{{"pack_id", CharacterRoster::SkinName(idCharacter,
			characterData ? characterData->selectedSkin : 0)}});
}

void UpgradeCharacter::CoinUpgradeStats()
{
	const RosterResult result = CharacterRoster::UpgradeWithCoin(idCharacter);
	if(result != RosterResult::Done)
	{
		CharacterRoster::OpenShopFor(GetEngine(), result);
		return;
	}
	Upgraded("user_coin_spend_quickupgrade");
	GameData *store = Ui::Store();
	// The tutorial step ends on a successful coin upgrade in level 1, and only while it is not yet
	// marked done.
	if(store && !store->UpgradeTut() && store->CurrentLevel() == 1)
	{
		store->SetUpgradeTut(true);
		if(GamePlayUI::Exists())
			GamePlayUI::Instance().SetTutUpgradeItem(false);
	}
}

void UpgradeCharacter::DiamondUpgradeStats()
{
	const RosterResult result = CharacterRoster::UpgradeWithDiamond(idCharacter);
	if(result == RosterResult::Done)
		Upgraded("user_diamond_spend_quickupgrade");
	else
		CharacterRoster::OpenShopFor(GetEngine(), result);
}

void UpgradeCharacter::AdsUpgradeStats()
{
	if(isAdPending || !API::Exists())
		return;
	// Set before the ad is requested, so a second tap returns early until OnAdUpgrade clears it.
	isAdPending = true;
	if(buyAdsBtn)
		buyAdsBtn->SetInteractable(false);
	// The card may be gone when the ad ends, so the callback carries a handle and the character's
	// id instead of this.
	const engine::Handle<UpgradeCharacter> self = HandleAs<UpgradeCharacter>();
	const int32_t character = idCharacter;
	API::Instance().ShowReward([self, character](bool success) { OnAdUpgrade(self, character, success); },
		AnalyticID::RewardPlaceID::UpgradeCharacterAds);
}

void UpgradeCharacter::OnAdUpgrade(engine::Handle<UpgradeCharacter> card, int32_t idCharacter, bool success)
{
	UpgradeCharacter *shown = card.Get();
	if(shown)
	{
		// Cleared on failure too, otherwise the card could never offer another ad.
		shown->isAdPending = false;
		if(shown->buyAdsBtn)
			shown->buyAdsBtn->SetInteractable(true);
	}
	// The upgrade goes by id and does not need the card, so a watched ad still pays out after the
	// card is destroyed.
	if(!success || CharacterRoster::UpgradeForAd(idCharacter) != RosterResult::Done)
		return;
	// A destroyed or hidden card gets no pop; the event is still tracked, with the skin read from
	// the store.
	if(shown && shown->Owner().ActiveInHierarchy())
		shown->Upgraded("user_ads_quickupgrade");
	else if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("user_ads_quickupgrade", AnalyticParams{{"pack_id",
			CharacterRoster::SkinName(idCharacter, GameData::I().GetSkinByIdCharacter(idCharacter))}});
}

void UpgradeCharacter::GetCharacterDiamond()
{
	const RosterResult result = CharacterRoster::BuyCharacterWithDiamond(idCharacter);
	if(result != RosterResult::Done)
	{
		CharacterRoster::OpenShopFor(GetEngine(), result);
		return;
	}
	// Refreshes the copy so that Upgraded reports the new character's selected skin instead of
	// falling back to 0.
	Reread();
	CharacterRoster::AddPurchaseAchievement(idCharacter);
	Upgraded("user_diamond_character_purchase");
	if(AudioManager::Exists())
		AudioManager::Instance().Shot("Yeah");
}

} // namespace game
