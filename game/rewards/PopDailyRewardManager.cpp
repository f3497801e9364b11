/*
 * Runs the seven-step daily reward popup: it builds the calendar, decides whether a step is due,
 * grants it once or doubled after a rewarded ad, and closes. Progress lives in GameData as the
 * index of the next step and the day of the year of the last claim; GrantStep advances both, which
 * ends StepDue for that day. Init resets the popup for an opening, and RefreshCalendar redraws the
 * cards from the stored progress. The flags claimTaken and requestPending keep the two claim
 * buttons and the close button from acting at the same time.
 */
#include "game/rewards/PopDailyRewardManager.h"

#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/framework/ToastMgr.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/framework/RewardIconGraphic.h"
#include "game/rewards/RewardWidgets.h"
#include "game/store/API.h"

#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

constexpr engine::Vec2 kPanelSize{1000.f, 1660.f};
constexpr engine::Vec2 kCardSize{290.f, 340.f};
constexpr int32_t kPistol = static_cast<int32_t>(CharacterNameType::Pistol);
constexpr int32_t kStepSevenSkin = 3;

// What each of the first six steps gives, before the multiplier (coins of step 6 are a
// multiple of the highest upgrade cost).
struct Step {
	ItemResourceType kind;
	int64_t amount;
	const char *toastName;   // items only
};
// Indexed by step, from 0. The names begin with a space because they are appended straight to the
// number: index 1 doubled gives "You got 6 Rockets".
constexpr Step kStepRewards[6] = {{ItemResourceType::Coin, 350, nullptr}, {ItemResourceType::RocketRain, 3, " Rockets"},
	{ItemResourceType::Diamond, 10, nullptr}, {ItemResourceType::Heal, 4, " Heals"},
	{ItemResourceType::RocketRain, 5, " Rockets"}, {ItemResourceType::Coin, 6, nullptr}};

// Gives 0 without game data, which makes the sixth reward 0 as well.
int64_t HighestUpgrade()
{
	return GameData::IsInstanceValid() ? GameData::I().HighestCoinUpgradeCharacterCurrent() : 0;
}

std::string Plus(int64_t amount) { return "+" + AbbrevationUtility::AbbreviateNumber(amount); }

// Both tests are needed: RefreshCalendar and GrantStep treat a locked hero differently from an
// unlocked one who lacks the skin.
bool OwnsStepSevenSkin(const GameData &data)
{
	return data.IsCharacterUnlocked(kPistol) && data.CheckSkinUnlockByCharId(kPistol, kStepSevenSkin);
}

// Makes the frame and day text shared by all seven cards and stores the marker and text in the
// menu under index i. The caller adds the icon and amounts to the returned card, then calls Cover
// last so that the shade lies over them.
engine::GameObject &Card(engine::GameObject &parent, int32_t i, engine::Vec2 position, engine::Vec2 size,
	PopDailyRewardManager &menu)
{
	const engine::Theme &theme = PopupBody::ThemeOf(parent);
	engine::RectTransform &card = engine::RectTransform::Create(parent, "day" + std::to_string(i + 1));
	card.Place({0.f, 0.f}, position, size);
	// The marker of the step claimable now: a gold frame behind the card.
	engine::RectTransform &marker = engine::RectTransform::Create(card.Owner(), "canGetObj", false);
	// The negative margin lets the marker stick out 10 units on each side, so it shows as a border
	// around the face.
	marker.Stretch(-10.f);
	engine::Image &frame = marker.Owner().AddComponent<engine::Image>();
	frame.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius + 8.f);
	frame.SetColour(theme.highlight);
	frame.SetRaycastTarget(false);
	engine::RectTransform &face = engine::RectTransform::Create(card.Owner(), "face");
	face.Stretch();
	engine::Image &back = face.Owner().AddComponent<engine::Image>();
	back.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
	back.SetColour(engine::Colour::Rgb(0x2b, 0x33, 0x50));
	back.SetRaycastTarget(false);
	menu.dayTxt[static_cast<size_t>(i)] = &PopupBody::AddText(card.Owner(), "dayTxt", "", theme.fontNormal,
		{0.5f, 0.f}, {0.f, 18.f}, {size.x - 20.f, 60.f});
	menu.dayTxt[static_cast<size_t>(i)]->SetBold(true);
	menu.canGetObj[static_cast<size_t>(i)] = &marker.Owner();
	return card.Owner();
}

