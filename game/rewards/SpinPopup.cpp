/*
 * Runs a prize wheel from the remote configuration to the claimed reward. Init resets the panels,
 * loads the segments through GetData and chooses between a free spin and a waiting countdown; a
 * click then passes through SpinButtonClick, DoSpin, RewardSpin and Claim. The flags claimOpen and
 * requestPending gate the clicks, and the lock panel blocks input while the wheel turns or the
 * reward panel shrinks. A won segment is written to GameData before its panel opens, so Init can
 * offer it again after a restart. The icons are separate objects that follow the wheel's angle.
 */
#include "game/rewards/SpinPopup.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/data/StoredTime.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EnumNames.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/framework/ToastMgr.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/framework/RewardIconGraphic.h"
#include "game/rewards/RewardItemKinds.h"
#include "game/rewards/RewardWidgets.h"
#include "game/store/API.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/PickerWheel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

constexpr engine::Vec2 kPanelSize{980.f, 1440.f};
constexpr float kWheelSize = 800.f;
constexpr float kSegmentIcon = 96.f;

// Pieces take these colours by index modulo 3, so piece 3 uses the first one again.
const engine::Colour kPieceColours[] = {engine::Colour::Rgb(0x2f, 0x6f, 0xd0), engine::Colour::Rgb(0x6b, 0x46, 0xc1),
	engine::Colour::Rgb(0x1f, 0x8f, 0x8a)};

// Options for tweens that ignore game time, so the reward panel still animates over a paused
// level.
engine::TweenOptions RealTime(engine::Ease ease = engine::Ease::Linear)
{
	engine::TweenOptions options;
	options.realTime = true;
	options.ease = ease;
	return options;
}

// Scales to 1.2 and then to end, real time and linear.
void PopScale(engine::Sequence &sequence, engine::GameObject &target, float firstSeconds, float end, float secondSeconds)
{
	// Serves both directions: opening goes 0, 1.2, 1 and closing goes 1, 1.2, 0. The steps are
	// appended, so a second PopScale on the same sequence starts when the first has finished.
	sequence.Append(engine::Tweens::Scale(target, {1.2f, 1.2f}, firstSeconds, RealTime()))
		.Append(engine::Tweens::Scale(target, {end, end}, secondSeconds, RealTime()));
}

} // namespace

