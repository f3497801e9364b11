/*
 * Runs one squad character through set-up, fighting, death and revival, moved either by the
 * joystick or by a navigation agent. Each update reads the stick, animates and turns the body,
 * aims, shoots and then ticks the effects, while a separate routine refreshes the target handle
 * that aiming and shooting read. Combat numbers come in pairs: temporary changes write the current
 * one, and resets copy the original back. Shots are spawned by events of a looping animation on
 * track 1. Dead, Win and Lose stop all routines and delayed calls, so anything that must run
 * afterwards has to be started after that stop.
 */
#include "game/missions/AchivementController.h"
#include "game/missions/MissionIngameManager.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/data/FirebaseRemote.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EnumNames.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PlayContext.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/Buff.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/CharacterState.h"
#include "game/squad/Debuff.h"
#include "game/squad/MixSkinManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace game {

namespace {

// Dead draws one of these at random, with the array's size as the bound of the draw.
constexpr std::array<NamePrefabPool, 6> kBloods{NamePrefabPool::Blood, NamePrefabPool::Blood0, NamePrefabPool::Blood1,
	NamePrefabPool::Blood2, NamePrefabPool::Blood3, NamePrefabPool::Blood4};

// What the character may shoot at: enemies and two kinds of box. FindEnemy asks this of a
// collider's own object first and then of its body's object.
bool IsTargetTag(const engine::GameObject &object)
{
	return object.CompareTag("Enemy") || object.CompareTag("WoodBoxBuff") || object.CompareTag("DynamiteBox");
}

// Turns NaN and both infinities into the fallback. A finite negative number passes through, so a
// caller that needs a floor clamps the result itself.
float Finite(float v, float fallback)
{
	return std::isfinite(v) ? v : fallback;
}

// Compares pointers, not names, so a fresh effect stays in the list when an older one of the same
// name is dropped.
template<class T>
void DropQueued(std::vector<std::shared_ptr<T>> &list, const std::vector<std::shared_ptr<T>> &gone)
{
	if(gone.empty())
		return;
	std::erase_if(list, [&](const std::shared_ptr<T> &e) {
		return std::find(gone.begin(), gone.end(), e) != gone.end();
	});
}

// An effect of the same name as fresh one is dropped from the pending list and queued
// for removal from the active list, so two applications never stack.
template<class T>
void QueueReplacement(std::shared_ptr<T> &fresh, std::vector<std::shared_ptr<T>> &active,
	std::vector<std::shared_ptr<T>> &pending, std::vector<std::shared_ptr<T>> &expired)
{
	const std::string_view name = fresh->Name();
	// An active effect is only marked here and leaves its list at the next update, so applying an
	// effect from inside another effect's Update does not disturb the list being walked.
	for(const auto &e : active)
		if(e != fresh && e->Name() == name && std::find(expired.begin(), expired.end(), e) == expired.end())
			expired.push_back(e);
	std::erase_if(pending, [&](const std::shared_ptr<T> &e) { return e != fresh && e->Name() == name; });
	// The move comes last because both scans above still compare against fresh.
	pending.push_back(std::move(fresh));
}

} // namespace

CharacterZombieBase::CharacterZombieBase() = default;
CharacterZombieBase::~CharacterZombieBase() = default;

// ---- virtual slots ----

void CharacterZombieBase::UpdateStatsWithChangeSkin() {}

// The skin's name is the path prefix followed by the number, so id 3 ends in "3". SetSkinPrivate
// is reached either way: at once without a driver, otherwise through the driver's callback.
void CharacterZombieBase::SetSkin(int32_t skinId)
{
	if(!characterAnimationControl)
	{
		SetSkinPrivate();
		return;
	}
	characterAnimationControl->SetSkin(std::string(CharacterSkinPath::CharacterPath) + std::to_string(skinId));
	// The driver applies the skin once its skeleton exists; the hook follows it.
	characterAnimationControl->WaitSkeleton([this] { SetSkinPrivate(); });
}

void CharacterZombieBase::SetSkinPrivate() {}

