/*
 * Measures lines with the loaded fonts at whole pixel sizes and scales the result back to the
 * requested size, using the base class's approximate metrics when no font is available.
 */
#include "engine/render/TtfTextMeasurer.h"

#include "engine/core/MathUtil.h"
#include "engine/render/FontLibrary.h"

#include <algorithm>

namespace engine {

namespace {

int PixelSize(float size) { return std::clamp(TruncToInt32(size + 0.5f), 1, 512); }

} // namespace

float TtfTextMeasurer::LineWidth(std::string_view line, float size, bool bold) const
{
	if(!fonts.Available())
		return TextMeasurer::LineWidth(line, size, bold);
	const int px = PixelSize(size);
	// A size of 10.4 is measured at 10 px and scaled by 1.04.
	return fonts.LineWidth(line, px, bold) * size / static_cast<float>(px);
}

float TtfTextMeasurer::LineHeight(float size, bool bold) const
{
	if(!fonts.Available())
		return TextMeasurer::LineHeight(size, bold);
	const int px = PixelSize(size);
	return fonts.LineHeight(px, bold) * size / static_cast<float>(px);
}

} // namespace engine