// Creates the objects and stores pointers to those needed later. Click handlers are attached in
// OnMenuCreate instead, where the lambdas capture their own popup instance.
void SpinPopup::Build(engine::GameObject &root)
{
	SpinPopup &menu = root.AddComponent<SpinPopup>();
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "Lucky Spin", kPanelSize, nullptr, true);
	engine::GameObject &panel = parts.panel->Owner();
	menu.closeButton = parts.closeButton;

	engine::RectTransform &wheelRect = engine::RectTransform::Create(panel, "wheel");
	wheelRect.Place({0.5f, 0.f}, {0.f, 200.f}, {kWheelSize, kWheelSize});
	menu.wheel = &wheelRect.Owner().AddComponent<engine::PickerWheel>();
	menu.wheel->SetSpinDuration(4.f);
	// GetData finds this object by the name "segments" and puts the icon holders in it; under
	// another name the wheel would have no icons.
	engine::RectTransform &icons = engine::RectTransform::Create(wheelRect.Owner(), "segments");
	icons.Stretch();
	// The hub over the middle of the wheel.
	engine::RectTransform &hub = engine::RectTransform::Create(wheelRect.Owner(), "hub");
	hub.Place({0.5f, 0.5f}, {}, {150.f, 150.f});
	engine::Image &hubRim = hub.Owner().AddComponent<engine::Image>();
	hubRim.SetShape(engine::ShapeKind::Disc);
	hubRim.SetColour(theme.wheelRim);
	hubRim.SetRaycastTarget(false);
	RewardWidgets::AddIcon(hub.Owner(), "star", ItemResourceType::Coin, {0.5f, 0.5f}, {}, 110.f);

	// Both spin buttons take the same place and size; ShowFreeSpinReady and ShowWaiting show one
	// and hide the other.
	menu.spinButton = &RewardWidgets::AddTakeButton(panel, "spinButton", "Free Spin", {0.5f, 1.f}, {0.f, -110.f},
		{600.f, 160.f});
	menu.spinAdsButton = &RewardWidgets::AddAdButton(panel, "spinAdsButton", "Spin", {0.5f, 1.f}, {0.f, -110.f},
		{600.f, 160.f});

	// The reward panel covers the popup while a won segment waits for its claim.
	engine::RectTransform &reward = engine::RectTransform::Create(root, "rewardPanel", false);
	reward.Stretch();
	PopupBody::AddBlocker(reward.Owner(), "dim", theme.dim);
	engine::RectTransform &child = engine::RectTransform::Create(reward.Owner(), "rewardPanelChild");
	child.Place({0.5f, 0.5f}, {}, {800.f, 1000.f});
	engine::Image &childBack = child.Owner().AddComponent<engine::Image>();
	childBack.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
	childBack.SetColour(theme.popupBackground);
	PopupBody::AddText(child.Owner(), "title", "You won!", theme.fontTitle, {0.5f, 0.f}, {0.f, 50.f}, {700.f, 110.f})
		.SetBold(true);
	engine::RectTransform &glow = engine::RectTransform::Create(child.Owner(), "glow");
	glow.Place({0.5f, 0.f}, {0.f, 190.f}, {330.f, 330.f});
	engine::Image &glowImage = glow.Owner().AddComponent<engine::Image>();
	glowImage.SetShape(engine::ShapeKind::Disc);
	glowImage.SetColour(theme.highlight.WithAlpha(0.18f));
	glowImage.SetRaycastTarget(false);
	menu.rewardItemIconImage = &RewardWidgets::AddIcon(child.Owner(), "rewardItem", ItemResourceType::Coin,
		{0.5f, 0.f}, {0.f, 235.f}, 240.f);
	menu.rewardItemValueText = &PopupBody::AddText(child.Owner(), "rewardItemValueText", "", 80.f, {0.5f, 0.f},
		{0.f, 520.f}, {600.f, 110.f});
	menu.rewardItemValueText->SetBold(true);
	menu.rewardItemValueText->SetColour(theme.highlight);
	// At 270 high the row holds the x2 button (140) at the top and a claim button (110) at the
	// bottom, with a gap of 20 between them.
	engine::RectTransform &row = engine::RectTransform::Create(child.Owner(), "listBtnRewardPanelChild");
	row.Place({0.5f, 1.f}, {0.f, -50.f}, {700.f, 270.f});
	menu.getX2RewardButton = &RewardWidgets::AddAdButton(row.Owner(), "getX2RewardButton", "x2 Claim",
		{0.5f, 0.f}, {0.f, 0.f}, {560.f, 140.f});
	menu.getItRewardButton = &RewardWidgets::AddTakeButton(row.Owner(), "getItRewardButton", "Claim",
		{0.5f, 1.f}, {0.f, 0.f}, {420.f, 110.f});
	// Shares its place with getItRewardButton. RewardSpin hides both and brings back just this one
	// after kNoThanksDelay.
	menu.noThanksButton = &PopupBody::AddButton(row.Owner(), "noThanksButton", "No thanks", {0.5f, 1.f},
		{0.f, 0.f}, {420.f, 110.f});
	menu.rewardPanel = &reward.Owner();
	menu.rewardPanelChild = &child.Owner();
	menu.listBtnRewardPanelChild = &row.Owner();

	// Created last so that it lies over the reward panel as well; CloseRewardPanel relies on it to
	// stop taps there.
	engine::RectTransform &lock = engine::RectTransform::Create(root, "lockClickSpiningPanel", false);
	lock.Stretch();
	lock.Owner().AddComponent<engine::InputBlocker>();
	menu.lockClickSpiningPanel = &lock.Owner();
}

