/*
 * Answers lookups on built skeleton data: index maps turn a name into a position in the matching
 * vector, and an absent name gives -1 or nullptr. Returned pointers refer into those vectors, so
 * they must not outlive the data.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {

namespace {

// The transparent std::less<> lets find compare a string_view directly, without building a
// std::string.
int IndexIn(const std::map<std::string, int, std::less<>> &index, std::string_view key)
{
	const auto it = index.find(key);
	return it == index.end() ? -1 : it->second;
}

} // namespace

ShapeDesc AttachmentData::Shape() const
{
	ShapeDesc shape;
	shape.kind = kind;
	shape.size = size;
	shape.pivot = pivot;
	shape.cornerRadius = cornerRadius;
	shape.thickness = thickness;
	shape.points = points;
	shape.segments = segments;
	return shape;
}

Affine2D AttachmentData::Local() const { return Affine2D::FromTRS(position, rotation, scale); }

const AttachmentData *SkinData::Find(int slot, std::string_view attachment) const
{
	// FindSlot's -1 for an unknown name can be passed straight in and ends here.
	if(slot < 0 || static_cast<size_t>(slot) >= slots.size())
		return nullptr;
	// With duplicate names in a slot, the first one added to the list wins.
	for(const AttachmentData &a : slots[static_cast<size_t>(slot)])
		if(a.name == attachment)
			return &a;
	// No fallback to the default skin happens here.
	return nullptr;
}

bool SkinData::HasSlot(int slot) const
{
	// A slot within range but with an empty list counts as absent.
	return slot >= 0 && static_cast<size_t>(slot) < slots.size() && !slots[static_cast<size_t>(slot)].empty();
}

int SkeletonData::FindBone(std::string_view boneName) const { return IndexIn(boneIndex, boneName); }

int SkeletonData::FindSlot(std::string_view slotName) const { return IndexIn(slotIndex, slotName); }

const SkinData *SkeletonData::FindSkin(std::string_view skinName) const
{
	const int i = IndexIn(skinIndex, skinName);
	// Stored indices are positions, so reordering skins would invalidate skinIndex.
	return i < 0 ? nullptr : &skins[static_cast<size_t>(i)];
}

const AnimationData *SkeletonData::FindAnimation(std::string_view animationName) const
{
	const int i = IndexIn(animationIndex, animationName);
	return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

// Looked up before anything is made: a name already reported costs no allocation.
bool SkeletonData::FirstMissingAnimation(std::string_view animationName) const
{
	return !missingAnimations.contains(animationName) && missingAnimations.emplace(animationName).second;
}

bool SkeletonData::FirstMissingSkin(std::string_view skinName) const
{
	// Writes to a mutable set despite being const: the first call for a name returns true, later
	// ones false.
	return !missingSkins.contains(skinName) && missingSkins.emplace(skinName).second;
}

} // namespace engine
