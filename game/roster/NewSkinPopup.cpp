/*
 * Offers one character for diamonds. OfferPending pushes the popup with the id waiting in the
 * store, Init clears that id and fills the view, and the two buttons either buy or close. Init has
 * to run before BuyWithDiamond, which spends on the characterIndex it set.
 */
#include "game/roster/NewSkinPopup.h"

#include "game/data/CharConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/roster/CharacterPortrait.h"
#include "game/roster/CharacterRoster.h"
#include "game/squad/MixSkinManager.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void NewSkinPopup::OfferPending()
{
	if(!GameData::IsInstanceValid() || !CanvasManager::Exists())
		return;
	const int32_t pending = GameData::I().prepareToUnlockCharacterAdsID;
	if(pending == -1)
		return;
	// A bad id is cleared here, because otherwise it would be logged again on each call.
	if(!CharacterRoster::CheckId(pending, "the rescued character"))
	{
		GameData::I().prepareToUnlockCharacterAdsID = -1;
		return;
	}
	CanvasManager::Instance().Push(GlobalUIInfo::NewCharacterPopup, {std::any(pending)});
}

// Follows the roster order and skips ids without a record; -1 means there is nothing left to
// offer.
int32_t NewSkinPopup::FirstNotOwned()
{
	for(const int32_t id : GameConfig::listIDCharacter)
		if(GameData::IsInstanceValid() && !GameData::I().IsCharacterUnlocked(id) && CharacterRoster::Config(id))
			return id;
	return -1;
}

void NewSkinPopup::OnMenuCreate()
{
	if(nothanksButton)
		nothanksButton->AddListener([this] { NoThanks(); });
	if(buyWithDiamondButton)
	{
		buyWithDiamondButton->AddListener([this] { BuyWithDiamond(); });
		buyWithDiamondButton->Owner().SetActive(true);
	}
	if(getFreeButton)
		getFreeButton->Owner().SetActive(false);
}

void NewSkinPopup::Init(const std::vector<std::any> &initParams)
{
	characterIndex = -1;
	if(!initParams.empty())
	{
		if(const int32_t *id = std::any_cast<int32_t>(&initParams[0]))
			characterIndex = *id;
	}
	else
		characterIndex = FirstNotOwned();
	// The offer is used up as soon as it shows.
	if(GameData::IsInstanceValid())
		GameData::I().prepareToUnlockCharacterAdsID = -1;
	// Without parameters, -1 simply means everything is owned, so the popup closes without a log
	// line. An id passed in goes through CheckId, which logs a bad one.
	const bool named = !initParams.empty();
	const CharConfig *config = (!named && characterIndex == -1) ? nullptr
		: CharacterRoster::CheckId(characterIndex, "the new-character offer") ? CharacterRoster::Config(characterIndex)
		: nullptr;
	if(!config)
	{
		Pop();
		return;
	}
	if(skeletonGraphic)
	{
		CharacterPortrait::Show(*skeletonGraphic, config, 0, engine::Colour::White());
		MixSkinManager::SetAnimation(*skeletonGraphic, "idle", true, 1.f);
	}
	if(nameText)
		nameText->SetText(config->nameCharater);
	if(nothanksButton)
	{
		nothanksButton->Owner().SetActive(false);
		// The timer may outlive the popup, so it holds a handle and looks the button up again when
		// it fires. Real time keeps the delay running while the level is paused.
		const engine::Handle<engine::GameObject> button = nothanksButton->Owner().GetHandle();
		InvokeAfter(kNoThanksDelaySeconds, [button] {
			if(engine::GameObject *live = button.Get())
				live->SetActive(true);
		}, engine::TimeKind::Real);
	}
	if(valueDiamondText)
		valueDiamondText->SetText(AbbrevationUtility::AbbreviateNumber(CharacterRoster::DiamondCharacterPrice(characterIndex)));
	PlayOpen();
}

void NewSkinPopup::BuyWithDiamond()
{
	// Stops a second tap from spending diamonds while the popup is closing.
	if(IsClosing())
		return;
	const RosterResult result = CharacterRoster::BuyCharacterWithDiamond(characterIndex);
	if(result == RosterResult::NotEnoughDiamond)
	{
		// The offer stays open under the shop.
		CharacterRoster::OpenShop(GetEngine(), CharacterRoster::kShopDiamondPage);
		return;
	}
	// A refused purchase closes the offer as well, but without the sound.
	Close();
	if(result == RosterResult::Done && AudioManager::Exists())
		AudioManager::Instance().Shot("Yeah");
}

void NewSkinPopup::NoThanks()
{
	if(!IsClosing())
		Close();
}

} // namespace game
