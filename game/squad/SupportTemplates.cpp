/*
 * Registers builders for the turrets, the drone, the laser drone and its beam. The builders nest:
 * a laser drone contains a beam line, and a beam line contains a beam tip, which is also
 * registered as a template of its own. Within a builder the parts are made first, as a rule, and
 * then wired into the controller's public pointers. Rigs come from SupportRigs and may be null, in
 * which case the object is built without a skeleton renderer.
 */
#include "game/squad/SupportTemplates.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Templates.h"
#include "game/framework/EnumNames.h"
#include "game/items/LightningRendererController.h"
#include "game/items/TriggerDamageEnemyController.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/DroneController.h"
#include "game/squad/LaserDroneController.h"
#include "game/squad/SupportRigs.h"
#include "game/squad/TurretController.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// How far a turret reaches out to a squad member that comes by, and the beam tip's harm.
constexpr float kTurretWakeRadius = 4.f;
constexpr int64_t kBeamTipDame = 40;
constexpr float kBeamTipRadius = 0.45f;

// A negative lookup result becomes layer 0, so SetLayer does not get a negative index.
int LayerOf(std::string_view name) { return std::max(0, engine::Layers::NameToLayer(name)); }

engine::GameObject &Child(engine::GameObject &parent, const char *name, engine::Vec2 at = {})
{
	engine::GameObject &object = parent.GetScene().CreateObject(name, &parent);
	object.GetTransform().SetLocalPosition(engine::Vec3{at.x, at.y, 0.f});
	return object;
}

// Returns the sprite so that callers can chain the order within the layer onto the call.
engine::SpriteRenderer &Shape(engine::GameObject &object, engine::ShapeKind kind, engine::Vec2 size, engine::Colour colour,
	std::string_view layer)
{
	engine::ShapeDesc shape;
	shape.kind = kind;
	shape.size = size;
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(shape, colour);
	sprite.SetSortingLayer(layer);
	return sprite;
}

// Normal and any value outside the enum share the last return. BuildTurret replaces the alpha of
// 110 through WithAlpha at each use, so only the hue matters there.
engine::Colour RangeColour(TypeTurret type)
{
	switch(type)
	{
		case TypeTurret::Slow:
			return engine::Colour::Rgb(120, 210, 255, 110);
		case TypeTurret::Flame:
			return engine::Colour::Rgb(255, 130, 60, 110);
		case TypeTurret::Normal:
			break;
	}
	return engine::Colour::Rgb(255, 220, 110, 110);
}

