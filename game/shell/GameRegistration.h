#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// Registers everything the game brings to the engine: physics layers, sorting layers,
// the event bus's safety net, templates, screens and scenes. Called once at start-up.
void Register(engine::Engine &engine);
// Opens the first scene of the run.
void Boot(engine::Engine &engine);
// The number of the level file the gameplay scene opens on for the save's progress.
int LevelToPlay(engine::Engine &engine);
// Whether a headless run has reached its end (the played level won or finally lost).
bool HeadlessRunFinished(engine::Engine &engine);
// Start-up stands on its no-internet panel, waiting for the network.
bool StartupWaitsForNetwork(engine::Engine &engine);
// The one JSON line a headless run prints when it ends.
std::string HeadlessSummary(engine::Engine &engine, int64_t frames);

} // namespace game
