/*
 * Turns one LevelData record into a tree of scene objects under a single "Level" root. Build walks
 * the record list by list and passes the entries to small builders that create an object, place it
 * and attach its components. The controllers are linked by plain pointers into that tree, so the
 * links are good only while the root lives. Order matters in the spawner: holes come before the
 * rooms that refer to them by index, and rooms before the tutorial. The doorways are gathered on
 * the way and handed to the PhaseManager once it exists, and the path-finding grid is set last.
 */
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
#include "game/level/GroundPosSpawnZombieController.h"
#include "game/level/LevelInfoComponent.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapLook.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/missions/MissionInLevelController.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/level/TriggerBlack.h"
#include "game/level/TriggerPlayerMoveNextRoomController.h"
#include "game/squad/DroneController.h"
#include "game/squad/SetOrderLayerSpriteWithPos.h"
#include "game/squad/SupportTemplates.h"
#include "game/squad/TurretController.h"

namespace game {

namespace {

const engine::Colour kWallColour = engine::Colour::Rgb(70, 74, 84);
const engine::Colour kObstacleColour = engine::Colour::Rgb(112, 96, 78);

// Matches the shape name exactly, case included. An empty or unknown name becomes a Rect, which
// also makes the decoration eligible for floor dressing in BuildDecoration.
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

// Handles both outline forms: a polygon gets a polygon collider, everything else a box of the
// outline's bounds. The object stands at the centre of those bounds either way. A box from (2, 1)
// to (6, 3) is placed at (4, 2) with size 4 by 2.
void BuildWall(engine::Scene &scene, engine::GameObject &parent, const MapWall &wall, size_t index, int wallLayer)
{
	const std::string name = wall.name.empty() ? "Wall_" + std::to_string(index) : wall.name;
	engine::GameObject &object = scene.CreateObject(name, &parent);
	object.SetTag("Wall");
	// A negative number means there is no such layer to set; the wall then stays on the layer it
	// was created with.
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
		// Collider and sprite take the same local corners, so the drawn outline is the one that
		// blocks. Corners (0, 0), (4, 0) and (0, 2) have the centre (2, 1) and become (-2, -1),
		// (2, -1) and (-2, 1).
		object.AddComponent<engine::PolygonCollider2D>(local);
		desc.kind = engine::ShapeKind::Polygon;
		desc.points = local;
	}
	else
		object.AddComponent<engine::BoxCollider2D>(engine::Vec2{bounds.Width(), bounds.Height()});
	// Set for polygons too, where it is the size of the outline's box; DressWall below reads it
	// for both forms.
	desc.size = {bounds.Width(), bounds.Height()};
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(desc, wall.obstacle ? kObstacleColour : kWallColour);
	sprite.SetSortingLayer("Wall");
	MapLook::DressWall(object, sprite, desc.size, wall.obstacle, wall.shape.IsPolygon());
}

constexpr int32_t kDecorationOrderStep = 10000;

// A floor named by its room's number ("Floor_2") takes that room's name for its pattern.
std::string FloorRoomName(const LevelData &level, const std::string &name)
{
	const std::string_view prefix = "Floor_";
	// Searching backwards from position 0 can match only at the start, so this is a "begins with"
	// test. A bare "Floor_" has no number to read and is returned as it is.
	if(name.rfind(prefix, 0) != 0 || name.size() == prefix.size())
		return name;
	size_t room = 0;
	for(size_t i = prefix.size(); i < name.size(); ++i)
	{
		// Testing the value before each further digit keeps it at 10009 or less, so a long run of
		// digits cannot overflow. A character that is not a digit means the name already carries a
		// title.
		if(name[i] < '0' || name[i] > '9' || room > 1000)
			return name;
		room = room * 10 + static_cast<size_t>(name[i] - '0');
	}
	// Room numbers count from 0. With a third room titled "Hall", "Floor_2" gives "Floor_Hall";
	// with only two rooms it stays "Floor_2". The result goes to DressFloor alone, and the scene
	// object keeps its own name.
	return room < level.rooms.size() ? std::string(prefix) + level.rooms[room].titleRoom : name;
}

void BuildDecoration(engine::Scene &scene, engine::GameObject &parent, const Decoration &decoration, size_t index,
	const LevelData &level)
{
	const std::string name = decoration.name.empty() ? "Decoration_" + std::to_string(index) : decoration.name;
	engine::GameObject &object = scene.CreateObject(name, &parent);
	object.GetTransform().SetPosition(decoration.position);
	object.GetTransform().SetRotation(decoration.rotation);
	engine::ShapeDesc desc;
	desc.kind = DecorationKind(decoration.shape);
	desc.size = decoration.size;
	// A fifth of the shorter side: a 4 by 2 decoration gets a radius of 0.4.
	desc.cornerRadius = std::min(decoration.size.x, decoration.size.y) * 0.2f;
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(desc, decoration.colour);
	sprite.SetSortingLayer("Decor");
	// The dressing is chosen by name, but a floor is dressed as one only when its shape is Rect. A
	// floor name with another shape goes on to the rug test and otherwise keeps its flat colour.
	if(MapLook::IsFloorName(name) && desc.kind == engine::ShapeKind::Rect)
		MapLook::DressFloor(sprite, FloorRoomName(level, name), index, desc.size, decoration.colour);
	else if(MapLook::IsRugName(name))
		MapLook::DressRug(sprite, desc.size, decoration.colour);
	// The authored order layers the decorations; among those of one order the lower
	// stands in front (heights stay well inside the 50 units one order step allows).
	object.AddComponent<SetOrderLayerSpriteWithPos>(std::vector<engine::SpriteRenderer *>{&sprite},
		decoration.order * kDecorationOrderStep, true);
}

// Sets the position before returning, so the object already stands in its place when the caller
// adds components to it.
engine::GameObject &Place(engine::Scene &scene, engine::GameObject &parent, const std::string &name, engine::Vec2 at, bool active = true)
{
	engine::GameObject &object = scene.CreateObject(name, &parent, active);
	object.GetTransform().SetPosition(at);
	return object;
}

// The result keeps the order of the points, and its pointers belong to the objects created here.
// An empty list still creates the group object and returns an empty vector.
std::vector<engine::Transform *> PlacePoints(engine::Scene &scene, engine::GameObject &parent, const std::string &name,
	const std::vector<engine::Vec2> &points)
{
	engine::GameObject &group = scene.CreateObject(name, &parent);
	std::vector<engine::Transform *> out;
	out.reserve(points.size());
	for(size_t i = 0; i < points.size(); ++i)
		out.push_back(&Place(scene, group, name + "_" + std::to_string(i), points[i]).GetTransform());
	return out;
}

// An allied turret or drone from its template; a level built without the templates
// (tests of other parts) goes without it.
void BuildSupportUnit(engine::Scene &scene, engine::GameObject &parent, const SupportUnitInfo &unit)
{
	// The drone is the default: a kind that matches none of the three turret names below is built
	// from the drone's template.
	std::string path = std::string(SupportTemplates::kDronePath);
	if(unit.kind == "TurretNormal")
		path = SupportTemplates::TurretPath(TypeTurret::Normal);
	else if(unit.kind == "TurretSlow")
		path = SupportTemplates::TurretPath(TypeTurret::Slow);
	else if(unit.kind == "TurretFlame")
		path = SupportTemplates::TurretPath(TypeTurret::Flame);
	engine::Templates &templates = scene.GetEngine().GetTemplates();
	if(!templates.HasTemplate(path))
		return;
	engine::SpawnArgs args;
	args.parent = &parent;
	args.position = engine::Vec3(unit.position, 0.f);
	engine::GameObject *object = templates.Instantiate(path, args);
	// Covers both an Instantiate that returns null and an instance without a DroneController;
	// followSquad is then ignored.
	if(DroneController *drone = object ? object->GetComponent<DroneController>() : nullptr)
		drone->followSquad = unit.followSquad;
}

// The breakable props are the pickups' templates; a level built without them still
// shows where they stand, tagged as the squad's shots expect.
void BuildProp(engine::Scene &scene, engine::GameObject &parent, const PropInfo &prop, size_t index)
{
	// Whatever is not exactly "Crate" counts as a barrel, for the template here and for the tag of
	// the stand-alone object below.
	const bool crate = prop.kind == "Crate";
	const std::string path = crate ? LevelLoader::kCrateTemplate : LevelLoader::kBarrelTemplate;
	engine::Templates &templates = scene.GetEngine().GetTemplates();
	if(templates.HasTemplate(path))
	{
		engine::SpawnArgs args;
		args.parent = &parent;
		args.position = engine::Vec3(prop.position, 0.f);
		templates.Instantiate(path, args);
		return;
	}
	engine::GameObject &object = Place(scene, parent, prop.kind + "_" + std::to_string(index), prop.position);
	object.SetTag(crate ? "WoodBoxBuff" : "DynamiteBox");
}

// Returns the spawner so that Build can still give it the doorways, which are made outside this
// function.
PhaseManager &BuildSpawner(engine::Scene &scene, engine::GameObject &root, const LevelData &level)
{
	const PhaseSettings &settings = level.phaseManager;
	// The spawner's points and rooms are its children and are filled in before its first
	// frame, which is when it and the rooms start.
	engine::GameObject &object = scene.CreateObject("PhaseManager", &root);
	PhaseManager &phase = object.AddComponent<PhaseManager>();
	phase.SetFrom(settings);
	phase.bounds = level.cameraBounds;

	engine::GameObject &holes = scene.CreateObject("GroundSpawns", &object);
	for(size_t i = 0; i < settings.listGroundSpawnZombie.size(); ++i)
	{
		const GroundSpawnPoint &point = settings.listGroundSpawnZombie[i];
		// Holes are appended in the order of the settings, so an index from the level file is also
		// the index in phase.listGroundSpawnZombie. The rooms below rely on that, so skipping an
		// entry here would shift their references.
		GroundPosSpawnZombieController &hole = LevelTemplates::BuildGroundSpawn(Place(scene, holes, "GroundSpawn_" + std::to_string(i), point.position));
		hole.isSpawning = point.isSpawning;
		hole.isWaitSpawn = point.isWaitSpawn;
		phase.listGroundSpawnZombie.push_back(&hole);
	}
	phase.listPosSpawPlayer = PlacePoints(scene, object, "PosSpawPlayer", settings.listPosSpawPlayer);
	// The first squad point is the main one; a level without such points leaves it null.
	phase.posSpawPlayer = phase.listPosSpawPlayer.empty() ? nullptr : phase.listPosSpawPlayer.front();
	phase.listPosSpawnTeamate = PlacePoints(scene, object, "PosSpawnTeamate", settings.listPosSpawnTeamate);
	phase.listPosSpawnSmallCoin = PlacePoints(scene, object, "PosSpawnSmallCoin", settings.listPosSpawnSmallCoin);
	phase.listPosSpawnBigCoin = PlacePoints(scene, object, "PosSpawnBigCoin", settings.listPosSpawnBigCoin);
	phase.listPosSpawnAirdrop = PlacePoints(scene, object, "PosSpawnAirdrop", settings.listPosSpawnAirdrop);

	engine::GameObject &rooms = scene.CreateObject("Rooms", &object);
	for(size_t i = 0; i < level.rooms.size(); ++i)
	{
		const RoomInfo &info = level.rooms[i];
		engine::GameObject &roomObject = scene.CreateObject("Room_" + std::to_string(i), &rooms);
		RoomController &room = roomObject.AddComponent<RoomController>();
		room.SetFrom(info);
		// The sign is tested before the cast, since -1 as a size_t would be a huge number. With
		// three holes, 0 to 2 are accepted; a value outside that range leaves the room's pointer
		// as it was.
		if(info.tutorialZombieGroundSpawn >= 0 && static_cast<size_t>(info.tutorialZombieGroundSpawn) < phase.listGroundSpawnZombie.size())
			room.tutorialZombieGroundSpawn = phase.listGroundSpawnZombie[static_cast<size_t>(info.tutorialZombieGroundSpawn)];
		for(size_t m = 0; m < info.listMissionInRoom.size(); ++m)
		{
			const MissionSpot &spot = info.listMissionInRoom[m];
			// Spots stand in their rooms, inert until the room makes one of them its mission.
			MissionInLevelController &mission = LevelTemplates::BuildMissionSpot(Place(scene, roomObject, "Mission_" + std::to_string(m), spot.position, true));
			mission.missionType = spot.missionType;
			mission.missionIngameName = spot.missionName;
			// The character is optional in the level file. characterChosen tells a character named
			// there from the component's own default value.
			if(spot.characterNameType)
			{
				mission.characterNameType = *spot.characterNameType;
				mission.characterChosen = true;
			}
			mission.isRescueAndOwned = spot.isRescueAndOwned;
			room.listMissionInRoom.push_back(&mission);
		}
		// Keeps the order of level.rooms, so the front entry is room 0, the one the tutorial below
		// is given.
		phase.listRoomOfMap.push_back(&room);
	}
	// The first-play level carries its tutorial, which works in its first room.
	if(settings.hasTutorial && !phase.listRoomOfMap.empty() && phase.listRoomOfMap.front())
	{
		GamePlayTutorial &tutorial = scene.CreateObject("GamePlayTutorial", &object).AddComponent<GamePlayTutorial>();
		// Runs after the room loop because the room passed here must already have its mission
		// spots and its tutorial hole.
		tutorial.Build(*phase.listRoomOfMap.front());
		phase.gamePlayTutorial = &tutorial;
	}
	return phase;
}

} // namespace

