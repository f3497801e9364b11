#pragma once

#include "engine/data/JsonFwd.h"
#include "game/framework/EnumNames.h"
#include "game/store/AnalyticID.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class DataErrors;
}

namespace game {

// The actions that send an attribution event.
enum class AdjustEvent : int32_t {
	first_open,
	inter_click,
	inter_impression,
	reward_click,
	reward_completed,
	reward_impression,
	play_rgl,
	play_rescuerope,
	play_zombie,
	play_tug,
	play_glass,
	play_candy,
	play_marbles,
	play_battle,
};

template<>
struct EnumTraits<AdjustEvent> {
	static constexpr std::array<std::string_view, 14> names{
		"first_open", "inter_click", "inter_impression", "reward_click", "reward_completed", "reward_impression",
		"play_rgl", "play_rescuerope", "play_zombie", "play_tug", "play_glass", "play_candy", "play_marbles",
		"play_battle",
	};
};

// The attribution token of each action, one for Apple platforms and one for Android,
// as authored in the analytics settings file (the attribution service issues them; they
// are identifiers, not secrets). Read once when the tracking service is created.
class AdjustEventToken {
public:
	struct PlatformTokens {
		std::string ios;
		std::string android;
	};

	// Six lower-case letters or digits.
	static bool IsWellFormed(std::string_view token);

	// Reads {"first_open": {"ios": ..., "android": ...}, ...}. Every action must be there
	// with two well-formed tokens; each problem is reported with its key and leaves that
	// token empty. Unknown actions are reported too (a misspelt key would hide a token).
	static AdjustEventToken Read(const engine::Json &tokens, engine::DataErrors &errors);

	// The token of the running platform (AnalyticID::isIOS); empty when it was not read.
	std::string_view Get(AdjustEvent event) const { return Get(event, AnalyticID::isIOS); }
	std::string_view Get(AdjustEvent event, bool ios) const;
	void Set(AdjustEvent event, PlatformTokens value);

private:
	std::array<PlatformTokens, EnumCount<AdjustEvent>()> tokens;
};

} // namespace game
