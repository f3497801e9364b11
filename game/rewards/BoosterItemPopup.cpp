/*
 * Builds a popup of four booster cards and runs one choice through it: a card press asks for a
 * rewarded ad, a successful ad hands the item to the level, and the popup then closes. Build
 * stores the widgets it makes in the component's fields, OnMenuCreate hooks the buttons, and Init
 * resets the state for an opening. Two flags, requestPending and taken, gate the presses, and both
 * the Play button and a finished ad leave through CloseClick.
 */
#include "game/rewards/BoosterItemPopup.h"

#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/level/GameplayMenu.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/ItemBoosterSlotController.h"
#include "game/rewards/RewardWidgets.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <string>

namespace game {

namespace {

constexpr engine::Vec2 kPanelSize{980.f, 1560.f};
constexpr engine::Vec2 kCardSize{420.f, 470.f};

// Takes a handle, not a pointer, because the object may be gone by the time the frame has passed.
engine::Routine ShowNextFrame(engine::Handle<engine::GameObject> object)
{
	co_await engine::NextFrame();
	if(engine::GameObject *shown = object.Get())
		shown->SetActive(true);
}

} // namespace

void BoosterItemPopup::Build(engine::GameObject &root)
{
	BoosterItemPopup &menu = root.AddComponent<BoosterItemPopup>();
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "Boosters", kPanelSize, nullptr, false);
	engine::GameObject &panel = parts.panel->Owner();
	PopupBody::AddText(panel, "hint", "Start the level with a booster in your third item slot", theme.fontNormal,
		{0.5f, 0.f}, {0.f, 150.f}, {860.f, 110.f})
		.SetColour(theme.textDim);
	const float gap = 40.f;
	// Centres two columns in the panel: (980 - 2 * 420 - 40) / 2 = 50 on either side.
	const float left = (kPanelSize.x - 2.f * kCardSize.x - gap) * 0.5f;
	for(size_t i = 0; i < kOffers.size(); ++i)
	{
		engine::RectTransform &card = engine::RectTransform::Create(panel, "offer" + std::to_string(i + 1));
		// Row by row, two to a row: i = 3 is column 1, row 1, so x = 50 + 460 = 510 and y = 290 +
		// 510 = 800.
		card.Place({0.f, 0.f}, {left + static_cast<float>(i % 2) * (kCardSize.x + gap),
			290.f + static_cast<float>(i / 2) * (kCardSize.y + gap)}, kCardSize);
		engine::Image &back = card.Owner().AddComponent<engine::Image>();
		back.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
		back.SetColour(engine::Colour::Rgb(0x2b, 0x33, 0x50));
		back.SetRaycastTarget(false);
		ItemBoosterSlotController &offer = card.Owner().AddComponent<ItemBoosterSlotController>();
		offer.itemIconImage = &RewardWidgets::AddIcon(card.Owner(), "itemIconImage", kOffers[i], {0.5f, 0.f},
			{0.f, 40.f}, 170.f);
		offer.itemName = &PopupBody::AddText(card.Owner(), "itemName", "", theme.fontNormal, {0.5f, 0.f},
			{0.f, 225.f}, {kCardSize.x - 40.f, 60.f});
		offer.itemName->SetBold(true);
		offer.getItemAdsButton = &RewardWidgets::AddAdButton(card.Owner(), "getItemAdsButton", "Get", {0.5f, 1.f},
			{0.f, -30.f}, {320.f, 130.f});
		offer.infoButton = &PopupBody::AddButton(card.Owner(), "infoButton", "i", {1.f, 0.f}, {-16.f, 16.f},
			{96.f, 96.f});
		// A slot and its kind share an index with kOffers; OnMenuCreate and Init rely on that.
		menu.offers[i] = &offer;
	}
	menu.closeButton = &RewardWidgets::AddTakeButton(panel, "closeButton", "Play", {0.5f, 1.f}, {0.f, -56.f},
		{600.f, 160.f});
	// The back key plays on too: the home face is gone once Play was pressed.
	menu.closeButton->Owner().AddComponent<engine::AndroidBackButton>();
}

void BoosterItemPopup::OnMenuCreate()
{
	for(size_t i = 0; i < offers.size(); ++i)
		if(offers[i])
		{
			offers[i]->onGetItem = [this](ItemBoosterSlotController &offer) { GetItem(offer); };
			offers[i]->SetUp(kOffers[i]);
		}
	if(closeButton)
		closeButton->AddListener([this] { CloseClick(); });
}

