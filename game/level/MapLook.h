#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

// How the level's map reads from above at a slant: floors carry a generated texture
// chosen by the room they belong to, walls show a lit top and a darker front face,
// obstacles stand as furniture with a shadow, rugs are woven with a border. Everything
// is drawn from what the level file already says (names, sizes, colours), so the files
// need no art fields. One place for the map's look, used by the level loader.
class MapLook {
public:
	enum class Floor { Tiles, Planks, Concrete, Grass };

	// The floor pattern of a room by its name ("Floor_Kitchen" -> tiles); names that say
	// nothing pick by the index so neighbouring rooms still differ.
	static Floor FloorOf(std::string_view name, size_t index);
	// Covers a floor decoration's sprite with its room's pattern in the authored colour.
	static void DressFloor(engine::SpriteRenderer &sprite, std::string_view name, size_t index, engine::Vec2 size,
		engine::Colour colour);
	// A rug: a woven field with a border band, muted so it never reads as a button.
	static void DressRug(engine::SpriteRenderer &sprite, engine::Vec2 size, engine::Colour colour);
	// Adds the front face under a wall (or the body and shadow of a piece of furniture)
	// as children of its object; the object's own sprite becomes the top.
	static void DressWall(engine::GameObject &object, engine::SpriteRenderer &top, engine::Vec2 size, bool obstacle,
		bool polygon);
	// The darkness over an unlit room: deep blue-black that lets the shapes inside show
	// faintly (a boss at its edge is still seen), with soft edges instead of a block.
	static void DressDarkCover(engine::SpriteRenderer &sprite);
	// The dark field of a dark level's mask around the squad, with a soft-edged lit hole.
	static uint32_t DarkMaskTexture(engine::Engine &engine);
	// True for decorations that are a room's floor or a rug by their name.
	static bool IsFloorName(std::string_view name);
	static bool IsRugName(std::string_view name);
	// The room's name for the banner: "Floor_MedBay" and "MedBay" both give "Med Bay".
	static std::string RoomTitle(std::string_view name);
};

} // namespace game
