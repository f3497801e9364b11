/*
 * Turns the time a tween has run into an eased position on its track and hands back the time a
 * finished loop did not use. The constructor settles a plain duration, while a speed-based one
 * needs the start value and so waits for Begin. The track reads and writes its target under
 * CallGuarded, and a failure there kills the tween.
 */
#include "engine/tween/ValueTween.h"

#include "engine/core/Log.h"
#include "engine/routine/CallGuarded.h"
#include "engine/tween/TweenTrack.h"

#include <cmath>

namespace engine {

ValueTween::ValueTween(std::unique_ptr<TweenTrack> track, float durationOrSpeed, TweenOptions options)
	: Tween(options), track(std::move(track)), customEase(std::move(options.customEase)), ease(options.ease),
	  speedBased(options.speedBased)
{
	if(this->track && !this->track->Valid())
	{
		Log::Once("tween invalid target", LogLevel::Warning,
			"tween: a missing getter or setter or a non-finite value; the tween completes without effect");
		this->track.reset();
		speedBased = false;
		return;
	}
	if(ease == Ease::Custom && !customEase)
		ease = Ease::Linear;
	if(speedBased)
	{
		if(!(durationOrSpeed > 0.f) || !std::isfinite(durationOrSpeed))
		{
			Log::Once("tween bad speed", LogLevel::Warning, "tween: a speed that is not a positive number counts as duration 0");
			speedBased = false;
		}
		else
			speed = durationOrSpeed;
	}
	else
		duration = CheckedMicros(durationOrSpeed);
}

ValueTween::~ValueTween() = default;

bool ValueTween::ChangeEnd(const TweenValue &end, bool restart)
{
	if(Done() || !track || !track->SetEnd(end))
		return false;
	// Before Begin the start value is unread and Distance means nothing, so Begin works the
	// duration out instead.
	if(Begun())
		FixSpeedDuration();
	if(restart)
		RestartLoops();
	return true;
}

void ValueTween::Begin()
{
	if(track && !CallGuarded("tween getter", [this] { track->Begin(); }))
	{
		Kill();
		return;
	}
	FixSpeedDuration();
}

Micros ValueTween::PlayLoop(Micros dt)
{
	if(duration <= 0)
	{
		Apply(1.f, Backwards(), Cycle());
		return dt;
	}
	elapsed += dt;
	if(elapsed < duration)
	{
		Apply(static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(duration)), Backwards(), Cycle());
		return kRunning;
	}
	// With a duration of 100, elapsed at 90 and a dt of 25, the end value is written and 15 is
	// returned.
	const Micros left = elapsed - duration;
	elapsed = duration;
	Apply(1.f, Backwards(), Cycle());
	return left;
}

void ValueTween::JumpToEnd()
{
	Apply(1.f, FinalBackwards(), FinalCycle());
}

void ValueTween::Apply(float progress, bool backwards, int cycle)
{
	if(!track)
		return;
	// Time is mirrored before easing, so a backwards loop retraces the same curve: progress 0.25
	// is evaluated at 0.75.
	const float t = backwards ? 1.f - progress : progress;
	const bool ok = CallGuarded("tween", [&] {
		float eased = Evaluate(ease, t);
		if(ease == Ease::Custom)
		{
			eased = customEase(t);
			if(!std::isfinite(eased))
				eased = t;
		}
		track->Apply(eased, cycle);
	});
	// A target that throws would throw every frame: the tween ends here.
	if(!ok)
		Kill();
}

void ValueTween::FixSpeedDuration()
{
	if(!speedBased)
		return;
	const float distance = track ? track->Distance() : 0.f;
	// A distance of 6 at speed 3 passes 2 to CheckedMicros.
	duration = distance > 0.f && std::isfinite(distance) ? CheckedMicros(distance / speed) : 0;
}

} // namespace engine