// Adds the shade and tick of a claimed step. RefreshCalendar decides when it is shown.
void Cover(engine::GameObject &card, int32_t i, PopDailyRewardManager &menu)
{
	const engine::Theme &theme = PopupBody::ThemeOf(card);
	engine::RectTransform &cover = engine::RectTransform::Create(card, "blackObject", false);
	cover.Stretch();
	engine::Image &shade = cover.Owner().AddComponent<engine::Image>();
	shade.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
	shade.SetColour(engine::Colour::Black().WithAlpha(0.6f));
	shade.SetRaycastTarget(false);
	// A green tick: two bars of a check mark.
	engine::RectTransform &tick = engine::RectTransform::Create(cover.Owner(), "check");
	tick.Place({0.5f, 0.5f}, {0.f, 10.f}, {120.f, 120.f});
	engine::Image &disc = tick.Owner().AddComponent<engine::Image>();
	disc.SetShape(engine::ShapeKind::Disc);
	disc.SetColour(theme.toggleOn);
	disc.SetRaycastTarget(false);
	// A short bar of 44 and a long one of 76, turned opposite ways by 45 degrees, form the two
	// strokes of the tick.
	for(const auto &[pos, length, angle] : {std::tuple{engine::Vec2{-18.f, 12.f}, 44.f, -45.f},
			std::tuple{engine::Vec2{14.f, -2.f}, 76.f, 45.f}})
	{
		engine::RectTransform &bar = engine::RectTransform::Create(tick.Owner(), "bar");
		bar.Place({0.5f, 0.5f}, pos, {16.f, length});
		bar.SetLocalRotation(angle);
		engine::Image &image = bar.Owner().AddComponent<engine::Image>();
		image.SetShape(engine::ShapeKind::RoundedRect, 6.f);
		image.SetColour(engine::Colour::White());
		image.SetRaycastTarget(false);
	}
	menu.blackObject[static_cast<size_t>(i)] = &cover.Owner();
}

} // namespace

// Creates the widgets and stores them in the menu. Amounts stay empty until RefreshCalendar, and
// the buttons get their listeners in OnMenuCreate.
void PopDailyRewardManager::Build(engine::GameObject &root)
{
	PopDailyRewardManager &menu = root.AddComponent<PopDailyRewardManager>();
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "Daily Reward", kPanelSize, nullptr, true);
	engine::GameObject &panel = parts.panel->Owner();
	menu.closeButton = parts.closeButton;

	const float gap = 30.f;
	// Centres three columns: (1000 - 3 * 290 - 2 * 30) / 2 = 35, so the cards start at x 35, 355
	// and 675 and leave 35 free on the right.
	const float left = (kPanelSize.x - 3.f * kCardSize.x - 2.f * gap) * 0.5f;
	for(int32_t i = 0; i < 6; ++i)
	{
		// i % 3 is the column and i / 3 the row: card 4 lands in column 1 of row 1, at x 355 and y
		// 550.
		const engine::Vec2 at{left + static_cast<float>(i % 3) * (kCardSize.x + gap),
			180.f + static_cast<float>(i / 3) * (kCardSize.y + gap)};
		engine::GameObject &card = Card(panel, i, at, kCardSize, menu);
		RewardWidgets::AddIcon(card, "icon", kStepRewards[i].kind, {0.5f, 0.5f}, {0.f, 5.f}, 130.f);
		menu.giftTxt[static_cast<size_t>(i)] = &PopupBody::AddText(card, "giftTxt", "", theme.fontLarge,
			{0.5f, 1.f}, {0.f, -22.f}, {kCardSize.x - 20.f, 70.f});
		menu.giftTxt[static_cast<size_t>(i)]->SetBold(true);
		menu.giftTxt[static_cast<size_t>(i)]->SetColour(theme.highlight);
		Cover(card, i, menu);
	}
	const engine::Vec2 wide{3.f * kCardSize.x + 2.f * gap, 320.f};
	// The last card spans all three columns (930 wide) in the row below, at y 920.
	engine::GameObject &seventh = Card(panel, 6, {left, 180.f + 2.f * (kCardSize.y + gap)},
		wide, menu);
	// Each entry carries the address of the menu field that the loop fills with the text it
	// creates.
	const std::tuple<ItemResourceType, const char *, engine::Text **> parts7[] = {
		{ItemResourceType::RocketRain, "giftTxtShockwareDay7", &menu.giftTxtShockwareDay7},
		{ItemResourceType::Heal, "giftTxtHealDay7", &menu.giftTxtHealDay7},
		{ItemResourceType::Diamond, "giftTxtDiamondDay7", &menu.giftTxtDiamondDay7}};
	for(size_t k = 0; k < std::size(parts7); ++k)
	{
		const auto &[kind, name, text] = parts7[k];
		// Places the three gifts at -280, 0 and 280 from the centre of the card.
		const float x = (static_cast<float>(k) - 1.f) * 280.f;
		RewardWidgets::AddIcon(seventh, std::string("icon") + std::to_string(k), kind, {0.5f, 0.5f}, {x, 10.f}, 120.f);
		*text = &PopupBody::AddText(seventh, name, "", theme.fontLarge, {0.5f, 1.f}, {x, -22.f}, {240.f, 70.f});
		(*text)->SetBold(true);
		(*text)->SetColour(theme.highlight);
	}
	// This is the same text object as giftTxtDiamondDay7. RefreshCalendar writes it through that
	// field and skips index 6 in its loop.
	menu.giftTxt[6] = menu.giftTxtDiamondDay7;
	Cover(seventh, 6, menu);

	menu.statusText = &PopupBody::AddText(panel, "statusText", "", theme.fontNormal, {0.5f, 1.f}, {0.f, -180.f},
		{860.f, 70.f});
	menu.statusText->SetColour(theme.textDim);
	engine::RectTransform &row = engine::RectTransform::Create(panel, "listBtn");
	row.Place({0.5f, 1.f}, {0.f, -130.f}, {900.f, 170.f});
	menu.claimX2Button = &RewardWidgets::AddAdButton(row.Owner(), "claimX2Button", "x2 Claim", {0.f, 0.5f},
		{20.f, 0.f}, {420.f, 150.f});
	menu.claimButton = &RewardWidgets::AddTakeButton(row.Owner(), "claimButton", "Claim", {1.f, 0.5f},
		{-20.f, 0.f}, {420.f, 150.f});
	menu.listBtn = &row.Owner();
}