// Corpse skins carry a weapon prefix as well as the number: an Ak47 with skin 2 gets the corpse
// path followed by "ak47_2".
void CharacterZombieBase::SetSkinForSkeletonDead(int32_t skinId)
{
	if(!deadSkeletonMesh)
		return;
	std::string skin = std::string(CharacterSkinPath::CharacterDeadPath) + std::string(DeadSkinPrefix(type)) +
		std::to_string(skinId);
	// The corpse is dressed once its skeleton exists; a later skin replaces a pending one.
	StopRoutine("DressCorpse");
	if(deadSkeletonMesh->InstanceExists())
		MixSkinManager::SetSkinSkeleton(*deadSkeletonMesh, skin);
	else
		StartRoutine("DressCorpse", DressCorpse(std::move(skin)));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle during the wait.
engine::Routine CharacterZombieBase::DressCorpse(std::string skin)
{
	engine::SkeletonRenderer *corpse = deadSkeletonMesh;
	co_await engine::WaitUntil([corpse] { return corpse->InstanceExists(); });
	MixSkinManager::SetSkinSkeleton(*corpse, skin);
}

// Empty hooks, called at fixed points: UpdateStatsPrivate after Pow or DePow has changed the
// numbers, SetDeadPrivate once the corpse is shown but before the squad drops the member, and
// RevivePrivate and DisableStatusPrivate as the last step of Revive and DisableAllStatus.
void CharacterZombieBase::UpdateStatsPrivate() {}
void CharacterZombieBase::SetCountBullet() {}
void CharacterZombieBase::SetBulletNamePrefab() {}
void CharacterZombieBase::SetDeadPrivate() {}
void CharacterZombieBase::RevivePrivate() {}
void CharacterZombieBase::DisableStatusPrivate() {}

// ---- set-up ----

void CharacterZombieBase::SetupReference()
{
	// A child that is not found leaves its pointers null or as they were, which is why the methods
	// below test them before use.
	engine::GameObject &self = Owner();
	mainSkeleton = self.FindChild("MainSkeleton");
	deadSkeleton = self.FindChild("DeadSkeleton");
	skeletonShield = self.FindChild("ShieldSkeleton");
	mainSkeletonMesh = mainSkeleton ? mainSkeleton->GetComponent<engine::SkeletonRenderer>() : nullptr;
	deadSkeletonMesh = deadSkeleton ? deadSkeleton->GetComponent<engine::SkeletonRenderer>() : nullptr;
	shieldSkeletonMesh = skeletonShield ? skeletonShield->GetComponent<engine::SkeletonRenderer>() : nullptr;
	bodyRenderer = mainSkeleton ? mainSkeleton->GetComponent<engine::Renderer>() : nullptr;
	// The driver, the muzzle and the aim point are looked up only while unset, so ones assigned
	// before this call are kept.
	if(!characterAnimationControl)
		characterAnimationControl = mainSkeleton ? mainSkeleton->GetComponent<CharacterAnimationController>()
			: self.GetComponentInChildren<CharacterAnimationController>(true);
	if(engine::GameObject *shadow = self.FindChild("Shadow"))
		shadowFakeSpriteRender = shadow->GetComponent<engine::SpriteRenderer>();
	if(engine::GameObject *magnet = self.FindChild("Magnet"))
		coll_Magnet = magnet->GetComponent<engine::CircleCollider2D>();
	if(engine::GameObject *canvas = self.FindChild("CanvasCharacter"))
		canvasCharacterController = canvas->GetComponent<CanvasCharacterController>();
	if(engine::GameObject *audio = self.FindChild("CharacterAudioSource"))
		characterAudioControl = audio->GetComponent<CharacterAudioController>();
	if(!posSpawnBullet)
		if(engine::GameObject *muzzle = self.FindChild("PosSpawnBullet"))
			posSpawnBullet = &muzzle->GetTransform();
	if(!aimTrans)
		if(engine::GameObject *aim = self.FindChild("AimTrans"))
			aimTrans = &aim->GetTransform();
	charCollider = self.GetComponent<engine::CapsuleCollider2D>();
	charRigidBody = self.GetComponent<engine::Rigidbody2D>();
	aiPath = self.GetComponent<engine::NavAgent>();
	aiDestinationSetter = self.GetComponent<engine::NavDestinationSetter>();
	// The first mask serves the target search, the second the sight line to a target, and the
	// third the check for squad members already parked near the centre.
	characterLayerMask = engine::LayerMask::Of({"Character"});
	wallLayerMask = engine::LayerMask::Of({"Wall"});
	mainCharacterLayerMask = engine::LayerMask::Of({"CharacterMain"});
}

// A coefficient that is not finite counts as 1, and the grown value is never below 0.
int64_t CharacterZombieBase::GrowStat(int64_t base, float coefficient, int32_t level)
{
	return std::max<int64_t>(0, GameConfig::CharacterStatsUpgradeFormula(base, Finite(coefficient, 1.f), level));
}

// Fills the numbers in one of three ways. With a saved record and a stats row they are grown from
// the row by the saved level. Without both, set-up copies the originals into the current numbers,
// while a later call takes the current numbers as the new originals. Each way ends in full health,
// since SetMaxHealth also refills.
void CharacterZombieBase::ReadStats(bool atSetup)
{
	GameData *store = GameData::IsInstanceValid() ? &GameData::I() : nullptr;
	config = store ? store->GetConfigCharacterByType(type) : nullptr;
	// A stats table that is already assigned wins over the one in the roster.
	if(config && !characterData)
		characterData = config->characterStatsBaseData;
	const CharacterStatsInfo *row = characterData ? characterData->FirstRow() : nullptr;
	if(row)
		info = *row;
	const CharacterData *saved = (store && config) ? store->GetCharacterData(config->id) : nullptr;
	// This is a copy, so a later change to the store's record shows here only after ReadStats or
	// UpdateSkin has run again.
	data = saved ? std::optional<CharacterData>(*saved) : std::nullopt;

	if(data && !row)
	{
		engine::Log::Warning(std::string(EnumName(type)) + " has no stats row; it keeps its template numbers");
	}
	if(data && row)
	{
		const int32_t level = data->level;
		// Both numbers of each pair are written, so a later DePow or ResetSpeed returns to the new
		// level's values and not to the old ones.
		originalDameShoot = dameShoot = GrowStat(info.damage, info.upgradeDamageCoefficient, level);
		SetMaxHealth(GrowStat(info.maxHealth, info.upgradeHealthCoefficient, level));
		originalPercentCriticalDamage = percentCriticalDamage = Finite(info.percentCriticalDamage, 0.f);
		originalSpeed = std::max(0.f, Finite(info.moveSpeed, 0.f));
		// ChangeMoveSpeed writes the current speed and the agent's limit but not the original,
		// which is therefore set first.
		ChangeMoveSpeed(originalSpeed);
		originalShootSpeed = shootSpeed = std::max(0.f, Finite(info.shootSpeed, 1.f));
		originalRangeFindEnemy = rangeFindEnemy = std::max(0.f, Finite(info.attackRange, 0.f));
		return;
	}
	if(atSetup)
	{
		dameShoot = originalDameShoot;
		percentCriticalDamage = originalPercentCriticalDamage;
		ChangeMoveSpeed(originalSpeed);
		shootSpeed = originalShootSpeed;
		rangeFindEnemy = originalRangeFindEnemy;
	}
	else
	{
		originalDameShoot = dameShoot;
		originalPercentCriticalDamage = percentCriticalDamage;
		originalSpeed = moveSpeed;
		originalShootSpeed = shootSpeed;
		originalRangeFindEnemy = rangeFindEnemy;
	}
	// The maximum stays as it is; the call refills the current health and redraws the bar.
	SetMaxHealth(maxHealth);
}

void CharacterZombieBase::SetupStart()
{
	// The driver gets its body before IdleUpdate asks it for an animation, and both flags are
	// cleared first because IdleUpdate picks the pose from isShooting.
	BindBodyAnimation(true);
	isShooting = false;
	isRunning = false;
	IdleUpdate();
	ReadStats(true);
	// Must follow ReadStats, which fills the data and config that the skin choice reads.
	DressFromRecord();
	// For these two kinds UpdateCharacterStats and ApplyPowerNumbers leave a running shoot
	// animation at its rate; StartShootCycle still starts it at shootSpeed.
	if(type == CharacterNameType::Witch || type == CharacterNameType::Flamethrower)
		canChangeShootSpeedAnim = false;
	// A non-positive factor would stop the shoot animation for good; the default stays.
	if(FirebaseRemote::Exists())
	{
		const float remote = FirebaseRemote::Instance().powerIngame.powerValue;
		if(std::isfinite(remote) && remote > 0.f)
			powValue = remote;
	}
	SetBulletNamePrefab();
	// Guards against a second pair of listeners, which would handle one event twice.
	if(!eventsRegistered)
	{
		eventsRegistered = true;
		auto &bus = EventDispatcher::I();
		bus.ListenForLife(*this, EventID::ChangeSkin, [this](const void *, const std::any &param) {
			// The event names the kind it is meant for, so a character ignores one for another
			// kind or one without a readable kind.
			const auto *kind = ParamAs<CharacterNameType>(param);
			if(!kind || *kind != type)
				return;
			engine::Log::Info(std::string(EnumName(type)) + " Change Skin");
			UpdateSkin();
		});
		bus.ListenForLife(*this, EventID::UpdatePlayerStats, [this](const void *, const std::any &param) {
			const auto *kind = ParamAs<CharacterNameType>(param);
			if(!kind || *kind != type)
				return;
			engine::Log::Info(std::string(EnumName(type)) + " Update Stats");
			UpdateCharacterStats();
			FXUpgrade();
		});
	}
	if(coll_Magnet)
	{
		const int32_t index = GameData::IsInstanceValid() ? GameData::I().IndexUpgradeMagnet() : 0;
		// Upgrade index 0 gives a radius of 1 and index 3 gives 2.5. The floor of 0.1 takes effect
		// from index -2 downwards, where the sum would be zero or negative.
		coll_Magnet->SetRadius(std::max(0.1f, static_cast<float>(index) * 0.5f + 1.f));
	}
	StartRoutine("FindEnemy", FindEnemyLoop());
	// Set last: OnEnable starts no search before this, and EnsureSetup does not run the set-up
	// again after it.
	setupDone = true;
}

void CharacterZombieBase::UpdateCharacterStats()
{
	ReadStats(false);
	// The running loop on track 1 was started at the old rate, so it is rescaled here; otherwise
	// the new speed would show only at the next shoot cycle.
	if(isShooting && canChangeShootSpeedAnim && characterAnimationControl)
		characterAnimationControl->SetScaleCurrentAnim(1, shootSpeed);
	SetCountBullet();
}

void CharacterZombieBase::DressFromRecord()
{
	// The player's saved choice when the character is owned, else the roster's default.
	if(data)
	{
		skinID = data->selectedSkin;
		characterID = data->id;
	}
	else if(config)
	{
		skinID = config->selectedSkin;
		characterID = config->id;
	}
	// With neither a record nor a roster entry the ids keep their earlier values. The corpse gets
	// the same number as the body, so the two match when one replaces the other at death.
	SetSkin(skinID);
	SetSkinForSkeletonDead(skinID);
}

void CharacterZombieBase::UpdateSkin()
{
	// The record is read again without going through ReadStats, so changing a skin neither refills
	// health nor resets the combat numbers by itself.
	GameData *store = GameData::IsInstanceValid() ? &GameData::I() : nullptr;
	const CharacterData *saved = (store && config) ? store->GetCharacterData(config->id) : nullptr;
	data = saved ? std::optional<CharacterData>(*saved) : std::nullopt;
	DressFromRecord();
	UpdateStatsWithChangeSkin();
}

void CharacterZombieBase::SetSkinDefault()
{
	if(characterAnimationControl)
		characterAnimationControl->SetSkin("Default");
}

void CharacterZombieBase::FXUpgrade()
{
	PlaceEffect(NamePrefabPool::UpgradeZone, {}, 3.f);
	ServiceClip("LevelUpgrade");
}

// The corpse names do not follow the enum's names: Shuriken maps to "ninja_" and TwoPistol to
// "2gun_". A value outside the listed kinds falls through to the pistol's prefix.
std::string_view CharacterZombieBase::DeadSkinPrefix(CharacterNameType kind)
{
	switch(kind)
	{
	case CharacterNameType::Pistol: return "pistol_";
	case CharacterNameType::Ak47: return "ak47_";
	case CharacterNameType::TwoPistol: return "2gun_";
	case CharacterNameType::Archer: return "archer_";
	case CharacterNameType::Bazoka: return "bazooka_";
	case CharacterNameType::Gatling: return "gatling_";
	case CharacterNameType::Flamethrower: return "flame_";
	case CharacterNameType::Shotgun: return "shotgun_";
	case CharacterNameType::Shuriken: return "ninja_";
	case CharacterNameType::Witch: return "witch_";
	}
	return "pistol_";
}

// ---- status ----

void CharacterZombieBase::ActiveStatus()
{
	CharacterCanMove(true);
	canShoot = true;
	canAim = true;
}

void CharacterZombieBase::DisableStatus()
{
	CharacterCanMove(false);
	canShoot = false;
	canAim = false;
}

void CharacterZombieBase::CharacterCanMove(bool value)
{
	// Either value puts the body in Idle. OnUpdate and OnFixedUpdate read the flag before they
	// allow Move and the joystick velocity.
	canMove = value;
	if(characterAnimationControl)
		characterAnimationControl->SetAnimation(CharacterState::Idle, false, 1.f);
}

void CharacterZombieBase::DisableAllStatus()
{
	// Cancelling has to come before the two Invoke calls below, or the clearing of the effects
	// would be cancelled along with everything else.
	CancelAllInvokes();
	StopAllRoutines();
	if(isBot && aiPath)
	{
		aiPath->Stop();
		aiPath->canMove = false;
	}
	canMove = false;
	canShoot = false;
	isShooting = false;
	canAim = false;
	// Dead, Win and Lose set their flag before calling this, so during the half second OnUpdate no
	// longer ticks the effects, and ApplyBuff and ApplyDebuff refuse new ones.
	Invoke("ClearAllDebuff", 0.5f, [this] { ClearAllDebuff(); });
	Invoke("ClearAllBuff", 0.5f, [this] { ClearAllBuff(); });
	if(charRigidBody)
	{
		// A kinematic body still moves at its own velocity, so the velocity is zeroed as well as
		// the type changed.
		charRigidBody->SetVelocity({});
		charRigidBody->SetBodyType(engine::BodyType::Kinematic);
	}
	isDoingMission = false;
	if(MissionIngameManager *missions = MissionIngameManager::TryGet())
		missions->RemoveCurrentMission();
	DisableAllVFX();
	DisableStatusPrivate();
}

void CharacterZombieBase::ActiveAllStatus()
{
	// Also ends a running search loop, which is why this method starts a new one at its end.
	CancelAllInvokes();
	StopAllRoutines();
	isDead = false;
	isLose = false;
	if(charCollider)
		charCollider->SetEnabled(true);
	if(charRigidBody)
	{
		charRigidBody->SetBodyType(engine::BodyType::Dynamic);
		charRigidBody->SetVelocity({});
	}
	canMove = true;
	canShoot = true;
	canAim = true;
	// Death can cut the shoot loop off before its end callback sets this flag, and
	// IdleAfterShooting would then go on waiting.
	endAnimShooting = true;
	// A speed boost that was running at death must not outlive it.
	ResetSpeed();
	if(isBot)
		SetTargetMainPlayerBot();
	isDoingMission = false;
	StartRoutine("FindEnemy", FindEnemyLoop());
}

// ---- bot ----

void CharacterZombieBase::SetBot(bool value)
{
	isBot = value;
	if(value)
	{
		SetTargetMainPlayerBot();
		return;
	}
	// The agent lets go of its target and stops, leaving the joystick velocity set in
	// OnFixedUpdate to drive the body.
	if(aiDestinationSetter)
		aiDestinationSetter->ClearTarget();
	if(aiPath)
	{
		aiPath->Stop();
		aiPath->canMove = false;
	}
}

void CharacterZombieBase::SetTargetMainPlayerBot()
{
	if(!aiPath)
		return;
	aiPath->endReachedDistance = endReachedDistanceWithMainPlayer;
	aiPath->maxSpeed = moveSpeed;
	engine::GameObject *central = CentralObject();
	// Without a squad centre the setter gets an empty handle and the agent may not move.
	// SetAnimationMove then reads the rigid body's velocity in place of the agent's.
	if(aiDestinationSetter)
		aiDestinationSetter->SetTarget(central ? central->GetHandle() : engine::Handle<engine::GameObject>());
	aiPath->canMove = central != nullptr;
	if(central)
	{
		aiPath->SetDestination(central->GetTransform().Position().XY());
		aiPath->SearchPath();
	}
}

void CharacterZombieBase::StopBotMoveCenter()
{
	// The flag is needed besides the zero speed: ChangeMoveSpeed and GetDirectionMoveJoystick
	// would otherwise write moveSpeed back to the agent.
	isStopBotMoveCenter = true;
	if(aiPath)
		aiPath->maxSpeed = 0.f;
}

// ---- presentation ----

void CharacterZombieBase::SetSortingLayer(std::string_view name)
{
	if(characterAnimationControl)
		characterAnimationControl->SetSortingLayer(name);
}

void CharacterZombieBase::Idle()
{
	StartRoutine("Idle", IdleAfterShooting());
}

engine::Routine CharacterZombieBase::IdleAfterShooting()
{
	// Lets the last shoot loop play out before the tracks are cleared, so the pose does not break
	// off in the middle of a shot.
	co_await engine::WaitUntil([this] { return endAnimShooting; });
	if(!characterAnimationControl)
		co_return;
	characterAnimationControl->ClearTrack();
	if(isWin)
	{
		// The dance is drawn from the visual stream, apart from the gameplay stream that damage
		// and critical hits use.
		auto &random = GetEngine().Random(engine::RandomStreamId::Visual);
		const size_t pick = random.PickIndex(CharacterState::Dances.size()).value_or(0);
		characterAnimationControl->SetAnimation(CharacterState::Dances[pick], true, 1.f);
		ShotClip("Yeah");
	}
	else
		characterAnimationControl->SetAnimation(CharacterState::Idle, true, 1.f);
}

void CharacterZombieBase::IdleUpdate()
{
	if(!characterAnimationControl)
		return;
	// While shooting, only the leg animation goes idle, so the shoot loop on the arms track
	// carries on.
	if(isShooting)
	{
		characterAnimationControl->SetAnimation(CharacterState::IdleLeg, true, 1.f);
		return;
	}
	// If the last shoot loop has not ended yet, its track is left to finish.
	if(endAnimShooting)
		characterAnimationControl->ClearTrack();
	characterAnimationControl->SetAnimation(CharacterState::Idle, true, 1.f);
}

void CharacterZombieBase::SetScale(float value)
{
	// Zero means no direction, so the character keeps the way it was facing.
	if(!mainSkeleton || value == 0.f || !std::isfinite(value))
		return;
	// Only the sign counts: 0.02 and 7 both face right at kBodyScale, and -3 gives -kBodyScale on
	// x.
	const float x = value > 0.f ? kBodyScale : -kBodyScale;
	mainSkeleton->GetTransform().SetLocalScale({x, kBodyScale});
}

// ---- damage and shields ----

void CharacterZombieBase::Hit(int64_t dame, engine::GameObject *targetToActive)
{
	// This comes before the tests below, so the object that struck is hidden even when the damage
	// is refused or absorbed.
	if(targetToActive)
	{
		targetToActive->SetActive(false);
		StartRoutine(ReactivateLater(targetToActive->GetHandle()));
	}
	// A cleared canAim also means that no damage is taken; DelayCanAim and DisableAllStatus rely
	// on this.
	if(!canAim)
		return;
	// While the timed shield runs, each hit that gets here is absorbed without using the shield
	// up.
	if(isTimeShield)
	{
		PlaceEffect(NamePrefabPool::ShieldBreak, {0.f, 1.f}, 2.f);
		ServiceClip("DodgeHit");
		return;
	}
	// Absorbs one more hit after the timed shield has ended, then starts the short pause of
	// DelayCanAim.
	if(shieldActivated)
	{
		shieldActivated = false;
		StartRoutine("DelayCanAim", DelayCanAim());
		return;
	}
	// A negative amount becomes 0, so a hit cannot heal. Comparing before subtracting keeps health
	// from going below zero: 50 less 80 ends at 0, 50 less 30 at 20.
	dame = std::max<int64_t>(0, dame);
	currentHealth = dame >= currentHealth ? 0 : currentHealth - dame;
	if(dame > 0 && mainSkeletonMesh)
	{
		// OnUpdate counts this down and switches the flash off once it reaches zero.
		hitFlashLeft = kHitFlashSeconds;
		mainSkeletonMesh->SetFlash(0.8f);
	}
	if(canvasCharacterController)
		canvasCharacterController->UpdateDisplayHealth(static_cast<double>(currentHealth),
			static_cast<double>(maxHealth));
	if(currentHealth <= 0)
	{
		VibrateMedium(GetEngine());
		Dead();
	}
}

// Waits in real time, so a changed game speed does not stretch the second. The handle is resolved
// after the wait, and an object that is gone or no longer in the same life is left alone.
engine::Routine CharacterZombieBase::ReactivateLater(engine::Handle<engine::GameObject> target)
{
	co_await engine::WaitRealSeconds(1.f);
	if(engine::GameObject *object = target.Get(); object && target.SameLife())
		object->SetActive(true);
}

engine::Routine CharacterZombieBase::DelayCanAim()
{
	// For these 0.2 seconds Hit returns early, so hits that land close together after the shield's
	// last one do no harm.
	canAim = false;
	co_await engine::WaitSeconds(0.2f);
	canAim = true;
}

void CharacterZombieBase::ActiveShieldTime(bool isRevive)
{
	// The two flags end differently: isTimeShield when the timer runs out, shieldActivated when a
	// later hit uses it up in Hit.
	shieldActivated = true;
	isTimeShield = true;
	SetActiveVFXBuffDebuff(BuffDebuffType::PoisonDebuff, false);
	// A shield that is already showing skips the spawn animation and its sound; the timer and the
	// item display below are still requested.
	if(skeletonShield && !skeletonShield->ActiveSelf())
	{
		skeletonShield->SetActive(true);
		if(shieldSkeletonMesh && shieldSkeletonMesh->InstanceExists())
		{
			engine::AnimationState &state = shieldSkeletonMesh->State();
			state.SetAnimation(0, "spawn", false);
			state.AddAnimation(0, CharacterState::Idle, true);
		}
		ShotClip("ShieldBattle");
	}
	const float duration = isRevive ? kShieldReviveTime : kShieldNormalTime;
	Invoke("DeativeShield", duration, [this] { DeativeShield(); });
	if(canvasCharacterController)
		canvasCharacterController->ActiveItem(ItemIngameType::Shield, duration);
}

void CharacterZombieBase::DeativeShield()
{
	// The test on the visible shield keeps a repeated call from placing the break effect and its
	// sound again.
	if(skeletonShield && skeletonShield->ActiveSelf())
	{
		skeletonShield->SetActive(false);
		PlaceEffect(NamePrefabPool::ShieldBreak, {0.f, 1.f}, 2.f);
		ShotClip("DestroyShield");
	}
	// shieldActivated is left as it is, so the next hit after the time is up is still absorbed.
	isTimeShield = false;
}

int64_t CharacterZombieBase::RandomDame()
{
	const int64_t d = dameShoot;
	// Without any damage to vary, a shot still does 1.
	if(d <= 0)
		return 1;
	// The draw spans from three below the base up to one above it. For 10, low is 7 and the span
	// 4, so a random value of 0.5 gives 9. For 2, low is held at 1 and the span is 2. The final
	// clamp keeps the result within low and d + 1.
	const int64_t low = d >= 4 ? d - 3 : 1;
	const double span = static_cast<double>(d + 1 - low);
	const double draw = static_cast<double>(low) +
		static_cast<double>(GetEngine().Random(engine::RandomStreamId::Gameplay).Value()) * span;
	return std::clamp(engine::TruncToInt64(draw), low, d + 1);
}

bool CharacterZombieBase::IsBulletCritical()
{
	// The chance is a percentage: at 25, a draw of 0.2 becomes 20 and is critical, while 0.3
	// becomes 30 and is not.
	return GetEngine().Random(engine::RandomStreamId::Gameplay).Value() * 100.f <= percentCriticalDamage;
}

// ---- end states ----

void CharacterZombieBase::Dead()
{
	if(isDead)
		return;
	// Set before anything else, so a second call during the steps below returns at once.
	isDead = true;
	DisableAllStatus();
	AchivementController::Progress("01");
	AchivementController::Progress("10");
	if(charCollider)
		charCollider->SetEnabled(false);
	engine::Vec2 bodyScale{kBodyScale, kBodyScale};
	if(mainSkeleton)
	{
		// The body's scale carries its facing in the sign of x. It is read here so that the corpse
		// and the shadow can face the same way.
		bodyScale = mainSkeleton->GetTransform().LocalScale();
		BindBodyAnimation(false);
		mainSkeleton->SetActive(false);
	}
	if(deadSkeleton)
	{
		deadSkeleton->GetTransform().SetLocalScale(bodyScale);
		deadSkeleton->SetActive(true);
		// With no skeleton instance yet, the corpse is shown without starting the death animation.
		if(deadSkeletonMesh && deadSkeletonMesh->InstanceExists())
			deadSkeletonMesh->State().SetAnimation(0, CharacterState::DieRed, false);
	}
	if(canvasCharacterController)
		canvasCharacterController->Owner().SetActive(false);
	auto &random = GetEngine().Random(engine::RandomStreamId::Visual);
	PlaceEffect(kBloods[random.PickIndex(kBloods.size()).value_or(0)], {0.f, 2.f}, 3.f);
	ServiceClip("Blood");
	ServiceClip("Die");
	if(shadowFakeSpriteRender)
	{
		engine::Transform &shadow = shadowFakeSpriteRender->Owner().GetTransform();
		const engine::Vec3 local = shadow.LocalPosition();
		// The saved place lets Revive undo the shift below, which moves the shadow half a unit
		// towards the side the body faces: x 0.1 becomes 0.6 facing right and -0.4 facing left.
		posShadowFakeSaved = {local.x, local.y};
		shadow.SetLocalPosition({local.x + (bodyScale.x >= 0.f ? 0.5f : -0.5f), local.y, local.z});
	}
	SetDeadPrivate();
	if(PlayContext *play = Play())
		play->RemoveSquadMember(*this);
	// Posted last, after the corpse is in place and the squad has been asked to drop this member,
	// so listeners run once the death has been carried out.
	EventDispatcher::I().PostEvent(this, EventID::PlayerDead, this);
}

void CharacterZombieBase::Revive()
{
	// Runs before the test, so a living member is healed to full as well and then left otherwise
	// unchanged.
	SetMaxHealth(maxHealth);
	if(!isDead)
		return;
	ActiveAllStatus();
	// Must follow ActiveAllStatus, which cancels delayed calls: in the other order the call that
	// ends the shield would be lost and isTimeShield would stay set.
	ActiveShieldTime(true);
	// Drops a power-up that was still running at death.
	dameShoot = originalDameShoot;
	percentCriticalDamage = originalPercentCriticalDamage;
	shootSpeed = originalShootSpeed;
	if(mainSkeleton)
		mainSkeleton->SetActive(true);
	BindBodyAnimation(true);
	if(deadSkeleton)
		deadSkeleton->SetActive(false);
	if(canvasCharacterController)
		canvasCharacterController->Owner().SetActive(true);
	if(shadowFakeSpriteRender)
	{
		engine::Transform &shadow = shadowFakeSpriteRender->Owner().GetTransform();
		// Restores x and y from before the death and keeps the current depth.
		shadow.SetLocalPosition({posShadowFakeSaved.x, posShadowFakeSaved.y, shadow.LocalPosition().z});
	}
	RevivePrivate();
}

void CharacterZombieBase::FollowNotDead()
{
	// For a member still standing: everything is switched on again, health is filled, and the
	// shield comes last so that its timer is not cancelled. It lasts for the normal time, not the
	// revive time.
	ActiveAllStatus();
	SetMaxHealth(maxHealth);
	ActiveShieldTime(false);
}

void CharacterZombieBase::Win(bool /*next*/)
{
	if(isWin)
		return;
	// Set before Idle, because IdleAfterShooting reads it to choose a dance over the plain idle.
	isWin = true;
	DisableAllStatus();
	// Has to follow DisableAllStatus, which would stop the routine started here. That call also
	// cleared isShooting, so the shoot loop's next end lets the routine go on.
	Idle();
}

void CharacterZombieBase::Lose()
{
	if(isLose)
		return;
	isLose = true;
	DisableAllStatus();
	// Unless isWin is also set, the same routine ends in the looping idle and no dance.
	Idle();
}

// ---- power-up ----

void CharacterZombieBase::ApplyPowerNumbers(float factor)
{
	// Everything is computed from the originals, so repeated calls do not compound: damage 100 at
	// 1.5 is 150 however often it is applied, and a factor of 1 restores it. Damage is cut to a
	// whole number, so 15 at 1.5 gives 22.
	percentCriticalDamage = factor * originalPercentCriticalDamage;
	dameShoot = engine::TruncToInt64(static_cast<double>(factor) * static_cast<double>(originalDameShoot));
	shootSpeed = factor * originalShootSpeed;
	// A shoot loop already running keeps its old rate unless it is rescaled here.
	if(isShooting && canChangeShootSpeedAnim && characterAnimationControl)
		characterAnimationControl->SetScaleCurrentAnim(1, shootSpeed);
}

void CharacterZombieBase::Pow()
{
	ApplyPowerNumbers(powValue);
	SetActiveVFXBuffDebuff(BuffDebuffType::PowBuff, true);
	ShotClip("PowerUp");
	UpdateStatsPrivate();
}

void CharacterZombieBase::DePow()
{
	ApplyPowerNumbers(1.f);
	SetActiveVFXBuffDebuff(BuffDebuffType::PowBuff, false);
	ShotClip("PowerDown");
	UpdateStatsPrivate();
}

// ---- numbers ----

void CharacterZombieBase::InscreaseCurrentHealthWithPercent(float percent)
{
	// Computed in double before truncating: an integer division first would lose the
	// heal of any maximum below 100.
	const int64_t heal = std::max<int64_t>(0,
		engine::TruncToInt64(static_cast<double>(maxHealth) * static_cast<double>(percent) / 100.0));
	// The argument is a percentage: 20 on a maximum of 250 heals 50. The saturating sum keeps a
	// huge heal from wrapping round before the cap at the maximum, and a negative percentage heals
	// nothing.
	currentHealth = std::min(maxHealth, engine::SaturatingAdd(currentHealth, heal));
	if(canvasCharacterController)
		canvasCharacterController->UpdateDisplayHealth(static_cast<double>(currentHealth),
			static_cast<double>(maxHealth));
}

void CharacterZombieBase::InscreaseMaxHealthWithPercent(float fraction)
{
	// Set-up comes first, because running it later would write the maximum anew and lose this
	// bonus. Here the argument is a fraction, not a percentage: 0.2 on a maximum of 500 adds 100.
	EnsureSetup();
	InscreaseMaxHealth(engine::TruncToInt64(static_cast<double>(maxHealth) * static_cast<double>(fraction)));
}

void CharacterZombieBase::InscreaseMaxHealth(int64_t amount)
{
	// Both numbers move by the same amount, so the health already lost stays lost: 60 of 100 plus
	// 50 becomes 110 of 150. The maximum is held at 0 or more first, which also keeps the clamp's
	// bounds in order.
	maxHealth = std::max<int64_t>(0, engine::SaturatingAdd(maxHealth, amount));
	currentHealth = std::clamp<int64_t>(engine::SaturatingAdd(currentHealth, amount), 0, maxHealth);
	if(canvasCharacterController)
		canvasCharacterController->UpdateDisplayHealth(static_cast<double>(currentHealth),
			static_cast<double>(maxHealth));
}

void CharacterZombieBase::InscreaseDameShootWithPercent(float fraction)
{
	EnsureSetup();
	// The original is raised, so the bonus outlasts a power-up and repeated calls compound: 100
	// with 0.25 gives 125, and a second call gives 156.
	originalDameShoot = std::max<int64_t>(0, engine::SaturatingAdd(originalDameShoot,
		engine::TruncToInt64(static_cast<double>(originalDameShoot) * static_cast<double>(fraction))));
	dameShoot = originalDameShoot;
}

void CharacterZombieBase::InscreaseSpeed(float value)
{
	// The bonus is added to the original speed, not the current one, so two boosts in a row do not
	// stack.
	ChangeMoveSpeed(originalSpeed + Finite(value, 0.f));
}

void CharacterZombieBase::ResetSpeed()
{
	ChangeMoveSpeed(originalSpeed);
}

void CharacterZombieBase::SetDameShoot(int64_t value)
{
	originalDameShoot = dameShoot = value;
}

void CharacterZombieBase::SetPercentCriticalDamage(float value)
{
	originalPercentCriticalDamage = percentCriticalDamage = value;
}

void CharacterZombieBase::SetShootSpeed(float value)
{
	originalShootSpeed = shootSpeed = value;
}

void CharacterZombieBase::SetRangeFindEnemy(float value)
{
	originalRangeFindEnemy = rangeFindEnemy = value;
}

void CharacterZombieBase::SetMoveSpeed(float value)
{
	originalSpeed = value;
	ChangeMoveSpeed(value);
}

void CharacterZombieBase::SetMaxHealth(int64_t value)
{
	// Sets the current health too. Revive and FollowNotDead use this to heal, by passing the
	// maximum it already has.
	maxHealth = currentHealth = std::max<int64_t>(0, value);
	if(canvasCharacterController)
		canvasCharacterController->UpdateDisplayHealth(static_cast<double>(currentHealth),
			static_cast<double>(maxHealth));
}

void CharacterZombieBase::ChangeMoveSpeed(float value)
{
	moveSpeed = value;
	// A bot that has parked near the centre keeps a limit of 0, so a speed change does not set it
	// walking again.
	if(aiPath)
		aiPath->maxSpeed = isStopBotMoveCenter && isBot ? 0.f : value;
}

// These four write the current number only and leave the original alone, whereas the Set methods
// above replace both.
void CharacterZombieBase::ChangeRangeFindEnemy(float value) { rangeFindEnemy = value; }
void CharacterZombieBase::ChangeShootSpeed(float value) { shootSpeed = value; }
void CharacterZombieBase::ChangePercentCriticalDamage(float value) { percentCriticalDamage = value; }
void CharacterZombieBase::ChangeDameShoot(int64_t value) { dameShoot = value; }

// ---- target ----

bool CharacterZombieBase::CandidateVisible(engine::GameObject &candidate) const
{
	const auto *renderer = candidate.GetComponentInChildren<engine::Renderer>();
	return renderer && renderer->IsVisible();
}

void CharacterZombieBase::FindEnemy()
{
	const engine::Vec2 own = Owner().GetTransform().Position().XY();
	// The circle and both ends of the sight line are raised one unit above the positions, so a
	// wall is tested at the same height at either end.
	const engine::Vec2 centre = own + engine::Vec2{0.f, 1.f};
	const engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!physics)
	{
		// Without a physics world nothing can be found, and an old target must not linger.
		zombieTransformTarget.Reset();
		return;
	}
	// The radius has a floor, so a range of 0 still makes a valid circle.
	physics->OverlapCircle(centre, std::max(rangeFindEnemy, engine::Collider2D::kMinExtent), characterLayerMask,
		false, listColliderZombie);
	listZombieFinded.clear();
	engine::GameObject *best = nullptr;
	float bestDistance = 0.f;
	for(engine::Collider2D *collider : listColliderZombie)
	{
		engine::GameObject *object = &collider->Owner();
		// The collider may sit on an object without a target tag, in which case the object of its
		// body is tried.
		if(!IsTargetTag(*object))
			object = collider->BodyObject();
		if(!object || object == &Owner() || !IsTargetTag(*object))
			continue;
		const engine::Vec2 at = object->GetTransform().Position().XY();
		const engine::Vec2 lifted = at + engine::Vec2{0.f, 1.f};
		// A wall between the two rules the candidate out, however near it is.
		if(physics->Linecast(centre, lifted, wallLayerMask, false))
			continue;
		// While this character's own body is visible, it passes over candidates that are not. When
		// it is not visible itself, the test is skipped.
		if(onBecamVisible && !CandidateVisible(*object))
			continue;
		listZombieFinded.push_back(object->GetHandle());
		const float distance = (at - own).Length();
		// The strict comparison keeps the first of two candidates at equal distance.
		if(!best || distance < bestDistance)
		{
			best = object;
			bestDistance = distance;
		}
	}
	// Kept as a handle, so readers between two searches find out through Live when the target is
	// gone.
	zombieTransformTarget = best ? best->GetHandle() : engine::Handle<engine::GameObject>();
}

