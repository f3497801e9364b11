#pragma once

#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// One per process (one per test fixture): the clocks, random streams, the scene with
// its templates and scene builders, the main-thread queue and the engine systems.
// StepFrame runs exactly one frame in the engine's fixed order.
class Engine {
public:
	explicit Engine(Settings settings = {});
	~Engine();
	Engine(const Engine &) = delete;
	Engine &operator=(const Engine &) = delete;

	const Settings &GetSettings() const { return settings; }
	FrameClock &Time() { return clock; }
	const FrameClock &Time() const { return clock; }
	RandomStream &Random(RandomStreamId stream) { return randoms[static_cast<size_t>(stream)]; }
	void Seed(uint64_t seed);
	uint64_t RunSeed() const { return seed; }
	MainThreadQueue &MainQueue() { return mainQueue; }
	Scene &GetScene() { return *scene; }
	SceneManager &Scenes() { return *scenes; }
	Templates &GetTemplates() { return *templates; }

	// Systems are registered once, by type, and called at each frame phase in
	// registration order.
	template<class T, class... A>
	T &AddSystem(A &&...args)
	{
		auto system = std::make_unique<T>(std::forward<A>(args)...);
		T &ref = *system;
		systemTypes.emplace_back(std::type_index(typeid(T)), &ref);
		systems.push_back(std::move(system));
		return ref;
	}
	template<class T>
	T *FindSystem() const
	{
		for(const auto &[type, system] : systemTypes)
			if(type == std::type_index(typeid(T)))
				return static_cast<T *>(system);
		return nullptr;
	}

	// Runs one frame: clocks, main-thread queue, input, fixed steps, update, routines,
	// animation, late update, visibility, end of frame, render.
	void StepFrame(Micros realDelta);
	int64_t FrameCount() const { return clock.Frame(); }

	// Told about every destroyed component (the event bus uses it as a safety net).
	int AddComponentDestroyedListener(std::function<void(Component &)> listener);
	void RemoveComponentDestroyedListener(int id);

	void RequestQuit() { quitRequested = true; }
	bool QuitRequested() const { return quitRequested; }

	// Called by the scene.
	void NotifyObjectDeactivated(GameObject &object);
	void NotifyLayerChanged(GameObject &object);
	void NotifyObjectDestroyed(GameObject &object);
	void NotifyComponentDestroyed(Component &component);
	void RunPhase(FramePhase phase, const FrameTime &time);

private:
	Settings settings;
	FrameClock clock;
	uint64_t seed = 0;
	std::array<RandomStream, kRandomStreamCount> randoms;
	MainThreadQueue mainQueue;
	std::vector<std::unique_ptr<EngineSystem>> systems;
	std::vector<std::pair<std::type_index, EngineSystem *>> systemTypes;
	std::vector<std::pair<int, std::function<void(Component &)>>> destroyListeners;
	int nextListenerId = 1;
	bool quitRequested = false;
	// Declared last: the scene is torn down first, while systems still exist.
	std::unique_ptr<Scene> scene;
	std::unique_ptr<Templates> templates;
	std::unique_ptr<SceneManager> scenes;
};

} // namespace engine
