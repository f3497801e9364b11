#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/tween/TweenOptions.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// What a ValueTween moves: reads the target's start value through a getter once, then
// writes an eased mix of start and end through a setter. Kinds: plain values, punches,
// jump arcs and Catmull-Rom paths; made by the functions below and owned by one tween.
class TweenTrack {
public:
	virtual ~TweenTrack() = default;

	// Reads the start value from the target.
	virtual void Begin() = 0;
	// Writes the value at eased progress (0 start, 1 end; may leave 0..1 for back and
	// elastic curves), moved on by `cycle` whole start-to-end distances (incremental loops).
	virtual void Apply(float eased, int cycle) = 0;
	// Start to end, for speed-based tweens; meaningful after Begin.
	virtual float Distance() const = 0;
	// False when a getter or setter is missing or an argument is not finite.
	virtual bool Valid() const = 0;
	virtual bool SetEnd(const TweenValue &end) = 0;
};

// Storage for the tracks that play all through a level (fills, fades, punches, moves),
// made up front by the first runner.
void ReserveTrackStorage();

// T is float, Vec2, Vec3 or Colour.
template<class T>
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end);

// Shakes about the start and comes back to it: `vibrato` swings over the duration,
// fading out; elasticity (0..1) is how far the swings go past the start the other way.
std::unique_ptr<TweenTrack> MakePunchTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
	Vec3 punch, int vibrato, float elasticity);
// Moves to end while y makes `jumps` parabolic hops of `height`.
std::unique_ptr<TweenTrack> MakeJumpTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
	Vec3 end, float height, int jumps);
// A Catmull-Rom curve from the start through every point, travelled at even speed.
std::unique_ptr<TweenTrack> MakePathTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
	std::vector<Vec3> points);

} // namespace engine
