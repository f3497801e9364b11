/*
 * Fits the object's SkeletonGraphic into the widget's rectangle, then appends it to the draw list;
 * without a skeleton or outside screen space it draws nothing.
 */
#include "engine/ui/SkeletonImage.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SkeletonImage::Draw(UiDrawContext &ctx)
{
	SkeletonGraphic *skeleton = Owner().GetComponent<SkeletonGraphic>();
	if(!skeleton || ctx.space != DrawSpace::Screen)
		return;
	skeleton->SetRect(GetRectTransform().LocalRect());
	skeleton->AppendTo(*ctx.list, ctx.LocalToTarget(), ctx.NextKey());
}

} // namespace engine
