/*
 * Lays out a still exhibition of rigs in labelled rows. Build loads the rig library, describes
 * each figure as an Exhibit and hands slices of those lists to Row, which spaces them evenly and
 * has Place create the objects. Clips, phases and health values come from list positions rather
 * than chance, so each run gives the same arrangement. The exhibits only point at rig data, which
 * has to outlive the scene's skeletons.
 */
#include "game/shell/GalleryScene.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/camera/Camera2D.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/EnumNames.h"
#include "game/squad/RigLibrary.h"
#include "game/squad/SupportRigs.h"
#include "game/squad/TurretController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

namespace {

// What one exhibit plays: a body clip, an optional overlay on track 1, and how far
// into them it starts so that neighbours are caught at different moments.
struct Exhibit {
	std::string name;
	// Not owned. Place dereferences it without a check, so a null has to be filtered out before
	// the exhibit joins a row.
	const engine::SkeletonData *data = nullptr;
	std::string body;
	// Empty for no overlay.
	std::string overlay;
	// A share of the clip's length, from 0 to 1, used for body and overlay alike.
	float phase = 0.f;
	float scale = 1.f;
	bool facesLeft = false;
	bool enemy = false;
	// The filled share of the bar, from 0 to 1.
	float health = 1.f;
};

// The holder stands at the feet and stays unscaled, with body, bar and name below it. Scale and
// mirroring go on the body alone, otherwise the names of figures facing left would be mirrored
// too.
void Place(engine::Scene &scene, const Exhibit &e, engine::Vec2 feet)
{
	engine::GameObject &holder = scene.CreateObject(e.name);
	holder.GetTransform().SetPosition(feet);

	engine::GameObject &body = scene.CreateObject("Body", &holder);
	body.GetTransform().SetLocalScale({e.facesLeft ? -e.scale : e.scale, e.scale});
	auto &skeleton = body.AddComponent<engine::SkeletonRenderer>(*e.data);
	skeleton.SetSortingLayer("Character");
	engine::TrackEntry &entry = skeleton.State().SetAnimation(0, e.body, true);
	const engine::AnimationData *clip = e.data->FindAnimation(e.body);
	// Turns the phase into seconds: a clip of 2 s at phase 0.38 starts at 0.76 s. A clip the rig
	// does not have starts at 0.
	entry.trackTime = clip ? clip->duration * e.phase : 0.f;
	if(!e.overlay.empty())
	{
		engine::TrackEntry &overlay = skeleton.State().SetAnimation(1, e.overlay, true);
		const engine::AnimationData *over = e.data->FindAnimation(e.overlay);
		overlay.trackTime = over ? over->duration * e.phase : 0.f;
	}

	// The bar floats over the tallest part of the rig, the name sits under its feet.
	const engine::Rect bounds = e.data->SetupBounds();
	// The bounds are in the rig's own units, so the body's scale has to be applied by hand. A rig
	// 1.2 high at scale 1.5 puts the bar at 1.8 + 0.22 = 2.02.
	const float top = bounds.max.y * e.scale + 0.22f;
	const float width = 1.1f;
	engine::GameObject &bar = scene.CreateObject("HealthBar", &holder);
	bar.GetTransform().SetLocalPosition({0.f, top, 0.f});
	engine::ShapeDesc back;
	back.kind = engine::ShapeKind::Rect;
	back.size = {width + 0.06f, 0.18f};
	auto &backSprite = bar.AddComponent<engine::SpriteRenderer>(back, engine::Colour::Rgb(25, 25, 30));
	backSprite.SetSortingLayer("AboveWall");
	engine::GameObject &fill = scene.CreateObject("Fill", &bar);
	fill.GetTransform().SetLocalPosition({-width * 0.5f, 0.f, 0.f});
	engine::ShapeDesc fillShape;
	fillShape.kind = engine::ShapeKind::Rect;
	fillShape.size = {width * e.health, 0.12f};
	// With the pivot on the left edge the fill shrinks towards the left. At health 0.4 it is 0.44
	// wide and runs from -0.55 to -0.11.
	fillShape.pivot = {0.f, 0.5f};
	auto &fillSprite = fill.AddComponent<engine::SpriteRenderer>(fillShape,
		e.enemy ? engine::Colour::Rgb(226, 60, 50) : engine::Colour::Rgb(80, 210, 90));
	fillSprite.SetSortingLayer("AboveWall");
	// Both sprites share a layer, so the order keeps the fill in front of its back.
	fillSprite.SetOrderInLayer(1);

	engine::GameObject &label = scene.CreateObject("Name", &holder);
	// The minimum with 0 keeps the name below the feet line even for a rig whose lowest point is
	// above it.
	label.GetTransform().SetLocalPosition({0.f, std::min(bounds.min.y * e.scale, 0.f) - 0.22f, 0.f});
	auto &text = label.AddComponent<engine::TextRenderer>(e.name, 0.26f, engine::Colour::Rgb(240, 240, 240));
	text.SetSortingLayer("AboveWall");
}

// Centres the row on x = 0: five exhibits 2.4 apart run from -4.8 to 4.8. An empty row places
// nothing, as the loop does not run.
void Row(engine::Scene &scene, const std::vector<Exhibit> &row, float feetY, float spacing)
{
	const float start = -spacing * static_cast<float>(row.size() - 1) * 0.5f;
	for(size_t i = 0; i < row.size(); ++i)
		Place(scene, row[i], {start + spacing * static_cast<float>(i), feetY});
}

void Heading(engine::Scene &scene, const char *text, float y)
{
	engine::GameObject &object = scene.CreateObject(text);
	object.GetTransform().SetPosition(engine::Vec2{0.f, y});
	auto &label = object.AddComponent<engine::TextRenderer>(text, 0.34f, engine::Colour::Rgb(255, 214, 90));
	label.SetBold(true);
	label.SetSortingLayer("AboveWall");
}

} // namespace

