#pragma once

#include "engine/anim/SkeletonData.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The box around r once mapped by m.
Rect TransformRect(const Rect &r, const Affine2D &m);
Rect UnionRect(const Rect &a, const Rect &b);

// The posed state of one skeleton instance: each bone's local transform and its
// transform in skeleton space, each slot's colour and shown attachment. An
// AnimationState writes it every frame (setup pose, then its tracks); renderers read it.
class SkeletonPose {
public:
	struct Bone {
		Vec2 position;
		float rotation = 0.f;
		Vec2 scale{1.f, 1.f};
		Affine2D world;   // skeleton space
	};
	struct Slot {
		Colour colour;
		std::string_view attachmentName;   // empty: hidden
		const AttachmentData *attachment = nullptr;
	};

	SkeletonPose() = default;
	explicit SkeletonPose(const SkeletonData &data) { Reset(&data); }

	// Sizes the pose for data (or empties it) and puts it in the setup pose.
	void Reset(const SkeletonData *data);
	const SkeletonData *Data() const { return data; }

	void SetBonesToSetupPose();
	// Setup colours and attachment names; attachments are looked up by the skin's owner.
	void SetSlotsToSetupPose();
	void UpdateWorldTransforms();

	std::span<Bone> Bones() { return bones; }
	std::span<const Bone> Bones() const { return bones; }
	std::span<Slot> Slots() { return slots; }
	std::span<const Slot> Slots() const { return slots; }
	const Bone *FindBone(std::string_view name) const;

	// The box around the attachments shown now, in skeleton space (empty at the origin
	// when nothing shows).
	Rect Bounds() const;

private:
	const SkeletonData *data = nullptr;
	std::vector<Bone> bones;
	std::vector<Slot> slots;
};

} // namespace engine
