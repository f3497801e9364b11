#pragma once

#include "engine/scene/EngineSystem.h"

#include <cstddef>
#include <vector>

namespace engine {

class SkeletonComponent;

// Advances every skeleton whose object is active in hierarchy in the animation phase:
// world skeletons on scaled time, screen ones on real time, in creation order. Their
// event, window and completion callbacks run here. One per engine.
class AnimationSystem final : public EngineSystem {
public:
	void OnPhase(FramePhase phase, const FrameTime &time) override;

	// Called by skeleton components when created and destroyed; safe during the phase.
	void Register(SkeletonComponent &skeleton);
	void Unregister(SkeletonComponent &skeleton);
	size_t SkeletonCount() const;

private:
	std::vector<SkeletonComponent *> skeletons;   // null: unregistered during the phase
	bool iterating = false;
};

} // namespace engine
