/*
 * Builds a hole lying on the floor or a bubble standing on the root, both from discs and rings of
 * the same diameter. The hole keeps its disc and rim on the squashed bone and only the swirl on a
 * bone of its own, so spinning it leaves the others still.
 */
#include "engine/anim/rigs/RingRig.h"

namespace engine {

std::optional<SkeletonData> BuildRing(const RingParams &p)
{
	RigBuilder rig(p.look);
	const float r = p.radius;
	const Vec2 d{2.f * r, 2.f * r};
	rig.AddBone("root", {}, {});
	if(p.kind == RingKind::SpawnHole)
	{
		// Spinning a round swirl under a squashed parent reads as a swirl on the floor.
		rig.AddBone("flat", "root", {}, 0.f, 0.f, {1.f, p.flatness});
		rig.AddBone("swirl", "flat", {});
		rig.AddPart("hole", "flat", MakeShape(ShapeKind::Disc, d), PaletteRole::Dark);
		AttachmentData swirl = MakeShape(ShapeKind::Ring, d * 0.6f);
		// Replaces MakeShape's thickness, which would be 0.144r for this ring.
		swirl.thickness = r * 0.08f;
		rig.AddPart("swirl", "swirl", swirl, PaletteRole::Secondary);
		AttachmentData rim = MakeShape(ShapeKind::Ring, d);
		rim.thickness = r * 0.15f;
		rig.AddPart("rim", "flat", rim, PaletteRole::Primary);
	}
	else
	{
		// Lifted by the radius, so the bubble rests on the ground.
		rig.AddBone("bubble", "root", {0.f, r});
		AttachmentData bubble = MakeShape(ShapeKind::Disc, d);
		// White leaves the palette's colour as it is, and the alpha reaches each skin through the
		// multiplication in AddSkin.
		bubble.colour = Colour::White().WithAlpha(p.bubbleAlpha);
		rig.AddPart("bubble", "bubble", bubble, PaletteRole::Primary);
		AttachmentData rim = MakeShape(ShapeKind::Ring, d);
		rim.thickness = r * 0.06f;
		rig.AddPart("rim", "bubble", rim, PaletteRole::Secondary);
		rig.AddPart("shine", "bubble", MakeShape(ShapeKind::Ellipse, {r * 0.4f, r * 0.22f}, {0.5f, 0.5f}, {-r * 0.4f, r * 0.5f}, 30.f),
			PaletteRole::Accent);
	}
	return rig.Build();
}

} // namespace engine
