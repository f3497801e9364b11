#pragma once

#include "engine/anim/SkeletonComponent.h"

#include <optional>
#include <string_view>

namespace engine {

// A skeleton in the world, placed by its object's transform (a negative x scale faces
// it left) and animated on scaled time. The render system asks it to append itself;
// visibility tests its setup bounds under the transform.
class SkeletonRenderer final : public SkeletonComponent {
public:
	SkeletonRenderer() = default;
	explicit SkeletonRenderer(const SkeletonData &data, std::string_view skin = "Default")
		: SkeletonComponent(data, skin) {}

	// World-space triangles; nothing while disabled or inactive.
	void AppendTo(DrawList &list) const;
	// The setup bounds under the object's transform (the object's position when empty).
	Rect WorldBounds() const;
	// Bone space to world space (muzzles, hands), none for an unknown bone.
	std::optional<Affine2D> BoneToWorld(std::string_view bone) const;

	bool UsesRealTime() const override { return false; }

protected:
	// Also gives the object its SkeletonView, the skeleton's entry in the render list.
	void OnCreate() override;
};

} // namespace engine
