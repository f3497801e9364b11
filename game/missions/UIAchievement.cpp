/*
 * Draws one achievement and lets the player claim its reward. Build lays out the row once; Set
 * fills it from the AchievementManager entry at index and can be called again whenever that entry
 * changes. Claim marks the entry collected, pays through AddItemEffectManager, redraws with Set
 * and starts Slide, which ends by calling onClaimed. The row holds no copy of the achievement's
 * state, so what it shows is as fresh as the last Set.
 */
#include "game/missions/UIAchievement.h"

#include "engine/core/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/missions/AchievementManager.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/framework/RewardIconGraphic.h"

#include <cmath>
#include <sstream>

namespace game {

namespace {

using engine::Colour;
using engine::ShapeKind;
using engine::Vec2;

const Colour kCard = Colour::Rgb(0x1e, 0x24, 0x35);
const Colour kBarBack = Colour::Rgb(0x10, 0x13, 0x1c);
const Colour kBarFill = Colour::Rgb(0x3d, 0x8b, 0xff);
const Colour kBarDone = Colour::Rgb(0x3c, 0xc4, 0x6b);
const Colour kGold = Colour::Rgb(0xff, 0xc8, 0x3d);
const Colour kMuted = Colour::Rgb(0xa8, 0xb0, 0xc0);
const Colour kLocked = Colour::Rgb(0x4a, 0x50, 0x62);

// Raycasts are off so that the painted shapes do not take touches meant for the claim button or
// for what lies behind the row.
engine::Image &Paint(engine::GameObject &object, ShapeKind shape, Colour colour, float corner = 0.f)
{
	engine::Image &image = object.AddComponent<engine::Image>();
	image.SetShape(shape, corner);
	image.SetColour(colour);
	image.SetRaycastTarget(false);
	return image;
}

engine::RectTransform &Box(engine::GameObject &parent, std::string name, Vec2 position, Vec2 size)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Place({0.f, 0.f}, position, size);
	return rect;
}

// A number as the list writes it: whole numbers without a point.
std::string Plain(float value)
{
	// The default stream format drops trailing zeros: 25.0 is written "25" and 2.5 stays "2.5".
	std::ostringstream out;
	out << value;
	return out.str();
}

} // namespace

