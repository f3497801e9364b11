/*
 * Lets the render list reach the SkeletonRenderer on the same object, looking it up on each call;
 * without one there are no bounds and nothing is appended.
 */
#include "engine/anim/SkeletonView.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

SkeletonRenderer *SkeletonView::Skeleton() const { return Owner().GetComponent<SkeletonRenderer>(); }

bool SkeletonView::WorldBounds(Rect &out) const
{
	const SkeletonRenderer *skeleton = Skeleton();
	if(!skeleton)
		return false;
	out = skeleton->WorldBounds();
	return true;
}

void SkeletonView::Append(DrawList &list)
{
	if(const SkeletonRenderer *skeleton = Skeleton())
		skeleton->AppendTo(list);
}

} // namespace engine
