/*
 * Builds a four-legged animal seen from the side, with its head, tail and legs all hung directly
 * on the body bone. The legs differ only in position, colour and depth, and share one shape. The
 * left pair is drawn before the body in the secondary colour, so it reads as the far side, and the
 * right pair after it in the body's own colour. The leg bones' height depends on the body's, so
 * the two must be changed together.
 */
#include "engine/anim/rigs/QuadrupedRig.h"

namespace engine {

std::optional<SkeletonData> BuildQuadruped(const QuadrupedParams &p)
{
	RigBuilder rig(p.look);
	const float front = p.bodyLength * 0.32f;
	const float hip = -p.bodyLength * 0.32f;
	const float under = -p.bodyHeight * 0.3f;
	rig.AddBone("root", {}, {});
	// The 0.3 of bodyHeight cancels the legs' offset below the centre: with the defaults the body
	// is at 0.298, the leg joints at 0.22, and legs of 0.22 reach the ground.
	rig.AddBone("body", "root", {0.f, p.legLength + p.bodyHeight * 0.3f}, 0.f, p.bodyLength);
	rig.AddBone("head", "body", {p.bodyLength * 0.45f, p.bodyHeight * 0.35f}, 0.f, p.headSize);
	rig.AddBone("tail", "body", {-p.bodyLength * 0.48f, p.bodyHeight * 0.25f}, 135.f, p.tailLength);
	// Far legs are shifted forward by 0.6 of a limb's width, or the near ones would hide them at
	// rest.
	rig.AddBone("legFL", "body", {front + p.limbWidth * 0.6f, under}, -90.f, p.legLength);
	rig.AddBone("legFR", "body", {front, under}, -90.f, p.legLength);
	rig.AddBone("legBL", "body", {hip + p.limbWidth * 0.6f, under}, -90.f, p.legLength);
	rig.AddBone("legBR", "body", {hip, under}, -90.f, p.legLength);

	// The extra half width makes the rounded foot run past the bone's end, by 0.04 with the
	// defaults.
	const AttachmentData leg = MakeShape(ShapeKind::Capsule, {p.legLength + p.limbWidth * 0.5f, p.limbWidth}, {0.f, 0.5f});
	rig.AddPart("legFL", "legFL", leg, PaletteRole::Secondary);
	rig.AddPart("legBL", "legBL", leg, PaletteRole::Secondary);
	rig.AddPart("tail", "tail", MakeShape(ShapeKind::Capsule, {p.tailLength, p.limbWidth * 0.8f}, {0.f, 0.5f}), PaletteRole::Primary);
	rig.AddPart("body", "body", MakeShape(ShapeKind::Capsule, {p.bodyLength, p.bodyHeight}), PaletteRole::Primary);
	rig.AddPart("legFR", "legFR", leg, PaletteRole::Primary);
	rig.AddPart("legBR", "legBR", leg, PaletteRole::Primary);
	rig.AddPart("head", "head", MakeShape(ShapeKind::RoundedRect, {p.headSize, p.headSize * 0.85f}), PaletteRole::Primary);
	rig.AddPart("ear", "head", MakeShape(ShapeKind::Triangle, {p.headSize * 0.35f, p.headSize * 0.45f}, {0.5f, 0.f},
		{-p.headSize * 0.2f, p.headSize * 0.3f}, 15.f), PaletteRole::Secondary);
	// With its pivot on the left edge the snout runs from 0.3 to 0.75 of headSize, so it sticks
	// out a quarter beyond the head's edge at 0.5.
	rig.AddPart("snout", "head", MakeShape(ShapeKind::Ellipse, {p.headSize * 0.45f, p.headSize * 0.35f}, {0.f, 0.5f},
		{p.headSize * 0.3f, -p.headSize * 0.12f}), PaletteRole::Secondary);
	const float eye = p.headSize * 0.16f;
	rig.AddPart("eye", "head", MakeShape(ShapeKind::Disc, {eye, eye}, {0.5f, 0.5f}, {p.headSize * 0.15f, p.headSize * 0.12f}),
		PaletteRole::Eye);
	rig.AddAccessorySlot("collar", "head");
	return rig.Build();
}

} // namespace engine
