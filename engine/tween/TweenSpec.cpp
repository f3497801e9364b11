/*
 * Builds each kind of tween as a ValueTween around a track: the track knows the getter, the setter
 * and the shape of the motion, while the ValueTween gets the duration and options. Nothing is read
 * from the target or checked here; a missing getter or a non-finite end shows up in the track's
 * Valid.
 */
#include "engine/tween/TweenSpec.h"

#include "engine/tween/TweenTrack.h"
#include "engine/tween/ValueTween.h"

namespace engine {

TweenSpec TweenSpec::Float(std::function<float()> getter, std::function<void(float)> setter, float end,
	float durationOrSpeed, TweenOptions options)
{
	return TweenSpec(std::make_unique<ValueTween>(
		MakeValueTrack<float>(std::move(getter), std::move(setter), end), durationOrSpeed, std::move(options)));
}

// Inside this class the names Vec2, Vec3 and Colour mean these functions, so the value types need
// the engine:: prefix.
TweenSpec TweenSpec::Vec2(std::function<engine::Vec2()> getter, std::function<void(engine::Vec2)> setter,
	engine::Vec2 end, float durationOrSpeed, TweenOptions options)
{
	return TweenSpec(std::make_unique<ValueTween>(
		MakeValueTrack<engine::Vec2>(std::move(getter), std::move(setter), end), durationOrSpeed, std::move(options)));
}

TweenSpec TweenSpec::Vec3(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
	engine::Vec3 end, float durationOrSpeed, TweenOptions options)
{
	return TweenSpec(std::make_unique<ValueTween>(
		MakeValueTrack<engine::Vec3>(std::move(getter), std::move(setter), end), durationOrSpeed, std::move(options)));
}

TweenSpec TweenSpec::Colour(std::function<engine::Colour()> getter, std::function<void(engine::Colour)> setter,
	engine::Colour end, float durationOrSpeed, TweenOptions options)
{
	return TweenSpec(std::make_unique<ValueTween>(
		MakeValueTrack<engine::Colour>(std::move(getter), std::move(setter), end), durationOrSpeed, std::move(options)));
}

TweenSpec TweenSpec::Punch(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
	engine::Vec3 punch, float duration, int vibrato, float elasticity, TweenOptions options)
{
	// With speedBased on, the duration would be read as a speed: a punch of length 2 and a
	// duration of 0.5 would last 2 / 0.5 = 4 seconds. options is a copy, so the caller's own stays
	// as it was.
	options.speedBased = false;
	return TweenSpec(std::make_unique<ValueTween>(
		MakePunchTrack(std::move(getter), std::move(setter), punch, vibrato, elasticity), duration, std::move(options)));
}

TweenSpec TweenSpec::Jump(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
	engine::Vec3 end, float height, int jumps, float duration, TweenOptions options)
{
	// The track's distance is the straight line from start to end without the arc, so it would
	// give a poor speed.
	options.speedBased = false;
	return TweenSpec(std::make_unique<ValueTween>(
		MakeJumpTrack(std::move(getter), std::move(setter), end, height, jumps), duration, std::move(options)));
}

TweenSpec TweenSpec::Path(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
	std::vector<engine::Vec3> points, float durationOrSpeed, TweenOptions options)
{
	return TweenSpec(std::make_unique<ValueTween>(
		MakePathTrack(std::move(getter), std::move(setter), std::move(points)), durationOrSpeed, std::move(options)));
}

// The parameter hides the member of the same name, so code in the body would see the emptied
// parameter.
TweenSpec::TweenSpec(std::unique_ptr<engine::Tween> tween)
	: tween(std::move(tween))
{
}

// These are defaulted here, where Tween is complete, because assignment and destruction may delete
// one.
TweenSpec::TweenSpec(TweenSpec &&other) noexcept = default;
TweenSpec &TweenSpec::operator=(TweenSpec &&other) noexcept = default;
TweenSpec::~TweenSpec() = default;

} // namespace engine
