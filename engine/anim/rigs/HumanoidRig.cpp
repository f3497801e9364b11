/*
 * Lays out a side-on humanoid whose joints follow from the limb sizes, then dresses the bones from
 * back to front. The left weapon, arm and hand come before the torso and the right ones after the
 * head, which gives the figure its depth. Arm, leg, weapon and hand shapes are made once and
 * shared by both sides. Positions are in the parent bone's space, so along a hanging arm or a
 * weapon the x axis runs down its length.
 */
#include "engine/anim/rigs/HumanoidRig.h"

namespace engine {

std::optional<SkeletonData> BuildHumanoid(const HumanoidParams &p)
{
	RigBuilder rig(p.look);
	const float shoulder = p.torsoHeight * 0.85f;
	rig.AddBone("root", {}, {});
	// The hips stand legLength above the root and the legs hang down by the same length, so the
	// feet meet the ground at any size.
	rig.AddBone("hips", "root", {0.f, p.legLength});
	rig.AddBone("torso", "hips", {}, 0.f, p.torsoHeight);
	rig.AddBone("head", "torso", {0.f, p.torsoHeight}, 0.f, p.headSize);
	// Arms hang down (-90 degrees); the weapon bones turn back to point forward.
	rig.AddBone("armL", "torso", {-p.torsoWidth * 0.1f, shoulder}, -90.f, p.armLength);
	// Placed at the arm's far end; its 90 degrees cancel the arm's -90, so the weapon points along
	// +x at rest and swings with the arm.
	rig.AddBone("weaponL", "armL", {p.armLength, 0.f}, 90.f, p.weaponSize.x);
	rig.AddBone("armR", "torso", {p.torsoWidth * 0.1f, shoulder}, -90.f, p.armLength);
	rig.AddBone("weaponR", "armR", {p.armLength, 0.f}, 90.f, p.weaponSize.x);
	// The weapon shape is held a tenth of the way along (pivot 0.1), so its tip is 0.9 of its
	// length from the hand: 0.288 for a length of 0.32.
	rig.AddBone("muzzle", "weaponR", {p.weaponSize.x * 0.9f, 0.f});
	rig.AddBone("legL", "hips", {-p.torsoWidth * 0.22f, 0.f}, -90.f, p.legLength);
	rig.AddBone("legR", "hips", {p.torsoWidth * 0.22f, 0.f}, -90.f, p.legLength);

	// A pivot at the start of the capsule puts the joint at the bone's origin, so the limb turns
	// about the shoulder or hip.
	const AttachmentData arm = MakeShape(ShapeKind::Capsule, {p.armLength, p.limbWidth}, {0.f, 0.5f});
	const AttachmentData leg = MakeShape(ShapeKind::Capsule, {p.legLength, p.limbWidth * 1.2f}, {0.f, 0.5f});
	const AttachmentData weapon = MakeShape(ShapeKind::Rect, p.weaponSize, {0.1f, 0.5f});
	const float eye = p.headSize * 0.18f;
	const float hand = p.limbWidth * 1.25f;
	// The hand hangs on the arm bone, so it needs the offset to reach the arm's end.
	const AttachmentData handShape = MakeShape(ShapeKind::Disc, {hand, hand}, {0.5f, 0.5f}, {p.armLength, 0.f});

	rig.AddAccessorySlot("back", "torso");
	// The slot exists under the same name and at the same depth either way; the flag only decides
	// whether skins get a default weapon in it.
	if(p.weaponLeft)
		rig.AddPart("weaponL", "weaponL", weapon, PaletteRole::Dark);
	else
		rig.AddAccessorySlot("weaponL", "weaponL");
	rig.AddPart("armL", "armL", arm, PaletteRole::Primary);
	rig.AddPart("handL", "armL", handShape, PaletteRole::Skin);
	rig.AddPart("legL", "legL", leg, PaletteRole::Secondary);
	rig.AddPart("legR", "legR", leg, PaletteRole::Secondary);
	rig.AddPart("hips", "hips", MakeShape(ShapeKind::RoundedRect, {p.torsoWidth * 0.9f, p.limbWidth * 1.4f}), PaletteRole::Secondary);
	rig.AddPart("torso", "torso", MakeShape(ShapeKind::RoundedRect, {p.torsoWidth, p.torsoHeight}, {0.5f, 0.f}), PaletteRole::Primary);
	// Lowered by a tenth of its size so the head overlaps the torso and leaves no gap at the neck.
	rig.AddPart("head", "head", MakeShape(ShapeKind::Disc, {p.headSize, p.headSize}, {0.5f, 0.f}, {0.f, -p.headSize * 0.1f}),
		PaletteRole::Skin);
	rig.AddPart("eye", "head", MakeShape(ShapeKind::Disc, {eye, eye}, {0.5f, 0.5f}, {p.headSize * 0.22f, p.headSize * 0.5f}),
		PaletteRole::Eye);
	rig.AddAccessorySlot("face", "head");
	rig.AddAccessorySlot("hat", "head");
	if(p.weaponRight)
		rig.AddPart("weaponR", "weaponR", weapon, PaletteRole::Dark);
	else
		rig.AddAccessorySlot("weaponR", "weaponR");
	rig.AddPart("armR", "armR", arm, PaletteRole::Primary);
	rig.AddPart("handR", "armR", handShape, PaletteRole::Skin);
	rig.AddPart("muzzle", "muzzle", MakeFlash(p.weaponSize.y * 1.6f), PaletteRole::Accent, false);
	return rig.Build();
}

} // namespace engine
