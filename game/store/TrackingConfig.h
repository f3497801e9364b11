#pragma once

#include "game/store/AdjustEventToken.h"

#include <string_view>

namespace engine {
class DataErrors;
}

namespace game {

// The authored analytics settings (assets/config/analytics.json): whether the analytics
// backend is registered, whether the build has an attribution backend, and the
// attribution tokens. No credentials live here: those come from the player's save folder.
//   {"analytics": true, "attribution": false, "tokens": {"first_open": {"ios", "android"}, ...}}
class TrackingConfig {
public:
	static constexpr const char *kAssetPath = "config/analytics.json";

	bool analytics = true;
	bool attribution = false;
	AdjustEventToken tokens;

	// Every problem is reported through errors as "<file>: <key>: <reason>" and leaves
	// that value at its default; text that is not JSON keeps every default.
	static TrackingConfig Parse(std::string_view text, engine::DataErrors &errors);
	// The shipped file through the assets folder; problems are logged as errors.
	static TrackingConfig ReadAsset();
};

} // namespace game
