/*
 * Fills the engine's template registry with builders that assemble pooled objects in code: child
 * objects, renderers, colliders and a controller. Register is the entry point and only hands the
 * builders over; each one later receives an empty root and fills it. The plane and crate builders
 * also wire their controller's public pointers to the parts they have just made, and both draw
 * with a skeleton shared by all instances. A template is registered under a path derived from its
 * pool kind and under the kind's number, so the two must come from the same enumerator.
 */
#include "game/squad/SquadTemplates.h"

#include "engine/anim/SkeletonDataBuilder.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Templates.h"
#include "game/framework/EnumNames.h"
#include "game/squad/AirDrop.h"
#include "game/squad/AirDropCollider.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/PlaneController.h"
#include "game/squad/PooledParticleEffect.h"
#include "game/squad/SkinIngameItemController.h"
#include "game/squad/TeamateIngameController.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game {

namespace {

// The path follows whatever EnumName returns for the kind, so a change to that name also changes
// the path under which the template is found.
std::string PathOf(NamePrefabPool kind)
{
	return "Templates/" + std::string(EnumName(kind));
}

// The first registration wins: a kind that already has a pool template keeps it, and the preset
// passed here is dropped. The four larger templates in Register have no such check.
void RegisterEffect(engine::Templates &templates, NamePrefabPool kind, std::string preset)
{
	if(templates.HasPoolKind(static_cast<int>(kind)))
		return;
	// The builder outlives this call, so the preset is captured by copy; a reference to the
	// parameter would dangle by the time an object is built.
	templates.RegisterTemplate(PathOf(kind),
		[preset](engine::GameObject &root, const engine::TemplateArgs &) {
			root.AddComponent<PooledParticleEffect>(preset);
		},
		static_cast<int>(kind));
}

// Assembles the teammate's parts and adds the controller last, when every child already exists.
// Unlike in the plane and crate builders, no pointers are handed to the controller here.
void BuildTeamate(engine::GameObject &root, const engine::TemplateArgs &)
{
	engine::Scene &scene = root.GetScene();
	// The box is 1.8 high and its centre is lifted by 0.9, half of that, so it stands on the
	// root's origin and reaches from 0 to 1.8 above it.
	auto &touch = root.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.2f, 1.8f}, engine::Vec2{0.f, 0.9f});
	touch.SetTrigger(true);
	auto child = [&](const char *name, engine::Vec3 at) -> engine::GameObject & {
		engine::GameObject &object = scene.CreateObject(name, &root);
		object.GetTransform().SetLocalPosition(at);
		return object;
	};
	child("CharacterSkeleton", {}).AddComponent<engine::SkeletonRenderer>();
	// Two skeleton children sit at the same spot. This one starts inactive, as does AKHead, so a
	// new teammate has only the plain skeleton active.
	engine::GameObject &ak = child("CharacterSkeletonAK", {});
	ak.AddComponent<engine::SkeletonRenderer>();
	ak.SetActive(false);
	child("AKHead", {0.f, 1.6f, 0.f}).SetActive(false);
	child("InfoText", {0.f, 2.3f, 0.f}).AddComponent<engine::TextRenderer>();
	child("HelpBox", {0.f, 3.f, 0.f}).AddComponent<engine::SpriteRenderer>();
	child("HelpText", {0.f, 3.f, 0.f}).AddComponent<engine::TextRenderer>();
	child("WayPoint", {0.f, 4.f, 0.f});
	root.AddComponent<TeamateIngameController>();
}

// Gives the pickup both a flat icon and a skeleton figure at 0.6 scale. Only the icon's sprite is
// handed to the controller as a pointer; the figure's renderer gets no skeleton data here.
void BuildSkinPickup(engine::GameObject &root, const engine::TemplateArgs &)
{
	engine::GameObject &icon = root.GetScene().CreateObject("SkinDisplay", &root);
	auto &sprite = icon.AddComponent<engine::SpriteRenderer>();
	engine::GameObject &figure = root.GetScene().CreateObject("SkinFigure", &root);
	figure.GetTransform().SetLocalScale({0.6f, 0.6f});
	figure.AddComponent<engine::SkeletonRenderer>();
	root.GetScene().CreateObject("InfoText", &root).AddComponent<engine::TextRenderer>();
	auto &pickup = root.AddComponent<SkinIngameItemController>();
	pickup.skinDisplaySpriteRender = &sprite;
}

