#include "game/items/ItemLevelLinks.h"

#include "game/data/GameData.h"
#include "game/framework/AudioManager.h"
#include "game/items/DynamiteBoxController.h"
#include "game/items/WoodBoxBuffController.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

constexpr float kHapticMediumStrength = 0.5f;
constexpr int kHapticMediumMilliseconds = 40;

} // namespace

ZombieBase *ItemLevelLinks::ZombieOf(const engine::Collider2D *)
{
	return nullptr;
}

CharacterZombieBase *ItemLevelLinks::MemberOf(const engine::Collider2D *)
{
	return nullptr;
}

bool ItemLevelLinks::IsBoss(const ZombieBase &)
{
	return false;
}

engine::Handle<ZombieBase> ItemLevelLinks::HandleOf(ZombieBase &)
{
	return {};
}

engine::Handle<CharacterZombieBase> ItemLevelLinks::HandleOf(CharacterZombieBase &)
{
	return {};
}

void ItemLevelLinks::HitZombie(ZombieBase &, int64_t, bool) {}

void ItemLevelLinks::SetSuckIn(ZombieBase &, bool, engine::Vec2) {}

void ItemLevelLinks::SuckInForce(ZombieBase &, float) {}

void ItemLevelLinks::SetFreeze(ZombieBase &, bool, float) {}

void ItemLevelLinks::BlastCollider(engine::Collider2D *collider, int64_t dame, bool isCritical, bool hitsBosses)
{
	if(!collider)
		return;
	engine::GameObject &object = collider->Owner();
	if(object.CompareTag("Enemy"))
	{
		if(ZombieBase *zombie = ZombieOf(collider); zombie && (hitsBosses || !IsBoss(*zombie)))
			HitZombie(*zombie, dame, isCritical);
		return;
	}
	if(object.CompareTag("WoodBoxBuff"))
	{
		if(auto *crate = object.GetComponentInParent<WoodBoxBuffController>())
			crate->Hit(dame);
		return;
	}
	if(object.CompareTag("DynamiteBox"))
		if(auto *barrel = object.GetComponentInParent<DynamiteBoxController>())
			barrel->Hit(dame);
}

bool ItemLevelLinks::IsFullHealth(const CharacterZombieBase &)
{
	return true;
}

void ItemLevelLinks::HitMember(CharacterZombieBase &, int64_t) {}

std::shared_ptr<Buff> ItemLevelLinks::ApplyHealthBuff(CharacterZombieBase &, float, int32_t, float)
{
	return nullptr;
}

std::shared_ptr<Buff> ItemLevelLinks::ApplySpeedBuff(CharacterZombieBase &, float, float)
{
	return nullptr;
}

std::shared_ptr<Debuff> ItemLevelLinks::ApplyPoison(CharacterZombieBase &, float, int32_t, int64_t)
{
	return nullptr;
}

void ItemLevelLinks::Squad(std::vector<CharacterZombieBase *> &) {}

CharacterZombieBase *ItemLevelLinks::NearestAliveMember(engine::Vec3)
{
	return nullptr;
}

bool ItemLevelLinks::IsAlive(const CharacterZombieBase &)
{
	return false;
}

engine::GameObject *ItemLevelLinks::ObjectOf(CharacterZombieBase &)
{
	return nullptr;
}

void ItemLevelLinks::CollectCoin(int64_t) {}

void ItemLevelLinks::CollectBoom(int64_t) {}

int64_t ItemLevelLinks::BoomCollect()
{
	return 0;
}

bool ItemLevelLinks::CheckItemSlot3Available()
{
	return true;
}

void ItemLevelLinks::CollectItemSlot3(ItemIngameType) {}

bool ItemLevelLinks::IsLevelBonusTimeup()
{
	return false;
}

void ItemLevelLinks::RespawnSmallCoin(engine::GameObject *) {}

void ItemLevelLinks::SpawnBigCoin() {}

void ItemLevelLinks::ShakeCamera() {}

void ItemLevelLinks::PlaySound(std::string_view clip)
{
	if(AudioManager *audio = AudioManager::TryGet())
		audio->Shot(clip);
}

void ItemLevelLinks::HapticMedium(engine::Component &from)
{
	if(GameData::IsInstanceValid() && !GameData::I().Vibrate())
		return;
	if(engine::PlatformServices *platform = engine::PlatformServices::Of(from.GetEngine()))
		platform->GetHaptics().Play("MediumImpact", kHapticMediumStrength, kHapticMediumMilliseconds);
}

void ItemLevelLinks::AddStock(ItemIngameType type, int64_t amount)
{
	if(GameData::IsInstanceValid())
		GameData::I().SetAmountItemIngame(type, amount);
}

int64_t ItemLevelLinks::SquadDamageTotal()
{
	return GameData::IsInstanceValid() ? GameData::I().TotalDameOfAllCharacter() : 0;
}

int64_t ItemLevelLinks::UpgradeCostTotal()
{
	return GameData::IsInstanceValid() ? GameData::I().TotalCoinUpgradeCharacterCurrent() : 0;
}

} // namespace game
