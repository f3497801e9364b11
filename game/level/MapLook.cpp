#include "game/level/MapLook.h"

#include "engine/core/MathUtil.h"
#include "engine/render/GeneratedTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {

// Pixels per world unit of a generated floor: sharp enough at the default camera, small
// enough that a level's floors cost a few hundred kilobytes.
constexpr float kFloorPixelsPerUnit = 24.f;
constexpr int kMaxFloorSide = 1024;
// The height of a wall's front face below its top, in world units.
constexpr float kWallFace = 0.7f;
constexpr float kFurnitureFace = 0.45f;

bool Contains(std::string_view name, std::string_view word)
{
	if(word.size() > name.size())
		return false;
	for(size_t i = 0; i + word.size() <= name.size(); ++i)
	{
		bool same = true;
		for(size_t k = 0; k < word.size() && same; ++k)
			same = std::tolower(static_cast<unsigned char>(name[i + k])) == word[k];
		if(same)
			return true;
	}
	return false;
}

engine::RenderSystem *RenderOf(engine::Component &component)
{
	return component.Owner().GetScene().GetEngine().FindSystem<engine::RenderSystem>();
}

// The whole texture less a texel at each edge: the software rasteriser may step just past
// the last row of a large texture at exactly 1, and the inset costs nothing visible.
engine::Rect Inset(const engine::GeneratedTexture &texture)
{
	const float du = 1.f / static_cast<float>(texture.PixelWidth());
	const float dv = 1.f / static_cast<float>(texture.PixelHeight());
	return {{du, dv}, {1.f - du, 1.f - dv}};
}

engine::Colour Scaled(engine::Colour c, float f)
{
	return {engine::Clamp01(c.r * f), engine::Clamp01(c.g * f), engine::Clamp01(c.b * f), c.a};
}

engine::SpriteRenderer &Piece(engine::GameObject &parent, const char *name, engine::ShapeKind kind, engine::Vec2 at,
	engine::Vec2 size, engine::Colour colour, std::string_view layer, int order)
{
	engine::GameObject &object = parent.GetScene().CreateObject(name, &parent);
	object.GetTransform().SetLocalPosition({at.x, at.y, 0.f});
	engine::ShapeDesc desc;
	desc.kind = kind;
	desc.size = size;
	desc.cornerRadius = std::min(size.x, size.y) * 0.15f;
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(desc, colour);
	sprite.SetSortingLayer(layer);
	sprite.SetOrderInLayer(order);
	return sprite;
}

// The soft shadow a piece of furniture casts on the floor, under every wall piece.
void FloorShadow(engine::GameObject &object, engine::RenderSystem &render, engine::Vec2 at, engine::Vec2 size)
{
	engine::GeneratedTexture shadow;
	shadow.name = "soft_shadow";
	shadow.width = shadow.height = 64;
	shadow.primary = engine::Colour::Rgb(0, 0, 0, 115);
	shadow.inner = 0.5f;
	Piece(object, "Shadow", engine::ShapeKind::Rect, at, size, engine::Colour::White(), "Wall", -10)
		.SetTexture(render.Generate(shadow));
}

} // namespace

MapLook::Floor MapLook::FloorOf(std::string_view name, size_t index)
{
	struct Word {
		std::string_view word;
		Floor floor;
	};
	static constexpr std::array<Word, 16> kWords{{{"kitchen", Floor::Tiles}, {"bath", Floor::Tiles},
		{"lab", Floor::Tiles}, {"med", Floor::Tiles}, {"entrance", Floor::Planks}, {"hall", Floor::Planks},
		{"living", Floor::Planks}, {"bed", Floor::Planks}, {"office", Floor::Planks}, {"security", Floor::Concrete},
		{"storage", Floor::Concrete}, {"garage", Floor::Concrete}, {"basement", Floor::Concrete},
		{"garden", Floor::Grass}, {"yard", Floor::Grass}, {"park", Floor::Grass}}};
	for(const Word &w : kWords)
		if(Contains(name, w.word))
			return w.floor;
	static constexpr std::array<Floor, 4> kCycle{Floor::Planks, Floor::Tiles, Floor::Concrete, Floor::Grass};
	return kCycle[index % kCycle.size()];
}

