/*
 * Runs one slot-machine reel: a vertical strip of reward rows that scrolls step by step to a given
 * row and then reports back. SetSymbols fills the strip and adds a copy of the first row at its
 * end, which lets the scroll wrap without a visible jump. Spin starts the Scroll routine, and
 * indexCurrentSlotScroll carries the resting row from one spin to the next.
 */
#include "game/rewards/BoosterItemSlotMachineSlotController.h"

#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PopupBody.h"
#include "game/framework/RewardIconGraphic.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <string>

namespace game {

namespace {

const engine::Colour kNormalFrame = engine::Colour::Rgb(0x3d, 0x8b, 0xff);
const engine::Colour kPremiumFrame = engine::Colour::Rgb(0xff, 0xc8, 0x3d);
const engine::Colour kSelectedFrame = engine::Colour::Rgb(0x3c, 0xc4, 0x6b);

void Sound(const char *name)
{
	if(AudioManager *audio = AudioManager::TryGet())
		audio->Shot(name);
}

} // namespace

// Rows are only added here, so a shorter list later reuses them. slotSprite and valueText grow
// together and share an index.
void BoosterItemSlotMachineSlotController::EnsureRows(size_t count)
{
	if(!slotBoosterDisplayObject)
		return;
	while(slotSprite.size() < count)
	{
		const size_t k = slotSprite.size();
		engine::GameObject &strip = slotBoosterDisplayObject->Owner();
		engine::RectTransform &row = engine::RectTransform::Create(strip, "row" + std::to_string(k));
		// The position is fixed at creation, so a later change of heightOfSlotSprite doesn't move
		// existing rows.
		row.Place({0.5f, 0.f}, {0.f, heightOfSlotSprite * static_cast<float>(k)}, {260.f, heightOfSlotSprite});
		engine::RectTransform &icon = engine::RectTransform::Create(row.Owner(), "icon");
		icon.Place({0.5f, 0.5f}, {0.f, -12.f}, {130.f, 130.f});
		slotSprite.push_back(&icon.Owner().AddComponent<RewardIconGraphic>());
		engine::Text &value = PopupBody::AddText(row.Owner(), "value", "", 40.f, {0.5f, 1.f}, {0.f, -4.f},
			{240.f, 50.f});
		value.SetBold(true);
		valueText.push_back(&value);
	}
}

void BoosterItemSlotMachineSlotController::SetSymbols(const std::vector<BoosterItemRewardConfig> &list)
{
	// One extra row for the repeat: four entries give five rows, and row 4 shows entry 0 again.
	shownRows = list.empty() ? 0 : list.size() + 1;
	EnsureRows(shownRows);
	// Goes over the built rows, not just the used ones, to hide leftovers from a longer list.
	for(size_t k = 0; k < slotSprite.size(); ++k)
	{
		const bool used = k < shownRows;
		// slotSprite holds the icon, so its parent is the row; switching that off hides the amount
		// too.
		slotSprite[k]->Owner().GetTransform().Parent()->Owner().SetActive(used);
		if(!used)
			continue;
		const BoosterItemRewardConfig &entry = list[k + 1 == shownRows ? 0 : k];
		slotSprite[k]->SetKind(entry.itemResourceType);
		// An amount of 1 or a missing one leaves the text blank, which also clears what a reused
		// row showed before.
		const bool showAmount = !entry.valueReward.empty() && entry.valueReward.front() > 1;
		valueText[k]->SetText(showAmount ? "x" + AbbrevationUtility::AbbreviateNumber(entry.valueReward.front()) : "");
	}
	if(slotBoosterDisplayObject)
		slotBoosterDisplayObject->SetSizeDelta({260.f, heightOfSlotSprite * static_cast<float>(shownRows)});
	PlaceStrip(StripY(indexCurrentSlotScroll < RowCount() ? indexCurrentSlotScroll : 0));
}

// With rows 200 high, row 2 gives -200 * 2.5 = -500.
float BoosterItemSlotMachineSlotController::StripY(int32_t row) const
{
	// The strip hangs from the window's middle: row k's centre sits there.
	return -heightOfSlotSprite * (static_cast<float>(row) + 0.5f);
}

void BoosterItemSlotMachineSlotController::PlaceStrip(float y)
{
	if(slotBoosterDisplayObject)
		slotBoosterDisplayObject->SetAnchoredPosition({0.f, y});
}

// A full turn is RowCount() - 1 steps because the last row repeats the first. With five rows,
// three turns, row 1 current and answer 2, that is 2 + 12 - 1 = 13 steps. Answer 0 takes 11 and
// rests on row 4, the copy of row 0.
int32_t BoosterItemSlotMachineSlotController::StepsTo(int32_t answer) const
{
	return answer + scrollMaxTurn * (RowCount() - 1) - indexCurrentSlotScroll;
}

void BoosterItemSlotMachineSlotController::Spin(int32_t answer,
	std::function<void(BoosterItemSlotMachineSlotController &)> onDone)
{
	// Replaces the callback of a spin still under way, which then doesn't run.
	onSpinDone = std::move(onDone);
	isScrollDone = false;
	// Two Scroll routines would move the same strip and index.
	StopRoutine("Scroll");
	StartRoutine("Scroll", Scroll(answer));
}

engine::Routine BoosterItemSlotMachineSlotController::Scroll(int32_t answer)
{
	// With one row or none there is nothing to scroll, but the finish below still runs, callback
	// included.
	const int32_t steps = RowCount() > 1 ? StepsTo(answer) : 0;
	for(int32_t s = 0; s < steps; ++s)
	{
		if(indexCurrentSlotScroll >= RowCount() - 1)
		{
			// The last row repeats the first: jump back to it unseen.
			indexCurrentSlotScroll = 0;
			PlaceStrip(StripY(0));
		}
		const int32_t next = indexCurrentSlotScroll + 1;
		const bool last = s + 1 == steps;
		const float seconds = last ? kLastStepSeconds : kStepSeconds;
		if(slotBoosterDisplayObject)
		{
			engine::TweenOptions options;
			// Real time, like the wait below, so tween and wait cover the same span whatever the
			// game's time scale.
			options.realTime = true;
			// The last step overshoots its row slightly and settles back.
			options.ease = last ? engine::Ease::OutBack : engine::Ease::Linear;
			engine::RectTransform *strip = slotBoosterDisplayObject;
			engine::Tweens::Float(strip->Owner(), [strip] { return strip->AnchoredPosition().y; },
				[strip](float y) { strip->SetAnchoredPosition({0.f, y}); }, StripY(next), seconds, options);
		}
		co_await engine::WaitRealSeconds(seconds);
		// The index moves on only after the wait, and the strip is then set exactly, wherever the
		// tween's last update left it.
		indexCurrentSlotScroll = next;
		PlaceStrip(StripY(next));
		Sound("SlotMachineWheel");
	}
	isScrollDone = true;
	if(rectMask)
	{
		engine::TweenOptions options;
		options.realTime = true;
		// Ends a punch still running and restores full scale, so the new one doesn't start from a
		// distorted size.
		engine::Tweens::KillTarget(rectMask->Owner());
		rectMask->SetLocalScale({1.f, 1.f});
		engine::Tweens::PunchScale(rectMask->Owner(), {0.08f, 0.08f, 0.f}, 0.3f, 6, 1.f, options);
	}
	Sound("SlotMachineDone");
	// Moved out and cleared before the call, so a new onSpinDone set by the callback isn't wiped
	// afterwards.
	if(auto done = std::move(onSpinDone))
	{
		onSpinDone = {};
		done(*this);
	}
}

// Selection wins over premium: a selected premium slot gets the selected colour.
void BoosterItemSlotMachineSlotController::ShowFrame(bool selected)
{
	if(frameImage)
		frameImage->SetColour(selected ? kSelectedFrame : isSlotPremium ? kPremiumFrame : kNormalFrame);
}

void BoosterItemSlotMachineSlotController::SetTexts(std::string name, std::string detail)
{
	if(nameText)
		nameText->SetText(std::move(name));
	if(detailText)
		detailText->SetText(std::move(detail));
}

void BoosterItemSlotMachineSlotController::ShowDetail(bool shown)
{
	// Switches the object, not the string, so the detail can be shown again without another
	// SetTexts.
	if(detailText)
		detailText->Owner().SetActive(shown);
}

} // namespace game
