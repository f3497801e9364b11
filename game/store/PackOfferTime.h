#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// The time left of the timed pack offer, computed from the stored start of the offer
// (`TimeEvent`) and the remote period (`TimeResetEvent` hours) at the moment it is asked,
// so a shop opened inside a level, where the home screen's countdown is not running,
// reads the same time the home screen would. Stateless.
class PackOfferTime {
public:
	// Seconds left, clamped to [0, period]. An offer not started yet (or a start stamp that
	// does not read) has its whole period left; without a clock or progress store, 0.
	static int64_t SecondsLeft(engine::Engine &engine);
	static int64_t PeriodSeconds();
	// The starter pack's time text: "SOLD" once bought, "CLOSED" once over, else the time
	// left as hours:minutes:seconds; secondsLeft gets the seconds (0 when sold or closed).
	static std::string StarterPackText(engine::Engine &engine, float &secondsLeft);
};

} // namespace game
