#pragma once

#include "engine/camera/Camera2D.h"
#include "engine/camera/CameraSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace test {

// An engine with a camera system, a render system on the given backend (null when none)
// and a main camera of the given size at the origin: the smallest world that draws.
struct RenderScene {
	explicit RenderScene(std::unique_ptr<engine::RenderBackend> backend = nullptr, float cameraSize = 5.f,
		engine::Settings settings = {})
		: engine(std::move(settings)),
		  cameras(engine.AddSystem<engine::CameraSystem>(engine)),
		  render(engine.AddSystem<engine::RenderSystem>(engine, std::move(backend))),
		  camera(engine.GetScene().CreateObject("Main Camera").AddComponent<engine::Camera2D>(cameraSize))
	{
	}

	engine::GameObject &Create(const char *name, engine::Vec2 position = {})
	{
		engine::GameObject &object = engine.GetScene().CreateObject(name);
		object.GetTransform().SetPosition(position);
		return object;
	}

	void Step(int frames = 1, engine::Micros frame = 20'000)
	{
		for(int i = 0; i < frames; ++i)
			engine.StepFrame(frame);
	}

	engine::Engine engine;
	engine::CameraSystem &cameras;
	engine::RenderSystem &render;
	engine::Camera2D &camera;
};

} // namespace test