engine::Routine CharacterZombieBase::FindEnemyLoop()
{
	for(;;)
	{
		if(isDead || isWin || isLose)
			co_await engine::NextFrame();
		FindEnemy();
		// The search runs at intervals, not on each frame, so the target may be this old when
		// aiming or shooting reads it.
		co_await engine::WaitSeconds(maxTimeUpdateFindEnemy);
	}
}

bool CharacterZombieBase::HaveZombieTarget() const
{
	return zombieTransformTarget.Live() != nullptr;
}

engine::GameObject *CharacterZombieBase::GetEnemyTransformTarget() const
{
	return zombieTransformTarget.Live();
}

engine::Vec2 CharacterZombieBase::GetPosEnemyTarget() const
{
	const engine::GameObject *target = zombieTransformTarget.Live();
	// Without a target this is the origin, so it has to be paired with HaveZombieTarget, as
	// FacingUpdate does.
	return target ? target->GetTransform().Position().XY() : engine::Vec2{};
}

// ---- buffs and debuffs ----

void CharacterZombieBase::ApplyBuff(std::shared_ptr<Buff> b)
{
	// A character that has died, won or lost takes no new effects, since OnUpdate would no longer
	// tick them or move them out of the pending list.
	if(!b || isDead || isWin || isLose)
		return;
	QueueReplacement(b, buffs, newBuffs, expriedBuffs);
}

