/*
 * Builds the scene with its templates and scene builders, then advances them one frame per
 * StepFrame call. A frame alternates scene hooks with RunPhase, which calls the systems in
 * registration order, so each phase works on what the scene step before it left behind. The Notify
 * functions pass object and component events to the same list of systems.
 */
#include "engine/scene/Engine.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/Scene.h"

namespace engine {

Engine::Engine(Settings s) : settings(std::move(s))
{
	Seed(settings.seed.value_or(0));
	scene = std::make_unique<Scene>(*this);
	// Templates and SceneManager both take a reference to the scene, so it has to exist first; the
	// destructor resets them before it for the same reason.
	templates = std::make_unique<Templates>(*scene);
	scenes = std::make_unique<SceneManager>(*scene);
}

Engine::~Engine()
{
	// Objects go first (their destroy hooks may still talk to systems), then systems
	// in reverse order of registration.
	scene->DestroyAll();
	scenes.reset();
	templates.reset();
	scene.reset();
	systemTypes.clear();
	while(!systems.empty())
		systems.pop_back();
}

void Engine::Seed(uint64_t s)
{
	seed = s;
	// All streams share the seed and differ by their index; reseeding replaces every one of them.
	for(int i = 0; i < kRandomStreamCount; ++i)
		randoms[static_cast<size_t>(i)] = RandomStream(s, static_cast<uint64_t>(i));
}

void Engine::RunPhase(FramePhase phase, const FrameTime &time)
{
	for(auto &system : systems)
		system->OnPhase(phase, time);
}

void Engine::StepFrame(Micros realDelta)
{
	clock.BeginFrame(realDelta);
	scenes->BeginFrame();
	mainQueue.Drain();
	const FrameTime frameTime = clock.Time();
	RunPhase(FramePhase::Input, frameTime);

	const int steps = clock.TakeFixedSteps();
	for(int i = 0; i < steps; ++i)
	{
		const FrameTime stepTime = clock.FixedTime();
		scene->RunStartPoint();
		scene->RunFixedUpdate(stepTime.delta);
		RunPhase(FramePhase::BeforePhysics, stepTime);
		RunPhase(FramePhase::Physics, stepTime);
	}

	// Repeated outside the loop because a frame may take no fixed steps, and because those steps
	// may have queued more starts that must run before the update.
	scene->RunStartPoint();
	scene->RunUpdate(frameTime);
	scene->RunRoutines();
	RunPhase(FramePhase::Animate, frameTime);
	scene->RunLateUpdate(frameTime);
	RunPhase(FramePhase::AfterLateUpdate, frameTime);
	RunPhase(FramePhase::Visibility, frameTime);

	RunPhase(FramePhase::EndFrame, frameTime);
	// Objects queued for destruction go before a pending scene switch, and both are finished
	// before Render draws.
	scene->ProcessDestroyQueue();
	scenes->PerformPendingSwitch();
	RunPhase(FramePhase::AfterEndFrame, frameTime);
	RunPhase(FramePhase::Render, frameTime);
}

int Engine::AddComponentDestroyedListener(std::function<void(Component &)> listener)
{
	const int id = nextListenerId++;
	destroyListeners.emplace_back(id, std::move(listener));
	return id;
}

void Engine::RemoveComponentDestroyedListener(int id)
{
	std::erase_if(destroyListeners, [id](const auto &entry) { return entry.first == id; });
}

void Engine::NotifyObjectDeactivated(GameObject &object)
{
	for(auto &system : systems)
		system->OnObjectDeactivated(object);
}

void Engine::NotifyLayerChanged(GameObject &object)
{
	for(auto &system : systems)
		system->OnLayerChanged(object);
}

void Engine::NotifyObjectDestroyed(GameObject &object)
{
	for(auto &system : systems)
		system->OnObjectDestroyed(object);
}

void Engine::NotifyComponentDestroyed(Component &component)
{
	// Systems hear of the component before the listeners do.
	for(auto &system : systems)
		system->OnComponentDestroyed(component);
	for(auto &entry : destroyListeners)
		GuardHook("component destroyed listener", [&] { entry.second(component); });
}

} // namespace engine
