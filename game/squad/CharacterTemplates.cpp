/*
 * Registers, by path, the recipes from which the scene's projectiles, shot effects, lightning and
 * squad members are built. Registration stores a builder function under a path, and the objects
 * come into being later, when a template is instantiated and its builder fills the bare root it
 * receives. Small helpers add the shared parts (child, sprite, projectile body, skeleton), family
 * builders combine them, and the Register functions bind looks and kinds to those builders. Many
 * kinds are reached by adding a skin number or a small offset to an enumerator, so this code
 * depends on the order of NamePrefabPool. Controllers receive raw pointers to parts of the same
 * object tree.
 */
#include "game/squad/CharacterTemplates.h"

#include "engine/core/Colour.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleDescriptor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/framework/EnumNames.h"
#include "game/framework/ShadowLook.h"
#include "game/items/ChainLightning.h"
#include "game/items/LightningRendererController.h"
#include "game/items/TriggerDamageEnemyController.h"
#include "game/squad/BulletController.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/PlayerZombieAkController.h"
#include "game/squad/PlayerZombieArcherController.h"
#include "game/squad/PlayerZombieBazokaController.h"
#include "game/squad/PlayerZombieController.h"
#include "game/squad/PlayerZombieFlamethrowerController.h"
#include "game/squad/PlayerZombieGatlingController.h"
#include "game/squad/PlayerZombieShotgunController.h"
#include "game/squad/PlayerZombieShurikenController.h"
#include "game/squad/PlayerZombieTwoPistolController.h"
#include "game/squad/PlayerZombieWitchController.h"
#include "game/squad/RigLibrary.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/FlameThrowerBulletController.h"
#include "game/squad/RocketController.h"
#include "game/squad/ShurikenController.h"

#include <array>
#include <optional>

