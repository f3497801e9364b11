#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

// The persistent root that holds the services living for the whole run, created once
// in this order: the save service's files, analytics, the progress store, remote
// configuration, sound, time. Scene switches keep it; a second call finds the existing root.
class ServiceRoot {
public:
	static constexpr const char *kName = "Services";

	static engine::GameObject &Build(engine::Engine &engine);
};

} // namespace game
