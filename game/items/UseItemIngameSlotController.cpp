/*
 * Drives one item button in a level, from showing its item to using it. Stocked kinds draw on the
 * count in GameData and lock the button for a countdown after each use; other kinds are used once
 * and leave the slot empty. The info record says what the slot holds and isItemCanUse whether the
 * countdown is over; UpdateAmountValue redraws from both, so it is called after each change to
 * them.
 */
#include "game/items/UseItemIngameSlotController.h"

#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PlayContext.h"
#include "game/framework/RewardIconGraphic.h"

#include "engine/core/MathUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

constexpr std::string_view kCountdownRoutine = "CountdownTime";

void SetAlpha(engine::Image *image, float alpha)
{
	if(image)
		image->SetColour(image->GetColour().WithAlpha(alpha));
}

void Show(engine::Graphic *graphic, bool shown)
{
	if(graphic)
		graphic->Owner().SetActive(shown);
}

} // namespace

bool UseItemIngameSlotController::IsStockedKind(ItemIngameType type)
{
	return type == ItemIngameType::Heal || type == ItemIngameType::RocketRain;
}

ItemResourceType UseItemIngameSlotController::IconOf(ItemIngameType type)
{
	switch(type)
	{
	case ItemIngameType::Heal:
	case ItemIngameType::BuffHeal: return ItemResourceType::Heal;
	case ItemIngameType::Shockware: return ItemResourceType::Shockware;
	case ItemIngameType::RocketRain: return ItemResourceType::RocketRain;
	case ItemIngameType::BlackHole: return ItemResourceType::BlackHole;
	case ItemIngameType::FreezeArea: return ItemResourceType::FreezeArea;
	case ItemIngameType::Shield: return ItemResourceType::Shield;
	case ItemIngameType::Coin:
	case ItemIngameType::SmallCoin:
	case ItemIngameType::BigCoin: return ItemResourceType::Coin;
	// None makes SetupStart hide the kind icon and leave the shape of the badge as it was.
	default: return ItemResourceType::None;
	}
}

void UseItemIngameSlotController::OnCreate()
{
	if(useButton)
		useButton->AddListener([this] { UseItem(); });
}

void UseItemIngameSlotController::OnEnable()
{
	EventDispatcher::I().ListenWhileEnabled(*this, EventID::UpdateItem,
		[this](const void *, const std::any &) { UpdateAmountValue(); });
	// The listener works only while the slot is enabled, so this picks up stock changes made in
	// the meantime.
	UpdateAmountValue();
}

void UseItemIngameSlotController::SetupStart(const ItemIngameInfo *item)
{
	// The record is copied, so the slot does not depend on the caller keeping its item alive. Null
	// empties the slot.
	if(item)
		info = *item;
	else
		info.reset();
	Show(fillImage, false);
	Show(countdownText, false);
	if(iconImage)
	{
		const bool picture = info && !info->icon.empty();
		iconImage->SetShape(picture && info->icon == "Disc" ? engine::ShapeKind::Disc : engine::ShapeKind::RoundedRect, 18.f);
		iconImage->SetColour(picture ? info->iconColour : engine::Colour::Clear());
	}
	if(kindIcon)
	{
		const ItemResourceType icon = info ? IconOf(info->type) : ItemResourceType::None;
		kindIcon->SetKind(icon);
		kindIcon->Owner().SetActive(icon != ItemResourceType::None);
		// The drawn icon stands for the item; the badge behind it only tints the button.
		if(iconImage && icon != ItemResourceType::None)
			iconImage->SetShape(engine::ShapeKind::Disc);
	}
	UpdateAmountValue();
}

bool UseItemIngameSlotController::IsAvailable() const
{
	if(!info)
		return false;
	// A kind that is not stocked has no count to check: holding it is enough.
	if(!IsStockedKind(info->type))
		return true;
	const int64_t count = GameData::IsInstanceValid() ? GameData::I().AmountItemIngame(info->type) : 0;
	return count > 0 && isItemCanUse;
}

