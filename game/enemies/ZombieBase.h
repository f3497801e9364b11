#pragma once

#include "engine/core/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/data/ZombieStatsInfo.h"
#include "game/framework/Enums.h"
#include "game/items/ZombieTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
struct TrackEntry;
class CapsuleCollider2D;
class GameObject;
class NavAgent;
class NavDestinationSetter;
class Rigidbody2D;
class SkeletonRenderer;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class CanvasCharacterController;
class CharacterAnimationController;
class CharacterAudioController;
class Debuff;
class ZombieRoom;
class ZombieAttackCollider;
class ZombieStatsBaseData;

// The common base of every enemy in a level, the ordinary kinds and the bosses alike.
// A pooled object: a room or the map spawner takes it from the pool and starts it with
// SpawInRoom; it rises out of the ground, takes its numbers from its stats sheet scaled
// by the level's zombie level, chases the nearest living squad member over the shared
// flow field (or wanders), attacks in reach, takes damage, slow-downs, freezes, pulls
// and debuffs, and on death drops coins and pickups and reports to its room through
// the kind's death presentation (ActionDeadPrivate). Every life starts clean.
class ZombieBase : public engine::Component, public ZombieTarget {
public:
	// Seconds the melee hit box stays open from the "attack" event of an attack clip.
	static constexpr float kHitWindow = 0.12f;
	// Seconds between the end of an attack clip and the return to the chase.
	static constexpr float kFollowAfterAttack = 0.2f;

	// Advances an achievement through the level's play context (none outside a level).
	void AddAchievementProgress(std::string_view id, int32_t amount) const;

	ZombieType type = ZombieType::Normal;
	// The kind's sheet, set on the template (lives for the run in the catalogue).
	const ZombieStatsBaseData *zombieStatsBaseData = nullptr;
	// Row 0 of the sheet once set up; hasInfo tells whether the sheet had one.
	ZombieStatsInfo info;
	bool hasInfo = false;
	CharacterAnimationController *characterAnimationControl = nullptr;
	engine::SkeletonRenderer *mainSkeleton = nullptr;
	// Seconds of the white hit flash still to show.
	float hitFlashLeft = 0.f;
	static constexpr float kHitFlashSeconds = 0.06f;
	engine::SkeletonRenderer *mainSkeletonMesh = nullptr;
	engine::Rigidbody2D *myRigidbody = nullptr;
	engine::CapsuleCollider2D *myCollider = nullptr;
	ZombieAttackCollider *attackCollider = nullptr;
	engine::SpriteRenderer *shadowFakeSpriteRender = nullptr;
	CharacterAudioController *characterAudioControl = nullptr;
	bool onBecamVisible = false;
	int32_t waveID = 0;
	// Dead or retired into the ground; most operations do nothing while set.
	bool isDead = false;
	bool isJumping = false;
	bool isSpawning = false;
	bool isIdleZombieInHome = false;
	engine::NavAgent *aiPath = nullptr;
	engine::NavDestinationSetter *aiDestinationSetter = nullptr;
	engine::GameObject *dynamicObstacleObj = nullptr;
	float speedMove = 4.f;
	float currentSpeedMove = 4.f;
	bool moveRandom = true;
	bool isRunning = false;
	bool isFollowPlayer = false;
	bool canFindPlayer = true;
	// The current target, a squad member; a later life of that object reads as none.
	engine::Handle<engine::GameObject> playerTrans;
	// The candidate list of the search under way: a view of the level's own list of
	// living members (never copied: a horde would rewrite it per zombie every step),
	// empty outside the search.
	std::span<engine::Transform *const> listCharacterTarget;
	float valueCoreMoveSpeedAnim = 0.24f;
	float originalRangeCanAttackPlayer = 1.f;
	float rangeCanAttackPlayer = 1.f;
	float originalRangeCanJumpPlayer = 1.f;
	float rangeCanJumpPlayer = 1.f;
	int64_t dame = 10;
	int64_t currentDame = 10;
	float attackSpeed = 1.f;
	float currentAttackSpeed = 1.f;
	bool isAttacking = false;
	bool canAim = true;
	bool canAimStay = true;
	float timeCountDownSlow = 1.f;
	float timeCanAimStay = 0.1f;
	CanvasCharacterController *canvasCharacterController = nullptr;
	int64_t health = 20;
	int64_t currentHealth = 20;
	float scaleValue = 0.6f;
	engine::Transform *skeletonTransform = nullptr;   // the main skeleton's object, turned by SetScale
	float facingScaleX = 0.f;                         // the x scale SetScale last gave it
	engine::Handle<ZombieRoom> roomController;
	bool isSuckIn = false;
	engine::Vec2 posSuckIn;
	bool isFreeze = false;
	float currentPercentSlow = 0.f;
	int64_t valueCoin = 0;
	float factorCoin = 1.f;
	std::vector<std::shared_ptr<Debuff>> debuffs;
	std::vector<std::shared_ptr<Debuff>> newDebuffs;
	std::vector<std::shared_ptr<Debuff>> expriedDebuffs;
	engine::Handle<engine::GameObject> flameDebuffVfx;
	bool isMoveToGroundSpawn = false;
	engine::Handle<engine::GameObject> posGroundSpawn;

