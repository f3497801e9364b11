#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/routine/CallGuarded.h"
#include "engine/routine/TimeKind.h"

#include <cmath>

namespace engine {

Tween::Tween(TweenOptions &options)
	: onComplete(std::move(options.onComplete)),
	  delay(CheckedMicros(options.delay)),
	  delayLeft(delay),
	  realTime(options.realTime)
{
	SetLoops(options.loops, options.loopType);
}

Tween::~Tween() = default;

Micros Tween::Step(Micros dt)
{
	if(done)
		return dt;
	if(delayLeft > 0)
	{
		if(dt < delayLeft)
		{
			delayLeft -= dt;
			return 0;
		}
		dt -= delayLeft;
		delayLeft = 0;
	}
	if(!begun)
	{
		begun = true;
		Begin();
		if(done)
			return dt;
	}
	for(;;)
	{
		const Micros given = dt;
		const Micros left = PlayLoop(dt);
		// Game code run by the loop (a setter, a callback) may have killed this tween.
		if(done)
			return 0;
		if(left == kRunning)
			return 0;
		++loopsDone;
		if(Instant() || (loops >= 0 && loopsDone >= loops))
		{
			Finish();
			return left;
		}
		if(loopType == LoopType::Yoyo)
			backwards = !backwards;
		else if(loopType == LoopType::Incremental)
			++cycle;
		RewindLoop();
		dt = left;
		// With no time left the next loop starts next step, so a step that ends on a
		// loop's last instant shows that loop's end. An endless loop that takes no time
		// plays once per step, not for ever.
		if(left == 0 || (loops < 0 && left == given))
			return 0;
	}
}

void Tween::Complete()
{
	if(done)
		return;
	delayLeft = 0;
	if(!begun)
	{
		begun = true;
		Begin();
		if(done)
			return;
	}
	JumpToEnd();
	if(!done)
		Finish();
}

void Tween::Kill()
{
	done = true;
	killed = true;
}

void Tween::Rewind()
{
	if(killed)
		return;
	done = false;
	delayLeft = delay;
	RestartLoops();
}

void Tween::SetLoops(int count, LoopType type)
{
	loops = count < 0 ? -1 : (count == 0 ? 1 : count);
	loopType = type;
}

void Tween::End(bool complete)
{
	if(complete)
		Complete();
	Kill();
}

void Tween::EndOwnedBy(uint64_t key, bool complete)
{
	if(done)
		return;
	if(owner == key)
		End(complete);
	else
		EndPartsOwnedBy(key, complete);
}

void Tween::EndPartsOwnedBy(uint64_t, bool)
{
}

bool Tween::ChangeEnd(const TweenValue &, bool)
{
	return false;
}

Micros Tween::CheckedMicros(float seconds)
{
	if(!std::isfinite(seconds))
	{
		Log::Once("tween non-finite argument", LogLevel::Warning, "tween: a non-finite time or speed counts as 0");
		return 0;
	}
	return DurationMicros(seconds);
}

bool Tween::FinalBackwards() const
{
	return loops > 0 && loopType == LoopType::Yoyo && loops % 2 == 0;
}

int Tween::FinalCycle() const
{
	if(loopType != LoopType::Incremental)
		return 0;
	return loops > 0 ? loops - 1 : cycle;
}

void Tween::RestartLoops()
{
	loopsDone = 0;
	cycle = 0;
	backwards = false;
	RewindLoop();
}

void Tween::Finish()
{
	done = true;
	// Called in place: the runner removes tweens only after its step, so the callback
	// may kill or start tweens, this one included.
	if(onComplete)
		CallGuarded("tween completion", onComplete);
}

} // namespace engine
