#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class SkeletonRenderer;

// A world skeleton's place in the render list: the render system draws it, culls it and
// tells its object when it becomes visible or invisible, through this renderer on the
// same object. SkeletonRenderer adds it when it is created; draw order and enabled state
// follow the skeleton.
class SkeletonView final : public Renderer {
public:
	bool WorldBounds(Rect &out) const override;
	void Append(DrawList &list) override;

private:
	SkeletonRenderer *Skeleton() const;
};

} // namespace engine