	ZombieBase() = default;

protected:
	// Creation: facing scale from the skeleton, the Win/Lose/PlayerRevive handlers.
	void OnCreate() override;

public:
	// A random point within 20 units of the agent.
	virtual engine::Vec2 PickRandomPoint();
	// Hook for the kinds, after the base numbers are set (jump reach, throw reach).
	virtual void SetupStatsDataPrivate() {}
	virtual void InitZombie();
	// Hook for the kinds; the base clears isJumping and isAttacking.
	virtual void InitZombiePrivate();
	// Starts a zombie taken from the pool: spawn animation, numbers, then the hunt.
	// room may be null (home screen, tests); levelZombie <= 0 counts as 1.
	virtual void SpawInRoom(ZombieRoom *room, float levelZombie, bool tutorialZombie, bool idleInHomeZombie,
		int32_t waveID);
	// Sets isFollowPlayer and what the agent may do; a black hole keeps it stopped.
	virtual void SetFollowPlayer(bool value);

protected:
	void OnUpdate(const engine::FrameTime &time) override;
	void OnFixedUpdate(float step) override;

public:
	virtual void FindPlayer();
	virtual void SetPlayerTrans(engine::Handle<engine::GameObject> target);
	// The attack decision, while following a target.
	virtual void CheckEnemyFollowPlayer();
	virtual void CheckScaleWithFollow();
	// Faces right for dx > 0, left for dx < 0; 0 keeps the facing.
	virtual void SetScale(float dx);
	virtual void SetAnimationMove();
	virtual void Attack();
	virtual void EndAttack();
	virtual void JumpToPlayer();
	// Ignored while dead or while it cannot be aimed at; damage below 0 counts as 0.
	void Hit(int64_t dame, bool isCritical) override;
	// What the items see of the zombie.
	engine::GameObject &TargetObject() const override { return Owner(); }
	bool IsDead() const override { return isDead; }
	bool IsSeen() const override { return onBecamVisible; }
	bool IsBoss() const override { return type == ZombieType::Boss; }
	// As Hit, then ignores further such hits for timeCanAimStay seconds.
	virtual void HitWithStay(int64_t dame, bool isCritical);
	// The blow's number rising from the head (critical ones larger and yellow).
	void ShowDamage(int64_t value, bool isCritical);
	virtual engine::Routine SetCanAimStay();
	// Ignored when already dead; ends with the kind's ActionDeadPrivate.
	virtual void Dead();
	// The kind's death presentation: animation, sound, release, report to the room.
	virtual void ActionDeadPrivate() = 0;
	virtual void SpawnDynamite(bool attachDamage);
	// Drops n coins, n uniform in [min, max).
	virtual void SpawnCoin(int32_t min, int32_t max);
	virtual void SpawnCoinDead();
	virtual void SpawnBuffHealth();
	virtual void SpawnBuffSpeed();
	virtual void DelayFollowPlayer();
	// The candidate nearest to the zombie (3D distance), the first of equals.
	virtual engine::Transform *GetClosestEnemy(std::span<engine::Transform *const> list);

protected:
	friend class ZombieVisibility;
	void OnBecameVisible() override;
	void OnBecameInvisible() override;

public:
	// Unless dead or already following: stop wandering and chase.
	virtual void TriggerPlayer();
	// 2D distance from the zombie to a point.
	virtual float GetDistance(engine::Vec2 point) const;
	virtual void SetZombieType(ZombieType value);
	virtual void SetZombieSpeed(float value);
	// Sets dame, currentDame and the hit box's damage, then SetDamePrivate.
	virtual void SetDame(int64_t value);
	virtual void SetDamePrivate() {}
	virtual void SetAttackSpeed(float value);
	// Sets health and currentHealth and refreshes the health bar.
	virtual void SetHealth(int64_t value);

