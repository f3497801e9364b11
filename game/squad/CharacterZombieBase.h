#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/data/CharConfig.h"
#include "game/data/CharacterStatsBaseData.h"
#include "game/data/CharacterStatsInfo.h"
#include "game/data/GameDataSave.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CapsuleCollider2D;
class CircleCollider2D;
class Engine;
class Collider2D;
class GameObject;
class NavAgent;
class NavDestinationSetter;
class Renderer;
class Rigidbody2D;
class SkeletonRenderer;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class Buff;
class CanvasCharacterController;
class CharacterAnimationController;
class CharacterAudioController;
class Debuff;
class PlayContext;

// A squad member: the common base of the ten weapon kinds. It owns the member's numbers
// (grown from its stats sheet by its owned level), walks by the joystick or back to the
// squad's central point as a bot, searches the nearest visible target every 0.2 s, runs
// the shooting cycle on its shoot animation's events, takes damage behind its shields,
// dies, revives, wins and loses, carries the power-up and its buff and debuff lists.
// Lives on the member's object built from its kind's template, with the children
// "MainSkeleton", "DeadSkeleton", "ShieldSkeleton", "Shadow", "Magnet", "CanvasCharacter"
// and "CharacterAudioSource" found by name.
class CharacterZombieBase : public engine::Component {
public:
	static constexpr float kShieldReviveTime = 3.f;
	static constexpr float kShieldNormalTime = 5.f;
	// The body is drawn as tall as a normal zombie; the collider keeps its own size.
	static constexpr float kBodyScale = 1.5f;
	static constexpr float kBotStopDistance = 1.f;

	CharacterZombieBase();
	~CharacterZombieBase() override;

	CharacterNameType type = CharacterNameType::Pistol;
	CharacterAnimationController *characterAnimationControl = nullptr;
	std::shared_ptr<const CharacterStatsBaseData> characterData;
	const CharConfig *config = nullptr;
	CharacterStatsInfo info;
	std::optional<CharacterData> data;
	engine::CapsuleCollider2D *charCollider = nullptr;
	engine::Rigidbody2D *charRigidBody = nullptr;
	engine::GameObject *mainSkeleton = nullptr;
	engine::SkeletonRenderer *mainSkeletonMesh = nullptr;
	// Seconds of the white hit flash still to show.
	float hitFlashLeft = 0.f;
	static constexpr float kHitFlashSeconds = 0.06f;
	engine::GameObject *deadSkeleton = nullptr;
	engine::SkeletonRenderer *deadSkeletonMesh = nullptr;
	engine::GameObject *skeletonShield = nullptr;
	engine::SkeletonRenderer *shieldSkeletonMesh = nullptr;
	engine::SpriteRenderer *shadowFakeSpriteRender = nullptr;
	CharacterAudioController *characterAudioControl = nullptr;
	int32_t skinID = 0;
	int32_t characterID = 0;
	bool isDead = false;
	bool isWin = false;
	bool isLose = false;
	bool canAim = false;
	bool shieldActivated = false;
	bool isTimeShield = false;
	bool onBecamVisible = false;
	engine::Vec2 directionMoveJoystick;
	float originalSpeed = 5.f;
	float moveSpeed = 5.f;
	bool canMove = false;
	bool isRunning = false;
	float valueCoreMoveSpeedAnim = 0.28f;
	engine::Transform *posSpawnBullet = nullptr;
	engine::Transform *aimTrans = nullptr;
	engine::LayerMask characterLayerMask;
	engine::LayerMask wallLayerMask;
	engine::LayerMask mainCharacterLayerMask;
	float originalRangeFindEnemy = 20.f;
	float rangeFindEnemy = 20.f;
	float originalShootSpeed = 1.f;
	float shootSpeed = 1.f;
	float maxTimeUpdateFindEnemy = 0.2f;
	static constexpr size_t kReservedSight = 256;
	static constexpr size_t kReservedEffects = 8;
	std::vector<engine::Handle<engine::GameObject>> listZombieFinded;
	engine::Handle<engine::GameObject> zombieTransformTarget;
	bool canChangeShootSpeedAnim = true;
	bool canShoot = false;
	bool isShooting = false;
	bool endAnimShooting = true;
	engine::Vec2 posShadowFakeSaved;
	int64_t originalDameShoot = 10;
	int64_t dameShoot = 10;
	float originalPercentCriticalDamage = 0.f;
	float percentCriticalDamage = 0.f;
	float angleInscreaseRandomBullet = 15.f;
	NamePrefabPool bulletNamePrefab = NamePrefabPool::None;
	NamePrefabPool flashBulletNamePrefab = NamePrefabPool::None;
	NamePrefabPool bulletHitNamePrefab = NamePrefabPool::None;
	std::vector<engine::Collider2D *> listColliderZombie;
	std::vector<std::shared_ptr<Debuff>> debuffs;
	std::vector<std::shared_ptr<Debuff>> newDebuffs;
	std::vector<std::shared_ptr<Debuff>> expriedDebuffs;
	std::vector<std::shared_ptr<Buff>> buffs;
	std::vector<std::shared_ptr<Buff>> newBuffs;
	std::vector<std::shared_ptr<Buff>> expriedBuffs;
	CanvasCharacterController *canvasCharacterController = nullptr;
	int64_t maxHealth = 100;
	int64_t currentHealth = 100;
	engine::CircleCollider2D *coll_Magnet = nullptr;
	bool isBot = false;
	bool isStopBotMoveCenter = false;
	engine::NavAgent *aiPath = nullptr;
	engine::NavDestinationSetter *aiDestinationSetter = nullptr;
	float endReachedDistanceWithMainPlayer = 0.1f;
	float endReachedDistanceWithMission = 0.1f;
	bool isDoingMission = false;
	float powValue = 2.f;
	engine::Handle<engine::GameObject> buffHealthVFX;
	engine::Handle<engine::GameObject> poisonDebuffVFX;
	engine::Handle<engine::GameObject> buffPowVFX;

