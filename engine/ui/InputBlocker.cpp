/*
 * Paints the dim colour, faded by the group alpha, over the whole canvas instead of the widget's
 * rectangle; with no dim colour it draws nothing.
 */
#include "engine/ui/InputBlocker.h"

#include "engine/render/Shapes.h"

namespace engine {

void InputBlocker::Draw(UiDrawContext &ctx)
{
	if(!dim)
		return;
	Colour c = *dim;
	c.a *= ctx.alpha;
	if(c.a <= 0.f)
		return;
	ShapeDesc shape;
	shape.size = {ctx.canvasRect.Width(), ctx.canvasRect.Height()};
	shape.pivot = {0.f, 0.f};
	ctx.Begin();
	TessellateShape(*ctx.list, shape, ctx.toTarget * Affine2D::FromTRS(ctx.canvasRect.min, 0.f, {1.f, 1.f}), c);
}

} // namespace engine