void PopDailyRewardManager::OnMenuCreate()
{
	if(claimButton)
		claimButton->AddListener([this] { ClaimClick(); });
	if(claimX2Button)
		claimX2Button->AddListener([this] { ClaimX2Click(); });
	if(closeButton)
		closeButton->AddListener([this] { CloseClick(); });
}

// Null when the engine has no platform services; StepDue then reports nothing due.
const engine::WallClock *PopDailyRewardManager::Clock() const
{
	engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine());
	return platform ? &platform->Clock() : nullptr;
}

// A step is due while the index is 0 to 6 and the local day of the year differs from that of the
// last claim. Index 7 means the calendar is finished.
bool PopDailyRewardManager::IsStepDue(const GameData &data, const engine::WallClock &clock)
{
	const int32_t index = data.IndexOfDayDaily();
	return index >= 0 && index < kSteps && clock.LocalNow().dayOfYear != data.DayClamReward();
}

bool PopDailyRewardManager::StepDue() const
{
	const engine::WallClock *clock = Clock();
	return clock && GameData::IsInstanceValid() && IsStepDue(GameData::I(), *clock);
}

void PopDailyRewardManager::Init(const std::vector<std::any> &)
{
	// Clears what an earlier opening left behind; a claimTaken still set would block both claim
	// buttons.
	requestPending = false;
	claimTaken = false;
	if(API::Exists())
		API::Instance().ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	const engine::WallClock *clock = Clock();
	// A day count of 0 marks a calendar with no claim yet; GrantStep raises the count with each
	// step.
	if(GameData::IsInstanceValid() && clock && GameData::I().Day() == 0)
		GameData::I().SetFirstDay(clock->LocalNow().day);
	// CloseClick switches the buttons off before closing, so a new opening has to switch them on
	// again.
	SetButtonsInteractable(true);
	const bool due = StepDue();
	RewardWidgets::SetShown(listBtn, due);
	RewardWidgets::SetShown(claimX2Button ? &claimX2Button->Owner() : nullptr, due);
	// The plain claim starts hidden and appears after kClaimButtonDelay, while the doubled claim
	// is offered at once.
	RewardWidgets::SetShown(claimButton ? &claimButton->Owner() : nullptr, false);
	RefreshCalendar();
	// Drops a timer left from an earlier opening, which could show the button too early or on a
	// day with nothing due.
	CancelInvoke("ClaimButton");
	if(due)
		Invoke("ClaimButton", kClaimButtonDelay, [this] {
			RewardWidgets::SetShown(claimButton ? &claimButton->Owner() : nullptr, true);
		}, engine::TimeKind::Real);
	PlayOpen();
}

