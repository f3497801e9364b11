#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the squad's pooled templates: the waiting teammate, the skin pickup, the
// status effects a squad member carries (heal, power-up, poison) and its upgrade ring,
// and the allied supply plane and supply crate (drawn by small procedural rigs).
// Also teaches the health bars to recognise a squad member. Called once per engine.
class SquadTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
