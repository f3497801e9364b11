#pragma once

#include "engine/anim/ClipTable.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataBuilder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The colour roles every rig kit paints its parts with.
enum class PaletteRole : uint8_t { Primary, Secondary, Skin, Accent, Dark, Eye };

struct RigPalette {
	Colour primary = Colour::Rgb(70, 110, 170);
	Colour secondary = Colour::Rgb(50, 60, 80);
	Colour skin = Colour::Rgb(240, 200, 160);
	Colour accent = Colour::Rgb(255, 210, 80);
	Colour dark = Colour::Rgb(40, 40, 45);
	Colour eye = Colour::Rgb(20, 20, 20);

	Colour Get(PaletteRole role) const;
};

// An extra shape a skin puts in one of a kit's slots (a hat, a collar, another
// weapon). In a part's slot it replaces the part for that skin. The attachment is
// named after the slot unless it has a name.
struct RigAccessory {
	std::string slot;
	AttachmentData attachment;
};

// A generated skin: a palette and accessories ("B3", "skin/3").
struct RigSkin {
	std::string name;
	RigPalette palette;
	std::vector<RigAccessory> accessories;
};

// What every kit takes besides its sizes: the data's name, the "Default" skin's
// palette and accessories, the other skins and the clip table (none: no clips).
struct RigLook {
	std::string name;
	RigPalette palette;
	std::vector<RigAccessory> accessories;
	std::vector<RigSkin> skins;
	const ClipTable *clips = nullptr;
};

// The shared work of the rig kits: bones as the kit lays them out, parts (a slot with
// a shape painted in a palette role), empty accessory slots, then one skin per palette
// and the clips of the table. Lives for one Build.
class RigBuilder {
public:
	explicit RigBuilder(const RigLook &look);

	RigBuilder &AddBone(std::string name, std::string_view parent, Vec2 position, float rotation = 0.f, float length = 0.f,
		Vec2 scale = {1.f, 1.f});
	// A slot showing shape in the role's colour (times the shape's own colour) in every
	// skin; hidden parts only show when a clip shows them (muzzle flashes).
	RigBuilder &AddPart(std::string slot, std::string_view bone, AttachmentData shape, PaletteRole role, bool shown = true);
	// A slot that stays empty unless a skin puts an accessory in it.
	RigBuilder &AddAccessorySlot(std::string slot, std::string_view bone);

	std::optional<SkeletonData> Build();

private:
	struct Part {
		std::string slot;
		AttachmentData shape;
		PaletteRole role;
	};

	void AddSkin(const std::string &skinName, const RigPalette &palette, const std::vector<RigAccessory> &accessories);

	const RigLook &look;
	SkeletonDataBuilder builder;
	std::vector<Part> parts;
};

// Shape helpers for the kits: an attachment of a kind and size with its pivot and offset.
AttachmentData MakeShape(ShapeKind kind, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, Vec2 position = {}, float rotation = 0.f);
// A star of points around (radius, 0): muzzle flashes.
AttachmentData MakeFlash(float radius, int points = 6);

} // namespace engine