void SpinPopup::OnMenuCreate()
{
	if(spinButton)
		spinButton->AddListener([this] { SpinButtonClick(false); });
	if(spinAdsButton)
		spinAdsButton->AddListener([this] { SpinButtonClick(true); });
	if(getItRewardButton)
		getItRewardButton->AddListener([this] { GetItRewardButtonClick(); });
	// Declining the second ad still pays the single reward, so this runs the same handler as the
	// plain claim.
	if(noThanksButton)
		noThanksButton->AddListener([this] { GetItRewardButtonClick(); });
	if(getX2RewardButton)
		getX2RewardButton->AddListener([this] { GetX2RewardButtonClick(); });
	if(closeButton)
		closeButton->AddListener([this] { CloseClick(); });
}

// Null when the engine has no platform services; CheckTimeSpin then counts the wait as over.
const engine::WallClock *SpinPopup::Clock() const
{
	engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine());
	return platform ? &platform->Clock() : nullptr;
}

// Waiting time between free spins: 4 configured hours give 14400 seconds. Missing remote data or a
// negative value gives 0. The cast comes before the multiplication so that it is done in 64 bits.
int64_t SpinPopup::PeriodSeconds() const
{
	const int32_t hours = FirebaseRemote::Exists() ? FirebaseRemote::Instance().spinConfig.TimeResetSpin : 0;
	return static_cast<int64_t>(std::max(hours, 0)) * 3600;
}

void SpinPopup::Init(const std::vector<std::any> &)
{
	// The popup is cached, so state left by an earlier opening is reset first.
	claimOpen = false;
	requestPending = false;
	ShowOverlay(false);
	RewardWidgets::SetShown(rewardPanel, false);
	if(API::Exists())
		API::Instance().ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	GetData();
	CheckTimeSpin();
	PlayOpen();
	if(wheel)
		wheel->PlayOpen();
	// A segment won before the app last closed is still waiting for its claim.
	const int32_t pendingKind = GameData::IsInstanceValid() ? static_cast<int32_t>(GameData::I().PendingSpinType()) : 0;
	// The saved kind is range-checked as a number before it is used as an enum value. Without
	// GameData pendingKind is 0, so the first test also keeps GameData::I() from being reached
	// without an instance.
	if(pendingKind > 0 && static_cast<size_t>(pendingKind) < EnumCount<ItemResourceType>() &&
		GameData::I().PendingSpinValue() >= 0)
	{
		// Name and probability keep their defaults; the reward panel and Claim read just the kind
		// and the value.
		ItemSpinInfo pending;
		pending.itemType = GameData::I().PendingSpinType();
		pending.rewardValue = GameData::I().PendingSpinValue();
		RewardSpin(pending);
	}
}

