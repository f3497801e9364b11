/*
 * Supplies small value types for positions, directions and rectangles, with their arithmetic and
 * geometric tests. Nothing here checks its input, so a non-finite component spreads through the
 * arithmetic until a caller asks IsFinite. A Vec2 becomes a Vec3 without a cast, while the way
 * back drops z and has to be asked for through XY.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector in world units (or pixels for UI). Plain value type.
struct Vec2 {
	float x = 0.f;
	float y = 0.f;

	constexpr Vec2() = default;
	constexpr Vec2(float x, float y) : x(x), y(y) {}

	constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
	constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
	constexpr Vec2 operator-() const { return {-x, -y}; }
	constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
	// Zero is not checked: at run time IEEE floats then give infinities or NaN.
	constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
	constexpr Vec2 &operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
	constexpr Vec2 &operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
	constexpr Vec2 &operator*=(float s) { x *= s; y *= s; return *this; }
	// Compares exactly, without a tolerance; a NaN component makes a vector unequal even to
	// itself.
	constexpr bool operator==(const Vec2 &) const = default;

	constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
	// The sign tells the side o lies on: (1, 0) with (0, 1) gives 1, swapped gives -1, and
	// parallel vectors give 0.
	constexpr float Cross(Vec2 o) const { return x * o.y - y * o.x; }
	// Enough for comparing against a squared radius, without the square root.
	constexpr float LengthSquared() const { return x * x + y * y; }
	float Length() const { return std::sqrt(LengthSquared()); }
	bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

	static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// A 3D position; z is carried for completeness and never used for sorting.
struct Vec3 {
	float x = 0.f;
	float y = 0.f;
	float z = 0.f;

	constexpr Vec3() = default;
	constexpr Vec3(float x, float y, float z = 0.f) : x(x), y(y), z(z) {}
	constexpr Vec3(Vec2 v, float z = 0.f) : x(v.x), y(v.y), z(z) {}

	constexpr Vec2 XY() const { return {x, y}; }
	constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
	constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
	constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
	constexpr bool operator==(const Vec3 &) const = default;
	bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

// An axis-aligned rectangle given by its corners.
struct Rect {
	Vec2 min;
	Vec2 max;

	constexpr float Width() const { return max.x - min.x; }
	constexpr float Height() const { return max.y - min.y; }
	constexpr Vec2 Centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
	// Edges count as inside, so a point on a border shared by two rectangles is in both. If min
	// exceeds max on an axis, no point is inside.
	constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
	constexpr bool Overlaps(const Rect &o) const
	{
		// Touching is overlapping: x spans 0 to 1 and 1 to 2 meet at 1.
		return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
	}
};

} // namespace engine
