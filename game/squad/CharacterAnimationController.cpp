/*
 * Drives a character's skeleton through a per-life handle. Skeleton() is the gate for nearly all
 * work: it renews a stale hold on this object's own skeleton, and callers do nothing to the
 * skeleton while it returns null. Bind swaps the hold and its event listener together. Body clips
 * go through Play to MixSkinManager, overlays go straight to the AnimationState, and events come
 * back through ForwardEvent. Skins wait for Ready in a routine when they must, and a fade takes
 * one step a frame while fading is set.
 */
#include "game/squad/CharacterAnimationController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "game/squad/MixSkinManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// Matched whole and by case, so an event called "shoot3" or "Shoot" would be dropped.
constexpr std::array<std::string_view, 5> kFiringEvents{"shoot", "shoot1", "shoot2", "attack", "jump"};
// Lerp steps shrink as they near the target, so without this threshold the fade would crawl on
// with changes too small to see.
constexpr float kFadeSnap = 0.05f;
constexpr std::string_view kFadeRoutine = "Fade";

// A prefix test: "die" and "die2" both count, and so would any other clip whose name starts with
// these letters.
bool IsDieAnimation(std::string_view name) { return name.starts_with("die"); }

} // namespace

engine::SkeletonRenderer *CharacterAnimationController::Skeleton() const
{
	if(engine::SkeletonRenderer *skeleton = characterSkeleton.Live())
		return skeleton;
	// A skeleton on the driver's own object is this character's for every life of a
	// pooled object: a hold taken in an earlier life is renewed on first use.
	engine::SkeletonRenderer *held = characterSkeleton.Get();
	// A skeleton on another object is not renewed here; it reads as null until the next enable or
	// ChangeCharacterSkeleton binds it again.
	if(!held || &held->Owner() != &Owner() || !Owner().ActiveInHierarchy())
		return nullptr;
	// Const for callers, yet it replaces the hold and the listener. Bind removes the old listener
	// first, so a renewal never delivers an event twice.
	const_cast<CharacterAnimationController *>(this)->Bind(held);
	return characterSkeleton.Live();
}

bool CharacterAnimationController::Ready() const
{
	// Stricter than Skeleton(): the component can be live before its instance exists, and skins
	// need the instance.
	const engine::SkeletonRenderer *skeleton = Skeleton();
	return skeleton && skeleton->InstanceExists();
}

void CharacterAnimationController::OnCreate()
{
	// Made with the object (pooled zombies are made before play): a fade on a death in
	// play then allocates nothing.
	PrepareOwnedWork();
	if(!characterSkeleton.Get())
		if(engine::SkeletonRenderer *own = Owner().GetComponent<engine::SkeletonRenderer>())
			characterSkeleton = Owner().HandleOf(own);
}

// Handles are per life: one taken while the object was still inactive (or in an earlier
// life of a pooled object) reads as none, so the hold is taken again on every enable.
void CharacterAnimationController::OnEnable()
{
	// Get, not Live: a hold from an earlier life still yields the pointer, so a skeleton handed
	// over from another object is kept across a disable and enable.
	engine::SkeletonRenderer *skeleton = characterSkeleton.Get();
	if(!skeleton)
		skeleton = Owner().GetComponent<engine::SkeletonRenderer>();
	Bind(skeleton);
	// Picks up a fade asked for while the object was inactive, when StartFade could not start the
	// routine.
	StartFade();
}

// A released object forwards no more events; the next enable binds again.
void CharacterAnimationController::OnDisable() { Unsubscribe(); }

void CharacterAnimationController::OnDestroy() { Unsubscribe(); }

void CharacterAnimationController::ChangeCharacterSkeleton(engine::SkeletonRenderer *instance)
{
	Bind(instance);
}

void CharacterAnimationController::Bind(engine::SkeletonRenderer *instance)
{
	// Must come before the hold changes: Unsubscribe finds the skeleton to clean through
	// characterSkeleton, and with the new one in place the old listener would stay behind.
	Unsubscribe();
	// The handle is taken from the skeleton's own object, which need not be the one this driver
	// sits on.
	characterSkeleton = instance ? instance->Owner().HandleOf(instance) : engine::Handle<engine::SkeletonRenderer>();
	Subscribe();
}

void CharacterAnimationController::Subscribe()
{
	engine::SkeletonRenderer *skeleton = characterSkeleton.Live();
	if(!skeleton)
		return;
	// The listener captures this, so it must not outlive the controller; OnDisable and OnDestroy
	// both remove it.
	listenerId = skeleton->State().AddEventListener(
		[this](engine::TrackEntry &, std::string_view name) { ForwardEvent(name); });
}

void CharacterAnimationController::Unsubscribe()
{
	// Zero means no listener is held, which lets Unsubscribe run twice in a row, as on disable and
	// then destroy.
	if(listenerId == 0)
		return;
	// The listener sits on the skeleton whatever life the hold was taken in.
	if(engine::SkeletonRenderer *skeleton = characterSkeleton.Get())
		skeleton->State().RemoveListener(listenerId);
	listenerId = 0;
}

