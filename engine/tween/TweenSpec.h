#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/tween/TweenOptions.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Tween;

// A tween described but not running yet: given to TweenRunner::Add, or to a Sequence,
// which then owns it. The start value is read through the getter when the tween
// actually starts, after its delay. Getters and setters reach their object through a
// handle and do nothing once it is gone. Move-only.
class TweenSpec {
public:
	static TweenSpec Float(std::function<float()> getter, std::function<void(float)> setter, float end,
		float durationOrSpeed, TweenOptions options = {});
	static TweenSpec Vec2(std::function<engine::Vec2()> getter, std::function<void(engine::Vec2)> setter,
		engine::Vec2 end, float durationOrSpeed, TweenOptions options = {});
	static TweenSpec Vec3(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		engine::Vec3 end, float durationOrSpeed, TweenOptions options = {});
	static TweenSpec Colour(std::function<engine::Colour()> getter, std::function<void(engine::Colour)> setter,
		engine::Colour end, float durationOrSpeed, TweenOptions options = {});
	// Shakes by `punch` and comes back; always a duration (speedBased is ignored).
	static TweenSpec Punch(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		engine::Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f, TweenOptions options = {});
	// A jump arc always takes a duration (speedBased is ignored).
	static TweenSpec Jump(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		engine::Vec3 end, float height, int jumps, float duration, TweenOptions options = {});
	// Catmull-Rom from the start value through the points; speed-based goes by curve length.
	static TweenSpec Path(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		std::vector<engine::Vec3> points, float durationOrSpeed, TweenOptions options = {});

	TweenSpec(TweenSpec &&other) noexcept;
	TweenSpec &operator=(TweenSpec &&other) noexcept;
	~TweenSpec();

private:
	friend class TweenRunner;
	friend class Sequence;

	explicit TweenSpec(std::unique_ptr<engine::Tween> tween);

	std::unique_ptr<engine::Tween> tween;
};

} // namespace engine
