#pragma once

namespace engine {
class Engine;
class PlatformServices;
} // namespace engine

namespace test {

// Registers the platform services of a window run on engine (ads and purchases wait for
// the player; files in memory; a fake wall clock; the store catalogue from the source
// tree's assets).
engine::PlatformServices &AddWindowPlatform(engine::Engine &engine);

} // namespace test
