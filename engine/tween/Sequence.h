#pragma once

#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSpec.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceTween;
class Tween;
class TweenRunner;

// Builds a sequence made by TweenRunner::MakeSequence: tweens played one after another
// (Append) or together with the previous one (Join), pauses and callbacks. A small
// handle, copied freely; calls do nothing once the sequence ended or was killed. A tween
// appended by id leaves the runner's own list (it no longer counts as active on its own)
// and plays from its beginning when its turn comes. The sequence starts playing at the
// runner's next Update, so build it in one go.
class Sequence {
public:
	Sequence &Append(TweenId tween);
	Sequence &Append(TweenSpec tween);
	Sequence &Join(TweenId tween);
	Sequence &Join(TweenSpec tween);
	Sequence &AppendInterval(float seconds);
	Sequence &AppendCallback(std::function<void()> fn);
	// Loops restart the whole sequence; -1 loops for ever.
	Sequence &SetLoops(int loops);
	Sequence &OnComplete(std::function<void()> fn);
	Sequence &SetRealTime(bool realTime);

	TweenId Id() const { return id; }

private:
	friend class TweenRunner;

	Sequence(TweenRunner &runner, TweenId id) : runner(&runner), id(id) {}
	SequenceTween *Target() const;
	Sequence &Add(std::unique_ptr<Tween> part, bool join);
	Sequence &Add(TweenId part, bool join);

	TweenRunner *runner;
	TweenId id;
};

} // namespace engine
