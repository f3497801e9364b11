/*
 * Turns builder calls into edits of a sequence that the runner holds. Each call looks the sequence
 * up again by id through Target, so a handle that outlives it does no harm. Parts made here or
 * from a spec go straight in, while parts named by id are first taken out of the runner.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenTrack.h"
#include "engine/tween/ValueTween.h"

namespace engine {

Sequence &Sequence::Append(TweenId tween) { return Add(tween, false); }
Sequence &Sequence::Append(TweenSpec tween) { return Add(std::move(tween.tween), false); }
Sequence &Sequence::Join(TweenId tween) { return Add(tween, true); }
Sequence &Sequence::Join(TweenSpec tween) { return Add(std::move(tween.tween), true); }

Sequence &Sequence::AppendInterval(float seconds)
{
	return Add(std::make_unique<ValueTween>(nullptr, seconds, TweenOptions{}), false);
}

Sequence &Sequence::AppendCallback(std::function<void()> fn)
{
	// The callback is the completion of a zero-length tween in a group of its own, so it runs once
	// the groups before it have ended.
	TweenOptions options;
	options.onComplete = std::move(fn);
	return Add(std::make_unique<ValueTween>(nullptr, 0.f, std::move(options)), false);
}

Sequence &Sequence::SetLoops(int loops)
{
	if(SequenceTween *sequence = Target())
		sequence->SetLoops(loops, LoopType::Restart);
	return *this;
}

Sequence &Sequence::OnComplete(std::function<void()> fn)
{
	if(SequenceTween *sequence = Target())
		sequence->SetOnComplete(std::move(fn));
	return *this;
}

Sequence &Sequence::SetRealTime(bool realTime)
{
	if(SequenceTween *sequence = Target())
		sequence->SetRealTime(realTime);
	return *this;
}

SequenceTween *Sequence::Target() const
{
	// The id was made by MakeSequence, so whatever it names is a sequence.
	Tween *tween = runner->Find(id);
	// A finished tween can still be found until the runner removes it after its step, hence the
	// Done check.
	return tween && !tween->Done() ? static_cast<SequenceTween *>(tween) : nullptr;
}

Sequence &Sequence::Add(std::unique_ptr<Tween> part, bool join)
{
	SequenceTween *sequence = Target();
	if(!sequence || !part)
		return *this;
	// Parts made for the sequence take its owner; a part added by id keeps the one it had.
	part->SetOwner(sequence->Owner());
	if(join)
		sequence->Join(std::move(part));
	else
		sequence->Append(std::move(part));
	return *this;
}

Sequence &Sequence::Add(TweenId part, bool join)
{
	SequenceTween *sequence = Target();
	// A sequence cannot become a part of itself. Leaving before Take also means that a tween
	// offered to an ended sequence stays with the runner.
	if(!sequence || part == id)
		return *this;
	std::unique_ptr<Tween> tween = runner->Take(part);
	if(!tween)
		return *this;
	// The tween may already have played for a while, so its delay and loops start over.
	tween->Rewind();
	if(join)
		sequence->Join(std::move(tween));
	else
		sequence->Append(std::move(tween));
	return *this;
}

} // namespace engine
