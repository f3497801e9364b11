#pragma once

#include "engine/render/Shapes.h"

namespace engine {

// How much of an image is painted: bars and countdown rings fill along an axis or
// around the centre.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial };

// origin: Horizontal 0 = from the left, 1 = from the right; Vertical 0 = from the top,
// 1 = from the bottom; Radial 0 = from the top, 1 = right, 2 = bottom, 3 = left.
struct ImageFill {
	FillMethod method = FillMethod::None;
	float amount = 1.f;
	int origin = 0;
	bool clockwise = true;
};

// Tessellates shape (in y-down local pixels, as the UI lays it out) cut to the filled
// part, placed by transform. Triangles are clipped exactly, so any shape kind fills.
void TessellateFilledShape(DrawList &list, const ShapeDesc &shape, const ImageFill &fill, const Affine2D &transform,
	Colour colour);
// The part of shape inside the sector that starts at startDegrees (0 = up, clockwise on
// screen) and sweeps sweepDegrees clockwise around the shape's centre: wheel pieces.
void TessellateShapeSector(DrawList &list, const ShapeDesc &shape, float startDegrees, float sweepDegrees,
	const Affine2D &transform, Colour colour);

} // namespace engine
