#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the squad's pooled templates: the waiting teammate, the skin pickup and the
// status effects a squad member carries (heal, power-up, poison) and its upgrade ring.
// Also teaches the health bars to recognise a squad member. Called once per engine.
class SquadTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
