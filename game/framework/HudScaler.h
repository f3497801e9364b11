#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Canvas;
class RectTransform;
}

namespace game {

// Keeps HUD pieces on a screen of any shape: each registered piece sits at a point of
// its parent (a corner, an edge's middle) with its pivot there, and is scaled by the
// screen's height against the 1920-pixel design height, never wider than the width
// allows, so a tall phone and a wide window both show every piece. Lives on a face of
// the gameplay menu.
class HudScaler : public engine::Component {
public:
	static constexpr float kDesignWidth = 1080.f;
	static constexpr float kDesignHeight = 1920.f;

	// Places rect at anchor (0..1, top-left origin) with its pivot on it; offset and size
	// are design pixels, scaled with the screen.
	engine::RectTransform &Add(engine::RectTransform &rect, engine::Vec2 anchor, engine::Vec2 offset,
		engine::Vec2 size);
	// The factor for a canvas of that size.
	static float ScaleFor(engine::Vec2 canvasSize);
	float CurrentScale() const { return scale; }
	// Re-applies the factor now (also done each frame when the canvas changes size).
	void Apply();

protected:
	void OnLateUpdate(const engine::FrameTime &) override;

private:
	const engine::Canvas *TopCanvas() const;

	struct Piece {
		engine::RectTransform *rect = nullptr;
		engine::Vec2 offset;
	};
	std::vector<Piece> pieces;
	float scale = 1.f;
	engine::Vec2 lastCanvas{-1.f, -1.f};
};

} // namespace game
