#pragma once

#include "engine/core/Colour.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

#include <vector>

namespace engine {

// A sprite in the world: a procedural shape (size in world units, pivot), optionally
// covered by a region of an engine texture, tinted, flipped about its pivot, sorted by
// layer, order and creation. The game has no images, so every character part, prop and
// effect sprite is one of these.
class SpriteRenderer final : public Renderer {
public:
	SpriteRenderer() = default;
	explicit SpriteRenderer(const ShapeDesc &shape, Colour colour = Colour::White());

	// Polygon points are copied.
	void SetShape(const ShapeDesc &shape);
	void SetShape(ShapeKind kind, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
	const ShapeDesc &Shape() const { return shape; }
	void SetSize(Vec2 size) { shape.size = size; }
	Vec2 Size() const { return shape.size; }
	// An engine texture id (0 = plain colour) and the region of it mapped over the shape.
	void SetTexture(uint32_t texture, Rect region = {{0.f, 0.f}, {1.f, 1.f}});
	uint32_t Texture() const { return texture; }

	void SetColour(Colour c) { colour = c; }
	Colour GetColour() const { return colour; }
	void SetFlipX(bool f) { flipX = f; }
	void SetFlipY(bool f) { flipY = f; }
	bool FlipX() const { return flipX; }
	bool FlipY() const { return flipY; }

	bool WorldBounds(Rect &out) const override;
	void Append(DrawList &list) override;

private:
	Affine2D LocalToWorld() const;

	ShapeDesc shape;
	std::vector<Vec2> points;
	uint32_t texture = 0;
	Colour colour = Colour::White();
	bool flipX = false;
	bool flipY = false;
};

} // namespace engine
