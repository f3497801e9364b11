/*
 * Computes the pixels of named procedural textures: floors, a rug, shadows, glows and stripes.
 * Generate checks the name, then evaluates a formula at each pixel centre and stores the colour as
 * four RGBA bytes. Floors go through FloorPixel, and the other patterns are branches of the loop.
 * Noise comes from hashing integer coordinates, with no random state, so equal parameters give
 * equal pixels, and Key joins those parameters into a string.
 */
#include "engine/render/GeneratedTexture.h"

#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kMaxSide = 2048;

float SmoothStep(float edge0, float edge1, float x)
{
	// With no width between the edges this becomes a hard step, which avoids a division by zero.
	// Otherwise SmoothStep(0.5, 1, 0.75) has t = 0.5 and returns 0.5.
	if(edge1 <= edge0)
		return x < edge0 ? 0.f : 1.f;
	const float t = Clamp01((x - edge0) / (edge1 - edge0));
	return t * t * (3.f - 2.f * t);
}

// A repeatable value in [0, 1) from integer coordinates and a salt: texture noise.
float Hash01(int x, int y, int salt)
{
	// Unsigned arithmetic wraps, so large or negative coordinates are well defined.
	uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
		static_cast<uint32_t>(salt) * 2246822519u;
	h = (h ^ (h >> 13)) * 1274126177u;
	h ^= h >> 16;
	// A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
	return static_cast<float>(h & 0xFFFFFFu) / 16777216.f;
}

// Smooth value noise over cells of the given size in pixels.
float ValueNoise(float x, float y, float cell, int salt)
{
	// Blends the hashes of the four cell corners. Neighbouring cells share corners, so no seams
	// show: x = 10 with cell 4 lies halfway between corners 2 and 3.
	const float fx = x / cell, fy = y / cell;
	const int ix = TruncToInt32(std::floor(fx)), iy = TruncToInt32(std::floor(fy));
	const float tx = SmoothStep(0.f, 1.f, fx - static_cast<float>(ix));
	const float ty = SmoothStep(0.f, 1.f, fy - static_cast<float>(iy));
	const float a = Hash01(ix, iy, salt), b = Hash01(ix + 1, iy, salt);
	const float c = Hash01(ix, iy + 1, salt), d = Hash01(ix + 1, iy + 1, salt);
	return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

Colour Shade(Colour c, float f) { return Colour{Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a}; }

// One pixel of a floor pattern at (px, py) with cells of cell pixels.
Colour FloorPixel(std::string_view name, Colour base, float px, float py, float cell)
{
	const int x = TruncToInt32(px), y = TruncToInt32(py);
	const float grain = Hash01(x, y, 7) - 0.5f;
	if(name == "floor_tiles")
	{
		const int cx = TruncToInt32(std::floor(px / cell)), cy = TruncToInt32(std::floor(py / cell));
		const float lx = px - static_cast<float>(cx) * cell, ly = py - static_cast<float>(cy) * cell;
		// With 32-pixel cells the grout is 1.6 wide and covers the centres 0.5 and 1.5; the
		// lighter bevel covers 2.5 and 3.5. Only left and top edges are drawn, as the next tile's
		// grout closes the other sides.
		const float grout = std::max(1.5f, cell * 0.05f);
		if(lx < grout || ly < grout)
			return Shade(base, 0.62f);
		// Each tile its own shade, lit a little from the top left, with fine speckle.
		const float tile = 0.92f + 0.14f * Hash01(cx, cy, 3);
		const float bevel = lx < grout * 2.5f || ly < grout * 2.5f ? 1.1f : 1.f;
		return Shade(base, tile * bevel + grain * 0.05f);
	}
	if(name == "floor_planks")
	{
		const float board = cell * 0.25f;
		const int row = TruncToInt32(std::floor(py / board));
		const float ly = py - static_cast<float>(row) * board;
		const float length = cell * 1.5f;
		// Each row is shifted by its own hashed amount, so the board ends do not line up. With
		// 32-pixel cells a board is 8 high and 48 long; at px 100.5 and offset 10 the piece is 2
		// and lx is 14.5.
		const float offset = Hash01(row, 0, 5) * length;
		const int piece = TruncToInt32(std::floor((px + offset) / length));
		const float lx = px + offset - static_cast<float>(piece) * length;
		if(ly < 1.5f || lx < 1.5f)
			return Shade(base, 0.55f);
		// Scaling the coordinates unevenly stretches the noise cells to about 20 pixels along the
		// board and 1.5 across. The salt changes the grain from one board to the next.
		const float streak = ValueNoise(px * 0.15f, py * 2.f, 3.f, row * 31 + piece);
		const float plank = 0.88f + 0.2f * Hash01(row, piece, 9);
		return Shade(base, plank * (0.92f + 0.16f * streak) + grain * 0.04f);
	}
	if(name == "floor_concrete")
	{
		const float slab = cell * 2.f;
		const float lx = std::fmod(px, slab), ly = std::fmod(py, slab);
		if(lx < 1.2f || ly < 1.2f)
			return Shade(base, 0.7f);
		// The weights add up to 1, so mottle stays between 0 and 1. Broad stains carry more of it
		// than fine ones.
		const float mottle = ValueNoise(px, py, cell * 0.6f, 11) * 0.6f + ValueNoise(px, py, cell * 0.15f, 12) * 0.4f;
		// About 1.5 percent of the pixels become dark pits.
		const float pit = Hash01(x, y, 13) > 0.985f ? 0.8f : 1.f;
		return Shade(base, (0.86f + 0.24f * mottle) * pit + grain * 0.06f);
	}
	// Grass: clumps of light and dark over a base, with short blades as streaks.
	const float clump = ValueNoise(px, py, cell * 0.5f, 21);
	// Noise cells about 1.3 pixels wide and 5.7 high look like upright blades. Subtracting 0.5
	// below lets them lighten as well as darken.
	const float blade = ValueNoise(px * 3.f, py * 0.7f, 4.f, 22);
	const float soil = ValueNoise(px, py, cell * 1.3f, 23) > 0.78f ? 0.8f : 1.f;
	return Shade(base, (0.8f + 0.3f * clump + 0.18f * (blade - 0.5f)) * soil + grain * 0.06f);
}

// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(TruncToInt32(Clamp01(channel) * 255.f + 0.5f)); }

void Put(std::vector<uint8_t> &rgba, size_t pixel, Colour c)
{
	rgba[pixel * 4 + 0] = ToByte(c.r);
	rgba[pixel * 4 + 1] = ToByte(c.g);
	rgba[pixel * 4 + 2] = ToByte(c.b);
	rgba[pixel * 4 + 3] = ToByte(c.a);
}

std::string ColourKey(Colour c)
{
	return FormatShortest(c.r) + "," + FormatShortest(c.g) + "," + FormatShortest(c.b) + "," + FormatShortest(c.a);
}

} // namespace