// Segment list, wheel pieces and icon holders are built in the same order, so the index the wheel
// reports in DoSpin also finds the right reward.
void SpinPopup::GetData()
{
	itemSpinDataInfo.listItemSpin.clear();
	if(!FirebaseRemote::Exists())
		return;
	const remote::SpinConfig &config = FirebaseRemote::Instance().spinConfig;
	const int64_t average = GameData::IsInstanceValid() ? GameData::I().AverageCoinUpgradeCharacter() : 0;
	// The shortest of the three parallel lists sets the count: lists of 8, 8 and 7 entries give 7
	// segments, and no read goes past an end.
	const size_t count = std::min({config.ListTypeSpin.size(), config.ListValueSpin.size(), config.ListPercentageSpin.size()});
	int coinSegments = 0;
	for(size_t j = 0; j < count; ++j)
	{
		ItemSpinInfo item;
		item.itemType = static_cast<ItemResourceType>(config.ListTypeSpin[j]);
		item.probability = config.ListPercentageSpin[j];
		item.rewardValue = config.ListValueSpin[j];
		if(item.itemType == ItemResourceType::Coin)
		{
			// The configured value is replaced for coins. With an average of 500 the coin segments
			// are worth 500, 1000, 2000 and then 0.
			item.rewardValue = coinSegments < 3 ? average << coinSegments : 0;
			++coinSegments;
		}
		item.name = AbbrevationUtility::AbbreviateNumber(item.rewardValue);
		itemSpinDataInfo.listItemSpin.push_back(item);
	}
	if(!wheel)
		return;
	std::vector<engine::PickerWheel::Piece> pieces;
	for(size_t i = 0; i < itemSpinDataInfo.listItemSpin.size(); ++i)
		pieces.push_back({"", kPieceColours[i % std::size(kPieceColours)], itemSpinDataInfo.listItemSpin[i].probability});
	if(wheel->Pieces().empty())
		wheel->SetData(std::move(pieces));
	else
		wheel->UpdateData(std::move(pieces));

	// One icon and amount per segment, laid out around the wheel as it turns.
	engine::GameObject *segments = wheel->Owner().FindChild("segments");
	if(!segments)
		return;
	// Holders are reused between openings. They are all switched off first, so a shorter list
	// leaves no old icon on the wheel.
	for(engine::RectTransform *holder : wheelIcons)
		if(holder)
			holder->Owner().SetActive(false);
	for(size_t i = 0; i < itemSpinDataInfo.listItemSpin.size(); ++i)
	{
		const ItemSpinInfo &item = itemSpinDataInfo.listItemSpin[i];
		// The vector grows by one holder whenever i reaches its end, so wheelIcons[i] below is
		// always valid.
		if(i == wheelIcons.size())
		{
			engine::RectTransform &holder = engine::RectTransform::Create(*segments, "segment" + std::to_string(i));
			holder.Place({0.5f, 0.5f}, {}, {150.f, 150.f});
			RewardWidgets::AddIcon(holder.Owner(), "icon", item.itemType, {0.5f, 0.f}, {}, kSegmentIcon);
			engine::Text &amount = PopupBody::AddText(holder.Owner(), "amount", "", 40.f, {0.5f, 1.f}, {},
				{150.f, 50.f});
			amount.SetBold(true);
			wheelIcons.push_back(&holder);
		}
		engine::RectTransform *holder = wheelIcons[i];
		holder->Owner().SetActive(true);
		if(engine::GameObject *icon = holder->Owner().FindChild("icon"))
			if(auto *graphic = icon->GetComponent<RewardIconGraphic>())
				graphic->SetKind(item.itemType);
		if(engine::GameObject *amount = holder->Owner().FindChild("amount"))
			if(auto *text = amount->GetComponent<engine::Text>())
				text->SetText(item.name);
	}
	LayoutWheelIcons();
}

// Centres each holder in its piece, hence the added half step. With 8 pieces and the wheel at
// angle 0 the step is 45 degrees; icon 0 sits at 22.5 degrees on a radius of 800 * 0.31 = 248, at
// about (95, -229). The minus before the cosine puts 0 degrees at the top, as y grows downwards in
// this layout.
void SpinPopup::LayoutWheelIcons()
{
	if(!wheel || wheel->Pieces().empty())
		return;
	const float step = 360.f / static_cast<float>(wheel->Pieces().size());
	for(size_t i = 0; i < wheelIcons.size() && i < wheel->Pieces().size(); ++i)
	{
		const float degrees = wheel->Angle() + (static_cast<float>(i) + 0.5f) * step;
		const float radians = degrees * 3.14159265f / 180.f;
		const float radius = kWheelSize * 0.31f;
		wheelIcons[i]->SetAnchoredPosition({std::sin(radians) * radius, -std::cos(radians) * radius});
	}
}

void SpinPopup::OnLateUpdate(const engine::FrameTime &) { LayoutWheelIcons(); }

// Works the wait out from the saved stamp of the last free spin, so time spent with the popup
// closed counts too.
void SpinPopup::CheckTimeSpin()
{
	const std::string stamp = GameData::IsInstanceValid() ? GameData::I().TimeSpin() : std::string();
	const engine::WallClock *clock = Clock();
	const int64_t remaining = clock ? StoredTime::RemainingSeconds(*clock, stamp, PeriodSeconds()) : 0;
	// The same limit as the loop in Countdown, which runs only while more than one second is left.
	if(remaining <= 1)
	{
		ShowFreeSpinReady();
		return;
	}
	timeRemaining = static_cast<float>(remaining);
	ShowWaiting();
	StartCountdown();
}