void CharacterZombieBase::RemoveBuff(const std::shared_ptr<Buff> &b)
{
	// Only queues the removal, and just once; the active list itself changes in UpdateBuffs, so an
	// effect may call this from its own Update.
	if(b && std::find(expriedBuffs.begin(), expriedBuffs.end(), b) == expriedBuffs.end())
		expriedBuffs.push_back(b);
}

void CharacterZombieBase::ApplyDebuff(std::shared_ptr<Debuff> d)
{
	if(!d || isDead || isWin || isLose)
		return;
	QueueReplacement(d, debuffs, newDebuffs, expriedDebuffs);
}

void CharacterZombieBase::RemoveDebuff(const std::shared_ptr<Debuff> &d)
{
	if(d && std::find(expriedDebuffs.begin(), expriedDebuffs.end(), d) == expriedDebuffs.end())
		expriedDebuffs.push_back(d);
}

void CharacterZombieBase::UpdateBuffs(float deltaTime)
{
	// Effects applied or removed during this walk land in the other two lists. A buff added now
	// gets its first Update on the next call.
	for(size_t i = 0; i < buffs.size(); ++i)
		if(buffs[i])
			buffs[i]->Update(deltaTime);
	// Pending effects join before the expired ones are dropped, so a buff that was applied and
	// removed between two updates goes away as well.
	buffs.insert(buffs.end(), newBuffs.begin(), newBuffs.end());
	newBuffs.clear();
	DropQueued(buffs, expriedBuffs);
	expriedBuffs.clear();
}

