/*
 * Joins the item code to the level, the squad, the zombies and the global services, so that items
 * need not deal with those classes directly. Level calls find their PlayContext from the component
 * passed in; sound, stock and totals go through the AudioManager and GameData singletons. When
 * such a service is absent, actions do nothing and queries return a neutral answer: null, false, 0
 * or an empty span.
 */
#include "game/items/ItemLevelLinks.h"

#include "game/data/GameData.h"
#include "game/items/ZombieTarget.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PlayContext.h"
#include "game/items/DynamiteBoxController.h"
#include "game/items/WoodBoxBuffController.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/HealthBuff.h"
#include "game/squad/PoisonDebuff.h"
#include "game/squad/SpeedBuff.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

constexpr float kHapticMediumStrength = 0.5f;
constexpr int kHapticMediumMilliseconds = 40;

} // namespace

// The "Enemy" tag is tested on the collider's own object, while the ZombieTarget may sit on an
// ancestor. A tagged collider with no such component still gives null.
ZombieTarget *ItemLevelLinks::ZombieOf(const engine::Collider2D *collider)
{
	if(!collider || !collider->Owner().CompareTag("Enemy"))
		return nullptr;
	return collider->Owner().GetComponentInParent<ZombieTarget>();
}

// Same rule as ZombieOf: the tag must be on the collider's object, the component there or above
// it.
CharacterZombieBase *ItemLevelLinks::MemberOf(const engine::Collider2D *collider)
{
	if(!collider || !collider->Owner().CompareTag("Player"))
		return nullptr;
	return collider->Owner().GetComponentInParent<CharacterZombieBase>();
}

bool ItemLevelLinks::IsBoss(const ZombieTarget &zombie) { return zombie.IsBoss(); }

// The handle is made by the zombie's own game object, which TargetObject supplies.
engine::Handle<ZombieTarget> ItemLevelLinks::HandleOf(ZombieTarget &zombie)
{
	return zombie.TargetObject().HandleOf(&zombie);
}

engine::Handle<CharacterZombieBase> ItemLevelLinks::HandleOf(CharacterZombieBase &member)
{
	return member.HandleAs<CharacterZombieBase>();
}

void ItemLevelLinks::HitZombie(ZombieTarget &zombie, int64_t dame, bool isCritical) { zombie.Hit(dame, isCritical); }

void ItemLevelLinks::SetSuckIn(ZombieTarget &zombie, bool on, engine::Vec2 point) { zombie.SetSuckIn(on, point); }

void ItemLevelLinks::SuckInForce(ZombieTarget &zombie, float force) { zombie.SuckInForce(force); }

// Flag and speed change together. percent counts only when switching on; switching off restores
// the speed through ResetSpeedMove.
void ItemLevelLinks::SetFreeze(ZombieTarget &zombie, bool on, float percent)
{
	zombie.SetFreeze(on);
	if(on)
		zombie.ChangeSpeedMoveWithPercent(false, percent);
	else
		zombie.ResetSpeedMove();
}

