#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

// The persistent roots that hold the services living for the whole run, created once:
// the save service's files, analytics, the progress store, remote configuration, sound,
// time and the app services (ads, reviews, counters), then the screen stack with toasts, fades and the loading panel (and the ad
// and purchase screens in a window). Scene switches keep them; a second call finds them.
class ServiceRoot {
public:
	static constexpr const char *kName = "Services";

	static engine::GameObject &Build(engine::Engine &engine);
};

} // namespace game