void CharacterZombieBase::UpdateDebuffs(float deltaTime)
{
	for(size_t i = 0; i < debuffs.size(); ++i)
		if(debuffs[i])
			debuffs[i]->Update(deltaTime);
	debuffs.insert(debuffs.end(), newDebuffs.begin(), newDebuffs.end());
	newDebuffs.clear();
	DropQueued(debuffs, expriedDebuffs);
	expriedDebuffs.clear();
}

namespace {

// Each effect takes itself off (a speed boost gives its speed back) before the lists go.
template<class Effect>
void RemoveEffects(std::vector<std::shared_ptr<Effect>> &active, std::vector<std::shared_ptr<Effect>> &added,
	std::vector<std::shared_ptr<Effect>> &expired)
{
	// The effects are moved to a local list first, so whatever Remove does to the member lists
	// cannot disturb this loop.
	std::vector<std::shared_ptr<Effect>> held;
	held.swap(active);
	held.insert(held.end(), added.begin(), added.end());
	added.clear();
	for(const auto &effect : held)
		if(effect)
			effect->Remove();
	// Cleared again because a Remove call may have queued something in the meantime.
	active.clear();
	added.clear();
	expired.clear();
}

} // namespace

void CharacterZombieBase::ClearAllBuff() { RemoveEffects(buffs, newBuffs, expriedBuffs); }