	// [Virtual slots, in order]
	// After a skin change: kinds re-pick their pool keys.
	virtual void UpdateStatsWithChangeSkin();
	// Dresses the living body with "B" + id once the animation driver exists, then SetSkinPrivate.
	virtual void SetSkin(int32_t skinId);
	virtual void SetSkinPrivate();
	// Dresses the corpse with "skin/" + the kind's prefix + id.
	virtual void SetSkinForSkeletonDead(int32_t skinId);
	// Waits for the corpse's skeleton, then puts the skin on it.
	engine::Routine DressCorpse(std::string skin);
	// After a power-up change.
	virtual void UpdateStatsPrivate();
	// Start or continue firing at the target; never restarts a running cycle.
	virtual void Shoot() = 0;
	virtual void StopShoot() = 0;
	// One shot, from the shoot animation's firing event.
	virtual void SpawnBulletShoot() = 0;
	virtual void SetCountBullet();
	virtual void SetBulletNamePrefab();
	virtual void SetDeadPrivate();
	virtual void RevivePrivate();
	virtual void DisableStatusPrivate();

	// [Set-up]
	// Finds the named children, the physics and path components and the three layer masks.
	void SetupReference();
	// Stats from the sheet and the saved record, skins, pool keys, events and the search loop.
	void SetupStart();
	// Re-reads the stats (a stats refresh): refills health and drops an active power-up.
	void UpdateCharacterStats();
	// Runs the start-up step now when it has not run yet (a member raised by a booster
	// right after it was made must not have the raise overwritten by its own set-up).
	void EnsureSetup();
	void UpdateSkin();
	void SetSkinDefault();
	void FXUpgrade();

	// [Status]
	void ActiveStatus();
	void DisableStatus();
	void CharacterCanMove(bool value);
	void SetCanAim(bool value) { canAim = value; }
	void CharacterCanShoot(bool value) { canShoot = value; }
	// Stops all the member's routines and delayed calls, its walking and firing; the
	// buff and debuff lists are emptied (each effect removing itself) 0.5 s later.
	void DisableAllStatus();
	// Back to life: routines restarted, body dynamic, walking and firing allowed.
	void ActiveAllStatus();

	// [Bot]
	void SetBot(bool value);
	void SetTargetMainPlayerBot();
	void StopBotMoveCenter();

	// [Presentation]
	void SetSortingLayer(std::string_view name);
	void Idle();
	void IdleUpdate();

	// [Damage and shields]
	// Takes dame (negative counts as 0) unless a shield or the post-shield window absorbs it.
	void Hit(int64_t dame, engine::GameObject *targetToActive = nullptr);
	void ActiveShieldTime(bool isRevive);
	void DeativeShield();
	int64_t RandomDame();
	bool IsBulletCritical();

	// [End states]
	void Dead();
	// The lost level's revive: health refilled; a dead member comes back behind the revive shield.
	void Revive();
	// The same revive for a member that was still alive.
	void FollowNotDead();
	void Win(bool next = false);
	void Lose();