namespace game {

namespace {

constexpr int kLayerEffect = 2;
// Carried by projectiles, by the flame together with its damage area, and by the lightning chain;
// flashes, impacts and lightning lines go on kLayerEffect instead.
constexpr int kLayerPlayerShot = 3;

// The look of one projectile family.
struct ShotLook {
	// Also tints the trail that ProjectileBody adds, so the shot and its trail stay in one colour.
	engine::Colour colour;
	// Serves as both the drawn size and the trigger box in ProjectileBody, so enlarging a shot's
	// look also widens what it hits.
	engine::Vec2 size;
	engine::ShapeKind shape = engine::ShapeKind::Capsule;
};

// Muzzle flashes out at once on one muzzle: a flash lasts a second, the fastest gun fires
// about ten times in one.
constexpr size_t kFlashesAtOnce = 16;

// The position is relative to the given parent and is scaled with it: a child of MainSkeleton is
// placed in skeleton units, a child of the root in the root's own units. The scene owns the child,
// so callers keep plain references.
engine::GameObject &Child(engine::GameObject &root, std::string name, engine::Vec2 local = {})
{
	engine::GameObject &child = root.GetScene().CreateObject(std::move(name), &root, true);
	child.GetTransform().SetLocalPosition(engine::Vec3{local.x, local.y, 0.f});
	return child;
}

// The default layer draws the sprite among the bodies; the ground shadow passes Decor and the beam
// tip AboveWall.
engine::SpriteRenderer &Sprite(engine::GameObject &object, const ShotLook &look, std::string_view layer = "Character")
{
	engine::ShapeDesc shape;
	shape.kind = look.shape;
	shape.size = look.size;
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(shape, look.colour);
	sprite.SetSortingLayer(layer);
	return sprite;
}

// The parts every projectile has: a body, a box trigger, a trail and a sound emitter of
// its own. A trigger takes no part in continuous collision, so the body is not a bullet
// body (one would only make every step run the time-of-impact pass).
void ProjectileBody(engine::GameObject &root, const ShotLook &look)
{
	root.SetLayer(kLayerPlayerShot);
	auto &body = root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
	// Keeps physics from turning the shot, so the angle it was launched at holds for the whole
	// flight.
	body.SetFixedRotation(true);
	auto &box = root.AddComponent<engine::BoxCollider2D>(look.size);
	// A trigger reports overlaps without pushing back, so a shot does not shove what it touches.
	box.SetTrigger(true);
	// The trail is white in its file and takes the colour of the shot.
	root.AddComponent<engine::ParticleSystem>("bullet_trail", look.colour);
	// A child of its own for the emitter keeps the sound parts off the root, which already holds
	// the body, box, trail and controller.
	Child(root, "CharacterAudioSource").AddComponent<CharacterAudioController>();
}

// The plain gun shot, also used for the turret and drone rounds. The controller goes on last, so
// the body, box, trail and sprite are already there when it is created.
void Bullet(engine::GameObject &root, const ShotLook &look)
{
	ProjectileBody(root, look);
	Sprite(root, look);
	root.AddComponent<BulletController>();
}

void Arrow(engine::GameObject &root, const ShotLook &look)
{
	ProjectileBody(root, look);
	Sprite(root, look);
	// The head, so an arrow reads as one at a glance.
	engine::GameObject &head = Child(root, "Head", {look.size.x * 0.5f, 0.f});
	// With the 0.7 long shaft the head sits at x = 0.35, the front end of the shaft. It is only a
	// picture: the trigger box keeps the shaft's size.
	Sprite(head, ShotLook{engine::Colour::Rgb(200, 200, 210), {0.18f, 0.14f}, engine::ShapeKind::Triangle});
	auto &arrow = root.AddComponent<BulletController>();
	// Overrides the controller's own default speed; rockets (25) and stars (30) are set the same
	// way and fly slower than arrows.
	arrow.speed = 40.f;
}

void Rocket(engine::GameObject &root, const ShotLook &look)
{
	ProjectileBody(root, look);
	// The picture sits on a child here, unlike a bullet's, so the controller can handle it apart
	// from the root that carries the body and box.
	engine::GameObject &sprite = Child(root, "Sprite");
	Sprite(sprite, look);
	auto &rocket = root.AddComponent<RocketController>();
	rocket.spriteObj = &sprite;
	rocket.speed = 25.f;
	// Skin 0's blast is the default for all four rocket skins; a launch that names an impact kind
	// replaces it, while None leaves this one in place.
	rocket.nameHit = NamePrefabPool::BazookaRocketBulletHit0;
}

void Star(engine::GameObject &root, const ShotLook &look)
{
	ProjectileBody(root, look);
	engine::GameObject &star = Child(root, "Star");
	Sprite(star, look);
	auto &shuriken = root.AddComponent<ShurikenController>();
	shuriken.childObject = &star;
	shuriken.speed = 30.f;
}

// Unlike the other shots it has no rigidbody, sprite or trail: the jet is a particle system and
// the hits come from a box on a child.
void Flame(engine::GameObject &root)
{
	root.SetLayer(kLayerPlayerShot);
	root.AddComponent<engine::ParticleSystem>("flame_jet");
	// The damage area reaches about four units ahead of the muzzle.
	engine::GameObject &area = Child(root, "ColliderFlame", {2.2f, 0.f});
	// The child is given the layer itself rather than relying on the root's.
	area.SetLayer(kLayerPlayerShot);
	// Centred 2.2 ahead and 4 long, the box covers x from 0.2 to 4.2 and y from -0.6 to 0.6 in the
	// flame's own space. Change the offset and the length together to keep the near edge just in
	// front of the muzzle.
	auto &box = area.AddComponent<engine::BoxCollider2D>(engine::Vec2{4.f, 1.2f});
	box.SetTrigger(true);
	area.AddComponent<TriggerDamageEnemyController>();
	Child(root, "CharacterAudioSource").AddComponent<CharacterAudioController>();
	// Added after the damage area and the emitter, so both children exist when this controller is
	// created.
	root.AddComponent<FlameThrowerBulletController>();
}

// This form passes on the effect's name; the overload below takes a descriptor already in memory,
// which lets the caller change its colours first.
void Effect(engine::GameObject &root, const char *particles)
{
	root.SetLayer(kLayerEffect);
	root.AddComponent<engine::ParticleSystem>(particles);
}

// An effect read from its file beforehand (and given colours of its own).
void Effect(engine::GameObject &root, const engine::ParticleDescriptor &descriptor)
{
	root.SetLayer(kLayerEffect);
	root.AddComponent<engine::ParticleSystem>(descriptor);
}

// The effect file assets/particles/<name>.json; its defaults (logged) when it cannot be read.
engine::ParticleDescriptor Particles(const std::string &assetsRoot, const char *name)
{
	std::optional<engine::ParticleDescriptor> read =
		engine::ParticleDescriptor::Load(assetsRoot + "/particles/" + name + ".json");
	// A failed read does not stop registration: the kind still gets a template, with default
	// numbers and the colours its round sets afterwards.
	return read ? std::move(*read) : engine::ParticleDescriptor{};
}

// With a tip the line also gets a controller that holds both the line and its end object; without
// one it is a bare line that whoever creates it has to place.
void LightningLine(engine::GameObject &root, engine::Colour colour, float width, bool withTip)
{
	root.SetLayer(kLayerEffect);
	auto &line = root.AddComponent<engine::LineRenderer>();
	// The line tapers to six tenths of its starting width: 0.08 becomes 0.048 for the bolt, 0.3
	// becomes 0.18 for the glow.
	line.SetWidth(width, width * 0.6f);
	line.SetColours(colour, colour);
	line.SetSortingLayer("AboveWall");
	if(!withTip)
		return;
	engine::GameObject &tip = Child(root, "EndBeam");
	Sprite(tip, ShotLook{engine::Colour::Rgb(220, 200, 255), {0.35f, 0.35f}, engine::ShapeKind::Disc}, "AboveWall");
	auto &controller = root.AddComponent<LightningRendererController>();
	// Both pointers refer to parts of this same instance, so they stay valid as long as the
	// instance keeps its line and tip.
	controller.lineRender = &line;
	controller.endLightningBeamObject = &tip;
}

// Builds the chain switched off: the edge, the emitter object and the ChainLightning component all
// start disabled or inactive, so a newly built chain hits nothing and makes no sound until it is
// activated.
void Chain(engine::GameObject &root)
{
	root.SetLayer(kLayerPlayerShot);
	// A body of its own that moves nothing (its shapes are all sensors) but lets the chain
	// detect the static barrels as well as the zombies.
	root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic).SetFixedRotation(true);
	// The edge is given no points here; its shape has to be set before it is enabled.
	auto &edge = root.AddComponent<engine::EdgeCollider2D>();
	edge.SetTrigger(true);
	edge.SetEnabled(false);
	root.AddComponent<TriggerDamageEnemyController>();
	engine::GameObject &emitter = Child(root, "CharacterAudioSource");
	emitter.AddComponent<CharacterAudioController>();
	emitter.SetActive(false);
	auto &chain = root.AddComponent<ChainLightning>();
	// The field takes the emitter's object rather than its audio component, so the chain can
	// switch the whole object on and off.
	chain.characterAudioController = &emitter;
	chain.SetEnabled(false);
}

// The kind serves twice, as the path and as the integer id passed with the template. The builder
// is stored and runs long after the registering function has returned, so it must capture its data
// by value; a reference to a local table would dangle.
void Add(engine::Templates &templates, NamePrefabPool kind, std::function<void(engine::GameObject &)> build)
{
	templates.RegisterTemplate(
		CharacterTemplates::PathOf(kind),
		[build = std::move(build)](engine::GameObject &root, const engine::TemplateArgs &) { build(root); },
		static_cast<int>(kind));
}

// Each family must occupy four consecutive enumerators starting at its 0 entry: PistolBullet0 + 2
// is taken as the pistol's third skin. An enumerator inserted inside such a run would give that
// number the wrong builder without any compile error.
void RegisterProjectiles(engine::Templates &templates)
{
	using K = NamePrefabPool;
	const ShotLook plasma{engine::Colour::Rgb(120, 220, 255), {0.45f, 0.14f}};
	const ShotLook rifle{engine::Colour::Rgb(255, 214, 90), {0.5f, 0.12f}};
	const ShotLook twin{engine::Colour::Rgb(160, 255, 160), {0.4f, 0.13f}};
	const ShotLook gatling{engine::Colour::Rgb(255, 170, 70), {0.35f, 0.1f}};
	const ShotLook pellet{engine::Colour::Rgb(255, 240, 200), {0.2f, 0.12f}, engine::ShapeKind::Ellipse};
	const std::array<std::pair<K, ShotLook>, 5> guns{{
		{K::PistolBullet0, plasma}, {K::AKBullet0, rifle}, {K::TwoPistolBullet0, twin}, {K::GatlingBullet0, gatling},
		{K::ShotgunBullet0, pellet}}};
	// Five guns with four skins make 20 templates, and a gun's skins share one look. The look is
	// copied into each builder by name because the array it comes from is gone when the builder
	// runs.
	for(const auto &[first, look] : guns)
		for(int skin = 0; skin < 4; ++skin)
			Add(templates, static_cast<K>(static_cast<int>(first) + skin),
				[look = look](engine::GameObject &root) { Bullet(root, look); });

	// The skin variants differ in colour only.
	const std::array<engine::Colour, 4> skinColours{engine::Colour::Rgb(200, 160, 110),
		engine::Colour::Rgb(120, 200, 255), engine::Colour::Rgb(255, 120, 200), engine::Colour::Rgb(255, 215, 60)};
	for(int skin = 0; skin < 4; ++skin)
	{
		// A local copy for the builders below to capture, so none of them refers back to
		// skinColours.
		const engine::Colour colour = skinColours[static_cast<size_t>(skin)];
		Add(templates, static_cast<K>(static_cast<int>(K::Arrow0) + skin),
			[colour](engine::GameObject &root) { Arrow(root, ShotLook{colour, {0.7f, 0.08f}, engine::ShapeKind::Rect}); });
		Add(templates, static_cast<K>(static_cast<int>(K::Shuriken0) + skin), [colour](engine::GameObject &root) {
			// Equal sides keep the ring round and make the trigger a 0.4 square.
			Star(root, ShotLook{colour, {0.4f, 0.4f}, engine::ShapeKind::Ring});
		});
		Add(templates, static_cast<K>(static_cast<int>(K::BazookaRocketBullet0) + skin),
			[colour](engine::GameObject &root) { Rocket(root, ShotLook{colour, {0.6f, 0.22f}}); });
		// The skin colour is not used for the flame, so its four kinds look the same; each still
		// needs its own registration because templates are found by kind.
		Add(templates, static_cast<K>(static_cast<int>(K::FlameThrowerBullet0) + skin),
			[](engine::GameObject &root) { Flame(root); });
	}
}

void RegisterEffects(engine::Templates &templates)
{
	using K = NamePrefabPool;
	// The rocket appears among the flashes but not among the hits, because its impact is the
	// separate rocket_blast registered in the loop.
	const std::array<K, 6> flashes{K::PistolBulletMuzzleFlash0, K::AKBulletMuzzleFlash0, K::TwoPistolBulletMuzzleFlash0,
		K::GatlingBulletMuzzleFlash0, K::ShotgunBulletMuzzleFlash0, K::BazookaRocketBulletMuzzleFlash0};
	const std::array<K, 5> hits{
		K::PistolBulletHit0, K::AKBulletHit0, K::TwoPistolBulletHit0, K::GatlingBulletHit0, K::ShotgunBulletHit0};
	// Each pass registers six flashes, five hits and one blast, which makes 48 templates over the
	// four skins. Smoke has a single kind and is added once after the loop.
	for(int skin = 0; skin < 4; ++skin)
	{
		for(K first : flashes)
			Add(templates, static_cast<K>(static_cast<int>(first) + skin),
				[](engine::GameObject &root) { Effect(root, "muzzle_flash"); });
		for(K first : hits)
			Add(templates, static_cast<K>(static_cast<int>(first) + skin),
				[](engine::GameObject &root) { Effect(root, "bullet_hit"); });
		Add(templates, static_cast<K>(static_cast<int>(K::BazookaRocketBulletHit0) + skin),
			[](engine::GameObject &root) { Effect(root, "rocket_blast"); });
	}
	Add(templates, K::SmokePuffFlash, [](engine::GameObject &root) { Effect(root, "smoke_puff"); });
}

// The allied machines' rounds: the turret kinds (plain, frost, fire, each with its flash
// and splash) and the drone's rapid laser bolts; the slow and fire rounds carry their effect.
void RegisterSupportRounds(engine::Templates &templates, const std::string &assetsRoot)
{
	using K = NamePrefabPool;
	struct Round {
		K bullet;
		ShotLook look;
		// Written to the finished bullet by its builder, after Bullet has added the controller
		// that holds it.
		BulletEffect effect;
		// The colour the round's flash and splash fade towards; the round itself is drawn and
		// trailed in look.colour.
		engine::Colour glow;
	};
	const std::array<Round, 4> rounds{{
		{K::TurretBulletNormal, {engine::Colour::Rgb(255, 226, 120), {0.55f, 0.16f}}, BulletEffect::None,
			engine::Colour::Rgb(255, 200, 90)},
		{K::TurretBulletSlow, {engine::Colour::Rgb(150, 230, 255), {0.5f, 0.22f}, engine::ShapeKind::Ellipse},
			BulletEffect::Slow, engine::Colour::Rgb(120, 210, 255)},
		{K::TurretBulletFlame, {engine::Colour::Rgb(255, 128, 40), {0.55f, 0.24f}, engine::ShapeKind::Ellipse},
			BulletEffect::Flame, engine::Colour::Rgb(255, 90, 20)},
		{K::LaserDroneBullet, {engine::Colour::Rgb(255, 90, 140), {0.45f, 0.08f}, engine::ShapeKind::Rect},
			BulletEffect::None, engine::Colour::Rgb(255, 80, 130)},
	}};
	for(const Round &round : rounds)
	{
		// Although round is a reference in the loop, this capture copies the whole entry, so the
		// builder does not depend on the local table.
		Add(templates, round.bullet, [round](engine::GameObject &root) {
			Bullet(root, round.look);
			// The lookup by base class is not checked for null: it relies on Bullet having put a
			// controller derived from BulletBase on the root.
			root.GetComponent<BulletBase>()->bulletEffect = round.effect;
		});
		// Same red, green and blue as the glow but with zero alpha, so the second colour of the
		// effect is fully transparent.
		const engine::Colour fade{round.glow.r, round.glow.g, round.glow.b, 0.f};
		// The effects' numbers are their files', read once here; the colours are the round's.
		engine::ParticleDescriptor flash = Particles(assetsRoot, "support_flash");
		// Loading happens during registration and the builders hold copies of the descriptors, so
		// creating a flash or splash in play reads no file.
		engine::ParticleDescriptor splash = Particles(assetsRoot, "support_hit");
		// Replaces whatever colours the files gave: flash and splash both get the round's own
		// colour followed by the transparent glow.
		flash.colours = splash.colours = {round.look.colour, fade};
		const bool drone = round.bullet == K::LaserDroneBullet;
		// For the turret rounds the flash must directly follow its bullet in the enum and the
		// splash must come second: TurretBulletSlow + 1 is its flash and + 2 its splash. The
		// drone's kinds are named outright and do not depend on that order.
		const K flashKind = drone ? K::LaserDroneFlash : static_cast<K>(static_cast<int>(round.bullet) + 1);
		const K hitKind = drone ? K::LaserDroneImpact : static_cast<K>(static_cast<int>(round.bullet) + 2);
		Add(templates, flashKind, [flash](engine::GameObject &root) { Effect(root, flash); });
		Add(templates, hitKind, [splash](engine::GameObject &root) { Effect(root, splash); });
	}
}

void RegisterLightning(engine::Templates &templates)
{
	const engine::Colour bolt = engine::Colour::Rgb(190, 160, 255);
	// The two lines are registered under fixed path strings instead of a NamePrefabPool kind, so
	// they carry no integer id and code asking for them must use exactly these texts.
	templates.RegisterTemplate("Templates/LightningLine",
		[bolt](engine::GameObject &root, const engine::TemplateArgs &) { LightningLine(root, bolt, 0.08f, true); });
	templates.RegisterTemplate("Templates/LightningGlow", [](engine::GameObject &root, const engine::TemplateArgs &) {
		// The glow is almost four times as wide as the bolt (0.3 against 0.08) and, with alpha 110
		// of 255, about 43 percent opaque.
		LightningLine(root, engine::Colour::Rgb(230, 220, 255, 110), 0.3f, false);
	});
	Add(templates, NamePrefabPool::LightningChain, [](engine::GameObject &root) { Chain(root); });
}

constexpr int kLayerItem = 1;
constexpr int kLayerCharacterMain = 8;
constexpr int kLayerFeet = 9;
constexpr float kFeetRadius = 0.3f;

// Where the weapon's muzzle sits on the body skeleton, which is mirrored to face left, so
// the muzzle turns with it. Shots leave from where they always did relative to the
// member's feet (0.78, 0.96 and 0.66, 0.81 units), whatever size the body is drawn at,
// so aim and walls meet them as the balance was made for.
constexpr float kMuzzleScale = 0.6f / CharacterZombieBase::kBodyScale;
// Dividing by kBodyScale cancels the scale set on MainSkeleton: 1.3 x 0.6 / kBodyScale, multiplied
// by kBodyScale again, is 0.78 across, and 1.6 gives 0.96 up. This holds only for children of an
// object drawn at that scale.
constexpr engine::Vec2 kMuzzle{1.3f * kMuzzleScale, 1.6f * kMuzzleScale};
constexpr engine::Vec2 kSecondMuzzle{1.1f * kMuzzleScale, 1.35f * kMuzzleScale};

// Without rig data the object still gets a renderer, an empty one, so code that expects the
// component finds it.
engine::SkeletonRenderer &Skeleton(engine::GameObject &object, const engine::SkeletonData *data)
{
	auto &skeleton =
		data ? object.AddComponent<engine::SkeletonRenderer>(*data) : object.AddComponent<engine::SkeletonRenderer>();
	// Bodies stand on the floor with the zombies, not under it.
	skeleton.SetSortingLayer("Character");
	return skeleton;
}

// Builds everything the squad kinds share and returns the component so the caller can add a kind's
// extras. Kind must offer the type, characterAnimationControl, posSpawnBullet and aimTrans fields.
// The child names matter too: RegisterCharacters looks some of them up again.
template<class Kind>
Kind &Member(engine::GameObject &root, CharacterNameType type)
{
	root.SetTag("Player");
	root.SetLayer(kLayerCharacterMain);
	auto &body = root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
	// Keeps the member upright under pushes. The capsule added next is 1.6 tall and centred at
	// 0.8, so its lower end rests at the root's origin, the feet.
	body.SetFixedRotation(true);
	root.AddComponent<engine::CapsuleCollider2D>(engine::Vec2{0.7f, 1.6f}, engine::CapsuleDirection::Vertical,
		engine::Vec2{0.f, 0.8f});
	// What meets the walls: a disc at the feet (the body's layer passes through walls).
	engine::GameObject &feet = Child(root, "Feet");
	feet.SetLayer(kLayerFeet);
	// Raising the disc by its own radius puts its lowest point at height 0, so it spans 0 to 0.6.
	feet.AddComponent<engine::CircleCollider2D>(kFeetRadius, engine::Vec2{0.f, kFeetRadius});
	// Looked up when a member is built, not at registration. Without a library data stays null:
	// both skeletons are empty and the health bar uses its fallback height.
	RigLibrary *rigs = root.GetScene().GetEngine().FindSystem<RigLibrary>();
	const engine::SkeletonData *data = rigs ? &rigs->Character(type) : nullptr;

	engine::GameObject &skeleton = Child(root, "MainSkeleton");
	skeleton.GetTransform().SetLocalScale(engine::Vec2{CharacterZombieBase::kBodyScale, CharacterZombieBase::kBodyScale});
	Skeleton(skeleton, data);
	// Goes on the same object as the renderer, and after it, because the controller drives the
	// SkeletonRenderer beside it unless given another.
	auto &animation = skeleton.AddComponent<CharacterAnimationController>();
	// These three texts must match the rig's clip names, as CharacterState spells them; a missing
	// clip would change nothing on screen.
	animation.shootZombieAnimationReference = "shoot";
	animation.runGunAnimationReference = "run_gun";
	animation.runbackLegAnimationReference = "runback_leg";
	// Hung on the skeleton rather than the root, so the muzzle mirrors with the body when the
	// member turns.
	engine::GameObject &muzzle = Child(skeleton, "PosSpawnBullet", kMuzzle);

	engine::GameObject &dead = Child(root, "DeadSkeleton");
	dead.GetTransform().SetLocalScale(engine::Vec2{CharacterZombieBase::kBodyScale, CharacterZombieBase::kBodyScale});
	// The corpse uses the same rig data and scale as the living body, which keeps the two the same
	// size; it stays inactive while the member lives.
	Skeleton(dead, data);
	dead.SetActive(false);
	Child(root, "ShieldSkeleton").SetActive(false);
	engine::GameObject &shadow = Child(root, "Shadow");
	ShadowLook::SoftShadow(
		Sprite(shadow, ShotLook{engine::Colour::Rgb(0, 0, 0, 90), {1.6f, 0.55f}, engine::ShapeKind::Ellipse}, "Decor"));
	engine::GameObject &magnet = Child(root, "Magnet");
	magnet.SetLayer(kLayerItem);
	// A trigger of radius 1 around the feet, on the item layer, that detects overlaps without
	// blocking anything.
	magnet.AddComponent<engine::CircleCollider2D>(1.f).SetTrigger(true);
	Child(root, "CharacterAudioSource").AddComponent<CharacterAudioController>();
	// The health bar over the head with the member's timed effects above it.
	using Status = TypeStatus;
	// AddStatusRow takes a family with a plain integer, so the enum value is cast here; the shield
	// belongs to the Item family and is written out as its own pair.
	auto icon = [](BuffDebuffType kind) { return std::pair{Status::BuffAndDebuff, static_cast<int32_t>(kind)}; };
	// The top of the setup pose in skeleton units, brought to drawn size by the body scale. With
	// no rig, or one whose bounds have no height, it falls back to 1.6, the capsule's height,
	// which puts the bar at 1.9.
	const float top = data && data->SetupBounds().Height() > 0.f ? data->SetupBounds().max.y * CharacterZombieBase::kBodyScale : 1.6f;
	CanvasCharacterController::Build(root, top + 0.3f, {1.1f, 0.14f})
		.AddStatusRow({icon(BuffDebuffType::HealthBuff), icon(BuffDebuffType::SpeedBuff),
						  icon(BuffDebuffType::PoisonDebuff), {Status::Item, static_cast<int32_t>(ItemIngameType::Shield)}},
			0.26f);
	engine::GameObject &aim = Child(root, "AimTrans", {3.f, 1.f});

	// Added after all the children exist. The fields below are filled afterwards, so the
	// component's constructor cannot use them.
	auto &member = root.AddComponent<Kind>();
	member.type = type;
	member.characterAnimationControl = &animation;
	member.posSpawnBullet = &muzzle.GetTransform();
	// The flashes of a second of fire hang on the muzzle at once.
	member.posSpawnBullet->ReserveChildren(kFlashesAtOnce);
	member.aimTrans = &aim.GetTransform();
	return member;
}

void RegisterCharacters(engine::Templates &templates)
{
	using T = CharacterNameType;
	// The reference to templates is used only while this function runs; the stored builder holds
	// just the moved build function, so nothing kept refers to a local.
	auto add = [&templates](T type, std::function<void(engine::GameObject &)> build) {
		templates.RegisterTemplate(CharacterTemplates::PathOf(type),
			[build = std::move(build)](engine::GameObject &root, const engine::TemplateArgs &) { build(root); });
	};
	add(T::Pistol, [](engine::GameObject &root) { Member<PlayerZombieController>(root, T::Pistol); });
	add(T::Ak47, [](engine::GameObject &root) {
		auto &member = Member<PlayerZombieAkController>(root, T::Ak47);
		// Placed in skeleton units, so its real height is 2.9 times the body scale. The lookup is
		// dereferenced unchecked and depends on the child name given in Member.
		engine::GameObject &head = Child(*root.FindChild("MainSkeleton"), "AkHead", {0.f, 2.9f});
		Sprite(head, ShotLook{engine::Colour::Rgb(60, 70, 60), {0.9f, 0.35f}, engine::ShapeKind::RoundedRect});
		head.SetActive(false);
		member.akHead = &head;
	});
	add(T::TwoPistol, [](engine::GameObject &root) {
		auto &member = Member<PlayerZombieTwoPistolController>(root, T::TwoPistol);
		// Hung on the skeleton because kSecondMuzzle has the body scale divided out, like the
		// first muzzle.
		member.posSpawnBullet2 = &Child(*root.FindChild("MainSkeleton"), "PosSpawnBullet2", kSecondMuzzle).GetTransform();
		member.posSpawnBullet2->ReserveChildren(kFlashesAtOnce);
	});
	add(T::Archer, [](engine::GameObject &root) { Member<PlayerZombieArcherController>(root, T::Archer); });
	add(T::Bazoka, [](engine::GameObject &root) { Member<PlayerZombieBazokaController>(root, T::Bazoka); });
	add(T::Gatling, [](engine::GameObject &root) { Member<PlayerZombieGatlingController>(root, T::Gatling); });
	add(T::Flamethrower,
		[](engine::GameObject &root) { Member<PlayerZombieFlamethrowerController>(root, T::Flamethrower); });
	add(T::Shotgun, [](engine::GameObject &root) { Member<PlayerZombieShotgunController>(root, T::Shotgun); });
	add(T::Shuriken, [](engine::GameObject &root) { Member<PlayerZombieShurikenController>(root, T::Shuriken); });
	add(T::Witch, [](engine::GameObject &root) {
		auto &member = Member<PlayerZombieWitchController>(root, T::Witch);
		member.posSpawnBullet2 = &Child(*root.FindChild("MainSkeleton"), "PosSpawnBullet2", kSecondMuzzle).GetTransform();
		// The beam ends hang on the root, not the skeleton, so 4 ahead is in the member's own
		// units and is untouched by the body scale.
		member.posEndLaser1 = &Child(root, "PosEndLaser1", {4.f, 1.f}).GetTransform();
		member.posEndLaser2 = &Child(root, "PosEndLaser2", {4.f, 0.8f}).GetTransform();
		// PosSpawnBullet lies under MainSkeleton, not directly under the root, so this depends on
		// FindChild searching deeper levels. The glow then moves and turns with the first muzzle.
		engine::GameObject &glow = Child(*root.FindChild("PosSpawnBullet"), "LightningGlow");
		member.listParticleLightning.push_back(&glow.AddComponent<engine::ParticleSystem>("witch_glow"));
	});
}

} // namespace

// Registration and lookup must both build the path here: the text comes from EnumName, so renaming
// a kind there moves its template.
std::string CharacterTemplates::PathOf(NamePrefabPool kind) { return "Templates/" + std::string(EnumName(kind)); }

std::string CharacterTemplates::PathOf(CharacterNameType type)
{
	// The roster records name these paths ("Characters/Pistol"), so the squad spawner and
	// the teammates build members straight from them.
	return "Characters/" + std::string(EnumName(type));
}

// The settings' assetsRoot must be set before this call, because the support rounds' particle
// files are read straight away. The rigs can come later, since they are looked up when a member is
// built.
void CharacterTemplates::Register(engine::Engine &engine)
{
	engine::Templates &templates = engine.GetTemplates();
	RegisterProjectiles(templates);
	RegisterEffects(templates);
	RegisterLightning(templates);
	RegisterSupportRounds(templates, engine.GetSettings().assetsRoot);
	RegisterCharacters(templates);
}

} // namespace game
