/*
 * Builds the object layouts of the zombies and their effects, and registers them as factories
 * under a template path and a pool kind. Registering creates no objects: each factory runs later
 * on an empty root. For a zombie kind it adds the controller, sets its type, then calls BuildBody,
 * which reads that type to choose the rig and the stats sheet and takes all body sizes from the
 * rig. Pieces that only one kind needs, such as the throw point, are attached after the shared
 * body is complete.
 */
#include "game/enemies/ZombieTemplates.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Tags.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameCatalog.h"
#include "game/data/GameData.h"
#include "game/enemies/AxitFireController.h"
#include "game/items/DebuffHeathItemController.h"
#include "game/enemies/JumpZombie.h"
#include "game/enemies/ZombieAttackCollider.h"
#include "game/enemies/ZombieCoinController.h"
#include "game/enemies/ZombieController.h"
#include "game/enemies/ZombieFireAxitController.h"
#include "game/enemies/ZombieNavBody.h"
#include "game/enemies/ZombieVisibility.h"
#include "game/framework/EnumNames.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/PooledParticleEffect.h"
#include "game/squad/RigLibrary.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace game {

namespace {

constexpr float kBodyScale = 1.4f;
constexpr float kRepathSeconds = 0.5f;
// The footprint that meets the walls; the path-finding grid keeps paths about this far off them.
constexpr float kFeetRadius = 0.3f;

// One ordinary kind: its pool, its type and the class that plays it.
struct KindTemplate {
	// The pool supplies both the template path, through its enum name, and the number the template
	// is registered under.
	NamePrefabPool pool;
	ZombieType type;
	std::function<ZombieBase &(engine::GameObject &)> make;
};

// Hides the concrete controller class behind one function signature, so a table row can name the
// class while the factory handles every kind as a ZombieBase.
template<class T>
std::function<ZombieBase &(engine::GameObject &)> Make()
{
	return [](engine::GameObject &root) -> ZombieBase & { return root.AddComponent<T>(); };
}

// An unknown layer name gives a negative index; it becomes layer 0, so the object still gets a
// valid layer.
int LayerIndex(std::string_view name)
{
	const int index = engine::Layers::NameToLayer(name);
	return index < 0 ? 0 : index;
}

// Null when the game data service is not alive or has no catalog yet, so a zombie can be built
// without stats. The lookup happens while the object is being built, not at registration.
const ZombieStatsBaseData *SheetOf(ZombieType type)
{
	if(!GameData::IsInstanceValid())
		return nullptr;
	const GameCatalog *catalog = GameData::I().Catalog();
	return catalog ? catalog->ZombieSheet(type) : nullptr;
}

// Lays out the acid ball as three children: the flying ball, and a burst and a puddle that are
// created switched off. The controller is added last, once all three exist.
void BuildAxitFire(engine::GameObject &root, const engine::TemplateArgs &)
{
	engine::Scene &scene = root.GetScene();
	root.SetLayer(LayerIndex("EnemyAttack"));
	engine::ShapeDesc disc;
	disc.kind = engine::ShapeKind::Disc;
	disc.size = {0.35f, 0.35f};
	engine::GameObject &ball = scene.CreateObject("FireBall", &root);
	ball.AddComponent<engine::SpriteRenderer>(disc, engine::Colour::Rgb(150, 220, 60)).SetSortingLayer("AboveWall");
	engine::GameObject &burst = scene.CreateObject("Explosion", &root, false);
	disc.size = {1.2f, 1.2f};
	burst.AddComponent<engine::SpriteRenderer>(disc, engine::Colour::Rgb(170, 240, 80, 150)).SetSortingLayer("Item");
	burst.AddComponent<engine::ParticleSystem>("acid_splash");
	engine::GameObject &pool = scene.CreateObject("Axit", &root, false);
	pool.SetLayer(LayerIndex("EnemyAttack"));
	engine::ShapeDesc puddle;
	puddle.kind = engine::ShapeKind::Ellipse;
	puddle.size = {2.f, 1.f};
	pool.AddComponent<engine::SpriteRenderer>(puddle, engine::Colour::Rgb(110, 200, 40, 170)).SetSortingLayer("Decor");
	pool.AddComponent<engine::ParticleSystem>("acid_pool");
	// A trigger overlaps characters without pushing them, and the kinematic body below keeps
	// forces from moving the puddle.
	pool.AddComponent<engine::CircleCollider2D>(0.9f).SetTrigger(true);
	pool.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
	pool.AddComponent<DebuffHeathItemController>();
	root.AddComponent<AxitFireController>();
}

} // namespace

