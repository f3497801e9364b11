/*
 * Collects what a kit lays out and turns it into skeleton data with one skin per palette. Bones
 * and slots go straight to the SkeletonDataBuilder, while part shapes are kept in parts until
 * Build, because their colour depends on the skin. Build therefore goes through the stored parts
 * once for the default skin and once for each further skin, then adds the clips. MakeShape and
 * MakeFlash make the uncoloured shapes the kits pass in.
 */
#include "engine/anim/rigs/RigKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Colour RigPalette::Get(PaletteRole role) const
{
	switch(role)
	{
		case PaletteRole::Primary:
			return primary;
		case PaletteRole::Secondary:
			return secondary;
		case PaletteRole::Skin:
			return skin;
		case PaletteRole::Accent:
			return accent;
		case PaletteRole::Dark:
			return dark;
		case PaletteRole::Eye:
			return eye;
	}
	// Reached only with a value outside the enum.
	return primary;
}

// Keeps a reference to the look and reads it again in Build, so the caller's RigLook must outlive
// the builder.
RigBuilder::RigBuilder(const RigLook &l) : look(l), builder(l.name) {}

RigBuilder &RigBuilder::AddBone(std::string name, std::string_view parent, Vec2 position, float rotation, float length,
	Vec2 scale)
{
	builder.AddBone(std::move(name), parent, position, rotation, length, scale);
	return *this;
}

RigBuilder &RigBuilder::AddPart(std::string slot, std::string_view bone, AttachmentData shape, PaletteRole role, bool shown)
{
	builder.AddSlot(slot, bone, shown ? slot : std::string());
	// Slot and attachment share one name, so a shown slot finds its shape in whichever skin is on.
	// The string is moved only on the next line, after its last use here.
	shape.name = slot;
	parts.push_back({std::move(slot), std::move(shape), role});
	return *this;
}

RigBuilder &RigBuilder::AddAccessorySlot(std::string slot, std::string_view bone)
{
	// Nothing goes into parts, so a skin gets an attachment here only from an accessory naming
	// this slot.
	builder.AddSlot(slot, bone, slot);
	return *this;
}

// Accessories keep their own colour; only parts are tinted by the palette. Skins do not inherit
// the default skin's accessories.
void RigBuilder::AddSkin(const std::string &skinName, const RigPalette &palette, const std::vector<RigAccessory> &accessories)
{
	const auto hasAccessory = [&](const std::string &slot) {
		return std::any_of(accessories.begin(), accessories.end(), [&](const RigAccessory &a) { return a.slot == slot; });
	};
	for(const Part &part : parts)
	{
		// Left out, so the accessory is the slot's only attachment in this skin.
		if(hasAccessory(part.slot))
			continue;
		// A copy, because the next skin needs the shape untinted.
		AttachmentData a = part.shape;
		a.colour = palette.Get(part.role) * part.shape.colour;
		builder.AddAttachment(skinName, part.slot, std::move(a));
	}
	for(const RigAccessory &accessory : accessories)
	{
		AttachmentData a = accessory.attachment;
		if(a.name.empty())
			a.name = accessory.slot;
		builder.AddAttachment(skinName, accessory.slot, std::move(a));
	}
}

std::optional<SkeletonData> RigBuilder::Build()
{
	AddSkin(std::string(SkeletonData::kDefaultSkin), look.palette, look.accessories);
	for(const RigSkin &skin : look.skins)
		AddSkin(skin.name, skin.palette, skin.accessories);
	if(look.clips)
		builder.AddClips(*look.clips);
	return builder.Build();
}

AttachmentData MakeShape(ShapeKind kind, Vec2 size, Vec2 pivot, Vec2 position, float rotation)
{
	AttachmentData a;
	a.kind = kind;
	a.size = size;
	a.pivot = pivot;
	a.position = position;
	a.rotation = rotation;
	// A quarter of the shorter side: 0.085 for 0.34 by 0.36. Callers may overwrite this, or the
	// ring's thickness, afterwards.
	if(kind == ShapeKind::RoundedRect)
		a.cornerRadius = std::min(size.x, size.y) * 0.25f;
	if(kind == ShapeKind::Ring)
		a.thickness = std::min(size.x, size.y) * 0.12f;
	return a;
}

AttachmentData MakeFlash(float radius, int points)
{
	AttachmentData a;
	a.kind = ShapeKind::Polygon;
	a.size = {radius * 2.f, radius * 2.f};
	// Two vertices per point, an outer and an inner one, with at least three points: the default 6
	// gives 12.
	const int n = std::max(points, 3) * 2;
	for(int i = 0; i < n; ++i)
	{
		const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
		const float r = i % 2 == 0 ? radius : radius * 0.45f;
		// Shifted by the radius so the default star spans x from 0 to twice the radius, bursting
		// forward from the muzzle instead of around it.
		a.points.push_back({radius + std::cos(angle) * r, std::sin(angle) * r});
	}
	return a;
}

} // namespace engine
