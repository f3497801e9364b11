#pragma once

#include "game/framework/Enums.h"

#include "engine/core/Vec.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Component;
class GameObject;
struct Contact;
} // namespace engine

namespace game {

class Buff;
class CharacterZombieBase;
class Debuff;
class ZombieTarget;

// The calls the items, pickups and props make into the rest of the level (the level's
// play context, zombies, squad members, the sound and haptic services), in one place:
// the level is reached through the play context of the calling component's scene and
// skipped when there is none, and each rule about what a collider is ("Enemy" with a
// zombie, "Player" with a squad member) is written once.
class ItemLevelLinks {
public:
	// [What a collider is]
	static ZombieTarget *ZombieOf(const engine::Collider2D *collider);
	static CharacterZombieBase *MemberOf(const engine::Collider2D *collider);
	static bool IsBoss(const ZombieTarget &zombie);
	static engine::Handle<ZombieTarget> HandleOf(ZombieTarget &zombie);
	static engine::Handle<CharacterZombieBase> HandleOf(CharacterZombieBase &member);

	// [Zombies]
	static void HitZombie(ZombieTarget &zombie, int64_t dame, bool isCritical);
	static void SetSuckIn(ZombieTarget &zombie, bool on, engine::Vec2 point);
	static void SuckInForce(ZombieTarget &zombie, float force);
	static void SetFreeze(ZombieTarget &zombie, bool on, float percent);

	// What an area blast does to one collider: zombies (bosses only when asked) take
	// Hit(dame, isCritical), crates and barrels take Hit(dame).
	static void BlastCollider(engine::Collider2D *collider, int64_t dame, bool isCritical, bool hitsBosses);

	// [Squad members]
	static bool IsFullHealth(const CharacterZombieBase &member);
	static void HitMember(CharacterZombieBase &member, int64_t dame);
	// Each gives the member its own buff or debuff and returns it (null when none was given).
	static std::shared_ptr<Buff> ApplyHealthBuff(CharacterZombieBase &member, float duration, int32_t turns,
		float percentPerTick);
	static std::shared_ptr<Buff> ApplySpeedBuff(CharacterZombieBase &member, float duration, float speed);
	static std::shared_ptr<Debuff> ApplyPoison(CharacterZombieBase &member, float duration, int32_t turns, int64_t tick);
	// The level's squad list in place (every member, alive or not; a slot may be empty).
	static std::span<CharacterZombieBase *const> Squad(const engine::Component &from);
	// The living member nearest the point (3D distance, the first of equals), or null.
	static CharacterZombieBase *NearestAliveMember(const engine::Component &from, engine::Vec3 point);
	static bool IsAlive(const CharacterZombieBase &member);
	static engine::GameObject *ObjectOf(CharacterZombieBase &member);

	// [The level controller]
	static void CollectCoin(const engine::Component &from, int64_t value);
	static void CollectBoom(const engine::Component &from, int64_t delta);
	static int64_t BoomCollect(const engine::Component &from);
	// Slot 3 already holds an item.
	static bool IsItemSlot3Taken(const engine::Component &from);
	static void CollectItemSlot3(const engine::Component &from, ItemIngameType type);

	// [The phase scheduler and the camera]
	static bool IsLevelBonusTimeup(const engine::Component &from);
	static void RespawnSmallCoin(const engine::Component &from, engine::GameObject *spawnPoint);
	static void SpawnBigCoin(const engine::Component &from);
	static void ShakeCamera(const engine::Component &from);

	// [Sound, haptics and stock]
	static void PlaySound(std::string_view clip);
	static void HapticMedium(engine::Component &from);
	// Adds to the player's stock of a stocked item kind (no event).
	static void AddStock(ItemIngameType type, int64_t amount);
	static int64_t SquadDamageTotal();
	static int64_t UpgradeCostTotal();
};

} // namespace game
