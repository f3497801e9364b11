/*
 * Decides whether a tap may act and which tint the target graphic gets. The link to that graphic
 * has two ends, the handle here and the graphic's tintSource, and SetTargetGraphic changes both
 * together.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const
{
	return interactable && Owner().ActiveInHierarchy() && GroupState::Of(Owner()).interactable;
}

bool Selectable::Click()
{
	if(!IsInteractable())
		return false;
	OnClicked();
	return true;
}

void Selectable::SetTargetGraphic(Graphic *graphic)
{
	// The old graphic is released only if it still points here, as another Selectable may have
	// claimed it since.
	if(Graphic *old = target.Get(); old && old->tintSource.Unchecked() == this)
		old->tintSource = {};
	target = graphic ? graphic->Owner().HandleOf(graphic) : Handle<Graphic>();
	if(graphic)
		graphic->tintSource = HandleAs<Selectable>();
}

Graphic *Selectable::TargetGraphic() const { return target.Get(); }

void Selectable::SetColours(Colour normal, Colour pressedColour, Colour disabled)
{
	normalTint = normal;
	pressedTint = pressedColour;
	disabledTint = disabled;
}

Colour Selectable::TintColour(bool groupInteractable) const
{
	// Disabled wins over pressed.
	if(!interactable || !groupInteractable)
		return disabledTint;
	return pressed ? pressedTint : normalTint;
}

void Selectable::OnWidgetCreate()
{
	// A target chosen before creation is kept; otherwise the first Graphic on the object is taken.
	if(!target.Get())
		if(Graphic *graphic = GetRectTransform().FindWidget<Graphic>())
			SetTargetGraphic(graphic);
	OnSelectableCreate();
}

} // namespace engine
