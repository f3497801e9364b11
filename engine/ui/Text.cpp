/*
 * Turns a label into one TextDraw per Draw call, with its size first shrunk to fit the rectangle
 * if auto-size is on, then scaled to the target.
 */
#include "engine/ui/Text.h"

#include "engine/render/TextMeasurer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::SetFontSize(float size)
{
	if(std::isfinite(size) && size > 0.f)
		fontSize = size;
}

void Text::SetAlignment(TextAlign h, TextVAlign v)
{
	align = h;
	valign = v;
}

void Text::SetAutoSize(float minSize)
{
	// Negative and non-finite values become 0, which EffectiveSize reads as off.
	autoMinSize = std::isfinite(minSize) ? std::max(minSize, 0.f) : 0.f;
}

float Text::EffectiveSize() const
{
	if(autoMinSize <= 0.f || autoMinSize >= fontSize || text.empty())
		return fontSize;
	const TextMeasurer &measurer = Ui() ? Ui()->Measurer() : TextMeasurer::Approximate();
	const Vec2 box = GetRectTransform().Size();
	// Whole-pixel steps: a few dozen measurements at most, and sizes stay stable.
	for(float size = fontSize; size > autoMinSize; size -= 1.f)
	{
		// A width of 0 is passed when wrapping is off, so a long line fails the width test and
		// shrinks.
		const Vec2 need = measurer.Measure(text, size, bold, wrap ? box.x : 0.f);
		if(need.x <= box.x && need.y <= box.y)
			return size;
	}
	// The minimum is returned unmeasured: from 40 down to 20, sizes 40 to 21 are tried, and at 20
	// the text may still overflow.
	return autoMinSize;
}

void Text::Draw(UiDrawContext &ctx)
{
	if(text.empty())
		return;
	const Colour c = DrawColour(ctx);
	if(c.a <= 0.f)
		return;
	const Rect local = GetRectTransform().LocalRect();
	const Affine2D m = ctx.LocalToTarget();
	const Rect box = RectTransform::TransformBounds(m, local);
	// Sizes follow the vertical scale down the tree (pops of kill texts, canvas scale).
	const Vec2 up = m.ApplyVector({0.f, 1.f});
	const float scale = up.Length();
	if(scale <= 0.f || !std::isfinite(scale))
		return;
	TextDraw &draw = ctx.AddText();
	draw.text = text;
	draw.size = EffectiveSize() * scale;
	draw.bold = bold;
	draw.colour = c;
	draw.box = box;
	draw.align = align;
	draw.valign = valign;
	draw.wrap = wrap;
	// Box and size are already in target coordinates, so the transform stays the identity; passing
	// m would apply the scale twice.
	draw.transform = Affine2D{};
}

} // namespace engine
