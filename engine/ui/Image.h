#pragma once

#include "engine/render/Shapes.h"
#include "engine/ui/FillShape.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A painted rectangle: a procedural shape (rect, rounded rect, disc, ring, ...) or a
// region of a generated texture, stretched over the widget's rectangle, in one colour,
// optionally filled only in part (health bars, cooldown rings, countdowns).
class Image : public Graphic {
public:
	ShapeKind Shape() const { return shape; }
	void SetShape(ShapeKind kind, float cornerRadius = 0.f);
	float CornerRadius() const { return cornerRadius; }
	// Ring band width in local pixels.
	void SetRingThickness(float t) { ringThickness = t; }
	// A generated texture (0 = none) and the region of it to show.
	void SetTexture(uint32_t textureId, Rect uvRegion = {{0.f, 0.f}, {1.f, 1.f}});
	uint32_t Texture() const { return texture; }

	const ImageFill &Fill() const { return fill; }
	void SetFill(FillMethod method, int origin = 0, bool clockwise = true);
	float FillAmount() const { return fill.amount; }
	// Clamped to 0..1; a non-finite amount reads as 0.
	void SetFillAmount(float amount);

protected:
	void Draw(UiDrawContext &ctx) override;

private:
	ShapeKind shape = ShapeKind::Rect;
	float cornerRadius = 0.f;
	float ringThickness = 10.f;
	uint32_t texture = 0;
	Rect uv{{0.f, 0.f}, {1.f, 1.f}};
	ImageFill fill;
};

} // namespace engine
