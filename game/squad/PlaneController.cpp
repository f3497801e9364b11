/*
 * Flies a pooled plane in to a target, lets it hover while a clip plays, runs the caller's
 * callback, then flies it out and returns it to the pool. StartMove begins the chain, and MoveTo
 * and PlayAnimation call the next step on completion: ArriveTarget, Hovered, ArriveEnd. SetPosMove
 * has to come before StartMove, which reads the target at once. The field leg records the stage,
 * so that Hovered can ignore a completion arriving outside the hover.
 */
#include "game/squad/PlaneController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterAudioController.h"

#include <optional>
#include <string>
#include <utility>

namespace game {

void PlaneController::OnCreate()
{
	engine::GameObject &self = Owner();
	if(!mainSkeleton)
		mainSkeleton = self.GetComponentInChildren<engine::SkeletonComponent>(true);
	if(!meshRenderer)
		meshRenderer = self.FindChild("Mesh");
	if(!characterAudioController)
		characterAudioController = self.GetComponent<CharacterAudioController>();
}

void PlaneController::OnEnable()
{
	// A plane taken from the pool starts from rest with its engine humming.
	engine::Tweens::KillTarget(Owner());
	StopRoutine("HoverSounds");
	leg = Leg::Idle;
	calbackMoveTarget = {};
	AudioManager *audio = AudioManager::TryGet();
	engine::AudioSource *source = characterAudioController ? characterAudioController->Source() : nullptr;
	if(!audio || !source || !audio->IsSoundAllowed())
		return;
	if(const std::optional<std::string_view> clip = audio->GetAudioClip("SpaceShipLoop"))
	{
		source->SetClip(*clip);
		source->SetLoop(true);
		source->Play();
	}
}

void PlaneController::OnDisable()
{
	// A plane disabled in flight gives up its callback, and leg Idle makes a late Hovered return
	// early.
	calbackMoveTarget = {};
	leg = Leg::Idle;
	if(characterAudioController)
		characterAudioController->StopAudioClip();
}

void PlaneController::SetPosMove(engine::Vec3 target, engine::Vec3 end)
{
	posMoveTarget = target;
	posMoveEnd = end;
}

void PlaneController::StartMove(std::function<void()> callback)
{
	calbackMoveTarget = std::move(callback);
	// Cancels sounds still pending from an earlier hover, which would otherwise play during the
	// new approach.
	StopRoutine("HoverSounds");
	leg = Leg::In;
	PlayAnimation("idle", true);
	MoveTo(posMoveTarget, &PlaneController::ArriveTarget);
}

void PlaneController::MoveTo(engine::Vec3 to, void (PlaneController::*arrived)())
{
	engine::Tweens::KillTarget(Owner());
	Sound("SpaceShipStartEngine");
	engine::TweenOptions options;
	options.ease = engine::Ease::InOutSine;
	options.speedBased = true;
	// The tween may finish after the plane is gone, so the lambda holds a handle and checks it
	// instead of capturing this.
	const engine::Handle<PlaneController> self = HandleAs<PlaneController>();
	options.onComplete = [self, arrived] {
		if(PlaneController *plane = self.Live())
			(plane->*arrived)();
	};
	if(engine::Tweens::Move(Owner(), to, speedMove, std::move(options)) == engine::TweenId::None)
	{
		// Without a tween system the plane is simply there, so the drop still happens.
		Owner().GetTransform().SetPosition(to);
		(this->*arrived)();
	}
}

void PlaneController::ArriveTarget()
{
	// Set before PlayAnimation, which calls Hovered at once when there is no skeleton; with
	// another leg Hovered would return and the flight would stall.
	leg = Leg::Hover;
	StartRoutine("HoverSounds", HoverSounds());
	PlayAnimation("fly", false, &PlaneController::Hovered);
}

engine::Routine PlaneController::HoverSounds()
{
	co_await engine::WaitSeconds(kLandingSoundDelay);
	Sound("SpaceShipLanding");
	// Counted from the landing sound: delays of 1 and 2 seconds would put the lift sound 3 seconds
	// after arrival.
	co_await engine::WaitSeconds(kLiftSoundDelay);
	Sound("SpaceShipLift");
}

void PlaneController::Hovered()
{
	if(leg != Leg::Hover)
		return;
	leg = Leg::Out;
	// Taken out first: the drop may start another flight of this plane.
	std::function<void()> callback = std::move(calbackMoveTarget);
	calbackMoveTarget = {};
	if(callback)
		callback();
	// The callback may have started a new flight (leg is then In) or disabled the plane; flying
	// out would override that.
	if(leg != Leg::Out || !Owner().ActiveInHierarchy())
		return;
	PlayAnimation("idle", true);
	MoveTo(posMoveEnd, &PlaneController::ArriveEnd);
}

void PlaneController::ArriveEnd()
{
	leg = Leg::Idle;
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&Owner());
	else
		Owner().SetActive(false);
}

void PlaneController::PlayAnimation(const char *name, bool loop, void (PlaneController::*completed)())
{
	if(!mainSkeleton || !mainSkeleton->InstanceExists())
	{
		// A plane drawn without a skeleton has no hover clip: it moves straight on.
		if(completed)
			(this->*completed)();
		return;
	}
	// A missing clip completes on the next update, so the drop is never lost.
	engine::TrackEntry &entry = mainSkeleton->State().SetAnimation(0, name, loop);
	if(!completed)
		return;
	const engine::Handle<PlaneController> self = HandleAs<PlaneController>();
	entry.onComplete = [self, completed] {
		if(PlaneController *plane = self.Live())
			(plane->*completed)();
	};
}

void PlaneController::Sound(const char *name)
{
	if(characterAudioController)
		characterAudioController->ShotAudioClip(name);
}

} // namespace game
