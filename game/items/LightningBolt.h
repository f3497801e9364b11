#pragma once

#include "engine/core/Vec.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
class RandomStream;
}

namespace game {

class LightningRendererController;

// One link of a chain lightning as drawn: a few jagged lines and one straight glow line
// between two points, built once from their templates under the chain's object and then
// only re-pointed on every redraw. A plain object owned by its ChainLightning.
class LightningBolt {
public:
	LightningBolt(float segmentLength, int32_t index);

	std::vector<engine::LineRenderer *> lineRenderer;
	engine::LineRenderer *lightRenderer = nullptr;
	LightningRendererController *lightningRendererControl = nullptr;
	float SegmentLength = 0.2f;
	int32_t Index = 0;
	bool IsActive = false;
	int32_t segments = 3;

	// Makes lineRendererCount jagged lines and the glow line from the templates, hidden, under parent.
	void Init(int32_t lineRendererCount, std::string_view lineTemplate, std::string_view lightTemplate,
		engine::GameObject &parent);
	// Points every line at world space with no points yet.
	void InitLineRenderer();
	void Activate();
	void Deactive();
	// Jagged lines from source to target, each inner point shifted by up to 0.15 on both
	// axes (drawn from the visual stream), and the straight glow line.
	void DrawLightning(engine::Vec2 source, engine::Vec2 target, engine::RandomStream &random);

private:
	void SetShown(bool shown);
};

} // namespace game
