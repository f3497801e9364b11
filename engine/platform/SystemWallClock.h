#pragma once

#include "engine/platform/WallClock.h"

namespace engine {

// The device's real calendar clock and time zone. The only code in the project that
// reads the system clock; the app creates one and injects it.
class SystemWallClock : public WallClock {
public:
	int64_t NowEpochSeconds() const override;
	LocalDateTime ToLocal(int64_t epochSeconds) const override;
	int64_t ToEpochSeconds(const LocalDateTime &local) const override;
};

} // namespace engine
