#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A UTF-8 label drawn into the widget's rectangle: size in canvas pixels, colour, bold,
// horizontal and vertical alignment, word wrap at the rectangle's width, and optional
// auto-size that shrinks the size (down to a minimum) until the text fits. Presses pass
// through a text unless it is made a raycast target.
class Text : public Graphic {
public:
	Text() { raycastTarget = false; }

	const std::string &GetText() const { return text; }
	void SetText(std::string value) { text = std::move(value); }
	float FontSize() const { return fontSize; }
	void SetFontSize(float size);
	bool Bold() const { return bold; }
	void SetBold(bool on) { bold = on; }
	TextAlign Align() const { return align; }
	TextVAlign VAlign() const { return valign; }
	void SetAlignment(TextAlign h, TextVAlign v = TextVAlign::Middle);
	bool Wrap() const { return wrap; }
	void SetWrap(bool on) { wrap = on; }
	// Auto-size between minSize and the font size; 0 switches it off.
	void SetAutoSize(float minSize);
	// The size the text is drawn at after auto-size, measured with the UI's measurer.
	float EffectiveSize() const;

protected:
	void Draw(UiDrawContext &ctx) override;

private:
	std::string text;
	float fontSize = 40.f;
	float autoMinSize = 0.f;
	bool bold = false;
	bool wrap = false;
	TextAlign align = TextAlign::Centre;
	TextVAlign valign = TextVAlign::Middle;
};

} // namespace engine