// The root's origin is the point on the ground: the capsule, the feet disc and the health bar are
// all offset upwards from it. Only the skeleton child is scaled by bodyScale; the root keeps its
// scale, so the other sizes have the factor multiplied in. zombie.type and zombie.speedMove must
// hold their values before the call, because both are read here.
void ZombieTemplates::BuildBody(engine::GameObject &root, ZombieBase &zombie, float bodyScale, float reach)
{
	engine::Scene &scene = root.GetScene();
	root.SetTag("Enemy");
	// The squad searches the "Character" layer for its targets.
	root.SetLayer(LayerIndex("Character"));
	auto &body = root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
	// Collisions and pushes may shift the zombie but not tip it over, and the damping wears off
	// the speed a push leaves behind.
	body.SetFixedRotation(true);
	body.SetLinearDamping(4.f);
	root.AddComponent<ZombieNavBody>();
	auto &agent = root.AddComponent<engine::NavAgent>();
	agent.repathRate = kRepathSeconds;
	agent.maxSpeed = zombie.speedMove;
	root.AddComponent<engine::NavDestinationSetter>();

	engine::GameObject &skeletonObject = scene.CreateObject("MainSkeleton", &root);
	skeletonObject.GetTransform().SetLocalScale({bodyScale, bodyScale});
	const engine::SkeletonData *data = nullptr;
	// Without a rig library, and for bosses, data stays null: the skeleton renderer starts empty
	// and the body takes the fallback sizes below.
	if(auto *library = root.GetScene().GetEngine().FindSystem<RigLibrary>())
		data = zombie.type == ZombieType::Boss ? nullptr : &library->Zombie(zombie.type);
	auto &skeleton = data ? skeletonObject.AddComponent<engine::SkeletonRenderer>(*data)
						  : skeletonObject.AddComponent<engine::SkeletonRenderer>();
	skeleton.SetSortingLayer("Character");
	skeletonObject.AddComponent<CharacterAnimationController>();
	skeletonObject.AddComponent<ZombieVisibility>();

	// Fallback size for a missing rig or an empty bounds side: at scale 1.4 the body is 1.68 high
	// and 0.7 wide.
	float height = 1.2f * bodyScale;
	float width = 0.5f * bodyScale;
	if(data)
	{
		const engine::Rect bounds = data->SetupBounds();
		if(bounds.Height() > 0.f)
			height = bounds.Height() * bodyScale;
		// The capsule covers only 60% of the drawn width, so outstretched limbs do not count as
		// body: a rig 1 wide at scale 1.4 gives 0.84.
		if(bounds.Width() > 0.f)
			width = bounds.Width() * bodyScale * 0.6f;
	}
	root.AddComponent<engine::CapsuleCollider2D>(engine::Vec2{width, height}, engine::CapsuleDirection::Vertical,
		engine::Vec2{0.f, height * 0.5f});
	// What meets the walls: a disc at the feet (the body above them is drawn height, and
	// the Character layer passes through walls).
	engine::GameObject &feet = scene.CreateObject("Feet", &root);
	feet.SetLayer(LayerIndex("Feet"));
	// A narrow body gets a smaller disc, so the feet never stick out past the capsule: width 0.7
	// keeps 0.3, width 0.5 gives 0.25. The offset by the same radius rests the disc's lower edge
	// on the origin.
	const float feetRadius = std::min(kFeetRadius, width * 0.5f);
	feet.AddComponent<engine::CircleCollider2D>(feetRadius, engine::Vec2{0.f, feetRadius});

	engine::GameObject &shadow = scene.CreateObject("Shadow", &root);
	engine::ShapeDesc ellipse;
	ellipse.kind = engine::ShapeKind::Ellipse;
	ellipse.size = {width * 1.6f, width * 0.5f};
	auto &shadowSprite = shadow.AddComponent<engine::SpriteRenderer>(ellipse, engine::Colour::Rgb(0, 0, 0, 90));
	shadowSprite.SetSortingLayer("Decor");

	CanvasCharacterController::Build(root, height + 0.25f, {1.1f, 0.14f});
	scene.CreateObject("CharacterAudioSource", &root).AddComponent<CharacterAudioController>();
	auto &obstacle = scene.CreateObject("DynamicObstacle", &root).AddComponent<engine::NavObstacle>();
	obstacle.kind = engine::NavObstacleKind::Soft;
	obstacle.size = {width, width};

	if(reach > 0.f)
	{
		// A ring of reach around the body: the attack only starts with the target in
		// reach and facing it, so the hit box needs no side.
		engine::GameObject &hitBox = scene.CreateObject("AttackCollider", &root);
		hitBox.SetLayer(LayerIndex("EnemyAttack"));
		auto &circle = hitBox.AddComponent<engine::CircleCollider2D>(reach, engine::Vec2{0.f, height * 0.4f});
		circle.SetTrigger(true);
		// Starts disabled, so standing next to a target is not yet a hit; the collider has to be
		// enabled for the blow.
		circle.SetEnabled(false);
		hitBox.AddComponent<ZombieAttackCollider>();
	}
	zombie.zombieStatsBaseData = SheetOf(zombie.type);
	// Comes last, because the references can only be bound once every component and child above
	// exists.
	zombie.SetupReference();
}

