#pragma once

#include "engine/core/Colour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A texture made by code from a name and a few parameters: the game ships no images.
// Names: "radial_darkness" (clear hole of radius inner, primary outside, soft edge),
// "glow_disc" (primary fading out from a solid core of radius inner), "floor_checker"
// (count x count cells of primary and secondary), "chevron_stripe" (count chevrons of
// primary on secondary pointing along u; tiles along u), "beam_stripe" (a beam along u,
// secondary in the core fading to primary and out at the edges; tiles along u).
// Floors, with primary the base colour and count the cells across u (rows keep the cells
// square): "floor_tiles" (tiles with grout and a slight shade per tile), "floor_planks"
// (boards with staggered joints and grain), "floor_concrete" (mottled slabs with seams),
// "floor_grass" (blades and clumps over soil). "rug" (a woven field of primary with a
// border band of secondary, inner its width) and "soft_shadow" (primary fading to
// nothing towards the edge, for shadows under creatures and props), "soft_box" (primary
// fading out over softness at all four edges).
// Radii are fractions of half the smaller side.
struct GeneratedTexture {
	std::string name;
	int width = 128;
	int height = 128;
	Colour primary = Colour::Black();
	Colour secondary = Colour::Clear();
	float inner = 0.5f;
	float softness = 0.2f;
	int count = 4;

	// The size actually generated: width and height clamped to 1..2048.
	int PixelWidth() const;
	int PixelHeight() const;
	// Names the texture with all of its parameters: equal keys give the same pixels.
	std::string Key() const;
	// RGBA bytes, rows top to bottom; false (nothing written) for an unknown name.
	bool Generate(std::vector<uint8_t> &rgba) const;
	static bool IsKnown(std::string_view name);
	static bool IsFloor(std::string_view name);
};

} // namespace engine
