#include "game/enemies/BossTemplates.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Templates.h"
#include "game/data/BossInfoConfig.h"
#include "game/data/GameData.h"
#include "game/enemies/Boss10ZombieController.h"
#include "game/enemies/Boss12ZombieController.h"
#include "game/enemies/BossCatalog.h"
#include "game/enemies/BossZombieController.h"
#include "game/enemies/ZombieAttackCollider.h"
#include "game/enemies/ZombieTemplates.h"
#include "game/framework/EnumNames.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/PooledParticleEffect.h"
#include "game/squad/RigLibrary.h"

#include <string>

namespace game {

namespace {

constexpr float kBossScale = 1.5f;
// The melee ring reaches a little past the sheets' attack range of 2.5 from the centre,
// so a blow that starts at the edge of reach still lands.
constexpr float kBossReach = 2.7f;
// The multi-armed blobs also slam the ground on both sides, farther than the ring.
constexpr float kSlamHalfWidth = 3.6f;
constexpr float kSlamHeight = 0.6f;
// The burst stays until the boss's own release takes it back, never shorter.
constexpr float kBurstLinger = 1.5f;

bool HasGroundSlam(BossType type)
{
	return type == BossType::Boss_4 || type == BossType::Boss_7;
}

BossZombieBase &AddController(engine::GameObject &root, BossType type)
{
	if(type == BossType::Boss_10)
		return root.AddComponent<Boss10ZombieController>();
	if(type == BossType::Boss_12)
		return root.AddComponent<Boss12ZombieController>();
	return root.AddComponent<BossZombieController>();
}

// Skins of the first four rigs are palette variants named after their boss; the fifth
// has one; the rest wear their default look.
std::string SkinOf(BossType type)
{
	const int number = static_cast<int>(type) + 1;
	return number <= 4 ? "boss" + std::to_string(number) : "default";
}

int LayerIndex(std::string_view name)
{
	const int index = engine::Layers::NameToLayer(name);
	return index < 0 ? 0 : index;
}

// The shared zombie body is sized for a default rig; a boss sizes it to its own.
void FitBodyToRig(engine::GameObject &root, BossZombieBase &boss, const engine::SkeletonData &data)
{
	const engine::Rect bounds = data.SetupBounds();
	if(!(bounds.Height() > 0.f) || !(bounds.Width() > 0.f))
		return;
	const float height = bounds.Height() * kBossScale;
	const float width = bounds.Width() * kBossScale * 0.6f;
	if(boss.myCollider)
	{
		boss.myCollider->SetSize({width, height});
		boss.myCollider->SetOffset({0.f, height * 0.5f});
	}
	if(engine::GameObject *canvas = root.FindChild("CanvasCharacter"))
		canvas->GetTransform().SetLocalPosition({0.f, height + 0.3f, 0.f});
	if(boss.shadowFakeSpriteRender)
		boss.shadowFakeSpriteRender->SetShape(engine::ShapeKind::Ellipse, {width * 1.6f, width * 0.5f});
	if(engine::GameObject *obstacle = boss.dynamicObstacleObj)
		if(auto *nav = obstacle->GetComponent<engine::NavObstacle>())
			nav->size = {width, width};
}

void AddGroundSlam(engine::GameObject &root, BossZombieController &boss)
{
	engine::GameObject &slam = root.GetScene().CreateObject("BossCollider2", &root);
	slam.SetLayer(LayerIndex("EnemyAttack"));
	auto &box = slam.AddComponent<engine::BoxCollider2D>(engine::Vec2{kSlamHalfWidth * 2.f, kSlamHeight},
		engine::Vec2{0.f, kSlamHeight * 0.5f});
	box.SetTrigger(true);
	box.SetEnabled(false);
	boss.bossCollider2 = &slam.AddComponent<ZombieAttackCollider>();
}

} // namespace

void BossTemplates::BuildBoss(engine::GameObject &root, BossType bossType)
{
	const BossType type = BossCatalog::Clamp(bossType);
	BossZombieBase &boss = AddController(root, type);
	boss.type = ZombieType::Boss;
	boss.BossType = type;
	ZombieTemplates::BuildBody(root, boss, kBossScale, kBossReach);

	if(auto *library = root.GetScene().GetEngine().FindSystem<RigLibrary>())
	{
		const engine::SkeletonData &data = library->Boss(type);
		if(boss.mainSkeleton)
			boss.mainSkeleton->SetData(data, SkinOf(type));
		FitBodyToRig(root, boss, data);
	}
	if(GameData::IsInstanceValid())
		if(const BossInfoConfig *config = GameData::I().GetConfigBossByType(type))
			boss.zombieStatsBaseData = config->zombieStatsBaseData.get();
	if(boss.canvasCharacterController)
		boss.canvasCharacterController->isBoss = true;
	if(HasGroundSlam(type))
		if(auto *general = dynamic_cast<BossZombieController *>(&boss))
			AddGroundSlam(root, *general);
}

void BossTemplates::Register(engine::Engine &engine)
{
	engine::Templates &templates = engine.GetTemplates();
	for(int i = 0; i < BossCatalog::kBossCount; ++i)
	{
		const NamePrefabPool kind = BossCatalog::PoolKind(static_cast<BossType>(i));
		templates.RegisterTemplate(
			"Templates/" + std::string(EnumName(kind)),
			[i](engine::GameObject &root, const engine::TemplateArgs &) { BuildBoss(root, static_cast<BossType>(i)); },
			static_cast<int>(kind));
	}
	templates.RegisterTemplate(
		"Templates/BossHitGreen",
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			root.AddComponent<PooledParticleEffect>("boss_hit_green", kBurstLinger);
		},
		static_cast<int>(NamePrefabPool::BossHitGreen));
}

} // namespace game
