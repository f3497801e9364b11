/*
 * Turns a BlobParams into bones, parts and accessory slots on one RigBuilder, whose Build then
 * makes the skins and the result. Bones are added parents first, then the parts from back to
 * front, since the order of the slot calls is the drawing order. The bone loops and part loops
 * must share the clamped counts and generated names, because each eye or arm part finds its bone
 * by name.
 */
#include "engine/anim/rigs/BlobRig.h"

#include <algorithm>
#include <string>

namespace engine {

std::optional<SkeletonData> BuildBlob(const BlobParams &p)
{
	RigBuilder rig(p.look);
	const float r = p.radius;
	const int eyes = std::clamp(p.eyes, 0, 8);
	const int arms = std::clamp(p.arms, 0, 12);
	rig.AddBone("root", {}, {});
	// Raised by the radius, so the lowest point of the body disc touches the root.
	rig.AddBone("body", "root", {0.f, r}, 0.f, r);
	// Three eyes sit 0.45r apart, at -0.45r, 0 and 0.45r. A lone eye gets no spacing, which avoids
	// dividing by zero, and the extra 0.45r below centres it.
	const float spacing = eyes > 1 ? r * 0.9f / static_cast<float>(eyes - 1) : 0.f;
	for(int i = 0; i < eyes; ++i)
		rig.AddBone("eye" + std::to_string(i), "body",
			{-r * 0.45f + spacing * static_cast<float>(i) + (eyes == 1 ? r * 0.45f : 0.f), r * 0.25f});
	if(p.mouth)
		rig.AddBone("mouth", "body", {0.f, -r * 0.3f});
	// Arms fan out over the lower half, from one side round to the other.
	for(int i = 0; i < arms; ++i)
	{
		// The half step keeps arms off the horizontal ends: two arms point at -135 and -45
		// degrees.
		const float angle = -180.f + 180.f * (static_cast<float>(i) + 0.5f) / static_cast<float>(arms);
		// Arms start at the body's centre, so r of their length lies behind the body and only
		// armLength shows.
		rig.AddBone("arm" + std::to_string(i), "body", {}, angle, r + p.armLength);
	}

	for(int i = 0; i < arms; ++i)
	{
		const std::string name = "arm" + std::to_string(i);
		rig.AddPart(name, name, MakeShape(ShapeKind::Capsule, {r + p.armLength, p.armWidth}, {0.f, 0.5f}), PaletteRole::Secondary);
	}
	rig.AddPart("body", "body", MakeShape(ShapeKind::Disc, {2.f * r, 2.f * r}), PaletteRole::Primary);
	rig.AddPart("belly", "body", MakeShape(ShapeKind::Ellipse, {1.2f * r, 0.8f * r}, {0.5f, 0.5f}, {0.f, -r * 0.35f}),
		PaletteRole::Skin);
	for(int i = 0; i < eyes; ++i)
	{
		const std::string bone = "eye" + std::to_string(i);
		rig.AddPart(bone, bone, MakeShape(ShapeKind::Disc, {p.eyeSize, p.eyeSize}), PaletteRole::Accent);
	}
	// A second loop, so that a neighbouring eye cannot cover a pupil when large eyes overlap.
	for(int i = 0; i < eyes; ++i)
	{
		const std::string bone = "eye" + std::to_string(i);
		rig.AddPart("pupil" + std::to_string(i), bone,
			MakeShape(ShapeKind::Disc, {p.eyeSize * 0.45f, p.eyeSize * 0.45f}, {0.5f, 0.5f}, {p.eyeSize * 0.15f, 0.f}),
			PaletteRole::Eye);
	}
	if(p.mouth)
		rig.AddPart("mouth", "mouth", MakeShape(ShapeKind::Ellipse, {r * 0.7f, r * 0.25f}), PaletteRole::Dark);
	rig.AddAccessorySlot("hat", "body");
	rig.AddAccessorySlot("accessory", "body");
	return rig.Build();
}

} // namespace engine
