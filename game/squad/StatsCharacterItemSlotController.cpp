/*
 * Runs the countdown of a status icon. Active stores the seconds in pendingTime and StartFill
 * consumes them, either at once or from OnEnable when the bar above was hidden. StartFill empties
 * the overlay with a tween, or sets a delayed call if no tween was made. Both ways end in
 * Deactive, which clears every timer and hides the icon.
 */
#include "game/squad/StatsCharacterItemSlotController.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace game {

void StatsCharacterItemSlotController::OnCreate()
{
	// Build creates the "Countdown" child before it adds this component, so the lookup by name can
	// succeed even before Build has assigned the pointer.
	if(!fillCountdownImage)
		if(engine::GameObject *overlay = Owner().FindChild("Countdown"))
			fillCountdownImage = overlay->GetComponent<engine::Image>();
	if(fillCountdownImage)
		fillCountdownImage->SetFill(engine::FillMethod::Radial, 0, false);
}

bool StatsCharacterItemSlotController::Shows(TypeStatus family, int32_t kind) const
{
	if(family != typeStatus)
		return false;
	// Only the field belonging to the family is compared. TypeStatus::None never matches, even on
	// a slot whose own family is None.
	if(family == TypeStatus::BuffAndDebuff)
		return static_cast<int32_t>(type) == kind;
	return family == TypeStatus::Item && static_cast<int32_t>(itemIngameType) == kind;
}

float StatsCharacterItemSlotController::FillLeft() const
{
	return fillCountdownImage ? fillCountdownImage->FillAmount() : 0.f;
}

void StatsCharacterItemSlotController::Active(float time)
{
	// The finite check is needed for NaN, which would pass the comparison with 0, and for
	// infinity, which would never run out.
	if(!std::isfinite(time) || time <= 0.f)
	{
		Deactive();
		return;
	}
	// Clears the previous run so that it cannot hide the icon early. Active(5) called again after
	// 3 seconds keeps the icon until second 8, not second 5.
	engine::Tweens::Kill(Owner(), countdown);
	countdown = engine::TweenId::None;
	CancelInvoke("StatusEnd");
	// Comes before pendingTime is set, so an OnEnable fired from within this call does not start
	// the fill a first time.
	Owner().SetActive(true);
	// Under a hidden bar (a member coming back from a fall) the countdown starts with the bar.
	pendingTime = time;
	if(Owner().ActiveInHierarchy())
		StartFill();
}

void StatsCharacterItemSlotController::OnEnable()
{
	if(pendingTime > 0.f)
		StartFill();
}

void StatsCharacterItemSlotController::StartFill()
{
	const float time = pendingTime;
	pendingTime = 0.f;
	if(!fillCountdownImage)
		return;
	fillCountdownImage->Owner().SetActive(true);
	fillCountdownImage->SetFillAmount(1.f);
	engine::TweenOptions run;
	run.ease = engine::Ease::Linear;
	run.onComplete = [this] {
		// Cleared first, so that Deactive does not try to kill the tween that is just completing.
		countdown = engine::TweenId::None;
		Deactive();
	};
	engine::Image *overlay = fillCountdownImage;
	// The fill runs from 1 to 0, so after 1 second of a 4 second effect it stands at 0.75.
	countdown = engine::Tweens::Float(Owner(), [overlay] { return overlay->FillAmount(); },
		[overlay](float amount) { overlay->SetFillAmount(amount); }, 0.f, time, run);
	// Without a tween system the icon still goes when its time is up.
	if(countdown == engine::TweenId::None)
		Invoke("StatusEnd", time, [this] { Deactive(); });
}

void StatsCharacterItemSlotController::Deactive()
{
	pendingTime = 0.f;
	engine::Tweens::Kill(Owner(), countdown);
	countdown = engine::TweenId::None;
	CancelInvoke("StatusEnd");
	if(fillCountdownImage)
	{
		fillCountdownImage->SetFillAmount(0.f);
		fillCountdownImage->Owner().SetActive(false);
	}
	Owner().SetActive(false);
}

StatsCharacterItemSlotController &StatsCharacterItemSlotController::Build(engine::GameObject &parent,
	TypeStatus family, int32_t kind, engine::Colour colour, float size)
{
	// The name holds only the kind, so a buff and an item with the same number get equal names;
	// Shows tells them apart by family.
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "Status" + std::to_string(kind), false);
	rect.SetSizeDelta({size, size});
	engine::Image &icon = rect.Owner().AddComponent<engine::Image>();
	icon.SetShape(engine::ShapeKind::Disc);
	icon.SetColour(colour);
	icon.SetRaycastTarget(false);
	engine::RectTransform &overlay = engine::RectTransform::Create(rect.Owner(), "Countdown", false);
	overlay.Stretch();
	engine::Image &shade = overlay.Owner().AddComponent<engine::Image>();
	shade.SetShape(engine::ShapeKind::Disc);
	shade.SetColour(engine::Colour::Rgb(0, 0, 0, 130));
	shade.SetRaycastTarget(false);
	auto &slot = rect.Owner().AddComponent<StatsCharacterItemSlotController>();
	slot.typeStatus = family;
	if(family == TypeStatus::BuffAndDebuff)
		slot.type = static_cast<BuffDebuffType>(kind);
	else
		slot.itemIngameType = static_cast<ItemIngameType>(kind);
	slot.fillCountdownImage = &shade;
	shade.SetFill(engine::FillMethod::Radial, 0, false);
	return slot;
}

} // namespace game
