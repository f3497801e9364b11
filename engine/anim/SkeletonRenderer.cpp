/*
 * Draws a posed skeleton in world space and tells where it and its bones are, by applying the
 * owner's LocalToWorld to skeleton-space results.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonView.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SkeletonRenderer::OnCreate()
{
	SkeletonComponent::OnCreate();
	// An object that already has a view keeps it, so no second one is added.
	if(!Owner().GetComponent<SkeletonView>())
		Owner().AddComponent<SkeletonView>();
}

void SkeletonRenderer::AppendTo(DrawList &list) const
{
	if(!Enabled() || !Owner().ActiveInHierarchy())
		return;
	AppendPose(list, Key(), DrawSpace::World, Owner().GetTransform().LocalToWorld());
}

Rect SkeletonRenderer::WorldBounds() const
{
	const Affine2D world = Owner().GetTransform().LocalToWorld();
	if(!State().Data())
	{
		const Vec2 at = world.Apply({});
		return {at, at};
	}
	return TransformRect(State().Data()->SetupBounds(), world);
}

std::optional<Affine2D> SkeletonRenderer::BoneToWorld(std::string_view bone) const
{
	const SkeletonPose::Bone *b = Pose().FindBone(bone);
	if(!b)
		return std::nullopt;
	// The bone's transform applies first, then the object's.
	return Owner().GetTransform().LocalToWorld() * b->world;
}

} // namespace engine
