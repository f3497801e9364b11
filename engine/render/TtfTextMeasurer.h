#pragma once

#include "engine/render/TextMeasurer.h"

namespace engine {

class FontLibrary;

// Text metrics from the real font faces, for layout in a window or an image. Sizes are
// measured at the nearest whole pixel size and scaled back. Falls back to the
// approximate metrics when the face cannot be opened. Lives with its render system.
class TtfTextMeasurer final : public TextMeasurer {
public:
	explicit TtfTextMeasurer(FontLibrary &fonts) : fonts(fonts) {}

protected:
	float LineWidth(std::string_view line, float size, bool bold) const override;
	float LineHeight(float size, bool bold) const override;

private:
	FontLibrary &fonts;
};

} // namespace engine
