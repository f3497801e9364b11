#pragma once

#include "engine/anim/AnimationData.h"
#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Transform.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bone's setup transform relative to its parent: position, rotation in degrees,
// scale, and its length along its local x axis (where children such as hands sit).
struct BoneData {
	std::string name;
	int parent = -1;
	float x = 0.f;
	float y = 0.f;
	float rotation = 0.f;
	float scaleX = 1.f;
	float scaleY = 1.f;
	float length = 0.f;
};

// A slot draws one attachment on one bone; slots draw in the order they were added.
// An empty setup attachment name leaves the slot hidden until a clip shows it.
struct SlotData {
	std::string name;
	int bone = 0;
	std::string attachment;
	Colour colour;
};

// What a slot draws: a procedural shape with its colour, placed on the slot's bone by
// its own local transform. Polygon points live here, local to the shape's origin.
struct AttachmentData {
	std::string name;
	ShapeKind kind = ShapeKind::Rect;
	Vec2 size{1.f, 1.f};
	Vec2 pivot{0.5f, 0.5f};
	float cornerRadius = 0.f;
	float thickness = 0.1f;
	std::vector<Vec2> points;
	int segments = 0;
	Colour colour;
	Vec2 position;
	float rotation = 0.f;
	Vec2 scale{1.f, 1.f};

	ShapeDesc Shape() const;
	Affine2D Local() const;
};

// A named set of attachments, per slot. Lookups fall back to the data's "Default" skin
// for slots a skin leaves out.
struct SkinData {
	std::string name;
	std::vector<std::vector<AttachmentData>> slots;   // indexed by slot

	const AttachmentData *Find(int slot, std::string_view attachment) const;
	bool HasSlot(int slot) const;
};

// The shared, immutable description of one kind of skeleton: bones (parents before
// children), slots in draw order, skins and clips. Built by SkeletonDataBuilder (in
// code, from a rig kit or from JSON); instances refer to it, so it must outlive them.
// Missing clip and skin names are remembered here so that each is logged once.
class SkeletonData {
public:
	static constexpr std::string_view kDefaultSkin = "Default";

	const std::string &Name() const { return name; }
	const std::vector<BoneData> &Bones() const { return bones; }
	const std::vector<SlotData> &Slots() const { return slots; }
	const std::vector<SkinData> &Skins() const { return skins; }
	const std::vector<AnimationData> &Animations() const { return animations; }

	int FindBone(std::string_view boneName) const;   // -1 when absent
	int FindSlot(std::string_view slotName) const;   // -1 when absent
	const SkinData *FindSkin(std::string_view skinName) const;
	const SkinData &DefaultSkin() const { return skins.front(); }
	const AnimationData *FindAnimation(std::string_view animationName) const;

	// The box around every attachment of every skin in the setup pose, in skeleton
	// space: what visibility tests against, whatever the clip or skin.
	const Rect &SetupBounds() const { return setupBounds; }

	// True the first time a name is reported for this data (the caller then logs).
	bool FirstMissingAnimation(std::string_view animationName) const;
	bool FirstMissingSkin(std::string_view skinName) const;

private:
	friend class SkeletonDataBuilder;

	std::string name;
	std::vector<BoneData> bones;
	std::vector<SlotData> slots;
	std::vector<SkinData> skins;   // the default skin first
	std::vector<AnimationData> animations;
	std::map<std::string, int, std::less<>> boneIndex;
	std::map<std::string, int, std::less<>> slotIndex;
	std::map<std::string, int, std::less<>> skinIndex;
	std::map<std::string, int, std::less<>> animationIndex;
	Rect setupBounds;
	mutable std::set<std::string, std::less<>> missingAnimations;
	mutable std::set<std::string, std::less<>> missingSkins;
};

} // namespace engine