bool GeneratedTexture::IsKnown(std::string_view n)
{
	// A name added here also needs its own branch in Generate, or it is drawn as the beam; one
	// added to IsFloor without a branch in FloorPixel is drawn as grass. The checker is not in
	// IsFloor because it uses both colours.
	return n == "radial_darkness" || n == "glow_disc" || n == "floor_checker" || n == "chevron_stripe" ||
		n == "beam_stripe" || IsFloor(n) || n == "rug" || n == "soft_shadow" ||
		n == "soft_box";
}

bool GeneratedTexture::IsFloor(std::string_view n)
{
	return n == "floor_tiles" || n == "floor_planks" || n == "floor_concrete" || n == "floor_grass";
}

// The buffer that Generate fills has this size, which can differ from the requested one: 0 becomes
// 1 and 5000 becomes 2048.
int GeneratedTexture::PixelWidth() const { return std::clamp(width, 1, kMaxSide); }
int GeneratedTexture::PixelHeight() const { return std::clamp(height, 1, kMaxSide); }

std::string GeneratedTexture::Key() const
{
	// Holds each field that Generate reads. A new parameter that changes the pixels must be added,
	// or different textures would share a key.
	return name + "|" + std::to_string(width) + "x" + std::to_string(height) + "|" + ColourKey(primary) + "|" +
		ColourKey(secondary) + "|" + FormatShortest(inner) + "|" + FormatShortest(softness) + "|" +
		std::to_string(count);
}

