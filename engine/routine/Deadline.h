#pragma once

#include "engine/core/Clock.h"
#include "engine/core/MathUtil.h"
#include "engine/routine/TimeKind.h"

#include <cstdint>

namespace engine {

// The end of a wait begun in one frame: it is over in the first later frame whose
// chosen clock has come at least the wait's length past the reading of the frame it
// began in. So a zero wait ends next frame, never in the frame that started it, and a
// one-second wait on 20 ms frames ends after exactly 50 frames. A plain value kept by
// routine runners and delayed calls.
class Deadline {
public:
	Deadline() = default;

	static Deadline After(const FrameClock &clock, TimeKind kind, float seconds)
	{
		Deadline d;
		d.kind = kind;
		d.frame = clock.Frame();
		d.due = SaturatingAdd(kind == TimeKind::Real ? clock.RealMicros() : clock.GameMicros(), DurationMicros(seconds));
		return d;
	}
	static Deadline NextFrame(const FrameClock &clock) { return After(clock, TimeKind::Scaled, 0.f); }

	// Lowers game or real (by the wait's clock) to the reading from which the wait may be
	// over, when that is earlier (it is never over before).
	void LowerEarliest(Micros &game, Micros &real) const
	{
		Micros &earliest = kind == TimeKind::Real ? real : game;
		if(due < earliest)
			earliest = due;
	}

	bool Reached(const FrameClock &clock) const
	{
		return clock.Frame() > frame && (kind == TimeKind::Real ? clock.RealMicros() : clock.GameMicros()) >= due;
	}

private:
	Micros due = 0;
	int64_t frame = 0;
	TimeKind kind = TimeKind::Scaled;
};

} // namespace engine