void SpinPopup::ShowFreeSpinReady()
{
	StopRoutine("Countdown");
	RewardWidgets::SetShown(spinButton ? &spinButton->Owner() : nullptr, true);
	RewardWidgets::SetShown(spinAdsButton ? &spinAdsButton->Owner() : nullptr, false);
	if(wheel)
		wheel->SetNotifText("Ready");
	isFreeSpin = true;
	timeRemaining = 0.f;
}

void SpinPopup::ShowWaiting()
{
	RewardWidgets::SetShown(spinButton ? &spinButton->Owner() : nullptr, false);
	RewardWidgets::SetShown(spinAdsButton ? &spinAdsButton->Owner() : nullptr, true);
	isFreeSpin = false;
}

// A countdown already running is stopped first; two at once would each take a second off
// timeRemaining.
void SpinPopup::StartCountdown()
{
	StopRoutine("Countdown");
	StartRoutine("Countdown", Countdown());
}

// Needs timeRemaining set before it starts, and ends by offering the free spin.
engine::Routine SpinPopup::Countdown()
{
	while(timeRemaining > 1.f)
	{
		if(wheel)
			wheel->SetNotifText("Free spin in " + FormatCountdown(static_cast<int64_t>(timeRemaining)));
		co_await engine::WaitRealSeconds(1.f);
		// A second of real time, or what the calendar says if it says less (the device
		// slept); a clock set back never adds time.
		timeRemaining -= 1.f;
		// With 100 seconds left and a minute asleep, the calendar's 39 wins over the counted 99.
		// If the clock was set back and the calendar says 500, the counted 99 stays.
		if(const engine::WallClock *clock = Clock(); clock && GameData::IsInstanceValid())
			timeRemaining = std::min(timeRemaining,
				static_cast<float>(StoredTime::RemainingSeconds(*clock, GameData::I().TimeSpin(), PeriodSeconds())));
	}
	ShowFreeSpinReady();
}

// 3725 seconds give "01:02:05". Negative input counts as 0, and hours are not wrapped into days,
// so 100 hours read "100:00:00".
std::string SpinPopup::FormatCountdown(int64_t seconds)
{
	seconds = std::max<int64_t>(seconds, 0);
	char text[32];
	std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
		static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
	return text;
}

void SpinPopup::SpinButtonClick(bool withAds)
{
	if(!wheel || wheel->IsSpinning() || requestPending || claimOpen || IsClosing())
		return;
	if(!withAds)
	{
		if(!isFreeSpin)
			return;
		ShowOverlay(true);
		// The stamp is written before the wheel turns, so leaving during the spin does not give
		// the free spin back.
		if(const engine::WallClock *clock = Clock(); clock && GameData::IsInstanceValid())
			GameData::I().SetTimeSpin(StoredTime::Now(*clock));
		isFreeSpin = false;
		// Set before StartCountdown because Countdown tests it first. With a period of 0 the loop
		// body is skipped and the free button returns.
		timeRemaining = static_cast<float>(PeriodSeconds());
		ShowWaiting();
		EventDispatcher::I().PostEvent(this, EventID::UpdateData);
		StartCountdown();
		DoSpin();
		return;
	}
	ShowOverlay(true);
	if(!API::Exists())
	{
		ShowOverlay(false);
		return;
	}
	// Set before the request, since the callback drops any result that finds it false, even one
	// delivered during the call itself.
	requestPending = true;
	// The ad can outlast the popup, so the callback holds a handle and checks it instead of
	// capturing this.
	const engine::Handle<SpinPopup> self = HandleAs<SpinPopup>();
	API::Instance().ShowReward([self](bool success) {
		SpinPopup *popup = self.Live();
		if(!popup || !popup->requestPending)
			return;
		popup->requestPending = false;
		if(!success)
		{
			popup->ShowOverlay(false);
			return;
		}
		popup->DoSpin();
	}, RewardPlaceID::SpinAds);
}

