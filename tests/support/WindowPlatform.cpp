/*
 * Sets the asset root, then registers platform services configured for a window with a fake clock.
 */
#include "support/WindowPlatform.h"

#include "engine/data/Resources.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"

#include <memory>

namespace test {

engine::PlatformServices &AddWindowPlatform(engine::Engine &engine)
{
	engine::Resources::SetRoot(SQUADFALL_TEST_ASSETS);
	engine::PlatformOptions options;
	options.window = true;
	options.wallClock = std::make_unique<engine::FakeWallClock>();
	// The options hold the clock in a unique_ptr, so they must be moved.
	return engine.AddSystem<engine::PlatformServices>(engine, std::move(options));
}

} // namespace test
