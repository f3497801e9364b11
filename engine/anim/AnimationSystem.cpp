#include "engine/anim/AnimationSystem.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void AnimationSystem::OnPhase(FramePhase phase, const FrameTime &time)
{
	if(phase != FramePhase::Animate)
		return;
	iterating = true;
	// Skeletons created by callbacks join next frame.
	const size_t count = skeletons.size();
	for(size_t i = 0; i < count; ++i)
	{
		// A crowd's skeletons are not in the cache from one frame to the next: each is
		// asked for a few places ahead, then what reading it leads to (its object and
		// its tracks, then the clips playing on them), each once the step before landed.
		if(i + kPrefetchAhead < count)
			Prefetch(skeletons[i + kPrefetchAhead]);
		if(i + kPrefetchAhead / 2 < count)
			if(const SkeletonComponent *ahead = skeletons[i + kPrefetchAhead / 2])
			{
				Prefetch(&ahead->Owner());
				ahead->state.PrefetchTracks();
			}
		if(i + kPrefetchAhead / 4 < count)
			if(const SkeletonComponent *ahead = skeletons[i + kPrefetchAhead / 4])
				ahead->state.PrefetchPlaying();
		SkeletonComponent *skeleton = skeletons[i];
		if(!skeleton)
			continue;
		const GameObject &owner = skeleton->Owner();
		if(!owner.ActiveInHierarchy() || owner.IsPendingDestroy())
			continue;
		skeleton->Advance(skeleton->UsesRealTime() ? time.realDelta : time.delta);
	}
	iterating = false;
	std::erase(skeletons, nullptr);
}

void AnimationSystem::Register(SkeletonComponent &skeleton) { skeletons.push_back(&skeleton); }

void AnimationSystem::Unregister(SkeletonComponent &skeleton)
{
	const auto it = std::find(skeletons.begin(), skeletons.end(), &skeleton);
	if(it == skeletons.end())
		return;
	if(iterating)
		*it = nullptr;
	else
		skeletons.erase(it);
}

size_t AnimationSystem::SkeletonCount() const
{
	return static_cast<size_t>(std::count_if(skeletons.begin(), skeletons.end(), [](const auto *s) { return s != nullptr; }));
}

} // namespace engine