void BoosterItemPopup::Init(const std::vector<std::any> &)
{
	// The popup is cached, so both flags may still hold values from the previous opening.
	requestPending = false;
	taken = false;
	for(size_t i = 0; i < offers.size(); ++i)
		if(offers[i])
			offers[i]->SetUp(kOffers[i]);
	// Must follow the reset of taken, which would otherwise keep the ad buttons disabled.
	SetInteractable(true);
	if(API::Exists())
		API::Instance().ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	// The close button comes a frame after the popup, so the tap that opened it cannot close it.
	if(closeButton)
	{
		closeButton->Owner().SetActive(false);
		StartRoutine(ShowNextFrame(closeButton->Owner().GetHandle()));
	}
	PlayOpen();
}

std::string_view BoosterItemPopup::RollName(ItemResourceType kind)
{
	// These names don't follow the enum: FreezeArea gives "roll_items_snowstorm". GetItem sends
	// them as the event's item_name, so an edit here changes the reported data.
	switch(kind)
	{
	case ItemResourceType::Heal: return "roll_items_health";
	case ItemResourceType::Shockware: return "roll_items_shockware";
	case ItemResourceType::RocketRain: return "roll_items_missile";
	case ItemResourceType::BlackHole: return "roll_items_blackhole";
	case ItemResourceType::FreezeArea: return "roll_items_snowstorm";
	case ItemResourceType::Shield: return "roll_items_barries";
	default: return {};
	}
}

void BoosterItemPopup::GetItem(ItemBoosterSlotController &offer)
{
	if(requestPending || taken || IsClosing() || !API::Exists())
		return;
	// Set before ShowReward, so a callback run inside that call still finds its request pending.
	requestPending = true;
	SetInteractable(false);
	const engine::Handle<BoosterItemPopup> self = HandleAs<BoosterItemPopup>();
	// Copied out of the slot so that the callback needs no reference to it.
	const ItemIngameType item = offer.itemIngameType;
	const ItemResourceType kind = offer.itemResourceType;
	API::Instance().ShowReward([self, item, kind](bool success) {
		BoosterItemPopup *popup = self.Live();
		// A result is dropped when the popup is gone or when OnMenuDisable has already cleared the
		// request.
		if(!popup || !popup->requestPending)
			return;
		// Cleared first, because CloseClick returns early while a request is pending.
		popup->requestPending = false;
		if(!success || popup->taken)
		{
			// With taken still false, the ad buttons come back and the player can try again.
			popup->SetInteractable(true);
			return;
		}
		popup->taken = true;
		if(ZombieModeManager *level = ZombieModeManager::TryGet())
			level->CollectItemSlot3(item);
		if(TrackingManager::Exists())
			TrackingManager::Instance().TrackEvent("start_lvl_roll", {{"item_name", std::string(RollName(kind))}});
		popup->CloseClick();
	}, RewardPlaceID::GetItemBooster);
}

void BoosterItemPopup::CloseClick()
{
	if(IsClosing() || requestPending)
		return;
	// Hidden before closing starts, so Play can't be pressed during the close.
	if(closeButton)
		closeButton->Owner().SetActive(false);
	// With onClosed set, the gameplay menu isn't told; without it, nothing further runs unless
	// that menu is found open.
	Close([this] {
		if(onClosed)
			onClosed();
		else if(CanvasManager::Exists())
			if(auto *menu = dynamic_cast<GameplayMenu *>(CanvasManager::Instance().FindOpen(GlobalUIInfo::GameplayMenu)))
				menu->CheckPlayCloseBooster();
	});
}

void BoosterItemPopup::SetInteractable(bool on)
{
	// After a booster is taken the ad buttons stay disabled even when on is true, while Play
	// follows on alone.
	for(ItemBoosterSlotController *offer : offers)
		if(offer && offer->getItemAdsButton)
			offer->getItemAdsButton->SetInteractable(on && !taken);
	if(closeButton)
		closeButton->SetInteractable(on);
}

void BoosterItemPopup::OnMenuDisable()
{
	if(API::Exists())
		API::Instance().HideBanner();
	requestPending = false;
}

} // namespace game
