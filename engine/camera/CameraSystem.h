#pragma once

#include "engine/scene/EngineSystem.h"

#include <vector>

namespace engine {

class Camera2D;
class Engine;

// Advances this engine's enabled cameras after late update (follow, bounds, size
// change, shake on scaled time), so that they see where everything ended the frame.
// Registered once per engine, before or after the render system.
class CameraSystem final : public EngineSystem {
public:
	explicit CameraSystem(Engine &engine) : engine(engine) {}

	void OnPhase(FramePhase phase, const FrameTime &time) override;

private:
	Engine &engine;
	std::vector<Camera2D *> cameras;
};

} // namespace engine
