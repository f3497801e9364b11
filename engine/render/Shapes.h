#pragma once

#include "engine/render/DrawList.h"

#include <span>

namespace engine {

// Procedural shapes: the game has no image assets, so sprites and UI images are
// shapes (or regions of generated textures) tessellated into triangles.
enum class ShapeKind : uint8_t { Rect, RoundedRect, Disc, Ellipse, Ring, Polygon, Capsule, Triangle };

struct ShapeDesc {
	ShapeKind kind = ShapeKind::Rect;
	Vec2 size{1.f, 1.f};         // width and height in the target space
	Vec2 pivot{0.5f, 0.5f};      // 0..1 of size; (0.5, 0.5) centres the shape on the origin
	float cornerRadius = 0.f;    // RoundedRect
	float thickness = 0.1f;      // Ring: width of the band
	std::span<const Vec2> points;  // Polygon: convex or star-shaped around its centroid, local to the pivot
	int segments = 0;            // 0: chosen from the size
	Rect uv{{0.f, 0.f}, {1.f, 1.f}};  // texture region mapped over the bounding box
};

// Appends the triangles of shape, placed by transform, to the run the caller began
// with DrawList::Begin. In screen space y grows downwards; shapes are symmetric so
// only the pivot's meaning flips, which callers account for.
void TessellateShape(DrawList &list, const ShapeDesc &shape, const Affine2D &transform, Colour colour);

// The local bounding box of a shape (for visibility and hit tests).
Rect ShapeBounds(const ShapeDesc &shape);

// Sorting layers, registered by the game bottom to top; the index is the draw rank.
class SortingLayers {
public:
	static int Register(std::string_view name);
	// -1 (logged once) for an unknown name.
	static int IndexOf(std::string_view name);
	static std::string_view Name(int index);
	static int Count();
};

} // namespace engine