void CharacterAnimationController::ForwardEvent(std::string_view name)
{
	if(!eventCallBack || std::find(kFiringEvents.begin(), kFiringEvents.end(), name) == kFiringEvents.end())
		return;
	// A copy: the callback may replace eventCallBack while it runs.
	EventCallback callback = eventCallBack;
	callback(name);
}

// With no live skeleton the request is dropped and onComplete is never called, so game logic must
// not depend on it alone.
void CharacterAnimationController::Play(std::string_view name, bool loop, float timeScale, Callback onComplete,
	bool dieRule)
{
	engine::SkeletonRenderer *skeleton = Skeleton();
	if(!skeleton)
		return;
	// A corpse sorts just above the floor so the living walk over it.
	if(dieRule && IsDieAnimation(name))
		skeleton->SetOrder(1);
	MixSkinManager::PlayOnBody(*skeleton, name, loop, timeScale, std::move(onComplete));
}

void CharacterAnimationController::SetAnimation(std::string_view name, bool loop, float timeScale, Callback onComplete)
{
	// A repeat is ignored whole: its loop flag, time scale and onComplete are dropped too. Clear
	// the name first to restart the same clip.
	if(name == currentAnimationState)
		return;
	Play(name, loop, timeScale, std::move(onComplete), true);
	currentAnimationState.assign(name);
}

void CharacterAnimationController::SetAnimationWithLoopCount(std::string_view name, bool loop, float timeScale,
	Callback onComplete)
{
	// Has no same-name check, so each call restarts the clip, and passing false leaves the sorting
	// order alone even for a "die" clip.
	Play(name, loop, timeScale, std::move(onComplete), false);
	currentAnimationState.assign(name);
}

void CharacterAnimationController::SetAnimationWithEvent(std::string_view name, bool loop, float timeScale,
	EventCallback onEvent, Callback onComplete)
{
	currentAnimationState.assign(name);
	// Installed before the clip starts, so its events cannot reach the previous callback. A null
	// onEvent keeps the one already there.
	if(onEvent)
		eventCallBack = std::move(onEvent);
	Play(name, loop, timeScale, std::move(onComplete), true);
}

// If the body has run 0.4 s when the arms loop is queued on track 1, the new entry's trackTime
// becomes 0.4 as well. An empty runGunAnimationReference turns this off.
void CharacterAnimationController::AddAnimation(std::string_view reference, bool loop, int track, float timeScale,
	Callback onComplete)
{
	engine::SkeletonRenderer *skeleton = Skeleton();
	if(!skeleton)
		return;
	engine::AnimationState &state = skeleton->State();
	engine::TrackEntry &entry = state.AddAnimation(track, reference, loop);
	entry.timeScale = timeScale;
	entry.onComplete = std::move(onComplete);
	// The arms' run loop must swing with the legs of the body track.
	if(!runGunAnimationReference.empty() && reference == runGunAnimationReference && track != 0)
		if(const engine::TrackEntry *body = state.GetCurrent(0))
			entry.trackTime = body->trackTime;
}

void CharacterAnimationController::AddAnimationWithEvent(std::string_view reference, bool loop, int track,
	float timeScale, Callback onComplete, EventCallback onEvent)
{
	if(onEvent)
		eventCallBack = std::move(onEvent);
	engine::SkeletonRenderer *skeleton = Skeleton();
	if(!skeleton)
		return;
	engine::TrackEntry &entry = skeleton->State().AddAnimation(track, reference, loop);
	entry.timeScale = timeScale;
	entry.onComplete = std::move(onComplete);
}

void CharacterAnimationController::SetScaleCurrentAnim(int track, float timeScale)
{
	if(engine::SkeletonRenderer *skeleton = Skeleton())
		if(engine::TrackEntry *entry = skeleton->State().GetCurrent(track))
			entry->timeScale = timeScale;
}

void CharacterAnimationController::SetTimeScaleCurrentAnim(float value) { SetScaleCurrentAnim(0, value); }

void CharacterAnimationController::SetTimeScaleMain(float value)
{
	// Acts on the whole state, whereas SetScaleCurrentAnim changes only the entry now playing on
	// one track.
	if(engine::SkeletonRenderer *skeleton = Skeleton())
		skeleton->State().SetTimeScale(value);
}

void CharacterAnimationController::ClearTrack()
{
	// Forgotten even without a skeleton, so the next SetAnimation is not taken for a repeat.
	currentAnimationState.clear();
	if(engine::SkeletonRenderer *skeleton = Skeleton())
	{
		skeleton->State().ClearTracks();
		skeleton->State().SetToSetupPose();
	}
}

// Leaves currentAnimationState as it is, even for track 0; ResetAnimationState forgets the name.
void CharacterAnimationController::ClearTrack(int track)
{
	if(engine::SkeletonRenderer *skeleton = Skeleton())
		skeleton->State().ClearTrack(track);
}

