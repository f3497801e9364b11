/*
 * Paints textures from formulas, one pixel at a time. Generate turns away unknown names first,
 * then derives each pixel's colour from its position across the image and its distance from the
 * centre, and Put packs it into bytes. The pattern names appear both in IsKnown and in Generate's
 * chain of tests, whose last branch tests no name, so a name added only to IsKnown would be drawn
 * as beam_stripe.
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
	// Equal or reversed edges give a hard step and avoid a division by zero; a softness of 0 gets
	// its sharp rim here.
	if(edge1 <= edge0)
		return x < edge0 ? 0.f : 1.f;
	const float t = Clamp01((x - edge0) / (edge1 - edge0));
	return t * t * (3.f - 2.f * t);
}

// Adding 0.5 before truncating rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1
// gives 255.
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
	return n == "radial_darkness" || n == "glow_disc" || n == "floor_checker" || n == "chevron_stripe" ||
		n == "beam_stripe";
}

int GeneratedTexture::PixelWidth() const { return std::clamp(width, 1, kMaxSide); }
int GeneratedTexture::PixelHeight() const { return std::clamp(height, 1, kMaxSide); }

std::string GeneratedTexture::Key() const
{
	// Built from the unclamped size, so widths 3000 and 4000 have different keys though both
	// generate 2048 pixels.
	return name + "|" + std::to_string(width) + "x" + std::to_string(height) + "|" + ColourKey(primary) + "|" +
		ColourKey(secondary) + "|" + FormatShortest(inner) + "|" + FormatShortest(softness) + "|" +
		std::to_string(count);
}

bool GeneratedTexture::Generate(std::vector<uint8_t> &rgba) const
{
	if(!IsKnown(name))
		return false;
	const int w = PixelWidth();
	const int h = PixelHeight();
	const int cells = std::max(1, count);
	rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
	// Makes r equal 1 where the shorter sides end; the corners of a square reach about 1.41.
	const float halfSide = 0.5f * static_cast<float>(std::min(w, h));
	for(int y = 0; y < h; ++y)
		for(int x = 0; x < w; ++x)
		{
			// Sample at pixel centres so that the patterns are symmetric.
			const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
			const float u = px / static_cast<float>(w), v = py / static_cast<float>(h);
			const float r = std::hypot(px - 0.5f * static_cast<float>(w), py - 0.5f * static_cast<float>(h)) / halfSide;
			Colour c;
			if(name == "radial_darkness")
				c = primary.WithAlpha(primary.a * SmoothStep(inner, inner + softness, r));
			else if(name == "glow_disc")
			{
				const float fade = 1.f - SmoothStep(inner, 1.f, r);
				c = primary.WithAlpha(primary.a * fade * fade);
			}
			else if(name == "floor_checker")
			{
				// With 4 cells, u = 0.6 and v = 0.3 fall in cells 2 and 1; the odd sum picks
				// secondary.
				const int cx = TruncToInt32(u * static_cast<float>(cells));
				const int cy = TruncToInt32(v * static_cast<float>(cells));
				c = (cx + cy) % 2 == 0 ? primary : secondary;
			}
			else if(name == "chevron_stripe")
			{
				// Distance to the chevron's centre line, in fractions of one repeat.
				const float phase = u * static_cast<float>(cells) + std::abs(v - 0.5f);
				const float f = phase - std::floor(phase);
				// Softness 0.2 gives an edge of 0.05: the stripe rises until 0.05 of a repeat,
				// holds to 0.45 and is gone at 0.5.
				const float edge = std::max(softness * 0.25f, 1e-3f);
				const float on = SmoothStep(0.f, edge, f) * (1.f - SmoothStep(0.5f - edge, 0.5f, f));
				c = Colour::Lerp(secondary, primary, on);
			}
			else
			{
				const float d = std::abs(2.f * v - 1.f);
				// A whole number of cosine periods across u makes the pulse, 0.6 to 1, meet itself
				// at the tile seam.
				const float pulse = 0.8f + 0.2f * std::cos(2.f * std::numbers::pi_v<float> * u * static_cast<float>(cells));
				const float core = 1.f - SmoothStep(0.f, std::max(inner, 1e-3f), d);
				const float alpha = (1.f - SmoothStep(inner, 1.f, d)) * pulse;
				c = Colour::Lerp(primary, secondary.WithAlpha(1.f), core);
				c.a = Clamp01(alpha * std::max(primary.a, secondary.a));
			}
			Put(rgba, static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x), c);
		}
	return true;
}

} // namespace engine
