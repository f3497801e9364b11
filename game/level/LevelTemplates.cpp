/*
 * Assembles the level's interactive objects by adding components to an object the caller has
 * already created and placed. Each builder returns the main component so the caller can fill in
 * its remaining fields, as the level loader does with a doorway's idRoom. Register wraps the same
 * builders as templates; the loader calls the builders directly and does not depend on that
 * registration.
 */
#include "game/level/LevelTemplates.h"

#include "game/level/MapLook.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "game/level/GroundPosSpawnZombieController.h"
#include "game/missions/MissionInLevelController.h"
#include "game/level/TriggerBlack.h"
#include "game/level/TriggerPlayerMoveNextRoomController.h"

#include <algorithm>

namespace game {

namespace {

// Shared by doorways and dark covers. As a trigger the box reports overlaps without blocking
// movement, and a negative layer number leaves the object on its current layer.
void TriggerBox(engine::GameObject &object, engine::Vec2 size)
{
	const int area = engine::Layers::NameToLayer("Area");
	if(area >= 0)
		object.SetLayer(area);
	auto &box = object.AddComponent<engine::BoxCollider2D>(size);
	box.SetTrigger(true);
}

} // namespace

GroundPosSpawnZombieController &LevelTemplates::BuildGroundSpawn(engine::GameObject &object)
{
	return object.AddComponent<GroundPosSpawnZombieController>();
}

TriggerPlayerMoveNextRoomController &LevelTemplates::BuildRoomTrigger(engine::GameObject &object, engine::Vec2 size)
{
	TriggerBox(object, size);
	TriggerPlayerMoveNextRoomController &doorway = object.AddComponent<TriggerPlayerMoveNextRoomController>();
	// The way on: a glow on the doorway's floor and an arrow over it, hidden until the
	// room before it is cleared.
	engine::GameObject &marker = object.GetScene().CreateObject("WayPoint", &object, false);
	engine::ShapeDesc glow;
	glow.kind = engine::ShapeKind::RoundedRect;
	glow.size = size;
	// Follows the shorter side: a 4 by 2 doorway gets a radius of 0.6.
	glow.cornerRadius = std::min(size.x, size.y) * 0.3f;
	marker.AddComponent<engine::SpriteRenderer>(glow, engine::Colour::Rgb(255, 214, 64, 70)).SetSortingLayer("Decor");
	engine::GameObject &arrowObject = object.GetScene().CreateObject("Arrow", &marker);
	// Lifts the arrow by half the doorway's height but at least 1 unit: a height of 6 gives 3, a
	// height of 1 gives 1.
	arrowObject.GetTransform().SetLocalPosition({0.f, std::max(1.f, size.y * 0.5f), 0.f});
	arrowObject.GetTransform().SetLocalRotation(180.f);
	engine::ShapeDesc arrow;
	arrow.kind = engine::ShapeKind::Triangle;
	arrow.size = {0.9f, 0.75f};
	arrowObject.AddComponent<engine::SpriteRenderer>(arrow, engine::Colour::Rgb(255, 214, 64)).SetSortingLayer("AboveWall");
	// The arrow is a child of the marker, so activating this one object shows glow and arrow
	// together.
	doorway.wayPoint = &marker;
	return doorway;
}

TriggerBlack &LevelTemplates::BuildDarkCover(engine::GameObject &object, engine::Vec2 size)
{
	engine::ShapeDesc desc;
	desc.size = size;
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(desc, engine::Colour::Rgb(0, 0, 0));
	sprite.SetSortingLayer("AboveWall");
	MapLook::DressDarkCover(sprite);
	TriggerBox(object, size);
	auto &cover = object.AddComponent<TriggerBlack>();
	// The sprite sits on the same object as the cover, so the pointer shares the cover's lifetime.
	cover.sprite = &sprite;
	return cover;
}

MissionInLevelController &LevelTemplates::BuildMissionSpot(engine::GameObject &object)
{
	// The controller's own Build sets up the object; the lookup after it relies on the component
	// being there.
	MissionInLevelController::Build(object);
	return *object.GetComponent<MissionInLevelController>();
}

void LevelTemplates::Register(engine::Engine &engine)
{
	// The templates ignore their arguments, so whoever places one sets fields such as idRoom
	// afterwards.
	engine::Templates &templates = engine.GetTemplates();
	templates.RegisterTemplate("Templates/Level/GroundSpawn", [](engine::GameObject &root, const engine::TemplateArgs &) { BuildGroundSpawn(root); });
	templates.RegisterTemplate("Templates/Level/RoomTrigger", [](engine::GameObject &root, const engine::TemplateArgs &) { BuildRoomTrigger(root, {1.f, 1.f}); });
	templates.RegisterTemplate("Templates/Level/DarkCover", [](engine::GameObject &root, const engine::TemplateArgs &) { BuildDarkCover(root, {1.f, 1.f}); });
	templates.RegisterTemplate("Templates/Level/MissionSpot", [](engine::GameObject &root, const engine::TemplateArgs &) { BuildMissionSpot(root); });
}

} // namespace game