void MapLook::DressFloor(engine::SpriteRenderer &sprite, std::string_view name, size_t index, engine::Vec2 size,
	engine::Colour colour)
{
	engine::RenderSystem *render = RenderOf(sprite);
	if(!render || size.x <= 0.f || size.y <= 0.f)
		return;
	const Floor floor = FloorOf(name, index);
	engine::GeneratedTexture texture;
	float cellUnits = 1.f;
	// The authored colour stays the room's tone; grass is pulled towards green.
	engine::Colour base = Scaled(colour, 1.35f);
	switch(floor)
	{
	case Floor::Tiles:
		texture.name = "floor_tiles";
		cellUnits = 1.f;
		base = Scaled(colour, 1.5f);
		break;
	case Floor::Planks:
		texture.name = "floor_planks";
		cellUnits = 2.f;
		base = engine::Colour::Lerp(Scaled(colour, 1.4f), engine::Colour::Rgb(104, 78, 56), 0.45f);
		break;
	case Floor::Concrete:
		texture.name = "floor_concrete";
		cellUnits = 1.5f;
		break;
	case Floor::Grass:
		texture.name = "floor_grass";
		cellUnits = 1.f;
		base = engine::Colour::Lerp(Scaled(colour, 1.3f), engine::Colour::Rgb(62, 96, 52), 0.6f);
		break;
	}
	base.a = 1.f;
	texture.primary = base;
	const float scale = std::min(kFloorPixelsPerUnit,
		static_cast<float>(kMaxFloorSide) / std::max(size.x, size.y));
	texture.width = std::max(1, engine::TruncToInt32(size.x * scale));
	texture.height = std::max(1, engine::TruncToInt32(size.y * scale));
	texture.count = std::max(1, engine::TruncToInt32(size.x / cellUnits + 0.5f));
	if(const uint32_t id = render->Generate(texture))
	{
		sprite.SetTexture(id, Inset(texture));
		sprite.SetColour(engine::Colour::White());
	}
}

void MapLook::DressRug(engine::SpriteRenderer &sprite, engine::Vec2 size, engine::Colour colour)
{
	engine::RenderSystem *render = RenderOf(sprite);
	if(!render)
		return;
	engine::GeneratedTexture texture;
	texture.name = "rug";
	const float scale = std::min(kFloorPixelsPerUnit * 2.f, 512.f / std::max({size.x, size.y, 0.1f}));
	texture.width = std::max(8, engine::TruncToInt32(size.x * scale));
	texture.height = std::max(8, engine::TruncToInt32(size.y * scale));
	// Muted towards the floor so the rug lies on it rather than floating as a button.
	const engine::Colour field = engine::Colour::Lerp(colour, engine::Colour::Rgb(70, 60, 58), 0.45f);
	texture.primary = field.WithAlpha(1.f);
	texture.secondary = engine::Colour::Lerp(field, engine::Colour::Rgb(200, 170, 110), 0.35f).WithAlpha(1.f);
	texture.inner = 0.22f;
	if(const uint32_t id = render->Generate(texture))
	{
		sprite.SetTexture(id, Inset(texture));
		sprite.SetColour(engine::Colour::White().WithAlpha(colour.a));
	}
}