// The position is relative to the bone of the slot the shape is attached to, so a rotor left at
// the default sits centred on its bone and spins in place.
engine::AttachmentData Shape(const char *name, engine::ShapeKind kind, engine::Vec2 size, engine::Colour colour,
	engine::Vec2 at = {})
{
	engine::AttachmentData shape;
	shape.name = name;
	shape.kind = kind;
	shape.size = size;
	shape.colour = colour;
	shape.position = at;
	shape.cornerRadius = 0.15f;
	return shape;
}

// The supply plane seen from above: hull, wing, cockpit and two rotors. "idle" hums
// along, "fly" is the hover over the drop point (its length is the hover's).
std::optional<engine::SkeletonData> BuildPlaneRig()
{
	using engine::Colour;
	using engine::ShapeKind;
	// Parts refer to each other by name: slots name bones, attachments name slots, and clip
	// presets name bones. A renamed bone or slot must be changed in every one of these places.
	engine::SkeletonDataBuilder b("plane");
	b.AddBone("root", {}, {});
	b.AddBone("body", "root", {});
	b.AddBone("rotorL", "body", {-1.3f, 0.2f});
	b.AddBone("rotorR", "body", {1.3f, 0.2f});
	for(const char *slot : {"wing", "hull", "cockpit"})
		b.AddSlot(slot, "body", slot);
	// Both rotor slots use the attachment name "rotor", so the loop below adds a shape of that
	// name to each slot separately.
	b.AddSlot("rotorL", "rotorL", "rotor");
	b.AddSlot("rotorR", "rotorR", "rotor");
	b.AddAttachment("Default", "wing", Shape("wing", ShapeKind::RoundedRect, {3.8f, 0.45f}, Colour::Rgb(86, 104, 62), {0.f, 0.2f}));
	b.AddAttachment("Default", "hull", Shape("hull", ShapeKind::Capsule, {0.9f, 3.f}, Colour::Rgb(108, 128, 76)));
	b.AddAttachment("Default", "cockpit", Shape("cockpit", ShapeKind::Ellipse, {0.5f, 0.7f}, Colour::Rgb(150, 210, 235), {0.f, 0.9f}));
	for(const char *slot : {"rotorL", "rotorR"})
		b.AddAttachment("Default", slot, Shape("rotor", ShapeKind::Ellipse, {1.3f, 0.16f}, Colour::Rgb(60, 60, 60, 200)));
	engine::ClipDesc idle{.name = "idle", .duration = 1.f};
	idle.presets.push_back({.kind = engine::PresetKind::Bob, .targets = {"body"}, .amount = 0.12f});
	// 1080 degrees is three whole turns and the 1440 of "fly" is four, so a rotor ends a clip at
	// the angle it began with and does not jump when the clip loops.
	idle.presets.push_back({.kind = engine::PresetKind::Spin, .targets = {"rotorL", "rotorR"}, .amount = 1080.f, .cycles = 3});
	b.AddClip(idle);
	engine::ClipDesc fly{.name = "fly", .duration = 1.4f};
	fly.presets.push_back({.kind = engine::PresetKind::Bob, .targets = {"body"}, .amount = 0.35f, .cycles = 2});
	fly.presets.push_back({.kind = engine::PresetKind::Spin, .targets = {"rotorL", "rotorR"}, .amount = 1440.f, .cycles = 4});
	b.AddClip(fly);
	return b.Build();
}

// The supply crate: a box with a band and a lid. "broken" is the hit on the ground,
// "idle2" the settle afterwards.
std::optional<engine::SkeletonData> BuildCrateRig()
{
	using engine::Colour;
	using engine::ShapeKind;
	engine::SkeletonDataBuilder b("crate");
	b.AddBone("root", {}, {});
	b.AddBone("lid", "root", {0.f, 0.5f});
	b.AddSlot("box", "root", "box");
	b.AddSlot("band", "root", "band");
	b.AddSlot("lid", "lid", "lid");
	b.AddAttachment("Default", "box", Shape("box", ShapeKind::RoundedRect, {1.2f, 0.9f}, Colour::Rgb(150, 104, 52), {0.f, 0.05f}));
	b.AddAttachment("Default", "band", Shape("band", ShapeKind::Rect, {0.2f, 0.9f}, Colour::Rgb(220, 60, 50), {0.f, 0.05f}));
	b.AddAttachment("Default", "lid", Shape("lid", ShapeKind::RoundedRect, {1.35f, 0.22f}, Colour::Rgb(120, 80, 40)));
	engine::ClipDesc broken{.name = "broken", .duration = 0.4f};
	// The squash acts on the root bone, which carries the box and the band and is the parent of
	// the lid's bone. The recoil below then moves the lid on top of that.
	broken.presets.push_back({.kind = engine::PresetKind::Squash, .targets = {"root"}, .amount = 0.25f});
	broken.presets.push_back({.kind = engine::PresetKind::Recoil, .targets = {"lid"}, .amount = 0.25f, .amountY = 12.f});
	b.AddClip(broken);
	engine::ClipDesc idle2{.name = "idle2", .duration = 0.6f};
	idle2.presets.push_back({.kind = engine::PresetKind::Pulse, .targets = {"root"}, .amount = 0.06f});
	b.AddClip(idle2);
	return b.Build();
}

