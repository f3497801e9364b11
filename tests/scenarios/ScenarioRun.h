#pragma once

#include "engine/core/Settings.h"

#include <cstdint>

namespace test {

// A headless run of one level with the bot, as the scenarios play it: the shipped data,
// the given seed, at most `seconds` of game time.
inline engine::Settings LevelRun(int level, uint64_t seed, float seconds = 600.f)
{
	engine::Settings settings;
	settings.headless = true;
	settings.autoplay = true;
	settings.level = level;
	settings.seed = seed;
	settings.maxSeconds = seconds;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	return settings;
}

} // namespace test
