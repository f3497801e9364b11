#pragma once

#include "engine/core/Vec.h"

#include <string_view>

namespace engine {

// Measures text for layout. The base class gives the approximate metrics used when no
// font is loaded (and always headless): an advance of 0.55 x size per character and a
// line of 1.2 x size, so layout never depends on font files. The font-backed measurer
// of the render system overrides it.
class TextMeasurer {
public:
	virtual ~TextMeasurer() = default;
	// Width and height of text at size; maxWidth > 0 wraps at word boundaries.
	virtual Vec2 Measure(std::string_view text, float size, bool bold, float maxWidth) const;
	static const TextMeasurer &Approximate();

protected:
	// The width of one line without newlines, and the distance between lines; wrapping
	// and multi-line sums are shared by every measurer.
	virtual float LineWidth(std::string_view line, float size, bool bold) const;
	virtual float LineHeight(float size, bool bold) const;
};

} // namespace engine