void GalleryScene::Register(engine::Engine &engine)
{
	engine.Scenes().RegisterScene(std::string(kName), &GalleryScene::Build);
}

void GalleryScene::Build(engine::Scene &scene)
{
	engine::Engine &engine = scene.GetEngine();
	RigLibrary *library = engine.FindSystem<RigLibrary>();
	// Checked before anything is created, so without the library the scene stays empty.
	if(!library)
	{
		engine::Log::Error("gallery: no rig library registered");
		return;
	}
	library->Load();

	engine::GameObject &cameraObject = scene.CreateObject("Main Camera");
	cameraObject.AddComponent<engine::Camera2D>(12.6f);
	engine::GameObject &floor = scene.CreateObject("Floor");
	engine::ShapeDesc floorShape;
	floorShape.kind = engine::ShapeKind::Rect;
	floorShape.size = {30.f, 30.f};
	floor.AddComponent<engine::SpriteRenderer>(floorShape, engine::Colour::Rgb(58, 66, 74)).SetSortingLayer("Default");

	// The squad: legs running, arms on the shoot loop, as in a fight.
	std::vector<Exhibit> squad;
	for(size_t i = 0; i < EnumCount<CharacterNameType>(); ++i)
	{
		const auto type = static_cast<CharacterNameType>(i);
		Exhibit e;
		e.name = std::string(EnumName(type));
		e.data = &library->Character(type);
		// Every third character, at i = 2, 5 and so on, stands still while the others run.
		e.body = i % 3 == 2 ? "idle_leg" : "run_leg";
		e.overlay = "shoot";
		// For i = 7 the phase is 2 * 0.19 = 0.38 and the health 1 - 3 * 0.2 = 0.4.
		e.phase = static_cast<float>(i % 5) * 0.19f;
		e.scale = 1.5f;
		e.health = 1.f - static_cast<float>(i % 4) * 0.2f;
		squad.push_back(e);
	}
	// The horde walks in from the right, some of it mid-swing.
	std::vector<Exhibit> horde;
	const char *zombieClips[] = {"run", "attack", "idle", "attack2", "run"};
	for(size_t i = 0; i < EnumCount<ZombieType>(); ++i)
	{
		const auto type = static_cast<ZombieType>(i);
		// Bosses have their own list below. Clip, phase and health therefore go by the size of the
		// horde so far and not by i, which keeps their cycles unbroken across the skipped kind.
		if(type == ZombieType::Boss)
			continue;
		Exhibit e;
		e.name = std::string(EnumName(type));
		e.data = &library->Zombie(type);
		// The seventh zombie finds six in the list: clip 6 % 5 = 1, "attack", at phase 2 * 0.23 +
		// 0.1 = 0.56 with full health.
		e.body = zombieClips[horde.size() % 5];
		e.phase = static_cast<float>(horde.size() % 4) * 0.23f + 0.1f;
		e.scale = 1.4f;
		e.facesLeft = true;
		e.enemy = true;
		e.health = 1.f - static_cast<float>(horde.size() % 3) * 0.25f;
		horde.push_back(e);
	}
	std::vector<Exhibit> bosses;
	const char *bossClips[] = {"idle", "attack", "run", "attack2"};
	for(size_t i = 0; i < EnumCount<BossType>(); ++i)
	{
		const auto type = static_cast<BossType>(i);
		Exhibit e;
		e.name = std::string(EnumName(type));
		e.data = &library->Boss(type);
		e.body = bossClips[i % 4];
		// The one boss with a second track; the others leave the overlay empty.
		if(type == BossType::Boss_12)
			e.overlay = "wing";
		// Cycles through 0.15, 0.45 and 0.75, so no boss is caught at the very start of its clip.
		e.phase = static_cast<float>(i % 3) * 0.3f + 0.15f;
		e.scale = 0.72f;
		e.facesLeft = true;
		e.enemy = true;
		e.health = 1.f - static_cast<float>(i % 5) * 0.15f;
		bosses.push_back(e);
	}

	// The allied machines: the three turrets mid-shot or unfolding, the drones hovering.
	std::vector<Exhibit> allies;
	const struct {
		const char *name;
		const engine::SkeletonData *data;
		const char *clip;
	} machines[] = {{"Turret", SupportRigs::Turret(TypeTurret::Normal), "shoot"},
		{"Frost turret", SupportRigs::Turret(TypeTurret::Slow), "form2"},
		{"Fire turret", SupportRigs::Turret(TypeTurret::Flame), "shoot"}, {"Drone", SupportRigs::Drone(), "idle"},
		{"Laser drone", SupportRigs::LaserDrone(), "idle"}};
	for(const auto &machine : machines)
	{
		// A machine without a rig is left out, and the row closes up because Row spaces only what
		// is in the list.
		if(!machine.data)
			continue;
		Exhibit e;
		e.name = machine.name;
		e.data = machine.data;
		e.body = machine.clip;
		e.phase = static_cast<float>(allies.size() % 3) * 0.3f + 0.1f;
		e.scale = 1.f;
		allies.push_back(e);
	}

	Heading(scene, "Squad", 10.4f);
	// The first five go here and the rest in the next row, however many there are. The split needs
	// at least five characters, as the zombies' does below; with exactly five the second row is
	// empty.
	Row(scene, {squad.begin(), squad.begin() + 5}, 7.5f, 2.4f);
	Row(scene, {squad.begin() + 5, squad.end()}, 4.5f, 2.4f);
	Heading(scene, "Zombies", 3.5f);
	Row(scene, {horde.begin(), horde.begin() + 5}, 0.8f, 2.4f);
	Row(scene, {horde.begin() + 5, horde.end()}, -2.4f, 2.8f);
	Heading(scene, "Bosses (half the zombies' scale)", -3.5f);
	// Needs at least six bosses. The closer spacing keeps six within -5.125 to 5.125, where 2.4
	// would reach 6 on each side.
	Row(scene, {bosses.begin(), bosses.begin() + 6}, -6.3f, 2.05f);
	Row(scene, {bosses.begin() + 6, bosses.end()}, -9.8f, 2.05f);
	Row(scene, allies, -12.f, 2.4f);
}

} // namespace game