// Sorts a blast by the tag of the object hit. isCritical and hitsBosses concern zombies alone;
// crates and barrels take the plain damage, and an object with another tag, a squad member
// included, is left unhurt.
void ItemLevelLinks::BlastCollider(engine::Collider2D *collider, int64_t dame, bool isCritical, bool hitsBosses)
{
	if(!collider)
		return;
	engine::GameObject &object = collider->Owner();
	if(object.CompareTag("Enemy"))
	{
		// With hitsBosses false a boss takes nothing, while an ordinary zombie is hit either way.
		if(ZombieTarget *zombie = ZombieOf(collider); zombie && (hitsBosses || !IsBoss(*zombie)))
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

bool ItemLevelLinks::IsFullHealth(const CharacterZombieBase &member)
{
	return member.IsFullHealth();
}

void ItemLevelLinks::HitMember(CharacterZombieBase &member, int64_t dame)
{
	member.Hit(dame);
}

// The temporary buff serves only as a pattern: its clone is what gets applied, and the caller
// shares ownership of that clone through the returned pointer. ApplySpeedBuff and ApplyPoison work
// the same way.
std::shared_ptr<Buff> ItemLevelLinks::ApplyHealthBuff(CharacterZombieBase &member, float duration, int32_t turns,
	float percentPerTick)
{
	std::shared_ptr<Buff> given = HealthBuff(duration, turns, percentPerTick).Clone();
	given->Apply(&member, nullptr);
	return given;
}

std::shared_ptr<Buff> ItemLevelLinks::ApplySpeedBuff(CharacterZombieBase &member, float duration, float speed)
{
	std::shared_ptr<Buff> given = SpeedBuff(duration, speed).Clone();
	given->Apply(&member, nullptr);
	return given;
}

std::shared_ptr<Debuff> ItemLevelLinks::ApplyPoison(CharacterZombieBase &member, float duration, int32_t turns, int64_t tick)
{
	std::shared_ptr<Debuff> given = PoisonDebuff(duration, turns, tick).Clone();
	given->Apply(&member, nullptr);
	return given;
}

// The span owns nothing; use it at once rather than keep it, since it is only as good as the list
// behind it.
std::span<CharacterZombieBase *const> ItemLevelLinks::Squad(const engine::Component &from)
{
	if(const PlayContext *play = PlayContext::Of(from))
		return play->Squad();
	return {};
}

// Compares squared distances, which rank the same as real ones and need no root. From the origin,
// members at (3, 4, 0) and (5, 1, 0) score 25 and 26, so the first is returned. Null when there is
// no level or nobody is alive.
CharacterZombieBase *ItemLevelLinks::NearestAliveMember(const engine::Component &from, engine::Vec3 point)
{
	const PlayContext *play = PlayContext::Of(from);
	if(!play)
		return nullptr;
	CharacterZombieBase *nearest = nullptr;
	float best = 0.f;
	for(engine::Transform *trans : play->AliveSquad())
	{
		if(!trans)
			continue;
		auto *member = trans->Owner().GetComponent<CharacterZombieBase>();
		// AliveSquad is not taken at its word: IsAlive also drops a member whose object is
		// inactive.
		if(!member || !IsAlive(*member))
			continue;
		const engine::Vec3 at = trans->Position();
		const float dx = at.x - point.x;
		const float dy = at.y - point.y;
		const float dz = at.z - point.z;
		const float distance = dx * dx + dy * dy + dz * dz;
		// Strictly nearer only: the first of equals keeps it.
		if(!nearest || distance < best)
		{
			nearest = member;
			best = distance;
		}
	}
	return nearest;
}

// Both conditions are needed: a member that is not dead but is switched off in the hierarchy does
// not count as alive.
bool ItemLevelLinks::IsAlive(const CharacterZombieBase &member)
{
	return !member.isDead && member.Owner().ActiveInHierarchy();
}

engine::GameObject *ItemLevelLinks::ObjectOf(CharacterZombieBase &member)
{
	return &member.Owner();
}

void ItemLevelLinks::CollectCoin(const engine::Component &from, int64_t value)
{
	if(PlayContext *play = PlayContext::Of(from))
		play->CollectCoin(value);
}

void ItemLevelLinks::CollectBoom(const engine::Component &from, int64_t delta)
{
	if(PlayContext *play = PlayContext::Of(from))
		play->CollectBoom(delta);
}

int64_t ItemLevelLinks::BoomCollect(const engine::Component &from)
{
	const PlayContext *play = PlayContext::Of(from);
	return play ? play->BoomCollect() : 0;
}

// Outside a level the slot counts as free, and CollectItemSlot3 then does nothing.
bool ItemLevelLinks::IsItemSlot3Taken(const engine::Component &from)
{
	const PlayContext *play = PlayContext::Of(from);
	return play && play->IsItemSlot3Taken();
}

void ItemLevelLinks::CollectItemSlot3(const engine::Component &from, ItemIngameType type)
{
	if(PlayContext *play = PlayContext::Of(from))
		play->CollectItemSlot3(type);
}

bool ItemLevelLinks::IsLevelBonusTimeup(const engine::Component &from)
{
	const PlayContext *play = PlayContext::Of(from);
	return play && play->IsLevelBonusTimeup();
}

void ItemLevelLinks::RespawnSmallCoin(const engine::Component &from, engine::GameObject *spawnPoint)
{
	// A missing spawn point is passed on as null, leaving the choice to the level.
	if(PlayContext *play = PlayContext::Of(from))
		play->RespawnSmallCoin(spawnPoint ? &spawnPoint->GetTransform() : nullptr);
}

void ItemLevelLinks::SpawnBigCoin(const engine::Component &from)
{
	if(PlayContext *play = PlayContext::Of(from))
		play->SpawnBigCoin();
}

void ItemLevelLinks::ShakeCamera(const engine::Component &from)
{
	if(PlayContext *play = PlayContext::Of(from))
		play->ShakeCamera();
}

void ItemLevelLinks::PlaySound(std::string_view clip)
{
	if(AudioManager *audio = AudioManager::TryGet())
		audio->Shot(clip);
}

void ItemLevelLinks::HapticMedium(engine::Component &from)
{
	// The player's vibration setting can silence the pulse; while GameData does not exist, the
	// pulse is still allowed.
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
	// The instance is checked first, so I() is not called when there is none. UpgradeCostTotal and
	// AddStock keep the same order.
	return GameData::IsInstanceValid() ? GameData::I().TotalDameOfAllCharacter() : 0;
}

int64_t ItemLevelLinks::UpgradeCostTotal()
{
	return GameData::IsInstanceValid() ? GameData::I().TotalCoinUpgradeCharacterCurrent() : 0;
}

} // namespace game
