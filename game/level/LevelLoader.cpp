#include "game/level/LevelLoader.h"

#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"

namespace game {

namespace {

const engine::Colour kWallColour = engine::Colour::Rgb(70, 74, 84);
const engine::Colour kObstacleColour = engine::Colour::Rgb(112, 96, 78);

engine::ShapeKind DecorationKind(const std::string &name)
{
	if(name == "RoundedRect")
		return engine::ShapeKind::RoundedRect;
	if(name == "Disc")
		return engine::ShapeKind::Disc;
	if(name == "Ellipse")
		return engine::ShapeKind::Ellipse;
	if(name == "Ring")
		return engine::ShapeKind::Ring;
	return engine::ShapeKind::Rect;
}

void BuildWall(engine::Scene &scene, engine::GameObject &parent, const MapWall &wall, size_t index, int wallLayer)
{
	const std::string name = wall.name.empty() ? "Wall_" + std::to_string(index) : wall.name;
	engine::GameObject &object = scene.CreateObject(name, &parent);
	object.SetTag("Wall");
	if(wallLayer >= 0)
		object.SetLayer(wallLayer);
	const engine::Rect bounds = wall.shape.Bounds();
	const engine::Vec2 centre = bounds.Centre();
	object.GetTransform().SetPosition(centre);
	engine::ShapeDesc desc;
	std::vector<engine::Vec2> local;
	if(wall.shape.IsPolygon())
	{
		// Corners relative to the centre of the outline's box, which is the object's place.
		for(const engine::Vec2 &p : wall.shape.points)
			local.push_back({p.x - centre.x, p.y - centre.y});
		object.AddComponent<engine::PolygonCollider2D>(local);
		desc.kind = engine::ShapeKind::Polygon;
		desc.points = local;
	}
	else
		object.AddComponent<engine::BoxCollider2D>(engine::Vec2{bounds.Width(), bounds.Height()});
	desc.size = {bounds.Width(), bounds.Height()};
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(desc, wall.obstacle ? kObstacleColour : kWallColour);
	sprite.SetSortingLayer("Wall");
}

void BuildDecoration(engine::Scene &scene, engine::GameObject &parent, const Decoration &decoration, size_t index)
{
	const std::string name = decoration.name.empty() ? "Decoration_" + std::to_string(index) : decoration.name;
	engine::GameObject &object = scene.CreateObject(name, &parent);
	object.GetTransform().SetPosition(decoration.position);
	object.GetTransform().SetRotation(decoration.rotation);
	engine::ShapeDesc desc;
	desc.kind = DecorationKind(decoration.shape);
	desc.size = decoration.size;
	desc.cornerRadius = std::min(decoration.size.x, decoration.size.y) * 0.2f;
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(desc, decoration.colour);
	sprite.SetSortingLayer("Decor");
	sprite.SetOrderInLayer(decoration.order);
}

} // namespace

engine::GameObject &LevelLoader::Build(engine::Scene &scene, const LevelData &level, engine::GameObject *parent)
{
	engine::GameObject &root = scene.CreateObject("Level", parent);
	engine::GameObject &walls = scene.CreateObject("Walls", &root);
	engine::GameObject &decor = scene.CreateObject("Decorations", &root);
	const int wallLayer = engine::Layers::NameToLayer("Wall");
	for(size_t i = 0; i < level.walls.size(); ++i)
		BuildWall(scene, walls, level.walls[i], i, wallLayer);
	for(size_t i = 0; i < level.decorations.size(); ++i)
		BuildDecoration(scene, decor, level.decorations[i], i);

	// The grid reads the level's own outlines rather than the physics world, so the scan
	// is exact at once and does not wait for the colliders' first step.
	if(engine::NavSystem *nav = engine::NavSystem::Find(scene.GetEngine(), "LevelLoader"))
	{
		std::vector<MapShape> shapes;
		shapes.reserve(level.walls.size());
		for(const MapWall &wall : level.walls)
			shapes.push_back(wall.shape);
		nav->SetLevel(level.cameraBounds.AsRect(),
			[shapes = std::move(shapes)](const engine::Rect &cell) {
				for(const MapShape &shape : shapes)
					if(shape.Overlaps(cell))
						return true;
				return false;
			},
			level.navCellSize);
	}
	return root;
}

} // namespace game
