/*
 * Fits a skeleton's setup bounds into the UI rectangle and appends its pose in screen space,
 * through that fit and then the caller's canvas transform.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

Affine2D SkeletonGraphic::SkeletonToCanvas() const
{
	const SkeletonData *data = State().Data();
	const Rect bounds = data ? data->SetupBounds() : Rect{};
	float s = 1.f;
	// The smaller ratio keeps the whole of the bounds inside; empty bounds keep scale 1, which
	// avoids dividing by zero.
	if(bounds.Width() > 0.f && bounds.Height() > 0.f)
		s = std::min(rect.Width() / bounds.Width(), rect.Height() / bounds.Height());
	const Vec2 from = bounds.Centre();
	const Vec2 to = rect.Centre();
	Affine2D m;
	m.a = s;
	m.d = -s;
	m.tx = to.x - s * from.x;
	m.ty = to.y + s * from.y;
	return m;
}

void SkeletonGraphic::AppendTo(DrawList &list, const Affine2D &toScreen, DrawKey key) const
{
	if(!Enabled() || !Owner().ActiveInHierarchy())
		return;
	AppendPose(list, key, DrawSpace::Screen, toScreen * SkeletonToCanvas());
}

} // namespace engine