void PopDailyRewardManager::RefreshCalendar()
{
	if(!GameData::IsInstanceValid())
		return;
	const GameData &data = GameData::I();
	const int32_t index = data.IndexOfDayDaily();
	const bool due = StepDue();
	if(statusText)
		statusText->SetText(index >= kSteps ? "Every reward claimed" : due ? "" : "Come back tomorrow");
	// With every step claimed, all cards are covered and no marker is shown. The return leaves the
	// day and amount texts as they are.
	if(index >= kSteps)
	{
		for(int32_t i = 0; i < kSteps; ++i)
		{
			RewardWidgets::SetShown(blackObject[static_cast<size_t>(i)], true);
			RewardWidgets::SetShown(canGetObj[static_cast<size_t>(i)], false);
		}
		return;
	}
	for(int32_t i = 0; i < kSteps; ++i)
	{
		const size_t at = static_cast<size_t>(i);
		if(dayTxt[at])
			dayTxt[at]->SetText("Day " + std::to_string(i + 1));
		// Step 6 multiplies its table value by the highest upgrade cost: at a cost of 500 it shows
		// 6 * 500 = 3000. GrantStep uses the same formula, so the two must change together.
		if(i < 6 && giftTxt[at])
			giftTxt[at]->SetText(Plus(i == 5 ? kStepRewards[i].amount * HighestUpgrade() : kStepRewards[i].amount));
		// With index 3, cards 0 to 2 are covered and card 3 is marked if due; after today's claim
		// it has neither cover nor marker.
		RewardWidgets::SetShown(blackObject[at], i < index);
		RewardWidgets::SetShown(canGetObj[at], i == index && due);
	}
	if(giftTxtShockwareDay7)
		giftTxtShockwareDay7->SetText(Plus(5));
	if(giftTxtHealDay7)
		giftTxtHealDay7->SetText(Plus(5));
	// Shows 20 only for an unlocked hero without the skin, else 15. These numbers and the two
	// fives above are repeated in GrantStep and must match it.
	if(giftTxtDiamondDay7)
		giftTxtDiamondDay7->SetText(Plus(data.IsCharacterUnlocked(kPistol) && !OwnsStepSevenSkin(data) ? 20 : 15));
}

// Hands out step index times m, then stores the progress. It does not test whether the step is
// due; both callers check StepDue just before.
void PopDailyRewardManager::GrantStep(int32_t index, int32_t m, const engine::WallClock &clock)
{
	if(!GameData::IsInstanceValid() || index < 0 || index >= kSteps)
		return;
	GameData &data = GameData::I();
	// The toast is optional: without a name or a toast manager the item amount is still written.
	const auto items = [&](ItemIngameType type, int64_t amount, const char *name) {
		data.SetAmountItemIngame(type, amount);
		if(name && ToastMgr::Exists())
			ToastMgr::Instance().Show("You got " + std::to_string(amount) + name);
	};
	if(index < 6)
	{
		const Step &step = kStepRewards[index];
		// For step 6 at an upgrade cost of 500 with m = 2, this gives 6 * 500 * 2 = 6000.
		const int64_t amount = (index == 5 ? step.amount * HighestUpgrade() : step.amount) * m;
		if(step.kind == ItemResourceType::Coin || step.kind == ItemResourceType::Diamond)
			AddItemEffectManager::Show(step.kind, amount, kFlyInIcons);
		else
			items(step.kind == ItemResourceType::Heal ? ItemIngameType::Heal : ItemIngameType::RocketRain, amount,
				step.toastName);
	}
	else
	{
		// The last step: skin 3 of the pistol hero, owned and worn, and a chest of items.
		int64_t diamonds = 15;
		std::string toast = "Get Some Item";
		if(data.IsCharacterUnlocked(kPistol))
		{
			// An unlocked hero without the skin gets it plus 20 diamonds; with the skin already
			// owned the amount stays 15. A locked hero is unlocked together with the skin and also
			// gets 15. The multiplier applies to the diamonds and items below.
			if(!OwnsStepSevenSkin(data))
			{
				data.UnlockSkinByIdCharacter(kPistol, kStepSevenSkin);
				diamonds = 20;
			}
		}
		else
		{
			data.SetCharacterAvailable(kPistol);
			data.UnlockCharacter(kPistol);
			data.UnlockSkinByIdCharacter(kPistol, kStepSevenSkin);
			toast = "Unlock New Skin And Get Some Item";
		}
		AddItemEffectManager::Show(ItemResourceType::Diamond, diamonds * m, kFlyInIcons);
		data.SetAmountItemIngame(ItemIngameType::RocketRain, 5 * m);
		data.SetAmountItemIngame(ItemIngameType::Heal, 5 * m);
		if(ToastMgr::Exists())
			ToastMgr::Instance().Show(toast);
		// Posted after the hero and skin are written, so that listeners reading the data find the
		// new state.
		EventDispatcher::I().PostEvent(nullptr, EventID::UpdatePlayerStats, std::any(CharacterNameType::Pistol));
		EventDispatcher::I().PostEvent(nullptr, EventID::ChangeSkin, std::any(CharacterNameType::Pistol));
		EventDispatcher::I().PostEvent(nullptr, EventID::UpdateData);
	}
	// Index and day of the year are stored together: claiming index 2 on day 45 stores 3 and 45,
	// so StepDue is false for the rest of that day and index 3 is offered on another.
	const engine::LocalDateTime today = clock.LocalNow();
	data.SetFirstDay(today.day);
	data.SetDay(data.Day() + 1);
	data.SetIndexOfDayDaily(index + 1);
	data.SetDayClamReward(today.dayOfYear);
}

