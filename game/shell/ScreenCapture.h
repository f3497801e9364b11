#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// What `--screenshot FILE.png --screen NAME` shows: the home, or any screen registered
// under the screens' template root opened over the home by its identifier, once its
// opening clip has ended. Screens answer to it as soon as they register their template.
class ScreenCapture {
public:
	static constexpr std::string_view kHome = "home";

	// "home" and every registered screen identifier, sorted after "home".
	static std::vector<std::string> Names(engine::Engine &engine);
	static bool Known(engine::Engine &engine, std::string_view name);
	// The names one to a line, for the refusal of an unknown name.
	static std::string NameList(engine::Engine &engine);

	// Before the first scene: the capture shows the home as a returning player sees it,
	// so the first-play start (which skips the home) is marked done in memory only.
	static void PrepareHome();
	// Pushes the named screen over the home; true for "home" (or no name) and for a screen
	// that opened.
	static bool Open(std::string_view name);
	// The named screen is open and its opening clip has ended ("home": always).
	static bool Opened(std::string_view name);
};

} // namespace game
