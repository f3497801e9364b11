#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/ManualClock.h"

#include <memory>

namespace test {

// A whole engine without a window or sound: fixed 20 ms frames, a fixed seed, error
// log lines captured. Teardown destroys the scene and clears every service.
class HeadlessScene {
public:
	explicit HeadlessScene(uint64_t seed = 1);
	~HeadlessScene();

	engine::Engine &Engine() { return *engine; }
	engine::Scene &Scene() { return engine->GetScene(); }
	engine::GameObject &Create(std::string name, engine::GameObject *parent = nullptr, bool active = true)
	{
		return Scene().CreateObject(std::move(name), parent, active);
	}

	void Step() { engine->StepFrame(Frame20ms); }
	void RunFrames(int frames);
	// Runs 20 ms frames until game time has advanced by at least gameSeconds; at time
	// scale 0 game time stands still, so it gives up after a bounded number of frames.
	void RunSeconds(double gameSeconds);
	void RunRealSeconds(double seconds);

	const engine::LogCapture &Log() const { return log; }
	int ErrorCount() const { return log.Count(engine::LogLevel::Error); }

private:
	engine::LogCapture log;
	std::unique_ptr<engine::Engine> engine;
};

} // namespace test
