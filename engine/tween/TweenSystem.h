#pragma once

#include "engine/scene/EngineSystem.h"
#include "engine/tween/TweenRunner.h"

#include <vector>

namespace engine {

class Engine;
class GameObject;

// The engine's tween runner as a frame system: tweens advance in the animation phase
// (scaled or real time), and every tween of an object is killed, not completed, when
// that object is deactivated or destroyed.
class TweenSystem : public EngineSystem {
public:
	TweenRunner &Runner() { return runner; }
	static TweenSystem *Of(Engine &engine);

	void OnPhase(FramePhase phase, const FrameTime &time) override;
	void OnObjectDeactivated(GameObject &object) override;
	void OnObjectDestroyed(GameObject &object) override;

private:
	TweenRunner runner;
};

// Tweens on an object's transform, owned by that object. Starting one on an inactive
// object, or without a tween system, is a logged no-op that returns None.
namespace Tweens {
TweenId Move(GameObject &target, Vec3 end, float durationOrSpeed, TweenOptions options = {});
TweenId MoveLocal(GameObject &target, Vec3 end, float durationOrSpeed, TweenOptions options = {});
TweenId MoveLocalX(GameObject &target, float end, float durationOrSpeed, TweenOptions options = {});
TweenId MoveLocalY(GameObject &target, float end, float durationOrSpeed, TweenOptions options = {});
TweenId Jump(GameObject &target, Vec3 end, float height, int jumps, float duration, TweenOptions options = {});
TweenId Path(GameObject &target, std::vector<Vec3> points, float durationOrSpeed, TweenOptions options = {});
TweenId Scale(GameObject &target, Vec2 end, float duration, TweenOptions options = {});
TweenId PunchScale(GameObject &target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f,
	TweenOptions options = {});
TweenId RotateZ(GameObject &target, float endDegrees, float duration, TweenOptions options = {});
// Any float of the object (a trigger radius, a fill, an alpha) through a getter and setter.
TweenId Float(GameObject &owner, std::function<float()> getter, std::function<void(float)> setter, float end,
	float durationOrSpeed, TweenOptions options = {});
TweenId ColourOf(GameObject &owner, std::function<Colour()> getter, std::function<void(Colour)> setter, Colour end,
	float duration, TweenOptions options = {});
Sequence MakeSequence(GameObject &owner);
void Kill(GameObject &anyObject, TweenId id, bool complete = false);
void KillTarget(GameObject &target, bool complete = false);
} // namespace Tweens

} // namespace engine
