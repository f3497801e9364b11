/*
 * Combines a widget's colour with its selectable's tint and the group alpha; on creation a graphic
 * becomes the target of a selectable beside it, unless one is already set.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

Colour Graphic::DrawColour(const UiDrawContext &ctx) const
{
	Colour c = colour;
	if(const Selectable *source = tintSource.Get())
		c = c * source->TintColour(ctx.interactable);
	c.a *= ctx.alpha;
	return c;
}

void Graphic::OnWidgetCreate()
{
	if(Selectable *selectable = GetRectTransform().FindWidget<Selectable>(); selectable && !selectable->TargetGraphic())
		selectable->SetTargetGraphic(this);
}

} // namespace engine
