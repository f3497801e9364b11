#pragma once

#include <cstdint>

namespace engine {

// An RGBA colour with float channels in 0..1 (tweens interpolate it directly).
struct Colour {
	float r = 1.f;
	float g = 1.f;
	float b = 1.f;
	float a = 1.f;

	// Spelled out so that Colour(r, g, b, a) also builds where parenthesised aggregate
	// initialisation is not supported yet (clang before 16).
	constexpr Colour() = default;
	constexpr Colour(float r, float g, float b, float a = 1.f) : r(r), g(g), b(b), a(a) {}

	constexpr bool operator==(const Colour &) const = default;

	constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
	static constexpr Colour Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
	{
		return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
	}
	static constexpr Colour White() { return {1.f, 1.f, 1.f, 1.f}; }
	static constexpr Colour Black() { return {0.f, 0.f, 0.f, 1.f}; }
	static constexpr Colour Clear() { return {0.f, 0.f, 0.f, 0.f}; }
	// t is not clamped, so a value outside 0..1 extrapolates past a or b.
	static constexpr Colour Lerp(Colour a, Colour b, float t)
	{
		return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
	}
	// Tints channel by channel, alpha included: White changes nothing, and two alphas of 0.5 give
	// 0.25.
	constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

} // namespace engine