	// Authoring: binds the component fields from the template's named children.
	void SetupReference();
	// The numbers from row 0 of the sheet: a quarter for tutorial and home-screen
	// zombies, else grown by level (<= 0 counts as 1).
	void SetupStatsData(float level, bool tutorialZombie);
	// Waits until no attack is under way, then wanders.
	void SetMoveRandom();
	void SetPosGroundSpawn(engine::Handle<engine::GameObject> point);
	// Walks back to posGroundSpawn and retires into the ground there (no kill, no score).
	void SetMoveToGroundSpawn();
	void SetSortingLayer(std::string_view name);
	int32_t GetZombieScore() const;
	bool IsAttacking() const { return isAttacking; }
	ZombieType GetZombieType() const { return type; }
	int64_t GetZombieDamage() const { return dame; }
	int64_t GetZombieMaxHeath() const { return health; }
	float GetZombieSpeed() const { return speedMove; }

	// A speed factor for timeCountDownSlow seconds; a second one never lowers it and
	// restarts the timer. A freeze in force stays in force.
	void Slowdown(float percent) override;
	// A black hole takes (true) or lets go (false); held by several, it is released
	// when the last lets go, and then moves only as its current mode asks.
	void SetSuckIn(bool value, engine::Vec2 pos) override;
	// Each physics step while held: a velocity towards the hole's centre.
	void SuckInForce(float force) override;
	// A freeze area enters (true) or leaves (false); counted like the black holes.
	void SetFreeze(bool value) override;
	void ChangeSpeedMoveWithPercent(bool isInscrease, float percent) override;
	// Base speed again, unless a freeze area still holds the zombie.
	void ResetSpeedMove() override;
	void AddForceWithDirection(engine::Vec2 direction, float force);
	void SetVelocityRigidBody(float x, float y);
	void ApplyDebuff(std::shared_ptr<Debuff> debuff) override;
	void RemoveDebuff(const Debuff *debuff) override;
	void RemoveDebuff(const std::shared_ptr<Debuff> &debuff);
	void ClearAllDebuff();
	void SetActiveVFXBuffDebuff(BuffDebuffType buffDebuffType, bool active) override;
	void SetAttackRange(float value);
	void SetJumpRange(float value);
	void SetFactorCoin(float value);
	// Current speed and the agent's speed (a freeze or slow-down in force stays).
	void ChangeSpeedMove(float value);
	// Whether the agent may move (a black hole keeps it stopped).
	void SetAIPath(bool value);

