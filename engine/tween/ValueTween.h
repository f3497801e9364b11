#pragma once

#include "engine/tween/RecycledBlocks.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

class TweenTrack;

// A tween that moves one track (a value, punch, jump or path) over a duration, or, with
// no track, only takes time: the intervals and callbacks of a sequence. A duration of 0
// (also a speed-based one over no distance) puts the end value in place and completes
// at the next step, once.
class ValueTween final : public Tween, public RecycledBlocks<ValueTween> {
public:
	// An invalid track (missing getter or setter, a non-finite value) is dropped: the
	// tween then completes at the next step without touching anything.
	ValueTween(std::unique_ptr<TweenTrack> track, float durationOrSpeed, TweenOptions options);
	~ValueTween() override;

	bool ChangeEnd(const TweenValue &end, bool restart) override;

protected:
	void Begin() override;
	Micros PlayLoop(Micros dt) override;
	void RewindLoop() override { elapsed = 0; }
	void JumpToEnd() override;
	bool Instant() const override { return duration <= 0; }

private:
	// progress is the share of the current loop played, 0..1.
	void Apply(float progress, bool backwards, int cycle);
	void FixSpeedDuration();

	std::unique_ptr<TweenTrack> track;
	std::function<float(float)> customEase;
	Ease ease;
	bool speedBased;
	float speed = 0.f;
	Micros duration = 0;
	Micros elapsed = 0;
};

} // namespace engine
