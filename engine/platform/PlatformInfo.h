#pragma once

#include <string>

namespace engine {

// Facts about the running build and device: version text and application id from the
// build, desktop (never Android or iOS), development flag in debug builds, and a
// simulated network reachability that a setting or a test can turn off. One per run.
class PlatformInfo {
public:
	static constexpr const char *kApplicationId = "com.squadfall.game";

	explicit PlatformInfo(bool reachable = true) : reachable(reachable) {}

	static std::string Version();
	static std::string ApplicationId() { return kApplicationId; }
	static constexpr bool IsAndroid() { return false; }
	static constexpr bool IsIos() { return false; }
	static constexpr bool IsDesktop() { return true; }
	static bool IsDevelopment();

	bool IsReachable() const { return reachable; }
	void SetReachable(bool value) { reachable = value; }

private:
	bool reachable;
};

} // namespace engine