// The row's outer rectangle keeps its place in the list; everything visible hangs under the
// content child, so Slide can move the picture without disturbing the layout.
UIAchievement &UIAchievement::Build(engine::GameObject &parent, int index)
{
	engine::RectTransform &rowRect = engine::RectTransform::Create(parent, "achievement" + std::to_string(index));
	rowRect.Place({0.f, 0.f}, {0.f, 0.f}, {900.f, kRowHeight - 20.f});
	UIAchievement &row = rowRect.Owner().AddComponent<UIAchievement>();
	row.index = index;
	engine::RectTransform &content = Box(rowRect.Owner(), "content", {kRestX, 0.f}, {900.f, kRowHeight - 20.f});
	row.Content = &content;
	Paint(content.Owner(), ShapeKind::RoundedRect, kCard, 24.f);
	engine::GameObject &body = Box(content.Owner(), "main", {0.f, 0.f}, {900.f, kRowHeight - 20.f}).Owner();
	row.mainContent = &body;
	engine::RectTransform &icon = Box(body, "icon", {24.f, 30.f}, {140.f, 140.f});
	row.Icon = &Paint(icon.Owner(), ShapeKind::Disc, kGold);
	// Covers the icon completely; Set removes it when the achievement is reached or has no lock
	// overlay.
	engine::RectTransform &lock = Box(icon.Owner(), "lock", {0.f, 0.f}, {140.f, 140.f});
	Paint(lock.Owner(), ShapeKind::Disc, kLocked);
	PopupBody::AddText(lock.Owner(), "mark", "?", 80.f, {0.5f, 0.5f}, {0.f, 0.f}, {140.f, 140.f});
	row.OverlayIcon = &lock.Owner();
	row.Title = &PopupBody::AddText(body, "title", "", 38.f, {0.f, 0.f}, {190.f, 22.f}, {440.f, 56.f});
	row.Title->SetAlignment(engine::TextAlign::Left);
	row.Title->SetBold(true);
	row.Description = &PopupBody::AddText(body, "description", "", 30.f, {0.f, 0.f}, {190.f, 80.f}, {440.f, 44.f});
	row.Description->SetAlignment(engine::TextAlign::Left);
	row.Description->SetColour(kMuted);
	engine::RectTransform &bar = Box(body, "bar", {190.f, 136.f}, {440.f, 36.f});
	Paint(bar.Owner(), ShapeKind::RoundedRect, kBarBack, 18.f);
	engine::RectTransform &fill = Box(bar.Owner(), "fill", {0.f, 0.f}, {440.f, 36.f});
	row.ProgressBar = &Paint(fill.Owner(), ShapeKind::RoundedRect, kBarFill, 18.f);
	row.ProgressBar->SetFill(engine::FillMethod::Horizontal);
	row.Percent = &PopupBody::AddText(bar.Owner(), "percent", "", 28.f, {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 36.f});

	engine::GameObject &reward = Box(body, "reward", {650.f, 10.f}, {230.f, 180.f}).Owner();
	row.RewardContent = &reward;
	engine::RectTransform &rewardIcon = Box(reward, "rewardIcon", {10.f, 6.f}, {64.f, 64.f});
	row.RewardIcon = &rewardIcon.Owner().AddComponent<RewardIconGraphic>();
	row.RewardValue = &PopupBody::AddText(reward, "rewardValue", "", 40.f, {0.f, 0.f}, {84.f, 6.f}, {146.f, 64.f});
	row.RewardValue->SetAlignment(engine::TextAlign::Left);
	row.RewardValue->SetColour(kGold);
	row.ClaimButton = &PopupBody::AddButton(reward, "claimButton", "Claim", {0.f, 0.f}, {15.f, 92.f}, {200.f, 80.f});
	UIAchievement *self = &row;
	row.ClaimButton->AddListener([self] { self->Claim(); });
	// Takes the same rectangle as the reward block, so Set must keep exactly one of the two
	// active.
	engine::GameObject &after = Box(body, "claimed", {650.f, 10.f}, {230.f, 180.f}).Owner();
	engine::Text &claimed = PopupBody::AddText(after, "label", "Claimed", 40.f, {0.5f, 0.5f}, {0.f, 0.f}, {230.f, 80.f});
	claimed.SetColour(kBarDone);
	row.AfterRewardContent = &after;

	// A sibling of the main block, not its child, so it stays visible while Set hides that block.
	engine::GameObject &spoiler = Box(content.Owner(), "spoiler", {0.f, 0.f}, {900.f, kRowHeight - 20.f}).Owner();
	row.SpoilerText = &PopupBody::AddText(spoiler, "text", "", 36.f, {0.5f, 0.5f}, {0.f, 0.f}, {820.f, 120.f});
	row.SpoilerText->SetColour(kMuted);
	row.SpoilerOverlay = &spoiler;
	return row;
}

// Diamonds pay rewardValue itself; coins pay rewardValue times the lowest current upgrade cost,
// cut down to a whole number. With 1.5 and a cost of 301 that is 451.5, paid as 451. Without game
// data the cost counts as 0, and so does the coin reward.
int64_t UIAchievement::RewardAmount(const AchievementInfromation &info)
{
	if(info.achievementRewardType == AchievementRewardType::Diamond)
		return static_cast<int64_t>(std::trunc(info.rewardValue));
	const int64_t lowest = GameData::IsInstanceValid() ? GameData::I().LowestCoinUpgradeCharacterCurrent() : 0;
	return static_cast<int64_t>(std::trunc(info.rewardValue * static_cast<float>(lowest)));
}

