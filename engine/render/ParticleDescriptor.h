#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a particle effect does, read from a JSON file in assets/particles. Every field
// is optional; ranges are [min, max] arrays or one number:
//   duration (s), looping, rate (per second), bursts [{time, count}], lifetime, speed,
//   angle (degrees of the emission direction in the object's frame, 90 = up),
//   cone (total spread in degrees), shape {kind: circle|cone|box, radius, size [w, h]},
//   size [start, end] over life (world units), colour ["#RRGGBBAA", ...] over life,
//   gravity (units/s^2 downwards), maxParticles, sprite glow|disc|square,
//   sortingLayer, order, realTime, playOnEnable.
struct ParticleDescriptor {
	// What one emitter may hold or emit: more is a data error (held at the limit), never
	// memory the game spends.
	static constexpr int kMaxParticles = 4096;
	static constexpr int kMaxRate = 10000;   // particles per second
	enum class Shape : uint8_t { Circle, Cone, Box };
	enum class Sprite : uint8_t { Glow, Disc, Square };
	struct Burst {
		float time = 0.f;
		int count = 0;
	};

	std::string name;
	float duration = 1.f;
	bool looping = false;
	float rate = 10.f;
	std::vector<Burst> bursts;
	float lifetimeMin = 1.f;
	float lifetimeMax = 1.f;
	float speedMin = 1.f;
	float speedMax = 1.f;
	float angle = 90.f;
	float cone = 30.f;
	Shape shape = Shape::Cone;
	float radius = 0.f;
	Vec2 boxSize{1.f, 1.f};
	float sizeStart = 0.2f;
	float sizeEnd = 0.2f;
	std::vector<Colour> colours; // over life; none draws white (and costs no allocation)
	float gravity = 0.f;
	int maxParticles = 100;
	Sprite sprite = Sprite::Glow;
	std::string sortingLayer;
	int order = 0;
	bool realTime = false;
	bool playOnEnable = true;

	// Null (logged with the name) when the text is not a JSON object; bad fields keep
	// their defaults and are logged.
	static std::optional<ParticleDescriptor> Parse(std::string_view json, std::string_view name);
	static std::optional<ParticleDescriptor> Load(const std::string &path);

	// Colour and size at a fraction 0..1 of a particle's life.
	Colour ColourAt(float life01) const;
	float SizeAt(float life01) const;
};

} // namespace engine
