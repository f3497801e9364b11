/*
 * Builds a turret, drone or plane, each in its own function that adds a whole rig, root included,
 * to the builder it is handed. BuildMechanical owns that builder, picks the function by kind and
 * calls Build once afterwards. Every measure is a fraction of the single size s, so a machine
 * scales evenly; what s spans differs by kind. A bone offset and the length of the shape it
 * belongs to often repeat the same factor and have to change together.
 */
#include "engine/anim/rigs/MechanicalRig.h"

namespace engine {

namespace {

// Here s is the width of the base, which stands on the root. The head's bone is on the base's top
// edge, at 0.45s.
void Turret(RigBuilder &rig, float s)
{
	rig.AddBone("root", {}, {});
	rig.AddBone("base", "root", {});
	rig.AddBone("head", "base", {0.f, s * 0.45f});
	rig.AddBone("barrel", "head", {}, 0.f, s * 0.75f);
	// The same 0.75 as the barrel's length, so the flash starts at the barrel's end.
	rig.AddBone("muzzle", "barrel", {s * 0.75f, 0.f});
	rig.AddPart("base", "base", MakeShape(ShapeKind::RoundedRect, {s, s * 0.45f}, {0.5f, 0.f}), PaletteRole::Dark);
	// Drawn before the head, whose disc of radius 0.3s hides the barrel's inner end; 0.45s of it
	// stays visible.
	rig.AddPart("barrel", "barrel", MakeShape(ShapeKind::Rect, {s * 0.75f, s * 0.16f}, {0.f, 0.5f}), PaletteRole::Secondary);
	rig.AddPart("head", "head", MakeShape(ShapeKind::Disc, {s * 0.6f, s * 0.6f}), PaletteRole::Primary);
	rig.AddPart("light", "head", MakeShape(ShapeKind::Disc, {s * 0.14f, s * 0.14f}), PaletteRole::Eye);
	rig.AddPart("muzzle", "muzzle", MakeFlash(s * 0.16f), PaletteRole::Accent, false);
	rig.AddAccessorySlot("decal", "base");
}

// Here s is the body's width, and the root is at the body's centre instead of on the ground.
void Drone(RigBuilder &rig, float s)
{
	rig.AddBone("root", {}, {});
	rig.AddBone("body", "root", {});
	rig.AddBone("rotorL", "body", {-s * 0.5f, s * 0.22f});
	rig.AddBone("rotorR", "body", {s * 0.5f, s * 0.22f});
	rig.AddBone("gun", "body", {0.f, -s * 0.2f}, 0.f, s * 0.35f);
	rig.AddBone("muzzle", "gun", {s * 0.35f, 0.f});
	// Each rotor is centred on a tip of the body: the right one spans 0.2s to 0.8s.
	const AttachmentData rotor = MakeShape(ShapeKind::Ellipse, {s * 0.6f, s * 0.08f});
	rig.AddPart("rotorL", "rotorL", rotor, PaletteRole::Secondary);
	rig.AddPart("rotorR", "rotorR", rotor, PaletteRole::Secondary);
	rig.AddPart("body", "body", MakeShape(ShapeKind::Ellipse, {s, s * 0.5f}), PaletteRole::Primary);
	rig.AddPart("light", "body", MakeShape(ShapeKind::Disc, {s * 0.14f, s * 0.14f}, {0.5f, 0.5f}, {s * 0.2f, 0.f}), PaletteRole::Eye);
	rig.AddPart("gun", "gun", MakeShape(ShapeKind::Rect, {s * 0.35f, s * 0.08f}, {0.f, 0.5f}), PaletteRole::Dark);
	rig.AddPart("muzzle", "muzzle", MakeFlash(s * 0.1f), PaletteRole::Accent, false);
	rig.AddAccessorySlot("decal", "body");
}

// Here s is half the fuselage's length: the capsule runs from -s to s about the root, and the
// propeller at 1.02s sits just ahead of the nose.
void Plane(RigBuilder &rig, float s)
{
	rig.AddBone("root", {}, {});
	rig.AddBone("fuselage", "root", {});
	rig.AddBone("wing", "fuselage", {s * 0.1f, 0.f});
	rig.AddBone("tail", "fuselage", {-s * 0.9f, s * 0.1f});
	rig.AddBone("propeller", "fuselage", {s * 1.02f, 0.f});
	// Below the fuselage, whose underside is at -0.18s. Its slot comes first, so the load is drawn
	// behind the plane.
	rig.AddBone("cargo", "fuselage", {0.f, -s * 0.3f});
	rig.AddAccessorySlot("cargo", "cargo");
	rig.AddPart("tail", "tail", MakeShape(ShapeKind::Triangle, {s * 0.4f, s * 0.45f}, {0.5f, 0.f}), PaletteRole::Secondary);
	rig.AddPart("fuselage", "fuselage", MakeShape(ShapeKind::Capsule, {s * 2.f, s * 0.36f}), PaletteRole::Primary);
	rig.AddPart("cockpit", "fuselage", MakeShape(ShapeKind::Ellipse, {s * 0.4f, s * 0.2f}, {0.5f, 0.5f}, {s * 0.45f, s * 0.12f}),
		PaletteRole::Eye);
	rig.AddPart("wing", "wing", MakeShape(ShapeKind::RoundedRect, {s * 0.5f, s * 0.14f}), PaletteRole::Secondary);
	rig.AddPart("propeller", "propeller", MakeShape(ShapeKind::Ellipse, {s * 0.07f, s * 0.6f}), PaletteRole::Dark);
	rig.AddAccessorySlot("decal", "fuselage");
}

} // namespace

std::optional<SkeletonData> BuildMechanical(const MechanicalParams &p)
{
	RigBuilder rig(p.look);
	switch(p.kind)
	{
		case MechanicalKind::Turret:
			Turret(rig, p.size);
			break;
		case MechanicalKind::Drone:
			Drone(rig, p.size);
			break;
		case MechanicalKind::Plane:
			Plane(rig, p.size);
			break;
	}
	return rig.Build();
}

} // namespace engine
