#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// How this run was asked to behave: the command line turned into values. The app
// fills it; the engine and the game read it. Nothing here reads the environment.
struct Settings {
	bool headless = false;             // no window: null render and audio, fixed frames
	std::optional<uint64_t> seed;      // run seed; a window run without one takes the clock
	std::string saveDir;               // empty: the platform's preference folder
	std::string assetsRoot = "assets";
	std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
	std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
	std::string screenshotPath;        // write one PNG and quit
	float screenshotAt = 1.f;          // game seconds before the screenshot frame
	bool verbose = false;              // info lines too, not only warnings and errors
	std::string screenName;            // screen the screenshot opens over the home ("home": none)
	std::string remoteConfigSource;    // empty: shipped defaults only; URL or file path
	std::string adsOutcome = "completed";
	std::string storeOutcome = "success";  // every simulated purchase of a run without a window
	std::optional<int> level;          // level to open (headless runs)
	bool autoplay = false;
	float maxSeconds = 600.f;          // headless runs stop after this much game time
	int windowWidth = 540;
	int windowHeight = 960;
	int64_t headlessFrameMicros = 20'000;
	bool audio = true;
	bool reachable = true;             // false: the network reads as unreachable (--offline)
	bool checkData = false;            // check the data files of the assets folder and quit
	bool gallery = false;              // open the gallery of every creature instead of the game
	bool balance = false;              // play every level with the bot and print a balance table
	int balanceSeeds = 5;              // runs per level of the balance table
};

} // namespace engine