void UseItemIngameSlotController::UpdateAmountValue()
{
	const bool stocked = info && IsStockedKind(info->type);
	if(stocked)
	{
		const int64_t count = GameData::IsInstanceValid() ? GameData::I().AmountItemIngame(info->type) : 0;
		if(amountText)
			amountText->SetText(std::to_string(count));
		// The plus sign marks an empty stock, where pressing the button leads to the buy popup
		// instead of using the item.
		Show(plusIconImage, count < 1);
	}
	else
	{
		if(amountText)
			amountText->SetText("");
		Show(plusIconImage, false);
	}
	const bool available = IsAvailable();
	if(circleFrameImage)
		circleFrameImage->SetColour(available ? engine::Colour::Rgb(255, 255, 255, 204)
											  : circleFrameImage->GetColour().WithAlpha(128.f / 255.f));
	SetAlpha(circleInsideImage, available ? 1.f : 128.f / 255.f);
	if(iconImage)
	{
		const bool picture = info && !info->icon.empty();
		// Without a picture the badge is made fully transparent, whether or not the item can be
		// used.
		if(!picture)
			SetAlpha(iconImage, 0.f);
		else if(available)
			iconImage->SetColour(engine::Colour::Rgb(255, 255, 255, 204) * info->iconColour.WithAlpha(1.f));
		else
			SetAlpha(iconImage, 102.f / 255.f);
	}
}

void UseItemIngameSlotController::UseItem()
{
	PlayContext *play = PlayContext::Of(*this);
	if(play && play->IsLevelOver())
		return;
	if(!isItemCanUse || !info)
		return;
	const ItemIngameType type = info->type;
	if(!IsStockedKind(type))
	{
		if(play)
			play->UseItemIngame(type);
		// The item is spent, so the slot is emptied; a further press then stops at the missing
		// info.
		SetupStart(nullptr);
		UpdateAmountValue();
		return;
	}
	const int64_t count = GameData::IsInstanceValid() ? GameData::I().AmountItemIngame(type) : 0;
	if(count <= 0)
	{
		GetEngine().Time().SetTimeScale(0.f);
		// The argument is true for Heal and false for RocketRain, the two kinds that can get this
		// far.
		if(CanvasManager::Exists())
			CanvasManager::Instance().Push(GlobalUIInfo::BuyItemPopup, {std::any(type == ItemIngameType::Heal)});
		return;
	}
	// Checked before any stock is spent, so a Heal is not used up on a squad at full health.
	if(type == ItemIngameType::Heal && play && play->AllCharacterFullHealth())
		return;
	// Locked before the redraw below, which reads this flag and so dims the button even when units
	// remain.
	isItemCanUse = false;
	// GameData needs no second check here: without an instance the count would have been 0 and the
	// method would have returned above.
	GameData::I().SetAmountItemIngame(type, -1);
	UpdateAmountValue();
	timeCountdown = info->timeCountdownUse;
	ShowCountdownText();
	Show(countdownText, true);
	if(fillImage)
	{
		fillImage->Owner().SetActive(true);
		fillImage->SetFillAmount(1.f);
		// Ends a fill tween left from an earlier use, so that two tweens never drive the same
		// image.
		engine::Tweens::Kill(fillImage->Owner(), fillTween);
		engine::Image *fill = fillImage;
		// The fill runs from 1 to 0 over the same time as the countdown text, but as a separate
		// tween: it is the routine below that unlocks the button.
		fillTween = engine::Tweens::Float(fill->Owner(), [fill] { return fill->FillAmount(); },
			[fill](float v) { fill->SetFillAmount(v); }, 0.f, timeCountdown);
	}
	StartRoutine(kCountdownRoutine, CountdownTime());
	if(play)
		play->UseItemIngame(type);
}

void UseItemIngameSlotController::ShowCountdownText()
{
	if(countdownText)
		countdownText->SetText(engine::FormatShortest(timeCountdown) + "s");
}

engine::Routine UseItemIngameSlotController::CountdownTime()
{
	for(;;)
	{
		co_await engine::WaitSeconds(1.f);
		// Time is counted in whole one-second steps: a countdown of 3 shows 2s, then 1s, and
		// unlocks on the third step; 2.5 also takes three steps.
		timeCountdown -= 1.f;
		ShowCountdownText();
		if(timeCountdown > 0.f)
			continue;
		Show(countdownText, false);
		Show(fillImage, false);
		// Released before the redraw, since IsAvailable reads this flag to decide whether a
		// stocked item is drawn bright.
		isItemCanUse = true;
		UpdateAmountValue();
		co_return;
	}
}

} // namespace game