// Built once; the skeletons of every engine refer to it, so it lives as long as the process.
const engine::SkeletonData *PlaneRig()
{
	// Built by the first call; later calls return the same address. A failed build is kept too, so
	// the result then stays null for the rest of the process.
	static const std::optional<engine::SkeletonData> rig = BuildPlaneRig();
	return rig ? &*rig : nullptr;
}

// Works like PlaneRig: one build, one shared address, and null for good if that build fails.
const engine::SkeletonData *CrateRig()
{
	static const std::optional<engine::SkeletonData> rig = BuildCrateRig();
	return rig ? &*rig : nullptr;
}

engine::GameObject &Child(engine::GameObject &parent, const char *name, engine::Vec3 at = {})
{
	engine::GameObject &object = parent.GetScene().CreateObject(name, &parent);
	object.GetTransform().SetLocalPosition(at);
	return object;
}

// A negative lookup result is raised to 0, so SetLayer does not receive a negative index. A result
// of -1, for example, puts the object on layer 0.
int LayerOf(std::string_view name)
{
	return std::max(0, engine::Layers::NameToLayer(name));
}

void BuildPlane(engine::GameObject &root, const engine::TemplateArgs &)
{
	engine::ShapeDesc shadow;
	shadow.kind = engine::ShapeKind::Ellipse;
	shadow.size = {3.f, 1.f};
	Child(root, "Shadow", {0.6f, -2.5f, 0.f})
		.AddComponent<engine::SpriteRenderer>(shadow, engine::Colour(0.f, 0.f, 0.f, 0.22f))
		.SetSortingLayer("AboveWall");
	engine::GameObject &mesh = Child(root, "Mesh");
	// Added before the rig is looked up, so that the branch below can store the skeleton in it.
	// Without a rig the plane is still built: the Mesh child stays empty and mainSkeleton is not
	// assigned.
	auto &plane = root.AddComponent<PlaneController>();
	if(const engine::SkeletonData *rig = PlaneRig())
	{
		auto &skeleton = mesh.AddComponent<engine::SkeletonRenderer>(*rig);
		skeleton.SetSortingLayer("AboveWall");
		skeleton.SetOrder(50);
		plane.mainSkeleton = &skeleton;
	}
	plane.meshRenderer = &mesh;
	plane.characterAudioController = &root.AddComponent<CharacterAudioController>();
}