// The same type picks the rig, the range colours and the controller's typeTurret, which keeps the
// looks and the behaviour of a turret in step.
void BuildTurret(engine::GameObject &root, TypeTurret type)
{
	root.SetLayer(LayerOf("Area"));
	// A trigger meets every kind of body only on a dynamic one; all its shapes are sensors,
	// so nothing pushes it.
	root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic).SetFixedRotation(true);
	auto &wake = root.AddComponent<engine::CircleCollider2D>(kTurretWakeRadius);
	wake.SetTrigger(true);
	// The disc and its ring are 4 x 2 = 8 across, the diameter of the wake trigger, so the drawn
	// circle shows exactly where the trigger reaches. Both use kTurretWakeRadius and change with
	// it. The orders 900, 901 and 902 stack disc, ring and shadow within the Decor layer.
	engine::GameObject &range = Child(root, "DisplayRange");
	Shape(range, engine::ShapeKind::Disc, {kTurretWakeRadius * 2.f, kTurretWakeRadius * 2.f}, RangeColour(type).WithAlpha(0.2f),
		"Decor")
		.SetOrderInLayer(900);
	Shape(Child(range, "Edge"), engine::ShapeKind::Ring, {kTurretWakeRadius * 2.f, kTurretWakeRadius * 2.f},
		RangeColour(type).WithAlpha(0.7f), "Decor")
		.SetOrderInLayer(901);
	Shape(Child(root, "Shadow", {0.f, 0.05f}), engine::ShapeKind::Ellipse, {1.9f, 0.6f}, engine::Colour(0.f, 0.f, 0.f, 0.28f),
		"Decor")
		.SetOrderInLayer(902);
	engine::GameObject &mesh = Child(root, "Skeleton");
	if(const engine::SkeletonData *rig = SupportRigs::Turret(type))
		mesh.AddComponent<engine::SkeletonRenderer>(*rig).SetSortingLayer("Character");
	// Added even when there is no rig, so the turret's characterAnimationController is set in
	// either case. It sits on the same object as the skeleton renderer.
	auto &animation = mesh.AddComponent<CharacterAnimationController>();
	// The muzzle sits on the barrel's end and turns with the drawing.
	engine::GameObject &muzzle = Child(mesh, "PosSpawnBullet", {1.25f, 0.72f});
	// A child of the root and not of the mesh, so turning the drawing does not drag the aim marker
	// along.
	engine::GameObject &marker = Child(root, "AimMarker", {1.f, 1.f});
	Shape(marker, engine::ShapeKind::Ring, {0.55f, 0.55f}, RangeColour(type).WithAlpha(0.85f), "AboveWall");
	engine::GameObject &sound = Child(root, "CharacterAudioSource");
	auto &audio = sound.AddComponent<CharacterAudioController>();
	// The fields below are assigned after AddComponent has returned, so the controller's
	// constructor cannot use them.
	auto &turret = root.AddComponent<TurretController>();
	turret.typeTurret = type;
	turret.circleTriggerCollider = &wake;
	turret.displayRangeObj = &range;
	turret.characterAnimationController = &animation;
	turret.characterAudioControl = &audio;
	turret.posSpawnBullet = &muzzle.GetTransform();
	turret.posSpawnBullet->ReserveChildren(8);   // its flashes, out for a second each
	turret.followTargetTrans = &marker.GetTransform();
}

void BuildDrone(engine::GameObject &root)
{
	root.SetLayer(LayerOf("Effect"));
	auto &body = root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
	Shape(Child(root, "Shadow", {0.f, -3.4f}), engine::ShapeKind::Ellipse, {1.3f, 0.4f}, engine::Colour(0.f, 0.f, 0.f, 0.2f),
		"Decor");
	engine::GameObject &mesh = Child(root, "Skeleton");
	auto &drone = root.AddComponent<DroneController>();
	if(const engine::SkeletonData *rig = SupportRigs::Drone())
	{
		auto &skeleton = mesh.AddComponent<engine::SkeletonRenderer>(*rig);
		skeleton.SetSortingLayer("AboveWall");
		skeleton.SetOrder(40);
		// Starts the looping clip while the object is being built. The name must exist in the
		// rig's clip table, here the one from FlyerClips.
		skeleton.State().SetAnimation(0, "idle", true);
		drone.mainSkeleton = &skeleton;
	}
	drone.myBody = &body;
	// Unlike the turret's muzzle, this point hangs from the root, so it does not move when only
	// the Skeleton child is turned.
	drone.posSpawnBullet = &Child(root, "PosSpawnBullet", {0.5f, -0.3f}).GetTransform();
	drone.rotateTrans = &Child(root, "RotateCenter").GetTransform();
	drone.laserBeamStartVFX = &Child(root, "LaserBeamStart").AddComponent<engine::ParticleSystem>("laser_start");
	drone.characterAudioControl = &Child(root, "CharacterAudioSource").AddComponent<CharacterAudioController>();
}

// The beam's tip: a small glowing disc whose trigger hurts the zombies it sweeps over.
void BuildBeamTip(engine::GameObject &root)
{
	root.SetLayer(LayerOf("PlayerShot"));
	root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
	// The trigger's radius of 0.45 reaches slightly past the drawn disc, whose radius is 0.7 / 2 =
	// 0.35.
	root.AddComponent<engine::CircleCollider2D>(kBeamTipRadius).SetTrigger(true);
	Shape(root, engine::ShapeKind::Disc, {0.7f, 0.7f}, engine::Colour::Rgb(255, 150, 190, 220), "AboveWall").SetOrderInLayer(30);
	Shape(Child(root, "Core"), engine::ShapeKind::Disc, {0.3f, 0.3f}, engine::Colour::Rgb(255, 250, 250), "AboveWall").SetOrderInLayer(31);
	auto &damage = root.AddComponent<TriggerDamageEnemyController>();
	damage.dame = kBeamTipDame;
	damage.SetCanHitStay(true);
	damage.SetTimeCanHitStay(0.25f);
}

