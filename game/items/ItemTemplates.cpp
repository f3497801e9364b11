/*
 * Builds the in-level items, pickups, coins, effects and props in code and registers each as a
 * template. Register calls three groups in turn; each group stores builder functions that receive
 * an empty root object and add its components, children and pointers when the engine runs them.
 * Small helpers hold the parts that several templates share. The controllers receive plain
 * pointers to parts of their own object, so a builder must set them itself. Pooled templates are
 * registered with their NamePrefabPool number, the others by path alone.
 */
#include "game/items/ItemTemplates.h"

#include "game/framework/Enums.h"
#include "game/framework/EnumNames.h"
#include "game/items/BigCoinIngameController.h"
#include "game/items/BlackHoleIngameController.h"
#include "game/items/BlackHoleItemController.h"
#include "game/items/BuffHealthItemController.h"
#include "game/items/BuffSpeedItemController.h"
#include "game/items/CanvasItemController.h"
#include "game/items/ChestInGame.h"
#include "game/items/CoinIngameController.h"
#include "game/items/DynamiteBoxController.h"
#include "game/items/DynamiteController.h"
#include "game/items/FreezeAreaIngameController.h"
#include "game/items/FreezeAreaItemController.h"
#include "game/items/HealIngameController.h"
#include "game/items/ItemBoom.h"
#include "game/items/RocketItemIngameController.h"
#include "game/items/RocketRainIngameController.h"
#include "game/items/ShieldIngameController.h"
#include "game/items/ShockwareController.h"
#include "game/items/ShockwareIngameController.h"
#include "game/items/SmallCoinIngameController.h"
#include "game/items/TargetBoom.h"
#include "game/items/WoodBoxBuffController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/PooledParticleEffect.h"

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
#include "engine/ui/Animator.h"

#include <string>