bool GeneratedTexture::Generate(std::vector<uint8_t> &rgba) const
{
	// An unknown name leaves rgba untouched.
	if(!IsKnown(name))
		return false;
	const int w = PixelWidth();
	const int h = PixelHeight();
	// A count of zero or less is taken as 1, since the cell size divides by it.
	const int cells = std::max(1, count);
	rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
	const float halfSide = 0.5f * static_cast<float>(std::min(w, h));
	// Taken from the width alone, so floor cells stay square in a texture that is not.
	const float cell = static_cast<float>(w) / static_cast<float>(cells);
	const bool floor = IsFloor(name);
	for(int y = 0; y < h; ++y)
		for(int x = 0; x < w; ++x)
		{
			// Sample at pixel centres so that the patterns are symmetric.
			const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
			const float u = px / static_cast<float>(w), v = py / static_cast<float>(h);
			// Reaches 1 at the nearest sides, so the corners of a square lie at about 1.41.
			const float r = std::hypot(px - 0.5f * static_cast<float>(w), py - 0.5f * static_cast<float>(h)) / halfSide;
			Colour c;
			if(floor)
				c = FloorPixel(name, primary, px, py, cell);
			else if(name == "rug")
			{
				// Distance to the nearest edge, in fractions of half the smaller side.
				const float edge = std::min(std::min(px, static_cast<float>(w) - px), std::min(py, static_cast<float>(h) - py)) / halfSide;
				const float weave = 0.93f + 0.07f * static_cast<float>((TruncToInt32(px / 3.f) + TruncToInt32(py / 3.f)) % 2);
				// In a 200 by 100 rug halfSide is 50, so the dark rim is 2 pixels wide. With inner
				// 0.3 the border reaches 15 pixels in, with a lighter band between 6.75 and 9.
				if(edge < 0.04f)
					c = Shade(secondary, 0.75f);
				else if(edge < inner)
					c = Shade(secondary, weave * (edge > inner * 0.45f && edge < inner * 0.6f ? 1.2f : 1.f));
				else
					c = Shade(primary, weave * (0.95f + 0.1f * std::cos(r * 9.f)));
			}
			else if(name == "soft_box")
			{
				const float edge = std::min(std::min(px, static_cast<float>(w) - px), std::min(py, static_cast<float>(h) - py)) / halfSide;
				// The alpha climbs from the edge inwards: in a 100 by 100 box with softness 0.2 it
				// is full 10 pixels in. The minimum keeps an edge of softness 0 crisp.
				c = primary.WithAlpha(primary.a * SmoothStep(0.f, std::max(softness, 1e-3f), edge));
			}
			else if(name == "soft_shadow")
			{
				const float fade = 1.f - SmoothStep(inner, 1.f, r);
				c = primary.WithAlpha(primary.a * fade);
			}
			else if(name == "radial_darkness")
				c = primary.WithAlpha(primary.a * SmoothStep(inner, inner + softness, r));
			else if(name == "glow_disc")
			{
				const float fade = 1.f - SmoothStep(inner, 1.f, r);
				// Squaring makes the glow fall off faster than the soft shadow: halfway through
				// the fade it is 0.25, not 0.5.
				c = primary.WithAlpha(primary.a * fade * fade);
			}
			else if(name == "floor_checker")
			{
				// Pixel centres keep u and v below 1, so the last cell index is cells - 1.
				const int cx = TruncToInt32(u * static_cast<float>(cells));
				const int cy = TruncToInt32(v * static_cast<float>(cells));
				c = (cx + cy) % 2 == 0 ? primary : secondary;
			}
			else if(name == "chevron_stripe")
			{
				// Distance to the chevron's centre line, in fractions of one repeat.
				const float phase = u * static_cast<float>(cells) + std::abs(v - 0.5f);
				// Rows away from the middle are shifted by up to half a repeat, which bends the
				// stripe into a chevron pointing right. A whole number of repeats lets the left
				// and right ends join.
				const float f = phase - std::floor(phase);
				const float edge = std::max(softness * 0.25f, 1e-3f);
				// Primary fills the first half of each repeat. With softness 0.4 the edge is 0.1:
				// on rises until f = 0.1, stays at 1 until 0.4 and is back to 0 at 0.5.
				const float on = SmoothStep(0.f, edge, f) * (1.f - SmoothStep(0.5f - edge, 0.5f, f));
				c = Colour::Lerp(secondary, primary, on);
			}
			else
			{
				// The beam runs along the middle row, where d is 0; d nears 1 at the top and
				// bottom. The pulse swings between 0.6 and 1, once per cell.
				const float d = std::abs(2.f * v - 1.f);
				const float pulse = 0.8f + 0.2f * std::cos(2.f * std::numbers::pi_v<float> * u * static_cast<float>(cells));
				const float core = 1.f - SmoothStep(0.f, std::max(inner, 1e-3f), d);
				const float alpha = (1.f - SmoothStep(inner, 1.f, d)) * pulse;
				// Secondary colours the centre line and gives way to primary at d = inner. The
				// blended alpha is not kept: the next line sets it from the fade and the stronger
				// of the two alphas.
				c = Colour::Lerp(primary, secondary.WithAlpha(1.f), core);
				c.a = Clamp01(alpha * std::max(primary.a, secondary.a));
			}
			Put(rgba, static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x), c);
		}
	return true;
}

} // namespace engine