// Callers put the lock up first. It stays until the wheel reports its end, or comes down at once
// if the wheel does not start.
void SpinPopup::DoSpin()
{
	const bool started = wheel && wheel->Spin([] { engine::Log::Info("Spinning... please wait!!!"); },
		[this](int index) {
			pieceIndex = index;
			if(index >= 0 && static_cast<size_t>(index) < itemSpinDataInfo.listItemSpin.size())
			{
				const ItemSpinInfo &won = itemSpinDataInfo.listItemSpin[static_cast<size_t>(index)];
				if(GameData::IsInstanceValid())
					GameData::I().SetPendingSpin(won.itemType, won.rewardValue);
				RewardSpin(won);
			}
			ShowOverlay(false);
			engine::Log::Info("Completed spin");
		});
	if(!started)
		ShowOverlay(false);
}

// Handles a fresh win and one restored by Init alike. The reward is taken by value, so it does not
// depend on the segment list, which GetData clears.
void SpinPopup::RewardSpin(ItemSpinInfo reward)
{
	CancelInvoke("NoThanks");
	itemReward = std::move(reward);
	claimOpen = true;
	RewardWidgets::SetShown(noThanksButton ? &noThanksButton->Owner() : nullptr, false);
	RewardWidgets::SetShown(getItRewardButton ? &getItRewardButton->Owner() : nullptr, false);
	RewardWidgets::SetShown(rewardPanel, true);
	SetClaimButtonsInteractable(true);
	if(rewardPanelChild && listBtnRewardPanelChild)
	{
		// Older tweens are killed before the scales are set to 0, otherwise a shrink still running
		// would write to the same scales.
		engine::Tweens::KillTarget(*rewardPanelChild);
		engine::Tweens::KillTarget(*listBtnRewardPanelChild);
		rewardPanelChild->GetTransform().SetLocalScale({0.f, 0.f});
		listBtnRewardPanelChild->GetTransform().SetLocalScale({0.f, 0.f});
		engine::Sequence pop = engine::Tweens::MakeSequence(*rewardPanelChild);
		pop.SetRealTime(true);
		// The pops run in turn: 0.25 seconds for the panel, then 0.25 for the buttons.
		PopScale(pop, *rewardPanelChild, 0.2f, 1.f, 0.05f);
		PopScale(pop, *listBtnRewardPanelChild, 0.2f, 1.f, 0.05f);
	}
	if(rewardItemIconImage)
		rewardItemIconImage->SetKind(itemReward.itemType);
	if(rewardItemValueText)
		rewardItemValueText->SetText("x" + AbbrevationUtility::AbbreviateNumber(itemReward.rewardValue));
	RewardWidgets::SetShown(getX2RewardButton ? &getX2RewardButton->Owner() : nullptr, true);
	Invoke("NoThanks", kNoThanksDelay, [this] {
		RewardWidgets::SetShown(noThanksButton ? &noThanksButton->Owner() : nullptr, true);
	}, engine::TimeKind::Real);
	if(AudioManager *audio = AudioManager::TryGet())
		audio->Shot("SuccessReward");
}

void SpinPopup::GetItRewardButtonClick()
{
	// An ad request blocks the plain claim too, so the reward cannot be taken once during the ad
	// and then again doubled.
	if(!claimOpen || requestPending)
		return;
	Claim(itemReward.rewardValue, false);
}

void SpinPopup::GetX2RewardButtonClick()
{
	if(!claimOpen || requestPending || !API::Exists())
		return;
	requestPending = true;
	SetClaimButtonsInteractable(false);
	const engine::Handle<SpinPopup> self = HandleAs<SpinPopup>();
	API::Instance().ShowReward([self](bool success) {
		// The popup may have closed, or the claim been taken, while the ad ran.
		SpinPopup *popup = self.Live();
		if(!popup || !popup->requestPending)
			return;
		popup->requestPending = false;
		if(!success || !popup->claimOpen)
		{
			// After a failed ad claimOpen is still set, so the player can try again or take the
			// single amount.
			popup->SetClaimButtonsInteractable(true);
			return;
		}
		popup->CancelInvoke("NoThanks");
		popup->Claim(2 * popup->itemReward.rewardValue, true);
	}, RewardPlaceID::X2SpinReward);
}