void BuildBeamLine(engine::GameObject &root)
{
	root.SetLayer(LayerOf("Effect"));
	auto &line = root.AddComponent<engine::LineRenderer>();
	line.SetWidth(0.16f, 0.08f);
	line.SetColours(engine::Colour::Rgb(255, 90, 150, 230), engine::Colour::Rgb(255, 200, 220, 230));
	line.SetSortingLayer("AboveWall");
	// The tip hangs under the line but has its own kinematic body and its own layer: BuildBeamTip
	// puts it on PlayerShot, while the line is on Effect. The controller gets a pointer to each of
	// them.
	engine::GameObject &tip = Child(root, "EndBeam");
	BuildBeamTip(tip);
	auto &controller = root.AddComponent<LightningRendererController>();
	controller.lineRender = &line;
	controller.endLightningBeamObject = &tip;
}

// The root itself gets no body or collider; the only trigger in this tree belongs to the beam's
// tip. The beam line is built in place as a child, not fetched through its template path.
void BuildLaserDrone(engine::GameObject &root)
{
	engine::GameObject &mesh = Child(root, "Skeleton");
	if(const engine::SkeletonData *rig = SupportRigs::LaserDrone())
	{
		auto &skeleton = mesh.AddComponent<engine::SkeletonRenderer>(*rig);
		skeleton.SetSortingLayer("AboveWall");
		skeleton.SetOrder(41);
		skeleton.State().SetAnimation(0, "idle", true);
	}
	BuildBeamLine(Child(root, "LaserBeamLine"));
	root.AddComponent<LaserDroneController>();
}

} // namespace

// Register uses this same function, so asking for a turret by this path matches what was
// registered. Any value other than Slow and Flame yields the normal turret's path.
std::string SupportTemplates::TurretPath(TypeTurret type)
{
	switch(type)
	{
		case TypeTurret::Slow:
			return "Templates/TurretSlow";
		case TypeTurret::Flame:
			return "Templates/TurretFlame";
		case TypeTurret::Normal:
			break;
	}
	return "Templates/TurretNormal";
}

void SupportTemplates::Register(engine::Engine &engine)
{
	engine::Templates &templates = engine.GetTemplates();
	// The type is captured by value because the builder runs after the loop variable is gone. The
	// turrets, the drone and the beam line are registered by path alone, while the last two
	// templates below also pass a pool number.
	for(TypeTurret type : {TypeTurret::Normal, TypeTurret::Slow, TypeTurret::Flame})
		templates.RegisterTemplate(TurretPath(type),
			[type](engine::GameObject &root, const engine::TemplateArgs &) { BuildTurret(root, type); });
	templates.RegisterTemplate(std::string(kDronePath),
		[](engine::GameObject &root, const engine::TemplateArgs &) { BuildDrone(root); });
	templates.RegisterTemplate(std::string(kBeamLinePath),
		[](engine::GameObject &root, const engine::TemplateArgs &) { BuildBeamLine(root); });
	// Here the path and the pool number come from the same enumerator and must be changed
	// together.
	templates.RegisterTemplate("Templates/" + std::string(EnumName(NamePrefabPool::LaserBeamDrone)),
		[](engine::GameObject &root, const engine::TemplateArgs &) { BuildLaserDrone(root); },
		static_cast<int>(NamePrefabPool::LaserBeamDrone));
	templates.RegisterTemplate("Templates/" + std::string(EnumName(NamePrefabPool::LightningMissleTrigger)),
		[](engine::GameObject &root, const engine::TemplateArgs &) { BuildBeamTip(root); },
		static_cast<int>(NamePrefabPool::LightningMissleTrigger));
}

} // namespace game
