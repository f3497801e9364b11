/*
 * Paints a shape or texture region over the widget's rectangle, cut by its fill. The setters only
 * store values; Draw builds the shape from them on each call, and returns before ctx.Begin when
 * the colour is fully transparent or the rectangle is empty.
 */
#include "engine/ui/Image.h"

#include "engine/core/MathUtil.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Image::SetShape(ShapeKind kind, float radius)
{
	shape = kind;
	cornerRadius = std::isfinite(radius) ? std::max(radius, 0.f) : 0.f;
}

void Image::SetTexture(uint32_t textureId, Rect uvRegion)
{
	texture = textureId;
	uv = uvRegion;
}

void Image::SetFill(FillMethod method, int origin, bool clockwise)
{
	fill.method = method;
	fill.origin = origin;
	fill.clockwise = clockwise;
}

void Image::SetFillAmount(float amount)
{
	fill.amount = std::isfinite(amount) ? Clamp01(amount) : 0.f;
}

void Image::Draw(UiDrawContext &ctx)
{
	const Colour c = DrawColour(ctx);
	if(c.a <= 0.f)
		return;
	const Rect local = GetRectTransform().LocalRect();
	if(local.Width() <= 0.f || local.Height() <= 0.f)
		return;
	ShapeDesc desc;
	desc.kind = shape;
	desc.size = {local.Width(), local.Height()};
	// A zero pivot starts the shape at its corner, so the shift by local.min below lines it up
	// with the rectangle, wherever the widget's own pivot lies.
	desc.pivot = {0.f, 0.f};
	desc.cornerRadius = cornerRadius;
	desc.thickness = ringThickness;
	// The tessellator maps v upwards; UI rows run downwards, so the region is flipped.
	desc.uv = {{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}};
	ctx.Begin(texture);
	TessellateFilledShape(*ctx.list, desc, fill, ctx.LocalToTarget() * Affine2D::FromTRS(local.min, 0.f, {1.f, 1.f}),
		c);
}

} // namespace engine