// Claim(1, false) on a shield gives "You got 1 Shield item", and the doubled claim gives "You got
// 2 Shield items". Coins and diamonds fall to the default and get no toast.
std::string SpinPopup::ClaimToast(ItemResourceType kind, int64_t amount, bool plural)
{
	const char *name = nullptr;
	switch(kind)
	{
	case ItemResourceType::Heal: name = "Heal"; break;
	case ItemResourceType::Shockware: name = "Shockware"; break;
	case ItemResourceType::BlackHole: name = "Black Hole"; break;
	case ItemResourceType::FreezeArea: name = "Freeze"; break;
	case ItemResourceType::Shield: name = "Shield"; break;
	case ItemResourceType::RocketRain: name = "Rocket"; break;
	default: return {};
	}
	return "You got " + std::to_string(amount) + " " + name + (plural ? " items" : " item");
}

void SpinPopup::Claim(int64_t amount, bool doubled)
{
	if(!claimOpen)
		return;
	// Cleared before anything is granted, so a second call stops at the check above.
	claimOpen = false;
	const ItemResourceType kind = itemReward.itemType;
	if(kind == ItemResourceType::Coin || kind == ItemResourceType::Diamond)
		AddItemEffectManager::Show(kind, amount, kFlyInIcons);
	else if(const std::optional<ItemIngameType> item = RewardItemKinds::IngameOf(kind); item && GameData::IsInstanceValid())
		GameData::I().SetAmountItemIngame(*item, amount);
	// The saved win is overwritten after the grant above, not before it.
	if(GameData::IsInstanceValid())
		GameData::I().SetPendingSpin(ItemResourceType::None, 0);
	if(wheel && pieceIndex >= 0)
		wheel->UpdateDisplay(pieceIndex);
	const std::string toast = ClaimToast(kind, amount, doubled ? amount > 0 : amount > 1);
	if(!toast.empty() && ToastMgr::Exists())
		ToastMgr::Instance().Show(toast);
	CloseRewardPanel();
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
}

void SpinPopup::CloseRewardPanel()
{
	CancelInvoke("NoThanks");
	if(!rewardPanelChild || !listBtnRewardPanelChild)
	{
		RewardWidgets::SetShown(rewardPanel, false);
		return;
	}
	// Claim has already cleared claimOpen, so CloseClick would accept a tap; the lock holds it off
	// for the half second of the shrink.
	ShowOverlay(true);
	engine::Tweens::KillTarget(*rewardPanelChild);
	engine::Tweens::KillTarget(*listBtnRewardPanelChild);
	engine::Sequence shrink = engine::Tweens::MakeSequence(*rewardPanelChild);
	shrink.SetRealTime(true);
	PopScale(shrink, *listBtnRewardPanelChild, 0.05f, 0.f, 0.2f);
	PopScale(shrink, *rewardPanelChild, 0.05f, 0.f, 0.2f);
	shrink.AppendCallback([this] {
		RewardWidgets::SetShown(rewardPanel, false);
		ShowOverlay(false);
	});
}

void SpinPopup::SetClaimButtonsInteractable(bool on)
{
	for(engine::Button *button : {getItRewardButton, getX2RewardButton, noThanksButton})
		if(button)
			button->SetInteractable(on);
}

void SpinPopup::ShowOverlay(bool shown) { RewardWidgets::SetShown(lockClickSpiningPanel, shown); }

void SpinPopup::CloseClick()
{
	if(IsClosing() || (wheel && wheel->IsSpinning()) || claimOpen || requestPending)
		return;
	// Stops further taps during the 0.25 seconds before Close runs. Init takes the lock down at
	// the next opening.
	ShowOverlay(true);
	if(wheel)
		wheel->PlayClose();
	Invoke("Close", kCloseDelay, [this] { Close(); }, engine::TimeKind::Real);
}

void SpinPopup::OnMenuDisable()
{
	if(API::Exists())
		API::Instance().HideBanner();
	// With this cleared, an ad result arriving late is ignored. An unclaimed win stays in GameData
	// for the next Init.
	requestPending = false;
	claimOpen = false;
}

} // namespace game