engine::GameObject &LevelLoader::Build(engine::Scene &scene, const LevelData &level, engine::GameObject *parent)
{
	engine::GameObject &root = scene.CreateObject("Level", parent);
	engine::GameObject &walls = scene.CreateObject("Walls", &root);
	engine::GameObject &decor = scene.CreateObject("Decorations", &root);
	// Looked up once here and passed to every BuildWall call.
	const int wallLayer = engine::Layers::NameToLayer("Wall");
	// Bare ground under the whole playfield, so doorways between two rooms' floors show
	// a threshold rather than the empty background.
	if(level.cameraBounds.AsRect().Width() > 0.f && level.cameraBounds.AsRect().Height() > 0.f)
	{
		const engine::Rect area = level.cameraBounds.AsRect();
		engine::GameObject &ground = Place(scene, decor, "Ground", area.Centre());
		engine::ShapeDesc desc;
		desc.size = {area.Width(), area.Height()};
		auto &sprite = ground.AddComponent<engine::SpriteRenderer>(desc, engine::Colour::Rgb(86, 82, 76));
		sprite.SetSortingLayer("Decor");
		// Equals a decoration order of -100, far behind decorations with ordinary orders in the
		// same "Decor" layer.
		sprite.SetOrderInLayer(-100 * kDecorationOrderStep);
	}
	for(size_t i = 0; i < level.walls.size(); ++i)
		BuildWall(scene, walls, level.walls[i], i, wallLayer);
	for(size_t i = 0; i < level.decorations.size(); ++i)
		BuildDecoration(scene, decor, level.decorations[i], i, level);
	root.AddComponent<LevelInfoComponent>().SetFrom(level.levelInfo, level.cameraBounds);

	engine::GameObject &triggers = scene.CreateObject("RoomTriggers", &root);
	// Holds the doorways in the order of level.roomTriggers until the spawner exists to take them.
	std::vector<TriggerPlayerMoveNextRoomController *> doorways;
	doorways.reserve(level.roomTriggers.size());
	for(size_t i = 0; i < level.roomTriggers.size(); ++i)
	{
		const RoomTrigger &trigger = level.roomTriggers[i];
		engine::GameObject &object = Place(scene, triggers, "RoomTrigger_" + std::to_string(i), trigger.area.Centre());
		TriggerPlayerMoveNextRoomController &doorway = LevelTemplates::BuildRoomTrigger(object, {trigger.area.Width(), trigger.area.Height()});
		doorway.idRoom = trigger.idRoom;
		doorways.push_back(&doorway);
	}
	engine::GameObject &covers = scene.CreateObject("DarkCovers", &root);
	for(size_t i = 0; i < level.darkCovers.size(); ++i)
	{
		const engine::Rect &area = level.darkCovers[i].area;
		LevelTemplates::BuildDarkCover(Place(scene, covers, "DarkCover_" + std::to_string(i), area.Centre()), {area.Width(), area.Height()});
	}
	engine::GameObject &support = scene.CreateObject("SupportUnits", &root);
	for(const SupportUnitInfo &unit : level.supportUnits)
		BuildSupportUnit(scene, support, unit);
	engine::GameObject &props = scene.CreateObject("Props", &root);
	for(size_t i = 0; i < level.props.size(); ++i)
		BuildProp(scene, props, level.props[i], i);
	// The spawner is built after the other objects, and the doorway list is moved into it whole.
	// The components stay where they are under "RoomTriggers"; only the pointers change hands.
	BuildSpawner(scene, root, level).listRoomTrigger = std::move(doorways);

	// The grid reads the level's own outlines rather than the physics world, so the scan
	// is exact at once and does not wait for the colliders' first step.
	if(engine::NavSystem *nav = engine::NavSystem::Find(scene.GetEngine(), "LevelLoader"))
	{
		// The outlines are copied and then moved into the predicate, so it does not depend on the
		// level record staying alive after Build returns. Walls and obstacles are both included.
		std::vector<MapShape> shapes;
		shapes.reserve(level.walls.size());
		for(const MapWall &wall : level.walls)
			shapes.push_back(wall.shape);
		// A cell is blocked as soon as one outline overlaps it. A level without walls gives a grid
		// with nothing blocked.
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