	// Inspection for tests and tools.
	int FreezeCount() const { return freezeCount; }
	int SuckInCount() const { return suckInCount; }
	bool AgentMayMove() const;
	float AgentMaxSpeed() const;

protected:
	// What the kinds share for their death presentations: fade the skeleton and the
	// shadow out, then release to the pool and report to the room through report.
	void FadeOutAndRelease(bool reportToRoom, bool bonusReport, float delay = 1.f);
	// Release to the pool now (or hide when the object is not pooled).
	void ReleaseToPool(float delay = 0.f);
	// RoomController.RespawZombie / RespawnZombieLevelBonus, unless home-screen or roomless.
	void ReportDeathToRoom(bool bonus);
	// Plays a clip on the body; a missing driver skips it. An onComplete that touches the
	// zombie is made by InThisLife.
	void PlayAnimation(std::string_view name, bool loop, float timeScale, std::function<void()> onComplete = {});
	void PlaySound(std::string_view name);
	// A uniform draw in [0, 1] from the gameplay stream.
	float RandomValue();
	int32_t RandomRange(int32_t min, int32_t max);
	// The first half of a death (also for the retirement into the ground).
	void StopLife();
	void RefreshAgentSpeed();
	void RefreshAgentMove();
	void OnAttackEvent(std::string_view eventName);
	// The creation step without the event handlers (the coin zombie registers its own).
	void CreateCommon();
	void RegisterEvents();
	void OnWin();
	void OnLose();
	void OnPlayerRevive();
	// After Init: chase at once (home screen, or a room that says so) or wander.
	void StartMoving();
	// A callback that runs fn only in the life it was made in (pooled objects are reused),
	// for what this zombie owns to keep: its clips, delayed calls and the tweens of its
	// parts, which never outlive it. fn is called with the zombie as a Self, so it needs
	// no capture of its own and the whole stays small enough to be held without the heap.
	template<class Self = ZombieBase, class F>
	std::function<void()> InThisLife(F fn)
	{
		return [self = static_cast<Self *>(this), life = CurrentLife(), fn = std::move(fn)] {
			if(!self->LiveIn(life))
				return;
			if constexpr(std::is_invocable_v<const F &>)
				fn();
			else
				fn(*self);
		};
	}
	// Active and still in that life.
	bool LiveIn(uint32_t life) const;
	uint32_t CurrentLife() const;
	// Plays an attack clip once: its "hit" window (or, lacking one, its "attack" event)
	// opens the hit box, and onEnd runs once when the clip completes or is replaced.
	// Returns the clip's track entry while it plays (for an event handler of the kind).
	// endOnInterrupt false: a replaced clip only shuts the hit box.
	engine::TrackEntry *PlayAttackAnimation(std::string_view name, float timeScale, std::function<void()> onEnd,
		bool endOnInterrupt = true);
	void TakeDamage(int64_t value);
	bool RoomWantsChase() const;
	static engine::Handle<ZombieRoom> RoomHandle(ZombieRoom *room);
	void UpdateDebuffs(float delta);
	// One coin at the zombie: a boss coin flying to the squad, or a thrown coin; valueCollect
	// false for a coin that pays nothing when picked up.
	engine::GameObject *DropCoin(bool bossCoin, bool valueCollect = true);
	void DropPickup(NamePrefabPool kind);
	void ArmDynamite(engine::GameObject &dynamite, bool attachDamage);

private:
	engine::Routine WaitThenWander();
	engine::Routine WaitThenGroundSpawn();
	engine::Routine WaitTimeSlowdown(float percent);
	void RetireIntoGround();
	engine::Vec2 Position2D() const;

	int freezeCount = 0;
	int suckInCount = 0;
	// What the zombie's own mode asks of the agent; a black hole overrides it.
	bool wantMove = false;
	// Set by ChangeSpeedMoveWithPercent until the freeze ends.
	bool hasPercentSpeed = false;
	float percentSpeed = 0.f;
	bool retiring = false;
	// The attack clip playing has a "hit" window of its own.
	bool hitWindowFromClip = false;

	std::function<void(std::string_view, bool)> InThisLifeWindow();
	// The end of attack clip number `attack` of life `life`: shuts the hit box and runs
	// the kept end, once.
	void FinishAttackClip(uint32_t life, uint32_t attack);

	std::function<void()> attackOnEnd;   // the end of the attack clip playing now
	uint32_t attackLife = 0;             // the life that clip was started in
	uint32_t attackSerial = 0;
	uint32_t attackEndedSerial = 0;
	bool attackEndsOnInterrupt = true;
};

} // namespace game