	// [Power-up]
	void Pow();
	void DePow();

	// [Numbers]
	void InscreaseCurrentHealthWithPercent(float percent);
	void InscreaseMaxHealthWithPercent(float fraction);
	void InscreaseMaxHealth(int64_t amount);
	void InscreaseDameShootWithPercent(float fraction);
	void InscreaseSpeed(float value);
	void ResetSpeed();
	void SetDameShoot(int64_t value);
	void SetPercentCriticalDamage(float value);
	void SetShootSpeed(float value);
	void SetRangeFindEnemy(float value);
	void SetMoveSpeed(float value);
	void SetMaxHealth(int64_t value);
	void ChangeMoveSpeed(float value);
	void ChangeRangeFindEnemy(float value);
	void ChangeShootSpeed(float value);
	void ChangePercentCriticalDamage(float value);
	void ChangeDameShoot(int64_t value);
	bool IsFullHealth() const { return currentHealth >= maxHealth; }
	int64_t MaxHealth() const { return maxHealth; }
	int64_t CurrentHealth() const { return currentHealth; }
	CharacterNameType GetCharacterType() const { return type; }
	const std::optional<CharacterData> &GetCharcterData() const { return data; }

	// [Target]
	void FindEnemy();
	bool HaveZombieTarget() const;
	engine::GameObject *GetEnemyTransformTarget() const;
	// The target's position, or the origin without one.
	engine::Vec2 GetPosEnemyTarget() const;
	engine::Vec2 GetDirectionMove() const { return directionMoveJoystick; }

	// [Buffs and debuffs]
	// Queues b; an active or pending buff of the same name is queued for removal.
	void ApplyBuff(std::shared_ptr<Buff> b);
	void RemoveBuff(const std::shared_ptr<Buff> &b);
	void ApplyDebuff(std::shared_ptr<Debuff> d);
	void RemoveDebuff(const std::shared_ptr<Debuff> &d);
	void SetActiveVFXBuffDebuff(BuffDebuffType type, bool active);
	void ShowBuffDebuff(BuffDebuffType type, float time);
	void DisableAllVFX();

	// The corpse prefix of a kind ("pistol_" for any kind without its own).
	static std::string_view DeadSkinPrefix(CharacterNameType kind);
	// trunc(base x coefficient^(level - 1)), level below 2 giving base; never negative.
	static int64_t GrowStat(int64_t base, float coefficient, int32_t level);
	// The medium haptic pulse of a death or a join, unless the player switched vibration off.
	static void VibrateMedium(engine::Engine &engine);

protected:
	void OnCreate() override;
	void OnEnable() override;
	// The start-up step: runs once when the member first becomes active.
	void OnStart() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnFixedUpdate(float step) override;

	// The shared start of a kind's shooting cycle: queues the shoot loop on the arms track
	// with the loop and firing callbacks. False when firing may not start.
	bool StartShootCycle();
	// The shared stop: clears the target and goes back to standing.
	void StopShootCycle();
	// Mirrors the body skeleton to face a positive or negative x.
	void SetScale(float value);

	// The level's play context when the scene has one.
	PlayContext *Play() const;

private:
	// Skin and id from the saved record (or the roster record), dressing both bodies.
	void DressFromRecord();
	void ReadStats(bool atSetup);
	// Gives the animation driver this life of the body (or lets it go with false).
	void BindBodyAnimation(bool bind);
	void GetDirectionMoveJoystick();
	void Move();
	void SetAnimationMove();
	void FacingUpdate();
	void RotatePosShot();
	void ShootEnemy();
	void UpdateDebuffs(float deltaTime);
	void UpdateBuffs(float deltaTime);
	void ClearAllBuff();
	void ClearAllDebuff();
	void ApplyPowerNumbers(float factor);
	void PlaceEffect(NamePrefabPool kind, engine::Vec2 offset, float releaseAfter);
	void ShotClip(std::string_view clip);
	void ServiceClip(std::string_view clip);
	bool CandidateVisible(engine::GameObject &candidate) const;
	// The object of the squad's central point, when a level controller holds one.
	engine::GameObject *CentralObject() const;
	engine::Routine FindEnemyLoop();
	engine::Routine IdleAfterShooting();
	engine::Routine DelayCanAim();
	engine::Routine ReactivateLater(engine::Handle<engine::GameObject> target);

	engine::Renderer *bodyRenderer = nullptr;
	std::vector<engine::Collider2D *> listColliderBot;
	bool setupDone = false;
	bool eventsRegistered = false;
};

} // namespace game
