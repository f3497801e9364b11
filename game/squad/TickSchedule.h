#pragma once

namespace game {

// The ticks of a timed effect: totalTurn ticks, the first at once and then one every
// duration / totalTurn seconds of game time, all of them delivered by the time the
// effect runs out. Counting against the time since the first update (not a reset
// per-tick timer) keeps the number of ticks the same whatever the frame length.
class TickSchedule {
public:
	TickSchedule() = default;
	// A count below 1 counts as 1; a non-positive or non-finite duration ticks all at once.
	TickSchedule(float duration, int totalTurn);

	float Interval() const { return interval; }
	int TotalTurn() const { return total; }
	int Done() const { return done; }
	// How many ticks fall due once `elapsed` seconds have passed since the first update
	// (`expired`: the effect ends now, so every remaining tick is due); they count as done.
	int TakeDue(float elapsed, bool expired);
	// Seconds since the last tick at that elapsed time.
	float SinceLast(float elapsed) const;
	void Reset() { done = 0; }

private:
	float interval = 0.f;
	int total = 1;
	int done = 0;
};

} // namespace game
