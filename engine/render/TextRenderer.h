#pragma once

#include "engine/core/Colour.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

// Text in the world (damage numbers, labels over props): a string of a given height in
// world units, laid out in a box placed by its pivot on the object and sorted like a
// sprite. Without a box the approximate metrics size it, so visibility is the same
// headless and in a window.
class TextRenderer final : public Renderer {
public:
	explicit TextRenderer(std::string text = {}, float size = 0.5f, Colour colour = Colour::White());

	void SetText(std::string t) { text = std::move(t); }
	const std::string &Text() const { return text; }
	// World units; values that are not positive are refused.
	void SetSize(float worldUnits);
	float Size() const { return size; }
	void SetColour(Colour c) { colour = c; }
	Colour GetColour() const { return colour; }
	void SetBold(bool b) { bold = b; }
	void SetAlignment(TextAlign horizontal, TextVAlign vertical);
	// Zero on either side sizes the box from the text.
	void SetBox(Vec2 worldSize) { box = worldSize; }
	void SetPivot(Vec2 p) { pivot = p; }
	void SetWrap(bool w) { wrap = w; }

	bool WorldBounds(Rect &out) const override;
	void Append(DrawList &list) override;

private:
	Rect LocalBox() const;

	std::string text;
	float size;
	Colour colour;
	bool bold = false;
	bool wrap = false;
	TextAlign align = TextAlign::Centre;
	TextVAlign valign = TextVAlign::Middle;
	Vec2 box;
	Vec2 pivot{0.5f, 0.5f};
};

} // namespace engine