void CharacterZombieBase::ClearAllDebuff() { RemoveEffects(debuffs, newDebuffs, expriedDebuffs); }

void CharacterZombieBase::SetActiveVFXBuffDebuff(BuffDebuffType kind, bool active)
{
	// Points at the member handle for this kind. An effect taken from the pool is remembered there
	// and used again for as long as it lives.
	engine::Handle<engine::GameObject> *slot = nullptr;
	NamePrefabPool pool = NamePrefabPool::None;
	engine::Vec3 local;
	switch(kind)
	{
	case BuffDebuffType::HealthBuff: slot = &buffHealthVFX; pool = NamePrefabPool::BuffHealthVFX; break;
	case BuffDebuffType::PowBuff: slot = &buffPowVFX; pool = NamePrefabPool::BuffPowOnceVFX; break;
	case BuffDebuffType::PoisonDebuff:
		slot = &poisonDebuffVFX;
		pool = NamePrefabPool::PoisonDebuffVFX;
		local = {0.f, 1.f, 0.f};
		break;
	// Kinds without a slot of their own show no particles here.
	default: return;
	}
	engine::GameObject *effect = slot->Live();
	engine::ParticleSystem *particles = effect ? effect->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
	if(!active)
	{
		// Stops the particles but keeps the object in its slot for the next time.
		if(particles && particles->IsPlaying())
			particles->Stop();
		return;
	}
	// Poison is not shown under either shield flag, in line with ActiveShieldTime, which switches
	// it off.
	if(kind == BuffDebuffType::PoisonDebuff && (isTimeShield || shieldActivated))
		return;
	if(!effect)
	{
		if(!PoolingManager::Exists())
			return;
		effect = PoolingManager::Instance().GetObject(pool, &Owner());
		if(!effect)
			return;
		effect->GetTransform().SetLocalPosition(local);
		*slot = effect->GetHandle();
		particles = effect->GetComponentInChildren<engine::ParticleSystem>();
	}
	// An effect that is already playing is not restarted.
	if(particles && !particles->IsPlaying())
		particles->Play();
}