// States and AchievementList are read with the same index, so both must keep the same order.
void UIAchievement::Set()
{
	if(!AchievementManager::IsInstanceValid())
		return;
	const AchievementManager &service = AchievementManager::I();
	// Also covers the default index of -1, before Build has assigned one.
	if(index < 0 || static_cast<size_t>(index) >= service.States.size())
		return;
	const AchievementInfromation &info = service.AchievementList[static_cast<size_t>(index)];
	const AchievementState &state = service.States[static_cast<size_t>(index)];
	const bool hidden = info.Spoiler && !state.Achieved;
	SpoilerOverlay->SetActive(hidden);
	mainContent->SetActive(!hidden);
	// The early return leaves the texts and reward untouched; they sit in the inactive main block
	// and are filled by the first Set after the achievement is reached.
	if(hidden)
	{
		SpoilerText->SetText(service.SpoilerAchievementMessage);
		return;
	}
	Title->SetText(info.DisplayName);
	Description->SetText(info.Description);
	OverlayIcon->SetActive(info.LockOverlay && !state.Achieved);
	if(info.Progression)
	{
		// Without exact progress the row shows the last notified step: frequency 10 and update 3
		// give 30, so with a goal of 50 it reads "30 / 50" and the bar is 0.6 full. A reached
		// achievement shows the goal itself.
		float shown = service.ShowExactProgress ? state.Progress : info.NotificationFrequency * static_cast<float>(state.LastProgressUpdate);
		if(state.Achieved)
			shown = info.ProgressGoal;
		Percent->SetText(Plain(shown) + info.ProgressSuffix + " / " + Plain(info.ProgressGoal) + info.ProgressSuffix);
		ProgressBar->SetColour(state.Achieved ? kBarDone : kBarFill);
		// A goal of 0 or less gives an empty bar instead of a division by zero.
		ProgressBar->SetFillAmount(info.ProgressGoal > 0.f ? shown / info.ProgressGoal : 0.f);
	}
	else
	{
		ProgressBar->SetColour(kBarDone);
		ProgressBar->SetFillAmount(state.Achieved ? 1.f : 0.f);
		Percent->SetText(state.Achieved ? "(Achieved)" : "(Locked)");
	}
	// Coins show the computed payout, which changes with the upgrade costs; diamonds show the
	// configured number.
	RewardValue->SetText(info.achievementRewardType == AchievementRewardType::Coin
			? AbbrevationUtility::AbbreviateNumber(RewardAmount(info))
			: Plain(info.rewardValue));
	RewardIcon->SetKind(info.achievementRewardType == AchievementRewardType::Coin ? ItemResourceType::Coin : ItemResourceType::Diamond);
	const bool claimed = state.Achieved && state.Collected;
	RewardContent->SetActive(!claimed);
	AfterRewardContent->SetActive(claimed);
	// The button stays visible but dead until the goal is reached, and goes dead again once the
	// reward is collected.
	ClaimButton->SetInteractable(state.Achieved && !state.Collected);
	ClaimButton->Owner().SetActive(true);
}

// The order matters: marking comes first, so that a second tap during the slide finds the entry
// collected and pays nothing.
void UIAchievement::Claim()
{
	if(!AchievementManager::IsInstanceValid())
		return;
	AchievementManager &service = AchievementManager::I();
	// A refusal ends the claim before the reward is paid or the list is indexed.
	if(!service.MarkCollected(index))
		return;
	const AchievementInfromation &info = service.AchievementList[static_cast<size_t>(index)];
	const ItemResourceType kind = info.achievementRewardType == AchievementRewardType::Coin ? ItemResourceType::Coin : ItemResourceType::Diamond;
	// The fly-in credits the whole reward and saves; the claimed state, already marked
	// changed, goes into that same write.
	AddItemEffectManager::Show(kind, RewardAmount(info), 10);
	service.SaveAchievementState();
	// Puts up the "Claimed" mark before the slide begins, so the row leaves in its new state.
	Set();
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
	StartRoutine("Slide", Slide());
}

// Moves the content from kRestX to kSlideX in a straight line over real time: after 0.15 of 0.3 s
// it stands at -600. The minimum holds the last frame at -1200 however long that frame was.
engine::Routine UIAchievement::Slide()
{
	float t = 0.f;
	while(t < kSlideSeconds)
	{
		co_await engine::NextFrame();
		t += engine::MicrosToSeconds(GetEngine().Time().RealDeltaMicros());
		Content->SetAnchoredPosition({kRestX + (kSlideX - kRestX) * std::min(1.f, t / kSlideSeconds), Content->AnchoredPosition().y});
	}
	// The content returns to rest and onClaimed runs with no frame awaited between them, so the
	// row can be moved before it is drawn back in its old place.
	Content->SetAnchoredPosition({kRestX, Content->AnchoredPosition().y});
	if(onClaimed)
		onClaimed(*this);
}

} // namespace game