// The root marks the landing point and the crate's drawing starts above it. With an unscaled root
// at height 5, Box and FlyPos start at 17, BrokenPos is at 5.4 and StandingPos at 5.
void BuildAirdrop(engine::GameObject &root, const engine::TemplateArgs &)
{
	root.SetLayer(LayerOf("Area"));
	// Moving triggers must ride a dynamic body; all its fixtures are sensors, so nothing pushes it.
	root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
	auto &crate = root.AddComponent<AirDrop>();
	crate.flyPos = &Child(root, "FlyPos", {0.f, 12.f, 0.f}).GetTransform();
	crate.brokenPos = &Child(root, "BrokenPos", {0.f, 0.4f, 0.f}).GetTransform();
	crate.standingPos = &Child(root, "StandingPos").GetTransform();
	crate.box = &Child(root, "Box", {0.f, 12.f, 0.f});
	// The skeleton hangs under Box, so moving Box carries the drawing along, while the triggers,
	// smoke and waypoint are children of the root and do not follow it.
	crate.mesh = &Child(*crate.box, "Mesh");
	if(const engine::SkeletonData *rig = CrateRig())
		crate.mainSkeleton = &crate.mesh->AddComponent<engine::SkeletonRenderer>(*rig);
	auto &smoke = Child(root, "Smoke", {0.f, 0.5f, 0.f}).AddComponent<engine::ParticleSystem>("airdrop_smoke");
	// Enabling the object does not start the smoke; it waits for an explicit play through smokeFX.
	smoke.SetPlayOnEnable(false);
	crate.smokeFX = &smoke;
	engine::GameObject &unbox = Child(root, "Unbox");
	unbox.SetLayer(LayerOf("Area"));
	crate.unboxCollider2D = &unbox.AddComponent<engine::CircleCollider2D>(1.6f);
	crate.unboxCollider2D->SetTrigger(true);
	// Opened only once the crate stands on the ground.
	crate.unboxCollider2D->SetEnabled(false);
	// A second trigger on its own object, separate from the unboxing one so that each can be
	// switched alone. This one is left enabled, while the unboxing trigger starts disabled.
	engine::GameObject &flying = Child(root, "FlyingTrigger");
	flying.SetLayer(LayerOf("Area"));
	crate.flyingCollider2D = &flying.AddComponent<engine::CircleCollider2D>(1.f);
	crate.flyingCollider2D->SetTrigger(true);
	// The trigger's component gets a pointer back to the crate. Both belong to the same object
	// tree.
	flying.AddComponent<AirDropCollider>().airDrop = &crate;
	engine::ShapeDesc arrow;
	arrow.kind = engine::ShapeKind::Triangle;
	arrow.size = {0.6f, 0.5f};
	engine::GameObject &marker = Child(root, "WayPoint", {0.f, 2.f, 0.f});
	marker.AddComponent<engine::SpriteRenderer>(arrow, engine::Colour::Rgb(255, 214, 64)).SetSortingLayer("AboveWall");
	// Half a turn flips the triangle upside down; the marker itself sits 2 above the root.
	marker.GetTransform().SetLocalRotation(180.f);
	crate.waypoint = &marker;
}

} // namespace

void SquadTemplates::Register(engine::Engine &engine)
{
	// The test is set on the class rather than on this engine, and the lambda captures nothing, so
	// it holds no reference to the engine being registered. An object counts as a squad member
	// when it has a CharacterZombieBase component.
	CanvasCharacterController::SetSquadMemberTest([](const engine::GameObject &parent) {
		return parent.GetComponent<CharacterZombieBase>() != nullptr;
	});
	engine::Templates &templates = engine.GetTemplates();
	RegisterEffect(templates, NamePrefabPool::BuffHealthVFX, "buff_health");
	RegisterEffect(templates, NamePrefabPool::BuffPowOnceVFX, "buff_pow");
	RegisterEffect(templates, NamePrefabPool::PoisonDebuffVFX, "poison_debuff");
	RegisterEffect(templates, NamePrefabPool::UpgradeZone, "upgrade_zone");
	RegisterEffect(templates, NamePrefabPool::FlameDebuffVFX, "flame_debuff");
	RegisterEffect(templates, NamePrefabPool::BuffHealthOnceVFX, "heal_burst");
	RegisterEffect(templates, NamePrefabPool::ShieldBreak, "shield_break");
	// Hit splashes: red for the squad and ordinary zombies, green for the poisoned kinds
	// and bosses that bleed green.
	for(NamePrefabPool blood : {NamePrefabPool::Blood, NamePrefabPool::Blood0, NamePrefabPool::Blood1,
			NamePrefabPool::Blood2, NamePrefabPool::Blood3, NamePrefabPool::Blood4, NamePrefabPool::Blood5})
		RegisterEffect(templates, blood, "blood_splash");
	// These two kinds share one preset but remain separate templates, each with its own path and
	// pool number.
	RegisterEffect(templates, NamePrefabPool::BloodGreen, "blood_green");
	RegisterEffect(templates, NamePrefabPool::BossHitGreen, "blood_green");
	// The path and the number are both derived from the same enumerator. Change them together, or
	// the template would be reachable by path as one kind and by number as another.
	templates.RegisterTemplate(PathOf(NamePrefabPool::TeamateIngame), BuildTeamate,
		static_cast<int>(NamePrefabPool::TeamateIngame));
	templates.RegisterTemplate(PathOf(NamePrefabPool::SkinItemIngame), BuildSkinPickup,
		static_cast<int>(NamePrefabPool::SkinItemIngame));
	templates.RegisterTemplate(PathOf(NamePrefabPool::Plane), BuildPlane, static_cast<int>(NamePrefabPool::Plane));
	templates.RegisterTemplate(PathOf(NamePrefabPool::Airdrop), BuildAirdrop, static_cast<int>(NamePrefabPool::Airdrop));
}

} // namespace game