void CharacterAnimationController::ClearTrackAdd()
{
	engine::SkeletonRenderer *skeleton = Skeleton();
	if(!skeleton)
		return;
	for(int track = engine::AnimationState::kMaxTracks - 1; track >= 1; --track)
		if(skeleton->State().GetCurrent(track))
			skeleton->State().ClearTrack(track);
}

// The names are taken by value because the routine outlives the caller's arguments while it waits.
// Without mix the list must hold at least one name, which SetSkin ensures.
engine::Routine CharacterAnimationController::WaitThenSkin(std::vector<std::string> names, bool mix)
{
	co_await engine::WaitUntil([this] { return Ready(); });
	if(mix)
		MixSkinManager::SetSkinMixSkeleton(*Skeleton(), names);
	else
		MixSkinManager::SetSkinSkeleton(*Skeleton(), names.front());
}

engine::Routine CharacterAnimationController::WaitThenCall(Callback callback)
{
	co_await engine::WaitUntil([this] { return Ready(); });
	if(callback)
		callback();
}

void CharacterAnimationController::SetSkin(std::string name)
{
	// Stopped before the Ready test; otherwise an older waiting skin could be applied after this
	// one.
	StopRoutine("SetSkin");
	if(Ready())
	{
		MixSkinManager::SetSkinSkeleton(*Skeleton(), name);
		return;
	}
	StartRoutine("SetSkin", WaitThenSkin({std::move(name)}, false));
}

void CharacterAnimationController::SetSkinMix(std::vector<std::string> names)
{
	// An empty list still cancels a waiting skin, then applies nothing.
	StopRoutine("SetSkin");
	if(names.empty())
		return;
	if(Ready())
	{
		MixSkinManager::SetSkinMixSkeleton(*Skeleton(), names);
		return;
	}
	StartRoutine("SetSkin", WaitThenSkin(std::move(names), true));
}

void CharacterAnimationController::WaitSkeleton(Callback callback)
{
	if(Ready())
	{
		if(callback)
			callback();
		return;
	}
	// Started without a name, so several callbacks can wait side by side, unlike skins, which
	// share one slot.
	StartRoutine(WaitThenCall(std::move(callback)));
}

float CharacterAnimationController::GetTimeDurationAnimation(std::string_view name) const
{
	const engine::SkeletonRenderer *skeleton = Skeleton();
	return skeleton ? skeleton->State().Duration(name) : 0.f;
}

bool CharacterAnimationController::HasAnimation(std::string_view name) const
{
	const engine::SkeletonRenderer *skeleton = Skeleton();
	return skeleton && skeleton->State().HasAnimation(name);
}

void CharacterAnimationController::SetOrderLayer(int value)
{
	if(engine::SkeletonRenderer *skeleton = Skeleton())
		skeleton->SetOrder(value);
}

void CharacterAnimationController::SetSortingLayer(std::string_view name)
{
	if(engine::SkeletonRenderer *skeleton = Skeleton())
		skeleton->SetSortingLayer(name);
}

void CharacterAnimationController::SetOpacity(float alpha)
{
	// Otherwise the next fade step would pull alpha away from the value set here.
	fading = false;
	if(engine::SkeletonRenderer *skeleton = Skeleton())
		skeleton->State().SetAlpha(alpha);
}

float CharacterAnimationController::Opacity() const
{
	const engine::SkeletonRenderer *skeleton = Skeleton();
	return skeleton ? skeleton->State().GetColour().a : 0.f;
}

void CharacterAnimationController::SetFadeOpacity(float alpha)
{
	// A NaN or infinite target could never come within the snap distance, so it becomes fully
	// opaque instead.
	fadeTarget = std::isfinite(alpha) ? alpha : 1.f;
	fading = true;
	StartFade();
}

// A running fade reads fadeTarget afresh at each step, so a new target needs no second routine.
void CharacterAnimationController::StartFade()
{
	// An inactive object fades from its next enable on.
	if(fading && Owner().ActiveInHierarchy() && !IsRoutineRunning(kFadeRoutine))
		StartRoutine(kFadeRoutine, Fade());
}

engine::Routine CharacterAnimationController::Fade()
{
	for(;;)
	{
		co_await engine::NextFrame();
		if(!fading)
			break;
		engine::SkeletonRenderer *skeleton = Skeleton();
		if(!skeleton)
		{
			fading = false;
			break;
		}
		engine::AnimationState &state = skeleton->State();
		// With a 0.02 s frame the factor is 0.04, taking alpha from 1 to 0.96 on the way to 0. The
		// clamp makes a frame of 0.5 s or more land on the target instead of overshooting.
		float alpha = engine::Lerp(state.GetColour().a, fadeTarget, engine::Clamp01(2.f * Time().Time().delta));
		if(std::fabs(alpha - fadeTarget) < kFadeSnap)
		{
			alpha = fadeTarget;
			fading = false;
		}
		state.SetAlpha(alpha);
	}
}

} // namespace game
