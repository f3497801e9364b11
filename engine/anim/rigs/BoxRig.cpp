/*
 * Builds one of three box-like rigs on a shared root and body bone, with the kind choosing the
 * further bones and parts. The body bone is the centre of the box, so shapes with a centred pivot
 * need no offset, while edges and corners lie half a size away from it. Each case adds its slots
 * back to front, and the mark slot comes after the switch so that it is in front for every kind.
 */
#include "engine/anim/rigs/BoxRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

std::optional<SkeletonData> BuildBox(const BoxParams &p)
{
	RigBuilder rig(p.look);
	const Vec2 s = p.size;
	rig.AddBone("root", {}, {});
	rig.AddBone("body", "root", {0.f, s.y * 0.5f});
	switch(p.kind)
	{
		case BoxKind::Crate:
		{
			rig.AddBone("lid", "body", {0.f, s.y * 0.5f});
			const float diagonal = std::sqrt(s.x * s.x + s.y * s.y) * 0.9f;
			// The planks follow the diagonals whatever the proportions: a 0.6 by 0.6 crate gives
			// 45 degrees and a length of about 0.76, a tenth short of the corners.
			const float angle = std::atan2(s.y, s.x) * 180.f / std::numbers::pi_v<float>;
			rig.AddPart("body", "body", MakeShape(ShapeKind::Rect, s), PaletteRole::Primary);
			rig.AddPart("plankA", "body", MakeShape(ShapeKind::Rect, {diagonal, s.y * 0.12f}, {0.5f, 0.5f}, {}, angle),
				PaletteRole::Secondary);
			rig.AddPart("plankB", "body", MakeShape(ShapeKind::Rect, {diagonal, s.y * 0.12f}, {0.5f, 0.5f}, {}, -angle),
				PaletteRole::Secondary);
			rig.AddPart("lid", "lid", MakeShape(ShapeKind::RoundedRect, {s.x * 1.06f, s.y * 0.16f}), PaletteRole::Secondary);
			break;
		}
		case BoxKind::Cage:
		{
			// The door's bone is at the bottom right corner and its shape's pivot at its lower
			// end, so turning the bone swings the door from its foot.
			rig.AddBone("door", "body", {s.x * 0.5f, -s.y * 0.5f});
			// Added before everything else in the cage, so the occupant is drawn behind the bars.
			rig.AddAccessorySlot("inside", "body");
			rig.AddPart("floor", "body", MakeShape(ShapeKind::Rect, {s.x, s.y * 0.1f}, {0.5f, 0.f}, {0.f, -s.y * 0.5f}),
				PaletteRole::Dark);
			// At least two bars, because the spacing below divides by bars - 1.
			const int bars = std::clamp(p.bars, 2, 16);
			for(int i = 0; i < bars; ++i)
			{
				// Puts the first and last bars on the edges: four bars in a width of 0.6 stand at
				// -0.3, -0.1, 0.1 and 0.3.
				const float x = -s.x * 0.5f + s.x * static_cast<float>(i) / static_cast<float>(bars - 1);
				rig.AddPart("bar" + std::to_string(i), "body", MakeShape(ShapeKind::Rect, {s.x * 0.05f, s.y}, {0.5f, 0.5f}, {x, 0.f}),
					PaletteRole::Secondary);
			}
			rig.AddPart("top", "body", MakeShape(ShapeKind::RoundedRect, {s.x * 1.08f, s.y * 0.12f}, {0.5f, 0.5f}, {0.f, s.y * 0.5f}),
				PaletteRole::Primary);
			rig.AddPart("door", "door", MakeShape(ShapeKind::Rect, {s.x * 0.05f, s.y}, {0.5f, 0.f}), PaletteRole::Accent);
			break;
		}
		case BoxKind::Prop:
			rig.AddPart("body", "body", MakeShape(p.propShape, s), PaletteRole::Primary);
			break;
	}
	rig.AddAccessorySlot("mark", "body");
	return rig.Build();
}

} // namespace engine
