/*
 * Keeps the bone and slot state of one skeleton and turns local bone transforms into
 * skeleton-space ones. Reset sizes the arrays to the data and applies the setup pose. After bones
 * change, UpdateWorldTransforms must run before Bounds or a bone's world is read. Setting slots to
 * the setup pose gives them a name but a null attachment, so Bounds skips them until that pointer
 * is filled in.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>

namespace engine {

Rect TransformRect(const Rect &r, const Affine2D &m)
{
	// Rotation or a negative scale changes which corner is smallest, so all four are mapped: under
	// x scale -1, 1 to 3 becomes -3 to -1.
	const Vec2 corners[4] = {m.Apply(r.min), m.Apply({r.max.x, r.min.y}), m.Apply(r.max), m.Apply({r.min.x, r.max.y})};
	Rect out{corners[0], corners[0]};
	for(const Vec2 &c : corners)
		out = UnionRect(out, {c, c});
	return out;
}

Rect UnionRect(const Rect &a, const Rect &b)
{
	return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)}, {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

void SkeletonPose::Reset(const SkeletonData *newData)
{
	data = newData;
	bones.assign(data ? data->Bones().size() : 0, Bone{});
	slots.assign(data ? data->Slots().size() : 0, Slot{});
	SetBonesToSetupPose();
	SetSlotsToSetupPose();
	UpdateWorldTransforms();
}

void SkeletonPose::SetBonesToSetupPose()
{
	if(!data)
		return;
	for(size_t i = 0; i < bones.size(); ++i)
	{
		const BoneData &b = data->Bones()[i];
		bones[i].position = {b.x, b.y};
		bones[i].rotation = b.rotation;
		bones[i].scale = {b.scaleX, b.scaleY};
	}
}

void SkeletonPose::SetSlotsToSetupPose()
{
	if(!data)
		return;
	for(size_t i = 0; i < slots.size(); ++i)
	{
		const SlotData &s = data->Slots()[i];
		slots[i].colour = s.colour;
		slots[i].attachmentName = s.attachment;
		slots[i].attachment = nullptr;
	}
}

void SkeletonPose::UpdateWorldTransforms()
{
	if(!data)
		return;
	// Parents always come before their children, so one pass suffices.
	for(size_t i = 0; i < bones.size(); ++i)
	{
		Bone &b = bones[i];
		const Affine2D local = Affine2D::FromTRS(b.position, b.rotation, b.scale);
		const int parent = data->Bones()[i].parent;
		// The local transform applies first: a child at (5, 0) under an unrotated, unscaled root
		// at (10, 0) lands at (15, 0).
		b.world = parent < 0 ? local : bones[static_cast<size_t>(parent)].world * local;
	}
}

const SkeletonPose::Bone *SkeletonPose::FindBone(std::string_view name) const
{
	if(!data)
		return nullptr;
	const int i = data->FindBone(name);
	return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}

Rect SkeletonPose::Bounds() const
{
	bool any = false;
	Rect out;
	for(size_t i = 0; i < slots.size(); ++i)
	{
		const AttachmentData *a = slots[i].attachment;
		if(!a)
			continue;
		const int bone = data->Slots()[i].bone;
		const Rect r = TransformRect(ShapeBounds(a->Shape()), bones[static_cast<size_t>(bone)].world * a->Local());
		// The first box replaces out; joined with the initial empty one at the origin, a box from
		// x 10 to 12 would grow to 0 to 12.
		out = any ? UnionRect(out, r) : r;
		any = true;
	}
	return out;
}

} // namespace engine
