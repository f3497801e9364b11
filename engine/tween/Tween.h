#pragma once

#include "engine/core/Clock.h"
#include "engine/tween/TweenOptions.h"

#include <cstdint>
#include <functional>

namespace engine {

// One tween inside a TweenRunner (or inside a sequence there): the delay, loops and
// completion that every kind shares. A kind (ValueTween, SequenceTween) says how one
// loop plays. Times are whole microseconds, so loops and sequences add up exactly, and
// a step hands back the time it did not use.
class Tween {
public:
	static constexpr Micros kRunning = -1;

	explicit Tween(TweenOptions &options);
	virtual ~Tween();
	Tween(const Tween &) = delete;
	Tween &operator=(const Tween &) = delete;

	// Advances by dt; returns the part of dt left once the tween completed, 0 while it runs.
	Micros Step(Micros dt);
	// Puts the target in its final state and completes (onComplete once). Nothing when done.
	void Complete();
	// Ends where it is, without onComplete; a killed tween never plays again.
	void Kill();
	// Kill, after completing first when asked.
	void End(bool complete);
	// Ends this tween if it belongs to owner, else the parts of it that do.
	void EndOwnedBy(uint64_t key, bool complete);
	// Back to before its delay for a sequence's next loop; the start value read the first
	// time is kept. A killed tween stays killed.
	void Rewind();
	bool Done() const { return done; }
	bool RealTime() const { return realTime; }

	void SetLoops(int count, LoopType type);
	void SetRealTime(bool real) { realTime = real; }
	void SetOnComplete(std::function<void()> fn) { onComplete = std::move(fn); }

	// The object whose deactivation ends this tween (0 for none).
	uint64_t Owner() const { return owner; }
	void SetOwner(uint64_t key) { owner = key; }

	// False when the kind has no end value of that type, or the tween is done.
	virtual bool ChangeEnd(const TweenValue &end, bool restart);

protected:
	// Reads what the tween starts from; runs once, when the delay is first over.
	virtual void Begin() = 0;
	// Plays the current loop for dt: the time left once the loop ended, or kRunning.
	virtual Micros PlayLoop(Micros dt) = 0;
	// Gets ready to play a loop from its beginning.
	virtual void RewindLoop() = 0;
	// Puts the target where the last loop ends.
	virtual void JumpToEnd() = 0;
	// A loop that takes no time ends the tween after one loop, whatever its loops.
	virtual bool Instant() const { return false; }
	// Ends the parts that belong to key; only sequences have parts.
	virtual void EndPartsOwnedBy(uint64_t key, bool complete);

	// Seconds from a tween argument; a non-finite value counts as 0 and is logged once.
	static Micros CheckedMicros(float seconds);

	bool Begun() const { return begun; }
	bool Backwards() const { return backwards; }
	int Cycle() const { return cycle; }
	// Where the final loop ends: backwards for an even count of yoyo loops, and the
	// last cycle of incremental loops.
	bool FinalBackwards() const;
	int FinalCycle() const;
	// Plays from the first loop again without replaying the delay.
	void RestartLoops();

private:
	void Finish();

	std::function<void()> onComplete;
	uint64_t owner = 0;
	Micros delay = 0;
	Micros delayLeft = 0;
	int loops = 1;               // < 0 for ever
	int loopsDone = 0;
	int cycle = 0;               // incremental loops played
	LoopType loopType = LoopType::Restart;
	bool realTime = false;
	bool begun = false;
	bool backwards = false;
	bool done = false;
	bool killed = false;
};

} // namespace engine
