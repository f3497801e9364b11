#pragma once

#include "engine/core/Vec.h"

#include <cstdint>

namespace engine {
class LineRenderer;
}

namespace game {

class LightningRendererController;

// The drawn part of one laser drone's beam: a two-point line whose texture runs along it,
// and the tip effect that sits on its end. Plain data owned by its laser drone.
class LaserBeam {
public:
	engine::LineRenderer *lineRenderer = nullptr;
	LightningRendererController *lightningRendererControl = nullptr;
	int32_t Index = 0;
	bool IsActive = false;
	float textureLengthScale = 3.f;
	float textureScrollSpeed = 8.f;

	// Shows or hides the line (and with it the tip).
	void SetActive(bool active);
	// The line from start to end; its texture repeats once per textureLengthScale units
	// and scrolls towards the start.
	void Draw(engine::Vec2 start, engine::Vec2 end, float dt);
};

} // namespace game