namespace game {

namespace {

using engine::Colour;
using engine::GameObject;
using engine::ShapeKind;
using engine::Vec2;

// Slightly larger than the 0.5 by 0.5 picture of an item pickup, so contact begins just outside
// the drawn shape.
constexpr Vec2 kPickupSize{0.6f, 0.6f};

// The path is made from the enum's name text, so renaming an enumerator also changes the path its
// template is registered under.
std::string PathOf(NamePrefabPool kind)
{
	return "Templates/" + std::string(EnumName(kind));
}

GameObject &Child(GameObject &parent, std::string name)
{
	return parent.GetScene().CreateObject(std::move(name), &parent);
}

// Returns the renderer so that callers can store it in a controller or adjust it further, as
// HealthBar does with the pivot.
engine::SpriteRenderer &Sprite(GameObject &object, ShapeKind shape, Vec2 size, Colour colour, std::string_view layer,
	int order = 0)
{
	auto &sprite = object.AddComponent<engine::SpriteRenderer>();
	sprite.SetShape(shape, size);
	sprite.SetColour(colour);
	sprite.SetSortingLayer(layer);
	sprite.SetOrderInLayer(order);
	return sprite;
}

// A body that detects without being pushed: everything that moves and must notice
// walls and squad members rides a dynamic body whose fixtures are all sensors.
void SensorBody(GameObject &root)
{
	root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
}

// The parts every pickup has: sensor body, trigger, shadow and a floating value text.
void PickupParts(GameObject &root, ItemIngameControllerBase &pickup)
{
	root.SetLayer(engine::Layers::NameToLayer("Item"));
	SensorBody(root);
	auto &trigger = root.AddComponent<engine::BoxCollider2D>(kPickupSize);
	trigger.SetTrigger(true);
	pickup.myCollider = &trigger;
	GameObject &shadow = Child(root, "Shadow");
	shadow.GetTransform().SetLocalPosition({0.f, -0.3f, 0.f});
	// Order -1 puts the shadow behind sprites of the same layer at order 0.
	Sprite(shadow, ShapeKind::Ellipse, {0.5f, 0.18f}, Colour(0.f, 0.f, 0.f, 0.35f), "Item", -1);
	pickup.shadowFakeObj = &shadow;
	GameObject &text = Child(root, "ValueText");
	text.GetTransform().SetLocalPosition({0.f, 0.6f, 0.f});
	auto &label = text.AddComponent<engine::TextRenderer>("", 0.35f, Colour(1.f, 0.95f, 0.4f, 1.f));
	label.SetSortingLayer("AboveWall");
	label.SetBold(true);
	pickup.valueText = &label;
	// The label starts empty and inactive, so a fresh pickup shows no text until its controller
	// turns it on.
	text.SetActive(false);
}

// Kind must derive from ItemIngameControllerBase, because PickupParts fills that base's pointers.
// Shape and colour are captured by value since the builder can run long after this function has
// returned.
template<class Kind>
void RegisterItemPickup(engine::Templates &templates, NamePrefabPool pool, ShapeKind shape, Colour colour)
{
	templates.RegisterTemplate(
		PathOf(pool),
		[shape, colour](GameObject &root, const engine::TemplateArgs &) {
			auto &pickup = root.AddComponent<Kind>();
			PickupParts(root, pickup);
			GameObject &picture = Child(root, "Picture");
			engine::SpriteRenderer &sprite = Sprite(picture, shape, {0.5f, 0.5f}, colour, "Character");
			// Decided at compile time: a kind with a spriteRender member gets the picture, and one
			// without it still compiles and simply keeps the picture as a child.
			if constexpr(requires { pickup.spriteRender; })
				pickup.spriteRender = &sprite;
		},
		static_cast<int>(pool));
}

template<class Coin>
void RegisterCoin(engine::Templates &templates, NamePrefabPool pool, Vec2 size, Colour colour, bool marker)
{
	templates.RegisterTemplate(
		PathOf(pool),
		[size, colour, marker](GameObject &root, const engine::TemplateArgs &) {
			auto &coin = root.AddComponent<Coin>();
			coin.itemIngameType = ItemIngameType::Coin;
			PickupParts(root, coin);
			GameObject &picture = Child(root, "Picture");
			coin.spriteRender = &Sprite(picture, ShapeKind::Disc, size, colour, "Character");
			// The range ring needs two things: a coin class that has displayRangeObj and a true
			// marker. If the class lacks the member, marker is ignored without any error.
			if constexpr(requires { coin.displayRangeObj; })
			{
				if(marker)
				{
					GameObject &range = Child(root, "Range");
					Sprite(range, ShapeKind::Ring, {1.2f, 1.2f}, Colour(1.f, 0.85f, 0.2f, 0.5f), "Item", -2);
					coin.displayRangeObj = &range;
				}
			}
		},
		static_cast<int>(pool));
}

void RegisterEffect(engine::Templates &templates, NamePrefabPool pool, std::string preset)
{
	// A pool kind that is already registered is left alone, so for effects the first registration
	// wins and a later preset for the same kind has no effect. The other helpers here make no such
	// check.
	if(templates.HasPoolKind(static_cast<int>(pool)))
		return;
	templates.RegisterTemplate(
		PathOf(pool),
		[preset](GameObject &root, const engine::TemplateArgs &) { root.AddComponent<PooledParticleEffect>(preset); },
		static_cast<int>(pool));
}

// A ball or fireball that falls from high above: a glowing disc.
void RegisterFallingBall(engine::Templates &templates, NamePrefabPool pool, Colour colour)
{
	templates.RegisterTemplate(
		PathOf(pool),
		[colour](GameObject &root, const engine::TemplateArgs &) {
			// The sprite is all this object has: no body, collider or controller. Whatever takes
			// it from the pool has to move it and give it back. Order 5 draws it over the
			// shockwave ring, which uses order 4 in the same layer.
			Sprite(root, ShapeKind::Disc, {0.7f, 0.7f}, colour, "AboveWall", 5);
		},
		static_cast<int>(pool));
}

// Shared by the black hole and the freeze area. Area needs the members radius, myCollider and
// characterAudioController, and the caller adds the particle system to the returned component.
template<class Area>
Area &AreaParts(GameObject &root, Colour colour)
{
	root.SetLayer(engine::Layers::NameToLayer("Effect"));
	SensorBody(root);
	auto &area = root.AddComponent<Area>();
	// The area component has to exist first, because its radius sizes both the trigger and the
	// picture. A radius of 3 gives a disc 6 units across, so the drawn edge matches the reach.
	auto &trigger = root.AddComponent<engine::CircleCollider2D>(area.radius);
	trigger.SetTrigger(true);
	area.myCollider = &trigger;
	area.characterAudioController = &root.AddComponent<CharacterAudioController>();
	GameObject &look = Child(root, "Look");
	// The low order keeps this wide disc beneath the aim rings (-3), coin ranges (-2) and pickup
	// shadows (-1) of the same layer.
	Sprite(look, ShapeKind::Disc, {area.radius * 2.f, area.radius * 2.f}, colour, "Item", -5);
	return area;
}

// Registers what a used item puts into the level: shockwave, rocket, black hole and freeze area,
// together with the falling balls and explosion effects.
void RegisterActiveItems(engine::Templates &templates)
{
	templates.RegisterTemplate(
		PathOf(NamePrefabPool::Shockware),
		[](GameObject &root, const engine::TemplateArgs &) {
			root.SetLayer(engine::Layers::NameToLayer("Effect"));
			SensorBody(root);
			auto &wave = root.AddComponent<ShockwareController>();
			// The wave's reach is this trigger. It starts at the rest radius and is widened by the
			// animator's "radius" track rather than by scaling the object.
			auto &ring = root.AddComponent<engine::CircleCollider2D>(ShockwareController::kRestRadius);
			ring.SetTrigger(true);
			wave.waveCollider = &ring;
			GameObject &look = Child(root, "Ring");
			// Drawn 2 units wide, the ring has a radius of 1 at scale 1, so its scale can be read
			// directly as a radius: at scale 4 it reaches 4 units from the centre.
			Sprite(look, ShapeKind::Ring, {2.f, 2.f}, Colour(0.6f, 0.9f, 1.f, 0.8f), "AboveWall", 4);
			look.GetTransform().SetLocalScale({0.05f, 0.05f});
			wave.mainParticle = &root.AddComponent<engine::ParticleSystem>("explosion");
			auto &animator = root.AddComponent<engine::Animator>();
			engine::AnimState active;
			active.name = "Active";
			// Two tracks run side by side, one for the collider's radius and one for the ring's
			// scale. They share the easing, the duration and the end value maxRadius, so the
			// picture and the trigger reach full size together; change them as a pair.
			engine::AnimTrack grow;
			grow.property = engine::AnimProperty::Float;
			grow.channel = "radius";
			grow.from = engine::AnimValue::Of(ShockwareController::kRestRadius);
			grow.to = engine::AnimValue::Of(wave.maxRadius);
			grow.ease = engine::Ease::OutQuad;
			grow.duration = ShockwareController::kGrowSeconds;
			active.tracks.push_back(grow);
			engine::AnimTrack scale;
			scale.property = engine::AnimProperty::Scale;
			// Must match the name of the child created above, since the track finds its object by
			// name.
			scale.target = "Ring";
			scale.from = engine::AnimValue::Of(Vec2{0.05f, 0.05f});
			scale.to = engine::AnimValue::Of(Vec2{wave.maxRadius, wave.maxRadius});
			scale.ease = engine::Ease::OutQuad;
			scale.duration = ShockwareController::kGrowSeconds;
			active.tracks.push_back(scale);
			animator.AddState(std::move(active));
			engine::CircleCollider2D *collider = &ring;
			// The channel name must equal the one set on the grow track, or the animated value
			// would not reach the collider. The captured pointer refers to a component on the same
			// root as the animator.
			animator.SetFloatSetter("radius", [collider](float r) { collider->SetRadius(r); });
			wave.animator = &animator;
		},
		static_cast<int>(NamePrefabPool::Shockware));

	templates.RegisterTemplate(
		PathOf(NamePrefabPool::RocketIngame),
		[](GameObject &root, const engine::TemplateArgs &) {
			auto &rocket = root.AddComponent<RocketItemIngameController>();
			rocket.characterAudioController = &root.AddComponent<CharacterAudioController>();
			// The aim ring is twice the rocket's radius across, so it marks out the circle of that
			// radius.
			GameObject &mark = Child(root, "Aim");
			Sprite(mark, ShapeKind::Ring, {rocket.radius * 2.f, rocket.radius * 2.f}, Colour(1.f, 0.3f, 0.2f, 0.5f),
				"Item", -3);
		},
		static_cast<int>(NamePrefabPool::RocketIngame));

	templates.RegisterTemplate(
		PathOf(NamePrefabPool::BlackHole),
		[](GameObject &root, const engine::TemplateArgs &) {
			auto &hole = AreaParts<BlackHoleItemController>(root, Colour(0.25f, 0.05f, 0.35f, 0.6f));
			hole.blackHoleVFX = &root.AddComponent<engine::ParticleSystem>("coin_sparkle");
		},
		static_cast<int>(NamePrefabPool::BlackHole));

	templates.RegisterTemplate(
		PathOf(NamePrefabPool::FreezeAreaItem),
		[](GameObject &root, const engine::TemplateArgs &) {
			auto &area = AreaParts<FreezeAreaItemController>(root, Colour(0.55f, 0.85f, 1.f, 0.45f));
			area.iceVFX = &root.AddComponent<engine::ParticleSystem>("coin_sparkle");
		},
		static_cast<int>(NamePrefabPool::FreezeAreaItem));

	RegisterFallingBall(templates, NamePrefabPool::Fireball, Colour(1.f, 0.5f, 0.1f, 1.f));
	RegisterFallingBall(templates, NamePrefabPool::BlackHoleBall, Colour(0.35f, 0.1f, 0.5f, 1.f));
	RegisterFallingBall(templates, NamePrefabPool::FreezeAreaBall, Colour(0.6f, 0.9f, 1.f, 1.f));
	RegisterEffect(templates, NamePrefabPool::FireballExplosion, "explosion");
	RegisterEffect(templates, NamePrefabPool::BlackHoleExplosion, "explosion");
	RegisterEffect(templates, NamePrefabPool::FreezeAreaExplosion, "explosion");
}

// Registers everything that can be picked up: six item kinds, two buffs and four coins, plus the
// coin effect. Each has its own pool number, even where two share a controller class.
void RegisterPickups(engine::Templates &templates)
{
	RegisterItemPickup<HealIngameController>(templates, NamePrefabPool::HealIngame, ShapeKind::RoundedRect,
		Colour(0.3f, 0.9f, 0.4f, 1.f));
	RegisterItemPickup<RocketRainIngameController>(templates, NamePrefabPool::RocketRainIngame, ShapeKind::Triangle,
		Colour(1.f, 0.45f, 0.2f, 1.f));
	RegisterItemPickup<ShockwareIngameController>(templates, NamePrefabPool::ShockwareIngame, ShapeKind::Ring,
		Colour(0.5f, 0.85f, 1.f, 1.f));
	RegisterItemPickup<BlackHoleIngameController>(templates, NamePrefabPool::BlackHoleIngame, ShapeKind::Disc,
		Colour(0.35f, 0.1f, 0.5f, 1.f));
	RegisterItemPickup<FreezeAreaIngameController>(templates, NamePrefabPool::FreezeAreaIngame, ShapeKind::Disc,
		Colour(0.6f, 0.9f, 1.f, 1.f));
	RegisterItemPickup<ShieldIngameController>(templates, NamePrefabPool::ShieldIngame, ShapeKind::Capsule,
		Colour(0.4f, 0.6f, 1.f, 1.f));
	RegisterItemPickup<BuffHealthItemController>(templates, NamePrefabPool::BuffHealthItem, ShapeKind::RoundedRect,
		Colour(1.f, 0.35f, 0.4f, 1.f));
	RegisterItemPickup<BuffSpeedItemController>(templates, NamePrefabPool::BuffSpeedItem, ShapeKind::Triangle,
		Colour(1.f, 0.9f, 0.3f, 1.f));

	const Colour gold(1.f, 0.82f, 0.2f, 1.f);
	RegisterCoin<CoinIngameController>(templates, NamePrefabPool::CoinIngame, {0.35f, 0.35f}, gold, false);
	// Boss coins use the same controller as ordinary ones; only the pool number and the size, 0.5
	// against 0.35, differ.
	RegisterCoin<CoinIngameController>(templates, NamePrefabPool::BossCoinIngame, {0.5f, 0.5f}, gold, false);
	RegisterCoin<SmallCoinIngameController>(templates, NamePrefabPool::SmallCoin, {0.35f, 0.35f}, gold, true);
	RegisterCoin<BigCoinIngameController>(templates, NamePrefabPool::BigCoin, {0.6f, 0.6f}, gold, true);
	RegisterEffect(templates, NamePrefabPool::CoinBlast, "coin_sparkle");
}

// The bar over a prop: a dark back, the trailing bar and the fill, pivoted on the left.
CanvasItemController &HealthBar(GameObject &root)
{
	auto &bar = root.AddComponent<CanvasItemController>();
	GameObject &canvas = Child(root, "CanvasItem");
	canvas.GetTransform().SetLocalPosition({0.f, 0.9f, 0.f});
	GameObject &parent = Child(canvas, "Health");
	const Vec2 size = bar.sizeDeltaFillHealth;
	// The bars are pivoted on their left edge, so their parent moves left by half the width to
	// centre them. With a width of 1 it sits at -0.5 and the bar runs from -0.5 to 0.5.
	parent.GetTransform().SetLocalPosition({-size.x * 0.5f, 0.f, 0.f});
	auto &back = Sprite(parent, ShapeKind::Rect, size, Colour(0.1f, 0.1f, 0.1f, 0.8f), "AboveWall", 0);
	// Sprite sets the shape without a pivot, so it is set again here with the left-centre one, as
	// for the two bars below. Without this, a bar that is made narrower would shrink towards its
	// middle instead of its left end.
	back.SetShape(ShapeKind::Rect, size, {0.f, 0.5f});
	auto &trail = Sprite(Child(parent, "Fake"), ShapeKind::Rect, size, Colour(1.f, 1.f, 1.f, 0.9f), "AboveWall", 1);
	trail.SetShape(ShapeKind::Rect, size, {0.f, 0.5f});
	// Orders 0, 1 and 2 stack back, trail and fill, so the trail shows only where it is longer
	// than the fill.
	auto &fill = Sprite(Child(parent, "Fill"), ShapeKind::Rect, size, Colour(0.9f, 0.2f, 0.2f, 1.f), "AboveWall", 2);
	fill.SetShape(ShapeKind::Rect, size, {0.f, 0.5f});
	bar.canvas = &canvas;
	bar.healthParentObj = &parent;
	bar.fillHealthImage = &fill;
	bar.fillHealthFakeImage = &trail;
	return bar;
}

// Builds the wobble of a prop as three turns played one after another: 0 to 8 degrees, 8 to -8,
// then -8 back to 0. Each lasts 0.05 seconds and starts when the one before ends, at 0, 0.05 and
// 0.1, so the whole shake takes 0.15 seconds and leaves the body upright.
engine::AnimState ShakeState()
{
	engine::AnimState shake;
	shake.name = "shake";
	const float angles[] = {0.f, 8.f, -8.f, 0.f};
	// Four angles make three steps; the loop must stop one short of the array's length because it
	// reads angles[i + 1].
	for(int i = 0; i < 3; ++i)
	{
		engine::AnimTrack turn;
		turn.property = engine::AnimProperty::Rotation;
		// Only the "Body" child turns, so the health bar and the colliders stay still. PropParts
		// has to create a child of exactly this name.
		turn.target = "Body";
		turn.from = engine::AnimValue::Of(angles[i]);
		turn.to = engine::AnimValue::Of(angles[i + 1]);
		turn.delay = 0.05f * static_cast<float>(i);
		turn.duration = 0.05f;
		shake.tracks.push_back(turn);
	}
	return shake;
}

// Builds what the crate and the barrel have in common and returns the controller. Both classes
// must offer the same member names, as the pointers are set through the template type and not
// through a shared base.
template<class Prop>
Prop &PropParts(GameObject &root, std::string_view tag, Colour colour)
{
	// ItemLevelLinks::BlastCollider compares this tag on the collider's own object, so it has to
	// sit on the root beside the first collider and be spelled the same there, or blasts would
	// pass the prop by.
	root.SetTag(tag);
	root.SetLayer(engine::Layers::NameToLayer("Character"));
	auto &prop = root.AddComponent<Prop>();
	prop.myCollider = &root.AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 0.9f});
	// The second collider only blocks walking: untagged on the Default layer, so blasts,
	// rings and target searches meet the prop once, through its first collider.
	GameObject &solid = Child(root, "Solid");
	// Covers only the lower part of the prop: 0.5 high and shifted down by 0.2, it spans y from
	// -0.45 to 0.05, while the first box spans -0.45 to 0.45.
	prop.myCollider2 = &solid.AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 0.5f}, Vec2{0.f, -0.2f});
	GameObject &body = Child(root, "Body");
	Sprite(body, ShapeKind::RoundedRect, {0.9f, 0.9f}, colour, "Character");
	prop.listObjShow.push_back(&body);
	prop.canvasItemControl = &HealthBar(root);
	prop.audioControl = &root.AddComponent<CharacterAudioController>();
	auto &animator = root.AddComponent<engine::Animator>();
	animator.AddState(ShakeState());
	prop.boxAnimation = &animator;
	return prop;
}

