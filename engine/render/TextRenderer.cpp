/*
 * Queues a string as a text item in world space, using one local box for both visibility and
 * layout so that the two agree.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/TextMeasurer.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

// The size starts at 0.5 because SetSize leaves it untouched when it refuses a value.
TextRenderer::TextRenderer(std::string t, float s, Colour c) : text(std::move(t)), size(0.5f), colour(c) { SetSize(s); }

void TextRenderer::SetSize(float worldUnits)
{
	if(std::isfinite(worldUnits) && worldUnits > 0.f)
		size = worldUnits;
}

void TextRenderer::SetAlignment(TextAlign horizontal, TextVAlign vertical)
{
	align = horizontal;
	valign = vertical;
}

Rect TextRenderer::LocalBox() const
{
	Vec2 extent = box;
	// One side at zero or less replaces both. A 3 x 0 box with wrapping on still wraps at 3, but
	// its width and height then come from the measured text.
	if(extent.x <= 0.f || extent.y <= 0.f)
		extent = TextMeasurer::Approximate().Measure(text, size, bold, wrap ? box.x : 0.f);
	const Vec2 origin{-pivot.x * extent.x, -pivot.y * extent.y};
	return {origin, origin + extent};
}

bool TextRenderer::WorldBounds(Rect &out) const
{
	if(text.empty())
		return false;
	out = TransformedBounds(LocalBox());
	return true;
}

void TextRenderer::Append(DrawList &list)
{
	if(text.empty() || colour.a <= 0.f)
		return;
	TextDraw &draw = list.AddText(Key(), DrawSpace::World);
	draw.text = text;
	draw.size = size;
	draw.bold = bold;
	draw.colour = colour;
	draw.box = LocalBox();
	draw.align = align;
	draw.valign = valign;
	draw.wrap = wrap;
	draw.transform = Owner().GetTransform().LocalToWorld();
}

} // namespace engine
