#pragma once

#include "engine/anim/TrackEntry.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonRenderer;
}

namespace game {

// The look of one squad member or zombie: drives its world skeleton on numbered tracks
// (track 0 is the body, higher ones overlay it), remembers the body animation last set,
// forwards the firing events ("shoot", "shoot1", "shoot2", "attack", "jump") to one
// callback, and changes skins, sorting and opacity. Lives on the character's object and
// uses the SkeletonRenderer there unless given another. Off screen the skeleton keeps
// animating, so shots and attacks driven by its events go on; only drawing stops.
class CharacterAnimationController : public engine::Component {
public:
	using Callback = std::function<void()>;
	// Receives the firing event's name (two-gun characters tell "shoot1" from "shoot2").
	using EventCallback = std::function<void(std::string_view eventName)>;

	std::string currentAnimationState;
	EventCallback eventCallBack;
	// Set on the template: the kind's shoot loop, the run-with-gun arms loop, the backwards legs loop.
	std::string shootZombieAnimationReference;
	std::string runGunAnimationReference;
	std::string runbackLegAnimationReference;

	// The skeleton driven, or null while it (or the driver's object) is inactive.
	engine::SkeletonRenderer *Skeleton() const;
	void ChangeCharacterSkeleton(engine::SkeletonRenderer *instance);

	// Nothing when name is the current body animation. A missing clip changes nothing
	// on screen, still becomes the current name, and completes once at the next update.
	void SetAnimation(std::string_view name, bool loop, float timeScale = 1.f, Callback onComplete = {});
	void SetAnimationWithLoopCount(std::string_view name, bool loop, float timeScale = 1.f, Callback onComplete = {});
	// A non-null onEvent replaces the event callback first.
	void SetAnimationWithEvent(std::string_view name, bool loop, float timeScale, EventCallback onEvent,
		Callback onComplete = {});
	// Queues on track after what plays there; the run-with-gun loop starts in step with track 0.
	void AddAnimation(std::string_view reference, bool loop, int track, float timeScale = 1.f, Callback onComplete = {});
	void AddAnimationWithEvent(std::string_view reference, bool loop, int track, float timeScale, Callback onComplete,
		EventCallback onEvent);

	void SetScaleCurrentAnim(int track, float timeScale);
	void SetTimeScaleCurrentAnim(float value);
	void SetTimeScaleMain(float value);

	// Forgets the body animation, clears every track and returns to the setup pose.
	void ClearTrack();
	void ClearTrack(int track);
	// Clears the overlay tracks, highest first, leaving the body.
	void ClearTrackAdd();

	// Wait (a routine) until the instance exists, then apply; a later call replaces a waiting one.
	void SetSkin(std::string name);
	void SetSkinMix(std::vector<std::string> names);
	void WaitSkeleton(Callback callback);

	float GetTimeDurationAnimation(std::string_view name) const;
	bool HasAnimation(std::string_view name) const;
	void SetOrderLayer(int value);
	void SetSortingLayer(std::string_view name);
	void SetOpacity(float alpha);
	float Opacity() const;
	// Each frame alpha moves toward a by lerp(alpha, a, 2 x frame time), snapping within 0.05.
	void SetFadeOpacity(float alpha);
	bool IsFading() const { return fading; }
	void ResetAnimationState() { currentAnimationState.clear(); }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	bool Ready() const;
	// Holds instance in the life it is in now and listens to its events.
	void Bind(engine::SkeletonRenderer *instance);
	void Subscribe();
	void Unsubscribe();
	void Play(std::string_view name, bool loop, float timeScale, Callback onComplete, bool dieRule);
	void ForwardEvent(std::string_view name);
	engine::Routine WaitThenSkin(std::vector<std::string> names, bool mix);
	engine::Routine WaitThenCall(Callback callback);
	// The fade toward fadeTarget, a step each frame while fading.
	void StartFade();
	engine::Routine Fade();

	engine::Handle<engine::SkeletonRenderer> characterSkeleton;
	int listenerId = 0;
	float fadeTarget = 1.f;
	bool fading = false;
};

} // namespace game
