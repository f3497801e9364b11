#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class AnimationSystem;

// What skeletons in the world and on screens share: an AnimationState that exists as
// soon as the component does (so "wait until the instance exists" passes at once),
// sorting, bone queries and drawing of the pose. The AnimationSystem advances it every
// frame while its object is active in hierarchy, also when the component is disabled
// or off screen (their events drive shots); only drawing stops then.
class SkeletonComponent : public Component {
public:
	AnimationState &State() { return state; }
	const AnimationState &State() const { return state; }
	const SkeletonPose &Pose() const { return state.Pose(); }
	// Clears the tracks (interrupts) and takes the new data with its first skin.
	void SetData(const SkeletonData &data, std::string_view skin);
	bool InstanceExists() const { return state.Data() != nullptr; }

	void SetSortingLayer(int index) { sortingLayer = index; }
	// False (and unchanged, logged once) for an unregistered layer name.
	bool SetSortingLayer(std::string_view name);
	int SortingLayer() const { return sortingLayer; }
	void SetOrder(int value) { order = value; }
	int Order() const { return order; }
	DrawKey Key() const;
	// Blends every part towards white (0 none, 1 all white, alpha kept): a hit's flash.
	void SetFlash(float amount) { flash = amount < 0.f ? 0.f : (amount > 1.f ? 1.f : amount); }
	float Flash() const { return flash; }

	// Screen instances run on real time, world ones on scaled time.
	virtual bool UsesRealTime() const = 0;

protected:
	SkeletonComponent() = default;
	SkeletonComponent(const SkeletonData &data, std::string_view skin) : state(data, skin) {}

	void OnCreate() override;
	void OnDisable() override;
	void OnDestroy() override;

	// Appends the shown attachments in draw order as one run, placed by toTarget
	// (skeleton space to the draw space); nothing when none shows.
	void AppendPose(DrawList &list, DrawKey key, DrawSpace space, const Affine2D &toTarget) const;

private:
	friend class AnimationSystem;

	void Advance(float dt);

	AnimationState state;
	AnimationSystem *system = nullptr;
	int sortingLayer = 0;
	int order = 0;
	float flash = 0.f;
};

} // namespace engine