// Registers the breakable boxes, the thrown dynamite, the chest, the bomb pieces and their
// effects. Entries under "Props/" carry no pool number, so they are known by path only; the
// remaining ones are pooled.
void RegisterProps(engine::Templates &templates)
{
	templates.RegisterTemplate("Props/WoodBoxBuff", [](GameObject &root, const engine::TemplateArgs &) {
		PropParts<WoodBoxBuffController>(root, "WoodBoxBuff", Colour(0.6f, 0.4f, 0.2f, 1.f));
	});
	templates.RegisterTemplate("Props/DynamiteBox", [](GameObject &root, const engine::TemplateArgs &) {
		PropParts<DynamiteBoxController>(root, "DynamiteBox", Colour(0.8f, 0.15f, 0.1f, 1.f));
	});
	templates.RegisterTemplate(
		PathOf(NamePrefabPool::Dynamite),
		[](GameObject &root, const engine::TemplateArgs &) {
			auto &dynamite = root.AddComponent<DynamiteController>();
			Sprite(root, ShapeKind::Capsule, {0.2f, 0.5f}, Colour(0.85f, 0.2f, 0.15f, 1.f), "Character");
			dynamite.mainParticle = &root.AddComponent<engine::ParticleSystem>("explosion");
			dynamite.characterAudioController = &root.AddComponent<CharacterAudioController>();
		},
		static_cast<int>(NamePrefabPool::Dynamite));
	templates.RegisterTemplate(
		PathOf(NamePrefabPool::ChestInGame),
		[](GameObject &root, const engine::TemplateArgs &) {
			root.SetLayer(engine::Layers::NameToLayer("Item"));
			SensorBody(root);
			// The trigger has the same size as the chest's body sprite, 1 by 0.8, so contact
			// starts at the drawn edge.
			root.AddComponent<engine::BoxCollider2D>(Vec2{1.f, 0.8f}).SetTrigger(true);
			root.AddComponent<ChestInGame>();
			Sprite(Child(root, "Body"), ShapeKind::RoundedRect, {1.f, 0.8f}, Colour(0.7f, 0.5f, 0.15f, 1.f), "Character");
		},
		static_cast<int>(NamePrefabPool::ChestInGame));
	templates.RegisterTemplate("Props/ItemBoom", [](GameObject &root, const engine::TemplateArgs &) {
		root.SetLayer(engine::Layers::NameToLayer("Item"));
		SensorBody(root);
		// The trigger's radius is 0.4 while the drawn disc has a radius of 0.25, so it is touched
		// 0.15 units before the picture is.
		root.AddComponent<engine::CircleCollider2D>(0.4f).SetTrigger(true);
		root.AddComponent<ItemBoom>();
		Sprite(root, ShapeKind::Disc, {0.5f, 0.5f}, Colour(0.15f, 0.15f, 0.15f, 1.f), "Character");
	});
	templates.RegisterTemplate("Props/TargetBoom", [](GameObject &root, const engine::TemplateArgs &) {
		root.SetLayer(engine::Layers::NameToLayer("Area"));
		SensorBody(root);
		root.AddComponent<engine::CircleCollider2D>(0.8f).SetTrigger(true);
		auto &target = root.AddComponent<TargetBoom>();
		// The ring is 1.6 across, exactly twice the trigger's radius of 0.8, so it outlines the
		// area that detects contacts. Change both together.
		target.imgBoom = &Sprite(root, ShapeKind::Ring, {1.6f, 1.6f}, Colour(1.f, 1.f, 1.f, 0.4f), "Item");
		GameObject &text = Child(root, "CountDown");
		text.GetTransform().SetLocalPosition({0.f, 1.f, 0.f});
		// Starts empty; the controller receives the pointer so that it can write the text itself.
		target.txt_CountDown = &text.AddComponent<engine::TextRenderer>("", 0.5f);
		target.txt_CountDown->SetSortingLayer("AboveWall");
	});
	RegisterEffect(templates, NamePrefabPool::DustDirtySmoke, "explosion");
	RegisterEffect(templates, NamePrefabPool::ExplosionFire, "explosion");
	RegisterEffect(templates, NamePrefabPool::Explosion, "explosion");
}

} // namespace

void ItemTemplates::Register(engine::Engine &engine)
{
	// The groups do not read each other's templates. Order matters only where RegisterEffect meets
	// a pool kind that is already taken, since it then keeps the earlier one.
	engine::Templates &templates = engine.GetTemplates();
	RegisterActiveItems(templates);
	RegisterPickups(templates);
	RegisterProps(templates);
}

} // namespace game