void CharacterZombieBase::ShowBuffDebuff(BuffDebuffType kind, float time)
{
	if(!canvasCharacterController)
		return;
	const bool shielded = isTimeShield || shieldActivated;
	// Health and speed are shown in any case and poison only without a shield; other kinds, the
	// power-up among them, get no display from here.
	if(kind == BuffDebuffType::HealthBuff || kind == BuffDebuffType::SpeedBuff ||
		(kind == BuffDebuffType::PoisonDebuff && !shielded))
		canvasCharacterController->ActiveBuffAndDebuff(kind, time);
}

void CharacterZombieBase::DisableAllVFX()
{
	for(engine::Handle<engine::GameObject> *slot : {&buffHealthVFX, &poisonDebuffVFX, &buffPowVFX})
		if(engine::GameObject *effect = slot->Live())
			if(auto *particles = effect->GetComponentInChildren<engine::ParticleSystem>(); particles && particles->IsPlaying())
				particles->Stop();
}

// ---- lifecycle ----

void CharacterZombieBase::OnCreate()
{
	SetupReference();
	// Its shooting routines and calls start in the middle of a fight, and its search
	// for a target looks through a crowd.
	PrepareOwnedWork();
	listColliderZombie.reserve(kReservedSight);
	listZombieFinded.reserve(kReservedSight);
	// The squad's bodies (and their feet) met while walking to the centre as a bot.
	listColliderBot.reserve(kReservedSight);
	// Picking up a buff or taking a burn in the middle of a fight queues its effect
	// without reaching the heap.
	for(auto *list : {&buffs, &newBuffs, &expriedBuffs})
		list->reserve(kReservedEffects);
	for(auto *list : {&debuffs, &newDebuffs, &expriedDebuffs})
		list->reserve(kReservedEffects);
}

void CharacterZombieBase::OnEnable()
{
	// A member enabled again after its set-up (a template kept inactive) resumes its search.
	if(setupDone && !isDead && !isWin && !isLose && !IsRoutineRunning("FindEnemy"))
		StartRoutine("FindEnemy", FindEnemyLoop());
}

void CharacterZombieBase::OnStart()
{
	EnsureSetup();
}

void CharacterZombieBase::EnsureSetup()
{
	// An inactive object is left for later. OnStart and the percentage bonuses both come through
	// here, and whichever finds it active first runs the set-up.
	if(!setupDone && Owner().ActiveInHierarchy())
		SetupStart();
}

void CharacterZombieBase::OnUpdate(const engine::FrameTime &time)
{
	// Stands before the end-state test so that the flash of the killing hit still fades out.
	if(hitFlashLeft > 0.f)
	{
		hitFlashLeft -= time.delta;
		if(mainSkeletonMesh)
			mainSkeletonMesh->SetFlash(hitFlashLeft > 0.f ? 0.8f : 0.f);
	}
	if(isDead || isWin || isLose)
		return;
	// FindEnemy reads this to decide whether candidates must be visible too.
	if(bodyRenderer)
		onBecamVisible = bodyRenderer->IsVisible();
	// Goes first because it may switch isBot, which Move and its helpers then read. Aiming
	// likewise precedes shooting, so the aim point is up to date when a cycle starts.
	GetDirectionMoveJoystick();
	if(canMove)
		Move();
	RotatePosShot();
	ShootEnemy();
	UpdateDebuffs(time.delta);
	UpdateBuffs(time.delta);
}

void CharacterZombieBase::OnFixedUpdate(float /*step*/)
{
	// The navigation agent moves a bot, so the velocity is written for the joystick case alone.
	if(isDead || isWin || isLose || isBot || !canMove || !charRigidBody)
		return;
	charRigidBody->SetVelocity(directionMoveJoystick * moveSpeed);
}

void CharacterZombieBase::GetDirectionMoveJoystick()
{
	const PlayContext *play = Play();
	directionMoveJoystick = play ? play->JoystickDirection() : engine::Vec2{};
	// Compares the squared length, so the stick counts as released below a length of 0.00001.
	const bool zero = directionMoveJoystick.LengthSquared() < 1e-10f;
	if(!zero)
	{
		// The first push of the stick ends bot mode, and the parked flag is cleared so the next
		// walk to the centre starts afresh.
		if(isBot)
		{
			isStopBotMoveCenter = false;
			SetBot(false);
		}
		return;
	}
	// Releasing the stick makes the character a bot again, heading for the squad's centre.
	if(!isBot)
	{
		isBot = true;
		isStopBotMoveCenter = false;
		SetTargetMainPlayerBot();
		return;
	}
	// While the follow point is changing, no new parking is decided.
	if(!isStopBotMoveCenter && !(play && play->IsPointFollowChange()))
	{
		engine::GameObject *central = CentralObject();
		const engine::Vec2 own = Owner().GetTransform().Position().XY();
		if(central && (central->GetTransform().Position().XY() - own).Length() <= kBotStopDistance)
			isStopBotMoveCenter = true;
		else if(const auto *physics = GetEngine().FindSystem<engine::PhysicsWorld>())
		{
			physics->OverlapCircle(own + engine::Vec2{0.f, 1.f}, kBotStopDistance, mainCharacterLayerMask, false,
				listColliderBot);
			// One hit may be this character's own collider, so neighbours are looked for only from
			// two hits on.
			if(listColliderBot.size() > 1)
				for(engine::Collider2D *collider : listColliderBot)
				{
					const auto *other = collider->Owner().GetComponentInParent<CharacterZombieBase>();
					// Parking spreads from one member to the next: one stops at the centre, a
					// second stops beside it, and a third beside the second. Without this, members
					// that cannot reach the centre would keep pushing towards it.
					if(other && other != this && other->isStopBotMoveCenter)
					{
						isStopBotMoveCenter = true;
						break;
					}
				}
		}
	}
	if(aiPath)
		aiPath->maxSpeed = isStopBotMoveCenter ? 0.f : moveSpeed;
}

void CharacterZombieBase::Move()
{
	SetAnimationMove();
	FacingUpdate();
}