// The kinds differ only in their table row; a new ordinary kind needs a row here, and a change to
// the melee test below if it has no close attack.
void ZombieTemplates::Register(engine::Engine &engine)
{
	engine::Templates &templates = engine.GetTemplates();
	const std::array<KindTemplate, 8> kinds{{
		{NamePrefabPool::ZombieNormal, ZombieType::Normal, Make<ZombieController>()},
		{NamePrefabPool::ZombieSpeed, ZombieType::SpeedZombie, Make<ZombieController>()},
		{NamePrefabPool::ZombieBoom, ZombieType::BoomZombie, Make<ZombieController>()},
		{NamePrefabPool::ZombieTank, ZombieType::TankZombie, Make<ZombieController>()},
		{NamePrefabPool::ZombieItem, ZombieType::ItemZombie, Make<ZombieController>()},
		{NamePrefabPool::ZombieJump, ZombieType::JumpZombie, Make<JumpZombie>()},
		{NamePrefabPool::ZombieCoin, ZombieType::CoinZombie, Make<ZombieCoinController>()},
		{NamePrefabPool::ZombiePosion, ZombieType::AxitZombie, Make<ZombieFireAxitController>()},
	}};
	for(const KindTemplate &kind : kinds)
	{
		const std::string path = "Templates/" + std::string(EnumName(kind.pool));
		templates.RegisterTemplate(
			path,
			[kind](engine::GameObject &root, const engine::TemplateArgs &) {
				ZombieBase &zombie = kind.make(root);
				// Must precede BuildBody, which picks the rig and the stats by type.
				zombie.type = kind.type;
				// Kinds without a melee blow pass reach 0 and so get no AttackCollider child at
				// all.
				const bool melee = kind.type != ZombieType::AxitZombie && kind.type != ZombieType::BoomZombie
					&& kind.type != ZombieType::CoinZombie;
				BuildBody(root, zombie, kBodyScale, melee ? 1.1f : 0.f);
				// The normal kind can also appear with the dog rig. Its colliders were already
				// measured from the Normal rig and do not follow that choice. The list holds
				// pointers into the library, which must outlive the zombies.
				if(kind.type == ZombieType::Normal)
					if(auto *controller = dynamic_cast<ZombieController *>(&zombie))
						if(auto *library = root.GetScene().GetEngine().FindSystem<RigLibrary>())
							controller->skeletonDataAssets = {&library->Zombie(ZombieType::Normal),
								&library->Zombie(ZombieType::DogZombie)};
				if(auto *thrower = dynamic_cast<ZombieFireAxitController *>(&zombie))
				{
					engine::GameObject &fire = root.GetScene().CreateObject("PosFire", &root);
					fire.GetTransform().SetLocalPosition({0.3f, 1.2f, 0.f});
					thrower->posFire = &fire;
				}
			},
			static_cast<int>(kind.pool));
	}
	templates.RegisterTemplate("Templates/AxitFire", BuildAxitFire, static_cast<int>(NamePrefabPool::AxitFire));
	for(NamePrefabPool splash : {NamePrefabPool::BloodGreen0, NamePrefabPool::BloodGreen1, NamePrefabPool::BloodGreen2,
			NamePrefabPool::BloodGreen3, NamePrefabPool::BloodGreen4, NamePrefabPool::BloodGreen5})
	{
		const std::string path = "Templates/" + std::string(EnumName(splash));
		// A splash that already has a template keeps it; only the missing ones get this plain
		// particle effect.
		if(templates.HasTemplate(path))
			continue;
		templates.RegisterTemplate(
			path,
			[](engine::GameObject &root, const engine::TemplateArgs &) {
				root.AddComponent<PooledParticleEffect>("blood_splash");
			},
			static_cast<int>(splash));
	}
}

} // namespace game
