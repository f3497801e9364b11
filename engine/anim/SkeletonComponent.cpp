/*
 * Ties a skeleton to the animation phase and turns its pose into shapes. OnCreate registers it
 * with the AnimationSystem, whose phase calls Advance to move the tracks on. The pose itself is
 * worked out only when something such as AppendPose reads it.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SkeletonComponent::SetData(const SkeletonData &data, std::string_view skin) { state.SetData(data, skin); }

bool SkeletonComponent::SetSortingLayer(std::string_view name)
{
	const int index = SortingLayers::IndexOf(name);
	if(index < 0)
		return false;
	sortingLayer = index;
	return true;
}

DrawKey SkeletonComponent::Key() const { return {sortingLayer, order, Owner().CreationSequence()}; }

void SkeletonComponent::OnCreate()
{
	system = GetEngine().FindSystem<AnimationSystem>();
	if(!system)
	{
		Log::Once("anim:no-system", LogLevel::Warning, "no AnimationSystem registered: skeletons will not animate");
		return;
	}
	system->Register(*this);
}

// Hit boxes driven by windows must not stay open on an object that was switched off.
void SkeletonComponent::OnDisable() { state.CloseWindows(); }

void SkeletonComponent::OnDestroy()
{
	// Null when OnCreate found no system, so there is nothing to leave.
	if(system)
		system->Unregister(*this);
	system = nullptr;
}

void SkeletonComponent::Advance(float dt)
{
	state.Update(dt);
	// Must follow Update: a callback reading the pose midway clears the stale mark, and later
	// changes would not show.
	state.ApplyLater();
}

void SkeletonComponent::AppendPose(DrawList &list, DrawKey key, DrawSpace space, const Affine2D &toTarget) const
{
	const SkeletonData *data = state.Data();
	if(!data)
		return;
	const SkeletonPose &pose = Pose();
	const Colour tint = state.GetColour();
	bool begun = false;
	for(size_t i = 0; i < pose.Slots().size(); ++i)
	{
		const SkeletonPose::Slot &slot = pose.Slots()[i];
		const AttachmentData *a = slot.attachment;
		if(!a)
			continue;
		Colour colour = tint * slot.colour * a->colour;
		// White takes the part's own alpha, so only the colour shifts: at flash 0.5, red 0.2
		// becomes 0.6.
		if(flash > 0.f)
			colour = Colour::Lerp(colour, Colour::White().WithAlpha(colour.a), flash);
		if(colour.a <= 0.f)
			continue;
		// Opened at the first visible part, so a fully hidden skeleton adds no empty run.
		if(!begun)
		{
			list.Begin(key, space);
			begun = true;
		}
		// Pose slots and data slots share the index i.
		const auto &bone = pose.Bones()[static_cast<size_t>(data->Slots()[i].bone)];
		TessellateShape(list, a->Shape(), toTarget * bone.world * a->Local(), colour);
	}
}

} // namespace engine