void MapLook::DressWall(engine::GameObject &object, engine::SpriteRenderer &top, engine::Vec2 size, bool obstacle,
	bool polygon)
{
	const engine::Colour wallTop = engine::Colour::Rgb(104, 110, 126);
	const engine::Colour wallFace = engine::Colour::Rgb(58, 61, 72);
	const engine::Colour woodTop = engine::Colour::Rgb(138, 104, 72);
	const engine::Colour woodFace = engine::Colour::Rgb(86, 62, 44);
	if(polygon)
	{
		// A cabinet or shelf of any outline: the same outline, darker and a little lower,
		// stands under the top as its front, with a soft shadow under both.
		top.SetColour(obstacle ? woodTop : wallTop);
		engine::GameObject &front = object.GetScene().CreateObject("Front", &object);
		front.GetTransform().SetLocalPosition({0.f, -kFurnitureFace, 0.f});
		auto &body = front.AddComponent<engine::SpriteRenderer>(top.Shape(), obstacle ? woodFace : wallFace);
		body.SetSortingLayer("Wall");
		body.SetOrderInLayer(-1);
		if(engine::RenderSystem *render = RenderOf(top))
			FloorShadow(object, *render, {0.2f, -0.5f}, {size.x + 1.f, size.y + 1.f});
		return;
	}
	if(!obstacle)
	{
		top.SetColour(wallTop);
		// A lit rim along the top edge, and the face the camera sees below it.
		Piece(object, "WallRim", engine::ShapeKind::Rect, {0.f, size.y * 0.5f - 0.06f}, {size.x, 0.12f},
			engine::Colour::Rgb(136, 142, 158), "Wall", 1);
		Piece(object, "WallFace", engine::ShapeKind::Rect, {0.f, -size.y * 0.5f - kWallFace * 0.5f}, {size.x, kWallFace},
			wallFace, "Wall", 0);
		Piece(object, "WallBase", engine::ShapeKind::Rect, {0.f, -size.y * 0.5f - kWallFace + 0.05f},
			{size.x, 0.1f}, engine::Colour::Rgb(40, 42, 50), "Wall", 1);
		return;
	}
	// Furniture: a soft shadow on the floor, a wooden body with its front face and a top
	// of boards with a lighter edge, so a table or a counter reads as one.
	if(engine::RenderSystem *render = RenderOf(top))
	{
		FloorShadow(object, *render, {0.25f, -0.35f}, {size.x + 0.8f, size.y + 0.8f});
		engine::GeneratedTexture boards;
		boards.name = "floor_planks";
		boards.primary = woodTop;
		boards.width = std::max(8, engine::TruncToInt32(size.x * kFloorPixelsPerUnit));
		boards.height = std::max(8, engine::TruncToInt32(size.y * kFloorPixelsPerUnit));
		boards.count = std::max(1, engine::TruncToInt32(size.x / 1.2f + 0.5f));
		if(const uint32_t id = render->Generate(boards))
		{
			top.SetTexture(id, Inset(boards));
			top.SetColour(engine::Colour::White());
		}
		else
			top.SetColour(woodTop);
	}
	else
		top.SetColour(woodTop);
	Piece(object, "Edge", engine::ShapeKind::Rect, {0.f, size.y * 0.5f - 0.05f}, {size.x, 0.1f},
		engine::Colour::Rgb(176, 140, 100), "Wall", 1);
	Piece(object, "Front", engine::ShapeKind::Rect, {0.f, -size.y * 0.5f - kFurnitureFace * 0.5f},
		{size.x, kFurnitureFace}, woodFace, "Wall", 0);
}

void MapLook::DressDarkCover(engine::SpriteRenderer &sprite)
{
	engine::RenderSystem *render = RenderOf(sprite);
	if(!render)
		return;
	engine::GeneratedTexture cover;
	cover.name = "soft_box";
	cover.width = cover.height = 128;
	cover.primary = engine::Colour::Rgb(4, 6, 14, 222);
	cover.softness = 0.12f;
	if(const uint32_t id = render->Generate(cover))
	{
		sprite.SetTexture(id, Inset(cover));
		sprite.SetColour(engine::Colour::White().WithAlpha(sprite.GetColour().a));
	}
}

uint32_t MapLook::DarkMaskTexture(engine::Engine &engine)
{
	engine::RenderSystem *render = engine.FindSystem<engine::RenderSystem>();
	if(!render)
		return 0;
	engine::GeneratedTexture mask;
	mask.name = "radial_darkness";
	mask.width = mask.height = 256;
	mask.primary = engine::Colour::Rgb(4, 6, 14, 230);
	mask.inner = 0.42f;
	mask.softness = 0.55f;
	return render->Generate(mask);
}

bool MapLook::IsFloorName(std::string_view name) { return name.rfind("Floor", 0) == 0; }
bool MapLook::IsRugName(std::string_view name) { return name.rfind("Rug", 0) == 0; }

std::string MapLook::RoomTitle(std::string_view name)
{
	if(IsFloorName(name))
	{
		name.remove_prefix(5);
		if(!name.empty() && name.front() == '_')
			name.remove_prefix(1);
	}
	std::string out;
	for(size_t i = 0; i < name.size(); ++i)
	{
		const char c = name[i];
		if(c == '_')
		{
			out += ' ';
			continue;
		}
		const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
		if(upper && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])))
			out += ' ';
		out += c;
	}
	return out;
}

} // namespace game