void PopDailyRewardManager::ClaimClick()
{
	if(claimTaken || requestPending || !StepDue())
		return;
	claimTaken = true;
	RewardWidgets::SetShown(listBtn, false);
	CancelInvoke("ClaimButton");
	// GameData and the clock are used without a check here because StepDue is true only when both
	// exist.
	GrantStep(GameData::I().IndexOfDayDaily(), 1, *Clock());
	Claimed();
}

void PopDailyRewardManager::ClaimX2Click()
{
	if(claimTaken || requestPending || !StepDue() || !API::Exists())
		return;
	// Set before the ad is requested, so the callback finds it even if it runs at once. Until it
	// is cleared, both claims and closing are refused.
	requestPending = true;
	SetButtonsInteractable(false);
	// The callback holds a handle instead of this, because the popup may be gone when the ad ends.
	const engine::Handle<PopDailyRewardManager> self = HandleAs<PopDailyRewardManager>();
	API::Instance().ShowReward([self](bool success) {
		// The popup may have closed, or the day turned, while the ad ran.
		PopDailyRewardManager *popup = self.Live();
		// OnMenuDisable and Init clear requestPending, so a result arriving after either of them
		// is dropped and grants nothing.
		if(!popup || !popup->requestPending)
			return;
		// Must be cleared before Claimed, whose CloseClick returns early while a request is
		// pending.
		popup->requestPending = false;
		// A failed ad, or a step no longer due, gives the buttons back so that the player can try
		// again or close.
		if(!success || popup->claimTaken || !popup->StepDue())
		{
			popup->SetButtonsInteractable(true);
			return;
		}
		popup->claimTaken = true;
		popup->CancelInvoke("ClaimButton");
		// The index is read now, not when the ad started, so it is the step StepDue has just
		// confirmed.
		popup->GrantStep(GameData::I().IndexOfDayDaily(), 2, *popup->Clock());
		RewardWidgets::SetShown(popup->listBtn, false);
		popup->Claimed();
	}, RewardPlaceID::X2DailyReward);
}

void PopDailyRewardManager::Claimed()
{
	RefreshCalendar();
	CloseClick();
}

void PopDailyRewardManager::SetButtonsInteractable(bool on)
{
	for(engine::Button *button : {claimButton, claimX2Button, closeButton})
		if(button)
			button->SetInteractable(on);
}

void PopDailyRewardManager::CloseClick()
{
	// IsInvoking covers the wait before Close runs, when IsClosing may not be set yet; a second
	// press would otherwise post the event and restart the close.
	if(IsClosing() || requestPending || IsInvoking("Close"))
		return;
	// After a claim the new index and day are already stored, so listeners refresh from the
	// advanced calendar.
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
	SetButtonsInteractable(false);
	Invoke("Close", kCloseDelay, [this] { Close(); }, engine::TimeKind::Real);
}

// Takes down the banner that Init put up and disowns an ad still running, whose callback then does
// nothing.
void PopDailyRewardManager::OnMenuDisable()
{
	if(API::Exists())
		API::Instance().HideBanner();
	requestPending = false;
}

} // namespace game