void CharacterZombieBase::SetAnimationMove()
{
	// The speed is read from whatever moves the body: the agent for a walking bot, the rigid body
	// otherwise.
	const bool agentMoves = isBot && aiPath && aiPath->canMove;
	engine::Vec2 v;
	float threshold = 0.5f;
	if(agentMoves)
		v = aiPath->velocity();
	else
	{
		v = charRigidBody ? charRigidBody->Velocity() : engine::Vec2{};
		threshold = isBot ? 0.1f : 0.5f;
	}
	// Both axes must be slow to count as standing: at a threshold of 0.5, (0.4, 0.4) stands and
	// (0.6, 0) runs. The idle pose is set only on the change from running, so it is not restarted
	// on each update.
	if(std::abs(v.x) < threshold && std::abs(v.y) < threshold)
	{
		if(isRunning)
		{
			isRunning = false;
			IdleUpdate();
		}
		return;
	}
	isRunning = true;
	if(!characterAnimationControl)
		return;
	const float f = mainSkeleton ? mainSkeleton->GetTransform().LocalScale().x : 1.f;
	bool forward;
	// Legs run backwards when the body moves against its facing, as when retreating while aiming:
	// v.x of 2 with f negative and a target is backwards. Mostly vertical movement, within 0.1 on
	// x, counts as forward, and so does an agent without a target.
	if(agentMoves)
		forward = (v.x >= 0.1f && f >= 0.f) || (v.x < -0.1f && f < 0.f) || (v.x >= -0.1f && v.x <= 0.1f) ||
			!HaveZombieTarget();
	else if(isBot)
		forward = (v.x >= 0.f && f >= 0.f) || (v.x <= 0.f && f <= 0.f);
	else
		forward = (v.x >= 0.1f && f > 0.f) || (v.x <= -0.1f && f < 0.f) || (v.x >= -0.1f && v.x <= 0.1f);
	// The leg rate follows the move speed but stays between normal and double.
	const float scale = std::clamp(moveSpeed * valueCoreMoveSpeedAnim, 1.f, 2.f);
	std::string_view legs = CharacterState::RunLeg;
	if(!forward)
		legs = characterAnimationControl->runbackLegAnimationReference.empty()
			? CharacterState::RunBackLeg
			: std::string_view(characterAnimationControl->runbackLegAnimationReference);
	characterAnimationControl->SetAnimation(legs, true, scale);
	// The arms belong to the shoot loop until its last round has ended, so the running pose for
	// the gun waits.
	if(isShooting || !endAnimShooting)
		return;
	const std::string &gun = characterAnimationControl->runGunAnimationReference;
	engine::SkeletonRenderer *skeleton = characterAnimationControl->Skeleton();
	if(gun.empty() || !skeleton || !skeleton->InstanceExists())
		return;
	// Started only when the arms track is empty or plays something else, so walking
	// never piles the loop up in the queue.
	const engine::TrackEntry *arms = skeleton->State().GetCurrent(1);
	if(!arms || arms->animationName != gun)
		characterAnimationControl->AddAnimation(gun, true, 1, scale);
}

void CharacterZombieBase::FacingUpdate()
{
	float value;
	// The target decides the facing while shooting; otherwise it is the agent's sideways speed for
	// a bot, and the stick for the player.
	const bool aiming = isShooting && HaveZombieTarget();
	if(aiming)
	{
		const float aimX = aimTrans ? aimTrans->Position().x : GetPosEnemyTarget().x;
		value = aimX - Owner().GetTransform().Position().x;
	}
	else if(isBot && aiPath)
		value = aiPath->velocity().x;
	else
		value = directionMoveJoystick.x;
	// A slow bot without a target keeps its facing, so small changes of speed do not flip it to
	// and fro.
	if(isBot && !HaveZombieTarget() && std::abs(value) <= 0.5f)
		return;
	SetScale(value);
}

void CharacterZombieBase::RotatePosShot()
{
	if(!isShooting || isDoingMission || !aimTrans)
		return;
	const engine::GameObject *target = zombieTransformTarget.Live();
	if(!target)
		return;
	engine::Vec2 p = target->GetTransform().Position().XY();
	// Enemies are aimed at one unit above their position, boxes at the position itself.
	if(target->CompareTag("Enemy"))
		p.y += 1.f;
	aimTrans->SetPosition(engine::Vec3(p.x, p.y, 0.f));
}

void CharacterZombieBase::ShootEnemy()
{
	if(!canShoot)
		return;
	// Runs on each update, so a Shoot that goes through StartShootCycle is turned away by
	// isShooting until the current cycle stops.
	if(HaveZombieTarget())
		Shoot();
	else
		StopShoot();
}

bool CharacterZombieBase::StartShootCycle()
{
	// True is returned only when a new cycle begins, so a caller can tell a fresh start from a
	// repeated call.
	if(isDead || isWin || isLose || !canShoot || isShooting)
		return false;
	isShooting = true;
	// Without a body to animate no loop runs, so none is left to finish.
	endAnimShooting = characterAnimationControl == nullptr;
	if(!characterAnimationControl)
		return true;
	characterAnimationControl->ClearTrackAdd();
	characterAnimationControl->AddAnimationWithEvent(characterAnimationControl->shootZombieAnimationReference, true,
		1, shootSpeed,
		[this] {
			// Called as the loop ends. The flag is raised only after the cycle has been stopped,
			// which releases the wait in IdleAfterShooting.
			if(!isShooting)
				endAnimShooting = true;
		},
		[this](std::string_view) {
			// The animation's event fires the shot. One that arrives after the stop, while the
			// last loop plays out, spawns nothing.
			if(isShooting)
				SpawnBulletShoot();
		});
	return true;
}

void CharacterZombieBase::StopShootCycle()
{
	if(!isShooting)
		return;
	// Cleared before Idle, whose routine waits for the loop's end callback, and that callback does
	// nothing while isShooting is set.
	isShooting = false;
	zombieTransformTarget.Reset();
	Idle();
}

void CharacterZombieBase::BindBodyAnimation(bool bind)
{
	// The driver holds the body for one life of it: the body is hidden at death and shown
	// again at a revive, so the hold is let go while still good and taken anew.
	if(characterAnimationControl)
		characterAnimationControl->ChangeCharacterSkeleton(bind ? mainSkeletonMesh : nullptr);
}

// ---- services ----

PlayContext *CharacterZombieBase::Play() const { return PlayContext::Of(*this); }

engine::GameObject *CharacterZombieBase::CentralObject() const
{
	const PlayContext *play = Play();
	return play ? play->SquadCentre() : nullptr;
}

void CharacterZombieBase::VibrateMedium(engine::Engine &engine)
{
	// Without game data there is no setting to consult, and the vibration is played.
	if(GameData::IsInstanceValid() && !GameData::I().Vibrate())
		return;
	if(auto *platform = engine.FindSystem<engine::PlatformServices>())
		platform->GetHaptics().Play(EnumName(HapticType::MediumImpact), 0.6f, 40);
}

void CharacterZombieBase::PlaceEffect(NamePrefabPool kind, engine::Vec2 offset, float releaseAfter)
{
	if(!PoolingManager::Exists())
		return;
	// Placed at a world position and not attached to the character, so the effect stays where it
	// began when the character moves on.
	const engine::Vec2 at = Owner().GetTransform().Position().XY() + offset;
	if(engine::GameObject *effect = PoolingManager::Instance().GetObject(kind, engine::Vec3(at.x, at.y, 0.f)))
		PoolingManager::Instance().DisableObject(effect, releaseAfter);
}

void CharacterZombieBase::ShotClip(std::string_view clip)
{
	if(characterAudioControl)
		characterAudioControl->ShotAudioClip(clip);
}

// Plays through the shared audio manager, whereas ShotClip uses the character's own audio
// controller; each stays silent when its player is absent.
void CharacterZombieBase::ServiceClip(std::string_view clip)
{
	if(AudioManager::Exists())
		AudioManager::Instance().Shot(clip);
}

} // namespace game
