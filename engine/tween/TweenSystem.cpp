/*
 * Connects the tween runner to the engine's frame phases and object events, and offers shortcuts
 * for tweening a GameObject. Each shortcut that returns a TweenId asks RunnerFor for a runner,
 * gives up with None when there is none, and otherwise passes on a getter and setter under the
 * object's key. That same key is what the deactivation and destruction events use to kill the
 * tweens, and this is what lets the lambdas hold a plain Transform pointer.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <string>

namespace engine {

TweenSystem *TweenSystem::Of(Engine &engine) { return engine.FindSystem<TweenSystem>(); }

void TweenSystem::OnPhase(FramePhase phase, const FrameTime &time)
{
	// The runner must be stepped once per frame, so the other phases are ignored. Both deltas go
	// in because each tween chooses scaled or real time for itself.
	if(phase == FramePhase::Animate)
		runner.Update(time.delta, time.realDelta);
}

// Kills without completing: the target stays where the tween left it and onComplete does not run.
void TweenSystem::OnObjectDeactivated(GameObject &object) { runner.KillTarget(object.Key()); }
void TweenSystem::OnObjectDestroyed(GameObject &object) { runner.KillTarget(object.Key()); }

namespace Tweens {

namespace {

// The runner for a tween on target, or null (logged) when none may start. The tween is
// killed before the object's memory goes, so setters may hold its transform directly.
TweenRunner *RunnerFor(GameObject &target)
{
	TweenSystem *system = TweenSystem::Of(target.GetScene().GetEngine());
	if(!system)
	{
		Log::Once("no-tween-system", LogLevel::Error, "tween started without a tween system");
		return nullptr;
	}
	// For an inactive object the deactivation that would kill its tweens is already past, so
	// nothing may start on it.
	if(!target.ActiveInHierarchy() || target.IsPendingDestroy())
	{
		Log::Once("tween-inactive:" + std::string(target.Name()), LogLevel::Warning,
			"ignored: tween started on inactive object " + std::string(target.Name()));
		return nullptr;
	}
	return &system->Runner();
}

} // namespace

// Getter and setter must use the same space, since the end is mixed with the value the getter
// returns: Position here, LocalPosition in MoveLocal.
TweenId Move(GameObject &target, Vec3 end, float durationOrSpeed, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	return runner->Vec3(target.Key(), [t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, end,
		durationOrSpeed, std::move(options));
}

TweenId MoveLocal(GameObject &target, Vec3 end, float durationOrSpeed, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	return runner->Vec3(target.Key(), [t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
		end, durationOrSpeed, std::move(options));
}

TweenId MoveLocalX(GameObject &target, float end, float durationOrSpeed, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	return runner->Float(target.Key(), [t] { return t->LocalPosition().x; },
		[t](float x) {
			// Reads the position again at every step and replaces x alone, so a tween on y can run
			// at the same time: at (1, 5, 0), writing x = 2 gives (2, 5, 0). Two MoveLocal tweens
			// would overwrite each other instead.
			Vec3 p = t->LocalPosition();
			p.x = x;
			t->SetLocalPosition(p);
		},
		end, durationOrSpeed, std::move(options));
}

TweenId MoveLocalY(GameObject &target, float end, float durationOrSpeed, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	return runner->Float(target.Key(), [t] { return t->LocalPosition().y; },
		[t](float y) {
			Vec3 p = t->LocalPosition();
			p.y = y;
			t->SetLocalPosition(p);
		},
		end, durationOrSpeed, std::move(options));
}

TweenId Jump(GameObject &target, Vec3 end, float height, int jumps, float duration, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	return runner->Jump(target.Key(), [t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, height,
		jumps, duration, std::move(options));
}

TweenId Path(GameObject &target, std::vector<Vec3> points, float durationOrSpeed, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	return runner->Path(target.Key(), [t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); },
		std::move(points), durationOrSpeed, std::move(options));
}

// The duration goes on as durationOrSpeed, so with options.speedBased it counts as scale units per
// second. The same holds for RotateZ and ColourOf, in their own units.
TweenId Scale(GameObject &target, Vec2 end, float duration, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	return runner->Vec2(target.Key(), [t] { return t->LocalScale(); }, [t](Vec2 v) { t->SetLocalScale(v); }, end,
		duration, std::move(options));
}

TweenId PunchScale(GameObject &target, Vec3 punch, float duration, int vibrato, float elasticity, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	// The punch track works on Vec3 while the scale is a Vec2, so the value is widened on reading
	// and cut back on writing; the z of punch has no effect on the scale.
	return runner->Punch(target.Key(), [t] { return Vec3(t->LocalScale()); },
		[t](Vec3 v) { t->SetLocalScale(v.XY()); }, punch, duration, vibrato, elasticity, std::move(options));
}

TweenId RotateZ(GameObject &target, float endDegrees, float duration, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(target);
	if(!runner)
		return TweenId::None;
	Transform *t = &target.GetTransform();
	// The angle is mixed as a plain number and does not wrap: from 350 to an end of 10 it turns
	// back through 340 degrees, not on through 20. For the short way, pass 370.
	return runner->Float(target.Key(), [t] { return t->LocalRotation(); }, [t](float r) { t->SetLocalRotation(r); },
		endDegrees, duration, std::move(options));
}

TweenId Float(GameObject &owner, std::function<float()> getter, std::function<void(float)> setter, float end,
	float durationOrSpeed, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(owner);
	if(!runner)
		return TweenId::None;
	return runner->Float(owner.Key(), std::move(getter), std::move(setter), end, durationOrSpeed, std::move(options));
}

TweenId ColourOf(GameObject &owner, std::function<Colour()> getter, std::function<void(Colour)> setter, Colour end,
	float duration, TweenOptions options)
{
	TweenRunner *runner = RunnerFor(owner);
	if(!runner)
		return TweenId::None;
	return runner->Colour(owner.Key(), std::move(getter), std::move(setter), end, duration, std::move(options));
}

Sequence MakeSequence(GameObject &owner)
{
	TweenSystem *system = TweenSystem::Of(owner.GetScene().GetEngine());
	if(!system)
	{
		Log::Once("no-tween-system", LogLevel::Error, "tween started without a tween system");
		// A Sequence needs a runner to refer to, so without a system it gets this one, made on
		// first use and kept until exit. No OnPhase reaches it, so its sequences do not advance.
		static TweenRunner orphan;
		return orphan.MakeSequence(owner.Key());
	}
	return system->Runner().MakeSequence(owner.Key());
}

// The object serves to find the engine; the id may belong to a tween of any other object there.
// Without a tween system there is nothing to kill, so nothing is logged.
void Kill(GameObject &anyObject, TweenId id, bool complete)
{
	if(TweenSystem *system = TweenSystem::Of(anyObject.GetScene().GetEngine()))
		system->Runner().Kill(id, complete);
}

// Does not go through RunnerFor, which would refuse an inactive object; ending tweens is allowed
// in that state too.
void KillTarget(GameObject &target, bool complete)
{
	if(TweenSystem *system = TweenSystem::Of(target.GetScene().GetEngine()))
		system->Runner().KillTarget(target.Key(), complete);
}

} // namespace Tweens

} // namespace engine
