#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers everything the game brings to the engine: layers, sorting layers,
// templates, screens, scenes and sound recipes. Called once at start-up.
void Register(engine::Engine &engine);

} // namespace game
