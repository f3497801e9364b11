/*
 * Runs a pooled zombie through one life after another. SpawInRoom wipes what the last life left,
 * InitZombie makes the body solid and aimable, and from then on the physics step picks one mode:
 * return to the ground, chase or wander. Chasing leads to Attack, whose clip opens the hit box and
 * gives control back through a stored end callback. Damage leads to Dead, then to the kind's own
 * ending and the return to the pool. Delayed work is tied to the life number, because the same
 * object soon serves as another zombie.
 */
#include "game/enemies/ZombieBase.h"

#include "engine/anim/AnimationData.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/data/GameData.h"
#include "game/data/ZombieStatsBaseData.h"
#include "game/enemies/ZombieAttackCollider.h"
#include "game/enemies/ZombieRoom.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PlayContext.h"
#include "game/framework/PoolingManager.h"
#include "game/items/CoinIngameController.h"
#include "game/items/DynamiteController.h"
#include "game/items/ItemIngameControllerBase.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/Debuff.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace game {

namespace {

// Farthest a wander destination lies from the zombie on either axis, in world units.
constexpr float kWanderRadius = 20.f;
// Largest vertical gap to the target at which a blow may start, whatever the attack range.
constexpr float kAttackHeight = 1.f;
constexpr float kGroundReach = 1.f;
// Closer than this to the centre of a black hole the pull stops, so the body does not swing back
// and forth across it.
constexpr float kSuckInStop = 0.1f;
// Per-axis speed below which the zombie counts as standing and shows "idle".
constexpr float kStillVelocity = 0.1f;
// One drop in a hundred, tested against a roll from 0 to 1.
constexpr float kBuffDropChance = 0.01f;
constexpr float kShadowFadeIn = 0.1f;
constexpr float kFadeOutSeconds = 1.f;
constexpr float kBloodSeconds = 2.f;
// Debuffs outlive the death by this long; SpawInRoom cancels the pending clear if the object is
// reused sooner.
constexpr float kClearDebuffDelay = 0.5f;
constexpr std::array<NamePrefabPool, 6> kBloodSplashes{NamePrefabPool::BloodGreen0, NamePrefabPool::BloodGreen1,
	NamePrefabPool::BloodGreen2, NamePrefabPool::BloodGreen3, NamePrefabPool::BloodGreen4,
	NamePrefabPool::BloodGreen5};

engine::Colour WithAlpha(engine::Colour c, float a)
{
	c.a = a;
	return c;
}

} // namespace

// ---- creation and set-up --------------------------------------------------------------

void ZombieBase::AddAchievementProgress(std::string_view id, int32_t amount) const
{
	if(PlayContext *play = PlayContext::Of(*this))
		play->AddAchievementProgress(id, amount);
}

// Binds the parts by the child names of the template. A part that is not found stays null, and the
// code below tests for that, so a body without a shadow, canvas or agent still works.
void ZombieBase::SetupReference()
{
	engine::GameObject &root = Owner();
	if(engine::GameObject *skeleton = root.FindChild("MainSkeleton"))
	{
		mainSkeleton = skeleton->GetComponent<engine::SkeletonRenderer>();
		skeletonTransform = mainSkeleton ? &mainSkeleton->Owner().GetTransform() : nullptr;
		// Starting value of the facing cache. SetScale compares with it and skips equal values, so
		// it has to match the real scale before the first turn.
		facingScaleX = skeletonTransform ? skeletonTransform->LocalScale().x : 0.f;
		mainSkeletonMesh = mainSkeleton;
		characterAnimationControl = skeleton->GetComponent<CharacterAnimationController>();
	}
	if(engine::GameObject *shadow = root.FindChild("Shadow"))
		shadowFakeSpriteRender = shadow->GetComponent<engine::SpriteRenderer>();
	if(engine::GameObject *canvas = root.FindChild("CanvasCharacter"))
		canvasCharacterController = canvas->GetComponentInChildren<CanvasCharacterController>(true);
	if(engine::GameObject *audio = root.FindChild("CharacterAudioSource"))
		characterAudioControl = audio->GetComponent<CharacterAudioController>();
	dynamicObstacleObj = root.FindChild("DynamicObstacle");
	myRigidbody = root.GetComponent<engine::Rigidbody2D>();
	myCollider = root.GetComponent<engine::CapsuleCollider2D>();
	aiPath = root.GetComponent<engine::NavAgent>();
	aiDestinationSetter = root.GetComponent<engine::NavDestinationSetter>();
	attackCollider = root.GetComponentInChildren<ZombieAttackCollider>(true);
}

// The part of creation that bosses share; event handlers are left out because a boss registers its
// own.
void ZombieBase::CreateCommon()
{
	// Zombies and bosses are pooled and made before play: what each one's first wander,
	// attack or target search needs is made now, so the first life in play does not
	// allocate.
	PrepareOwnedWork();
	// References that are already bound are kept and not looked up again.
	if(!mainSkeleton)
		SetupReference();
	// The size without the facing: a template scaled by -0.5 gives 0.5, and SetScale puts the sign
	// back on.
	if(mainSkeleton)
		scaleValue = std::fabs(mainSkeleton->Owner().GetTransform().LocalScale().x);
	if(characterAnimationControl)
		characterAnimationControl->eventCallBack = [this](std::string_view name) { OnAttackEvent(name); };
}

void ZombieBase::OnCreate()
{
	CreateCommon();
	RegisterEvents();
	// A zombie carries few effects at once (a burn, a poison, a freeze): room for them is
	// made with the pooled zombie, not at its first hit in play.
	for(auto *list : {&debuffs, &newDebuffs, &expriedDebuffs})
		list->reserve(8);
}

void ZombieBase::RegisterEvents()
{
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenForLife(*this, EventID::Win, [this](const void *, const std::any &) { OnWin(); });
	bus.ListenForLife(*this, EventID::Lose, [this](const void *, const std::any &) { OnLose(); });
	bus.ListenForLife(*this, EventID::PlayerRevive, [this](const void *, const std::any &) { OnPlayerRevive(); });
}

// After a win the zombie must not pick a new target, so searching is switched off as well as the
// current target dropped. OnLose leaves searching on, and a wanderer can then take up the chase
// once somebody is alive again.
void ZombieBase::OnWin()
{
	if(isDead)
		return;
	canFindPlayer = false;
	playerTrans.Reset();
	SetMoveRandom();
}

void ZombieBase::OnLose()
{
	if(isDead)
		return;
	SetMoveRandom();
}

void ZombieBase::OnPlayerRevive()
{
	if(isDead)
		return;
	// Does nothing for a zombie already in chase; the reset after it clears a jump or attack that
	// was under way.
	TriggerPlayer();
	InitZombiePrivate();
}

// Both tests are needed: the life number tells a reused object from the one that asked, and the
// active test rejects one that is switched off.
bool ZombieBase::LiveIn(uint32_t life) const { return Owner().Life() == life && Owner().ActiveInHierarchy(); }

uint32_t ZombieBase::CurrentLife() const { return Owner().Life(); }

engine::Vec2 ZombieBase::Position2D() const { return Owner().GetTransform().Position().XY(); }

float ZombieBase::RandomValue() { return GetEngine().Random(engine::RandomStreamId::Gameplay).Value(); }

int32_t ZombieBase::RandomRange(int32_t min, int32_t max)
{
	return GetEngine().Random(engine::RandomStreamId::Gameplay).Range(min, max);
}

// Flattens a point in the unit sphere by dropping z, so destinations lie denser near the zombie
// than towards the rim. A draw of (0.5, -0.2, 0.7) becomes an offset of (10, -4).
engine::Vec2 ZombieBase::PickRandomPoint()
{
	const engine::Vec2 from = aiPath ? aiPath->Position() : Position2D();
	const engine::Vec3 r = GetEngine().Random(engine::RandomStreamId::Gameplay).InsideUnitSphere();
	return from + engine::Vec2{r.x, r.y} * kWanderRadius;
}

// ---- spawn, numbers, init --------------------------------------------------------------

void ZombieBase::SpawInRoom(ZombieRoom *room, float levelZombie, bool tutorialZombie, bool idleInHomeZombie,
	int32_t wave)
{
	SetActiveVFXBuffDebuff(BuffDebuffType::FlameDebuff, false);
	roomController = RoomHandle(room);
	// Alive from here on: the last life's death must not swallow this one's.
	isDead = false;
	// Holds back OnUpdate and OnFixedUpdate until InitZombie clears it, so nothing moves or
	// attacks during the spawn clip.
	isSpawning = true;
	waveID = wave;
	isIdleZombieInHome = idleInHomeZombie;
	if(myCollider)
		myCollider->SetEnabled(false);
	// Hit and HitWithStay ignore blows until InitZombie sets both flags again.
	canAim = canAimStay = false;
	if(aiPath)
		aiPath->SetEnabled(false);
	// A pooled zombie starts this life with nothing of the last one: no slow factor, no
	// debuffs, no pending clear, no area or hole holding it, the hit box shut.
	StopRoutine("WaitTimeSlowdown");
	// The last death queued this clear for half a second later; left pending, it would strip
	// debuffs given to the new life.
	CancelInvoke("ClearAllDebuff");
	currentPercentSlow = 0.f;
	ClearAllDebuff();
	freezeCount = 0;
	// A count left over from the last life would make RefreshAgentMove hold the zombie still with
	// no hole around.
	suckInCount = 0;
	isSuckIn = false;
	isFreeze = false;
	hasPercentSpeed = false;
	retiring = false;
	if(attackCollider)
		attackCollider->CloseHit();

	if(characterAnimationControl)
	{
		// The driver's hold on the skeleton is kept per life of the pooled object.
		characterAnimationControl->ChangeCharacterSkeleton(mainSkeleton);
		characterAnimationControl->ResetAnimationState();
		characterAnimationControl->SetOpacity(1.f);
	}
	if(characterAnimationControl && characterAnimationControl->HasAnimation("spawn"))
	{
		characterAnimationControl->SetAnimationWithLoopCount("spawn", false, 1.f, InThisLife([](ZombieBase &zombie) {
			// InitZombie clears isDead, so a zombie that died during the clip would come back to
			// life without this test.
			if(zombie.isDead)
				return;
			zombie.characterAnimationControl->SetAnimation("idle", true);
			zombie.InitZombie();
			zombie.StartMoving();
		}));
	}
	else
	{
		// With no spawn clip the zombie is ready at once, before its numbers are set below.
		InitZombie();
		StartMoving();
	}
	// Works for both branches. Without a spawn clip, SetHealth refills the health that InitZombie
	// took from the old value and redraws the bar; with one, InitZombie copies the new health when
	// the clip ends.
	SetupStatsData(levelZombie, tutorialZombie);
}

// Copies the first row of the sheet and derives this life's numbers from it. The copy belongs to
// the zombie, so changing info leaves the shared sheet alone.
void ZombieBase::SetupStatsData(float level, bool tutorialZombie)
{
	const ZombieStatsInfo *row = zombieStatsBaseData ? zombieStatsBaseData->FirstRow() : nullptr;
	hasInfo = row != nullptr;
	if(row)
		info = *row;
	else
	{
		info = ZombieStatsInfo{};
		info.type = type;
		engine::Log::Once("ZombieBase.NoSheet." + std::to_string(static_cast<int>(type)), engine::LogLevel::Warning,
			"zombie " + std::string(Owner().Name()) + " has no stats row; it plays with the default numbers");
	}
	if(tutorialZombie || isIdleZombieInHome)
	{
		// Tutorial and home zombies get a quarter of the sheet's damage and health, and the level
		// plays no part.
		SetDame(info.damage / 4);
		SetHealth(info.maxHealth / 4);
	}
	else
	{
		// A level of 0 or less counts as 1. Otherwise it scales the row and the fraction is cut
		// off: damage 15 at level 1.5 is 22.5 and becomes 22.
		const float multiplier = level <= 0.f ? 1.f : level;
		SetDame(engine::TruncToInt64(multiplier * static_cast<float>(info.damage)));
		SetHealth(engine::TruncToInt64(multiplier * static_cast<float>(info.maxHealth)));
	}
	SetAttackSpeed(info.attackSpeed);
	SetZombieSpeed(info.moveSpeed);
	originalRangeCanAttackPlayer = rangeCanAttackPlayer = info.attackRange;
	SetFactorCoin(info.factorCoin);
	// Runs last, so a kind can replace any number set above.
	SetupStatsDataPrivate();
}

// Works out what one dropped coin is worth from the upgrade prices in the store. A lowest price of
// 250 with a factor of 40 gives 6.25, cut to 6. A coin zombie pays the full lowest price and
// ignores the factor; a boss starts from the average price.
void ZombieBase::SetFactorCoin(float value)
{
	factorCoin = value;
	// A factor of 0 or less would divide by nothing: it counts as 1.
	const float divisor = value > 0.f && std::isfinite(value) ? value : 1.f;
	if(!GameData::IsInstanceValid())
	{
		// With no store there are no prices to derive from, so coins carry no value.
		valueCoin = 0;
		return;
	}
	const GameData &data = GameData::I();
	if(type == ZombieType::Boss)
		valueCoin = engine::TruncToInt64(static_cast<float>(data.AverageCoinUpgradeCharacter()) / divisor);
	else if(type == ZombieType::CoinZombie)
		valueCoin = data.LowestCoinUpgradeCharacterCurrent();
	else
		valueCoin = engine::TruncToInt64(static_cast<float>(data.LowestCoinUpgradeCharacterCurrent()) / divisor);
}

// Turns a spawned body into a fighting one. It ends in chase mode; SpawInRoom calls StartMoving
// afterwards to choose between chase and wander.
void ZombieBase::InitZombie()
{
	hitFlashLeft = 0.f;
	if(mainSkeleton)
		mainSkeleton->SetFlash(0.f);
	isDead = false;
	isJumping = false;
	isMoveToGroundSpawn = false;
	isRunning = false;
	isAttacking = false;
	isSuckIn = false;
	isFreeze = false;
	canFindPlayer = true;
	// The kind's hook comes before the health is filled, so a change it makes to health counts in
	// this life.
	InitZombiePrivate();
	currentHealth = health;
	if(canvasCharacterController)
	{
		canvasCharacterController->Owner().SetActive(true);
		canvasCharacterController->UpdateDisplayHealth(static_cast<double>(currentHealth), static_cast<double>(health));
	}
	// StartMoving only sets the wish to move; AgentMayMove also asks for an enabled agent, which
	// this provides.
	if(aiPath)
		aiPath->SetEnabled(true);
	if(aiDestinationSetter)
		aiDestinationSetter->SetEnabled(true);
	if(dynamicObstacleObj)
		dynamicObstacleObj->SetActive(true);
	if(characterAnimationControl)
	{
		characterAnimationControl->SetOpacity(1.f);
		characterAnimationControl->SetOrderLayer(0);
	}
	if(shadowFakeSpriteRender)
	{
		engine::GameObject &shadow = shadowFakeSpriteRender->Owner();
		shadow.SetActive(true);
		// A fade-out from the last death may still be running on the shadow and would work against
		// the fade-in below.
		engine::Tweens::KillTarget(shadow);
		// Takes back the sideways shift that Dead gave the shadow.
		shadow.GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
		engine::SpriteRenderer *sprite = shadowFakeSpriteRender;
		// Raises alpha to 1 and keeps the shadow's tint, as the death fade left alpha at or near
		// 0.
		engine::Tweens::ColourOf(
			shadow, [sprite] { return sprite->GetColour(); }, [sprite](engine::Colour c) { sprite->SetColour(c); },
			WithAlpha(sprite->GetColour(), 1.f), kShadowFadeIn);
	}
	if(myCollider)
		myCollider->SetEnabled(true);
	// From here the per-frame and per-step work runs.
	isSpawning = false;
	canAim = canAimStay = true;
	TriggerPlayer();
	SetActiveVFXBuffDebuff(BuffDebuffType::FlameDebuff, false);
}

// The default reset between actions; OnPlayerRevive uses it too, so it must suit a zombie in
// mid-fight and not just a new one.
void ZombieBase::InitZombiePrivate()
{
	isJumping = false;
	isAttacking = false;
}

// Sets the chase directly and not through TriggerPlayer, which returns early when isFollowPlayer
// is already true and would then leave the agent's state untouched.
void ZombieBase::StartMoving()
{
	if(isIdleZombieInHome || RoomWantsChase())
	{
		moveRandom = false;
		SetFollowPlayer(true);
	}
	else
		SetMoveRandom();
}

// ---- modes -----------------------------------------------------------------------------

void ZombieBase::SetFollowPlayer(bool value)
{
	// Mode and movement change together here: passing false also halts the agent. Code that wants
	// movement without a chase calls SetAIPath(true) afterwards.
	isFollowPlayer = value;
	wantMove = value;
	RefreshAgentMove();
}

void ZombieBase::SetAIPath(bool value)
{
	wantMove = value;
	RefreshAgentMove();
}

// Tells whether the agent is really driving the body: present, enabled and allowed to move.
bool ZombieBase::AgentMayMove() const { return aiPath && aiPath->Enabled() && aiPath->canMove; }

float ZombieBase::AgentMaxSpeed() const { return aiPath ? aiPath->maxSpeed : 0.f; }

// Combines what the mode wants with what holds the zombie. The wish stays in wantMove while a hole
// has it, so the old movement resumes on release without the mode being set again.
void ZombieBase::RefreshAgentMove()
{
	if(!aiPath)
		return;
	// A black hole holds the zombie whatever its mode asks; it moves only under the pull.
	const bool move = wantMove && suckInCount == 0;
	// Velocity is cleared just on the change from moving to stopped, so an impulse given to a
	// standing zombie is not wiped by a later refresh.
	const bool was = aiPath->canMove;
	aiPath->canMove = move;
	// The agent stops writing velocities once it may not move: stand still, not slide.
	if(was && !move && suckInCount == 0 && myRigidbody)
		myRigidbody->SetVelocity({});
}

// Asks for wandering and returns; the change comes from the routine, which an inactive object
// cannot usefully start.
void ZombieBase::SetMoveRandom()
{
	if(!Owner().ActiveInHierarchy())
		return;
	StartRoutine(WaitThenWander());
}

engine::Routine ZombieBase::WaitThenWander()
{
	// An attack in progress is allowed to finish. An attack whose isAttacking flag stays set would
	// keep the zombie from wandering.
	co_await engine::WaitWhile([this] { return isAttacking; });
	// The order matters: this call clears the wish to move, and SetAIPath below sets it again for
	// the wander.
	SetFollowPlayer(false);
	if(aiDestinationSetter)
		aiDestinationSetter->ClearTarget();
	moveRandom = true;
	SetAIPath(true);
}

void ZombieBase::TriggerPlayer()
{
	if(isDead || isFollowPlayer)
		return;
	moveRandom = false;
	SetFollowPlayer(true);
}

// Takes up the chase after a pause such as an attack, which had switched following off. If the
// target has gone in the meantime the zombie wanders.
void ZombieBase::DelayFollowPlayer()
{
	if(playerTrans.Live())
		SetFollowPlayer(true);
	else
		SetMoveRandom();
}

// ---- per frame and per physics step ----------------------------------------------------

void ZombieBase::OnUpdate(const engine::FrameTime &time)
{
	// Counted down before the dead test, so the flash of a killing blow still fades on the corpse.
	if(hitFlashLeft > 0.f)
	{
		hitFlashLeft -= time.delta;
		if(mainSkeleton)
			mainSkeleton->SetFlash(hitFlashLeft > 0.f ? 0.85f : 0.f);
	}
	if(isDead || isSpawning)
		return;
	SetAnimationMove();
	UpdateDebuffs(time.delta);
}

// Picks "run" or "idle" from the agent's real velocity. The clip is set when isRunning flips and
// not on each frame, which would restart it. While the agent may not move nothing is touched, so
// an attack clip is not replaced by "idle".
void ZombieBase::SetAnimationMove()
{
	if(!AgentMayMove() || !characterAnimationControl)
		return;
	const engine::Vec2 v = aiPath->velocity();
	if(std::fabs(v.x) < kStillVelocity && std::fabs(v.y) < kStillVelocity)
	{
		if(isRunning)
		{
			isRunning = false;
			characterAnimationControl->SetAnimation("idle", true);
		}
	}
	else if(!isRunning)
	{
		isRunning = true;
		// The clip follows the speed between normal and double pace: a speed of 3 at a factor of
		// 0.5 plays at 1.5, a speed of 5 would give 2.5 and is held at 2, and a product below 1
		// plays at 1.
		const float speed = std::clamp(currentSpeedMove * valueCoreMoveSpeedAnim, 1.f, 2.f);
		characterAnimationControl->SetAnimation("run", true, speed);
	}
}

// Chooses the mode for this physics step. Returning to the ground outranks the chase, and the
// chase outranks wandering, so leftover flags of a lower mode do no harm.
void ZombieBase::OnFixedUpdate(float)
{
	if(isDead || isSpawning)
		return;
	// The agent does the walking; this branch just watches for arrival, and the early return keeps
	// the zombie from attacking on its way.
	if(isMoveToGroundSpawn)
	{
		if(engine::GameObject *point = posGroundSpawn.Live())
			if(GetDistance(point->GetTransform().Position().XY()) <= kGroundReach)
				RetireIntoGround();
		return;
	}
	if(isFollowPlayer)
	{
		// The closest member is searched again on each step, so the target can change in
		// mid-chase. The search may also end the chase, which is why the two checks after it test
		// the target again.
		FindPlayer();
		CheckEnemyFollowPlayer();
		CheckScaleWithFollow();
		return;
	}
	if(moveRandom && AgentMayMove())
	{
		// While a path is being computed no new point is asked for; otherwise each step would
		// throw away the search in progress.
		if(aiPath->pathPending())
			SetScale(aiPath->velocity().x);
		else if(aiPath->reachedEndOfPath() || !aiPath->hasPath())
		{
			// Reached when the last path is used up or there was none: a new point is drawn and
			// its search requested at once.
			aiPath->SetDestination(PickRandomPoint());
			aiPath->SearchPath();
		}
		else
			SetScale(aiPath->velocity().x);
		if(canFindPlayer)
		{
			FindPlayer();
			// The agent is already moving, so setting the flag is enough to start the chase on the
			// next step.
			if(playerTrans.Live())
				isFollowPlayer = true;
		}
	}
}

// Without a play context the list is empty, no target is found, and SetPlayerTrans sends the
// zombie wandering.
void ZombieBase::FindPlayer()
{
	const PlayContext *play = PlayContext::Of(*this);
	listCharacterTarget = play ? play->AliveSquad() : std::span<engine::Transform *const>();
	const engine::Transform *target = GetClosestEnemy(listCharacterTarget);
	// The level may change its list before the next search: no view of it is kept.
	listCharacterTarget = {};
	SetPlayerTrans(target ? target->Owner().GetHandle() : engine::Handle<engine::GameObject>());
}

// Compares squared distances, which order the same as real ones and need no root: an offset of (3,
// 4, 0) counts as 25. Null entries are skipped, an empty list gives null, and on a tie the earlier
// entry wins.
engine::Transform *ZombieBase::GetClosestEnemy(std::span<engine::Transform *const> list)
{
	const engine::Vec3 here = Owner().GetTransform().Position();
	engine::Transform *best = nullptr;
	float bestDistance = 0.f;
	for(engine::Transform *candidate : list)
	{
		if(!candidate)
			continue;
		const engine::Vec3 d = candidate->Position() - here;
		const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
		if(!best || distance < bestDistance)
		{
			best = candidate;
			bestDistance = distance;
		}
	}
	return best;
}

// Stores the target and passes it to the agent's setter when it differs. A target that is not live
// ends the chase.
void ZombieBase::SetPlayerTrans(engine::Handle<engine::GameObject> target)
{
	if(aiDestinationSetter && !(aiDestinationSetter->Target() == target))
		aiDestinationSetter->SetTarget(target);
	playerTrans = target;
	if(!target.Live())
	{
		// Has to be read before the next line clears isFollowPlayer, or a chaser with moveRandom
		// still set would pass for a wanderer and get no new request.
		const bool wandering = moveRandom && !isFollowPlayer;
		isFollowPlayer = false;
		// Already wandering: no new request every step while nobody is left to chase.
		if(!wandering)
			SetMoveRandom();
	}
}

// Attacks when the target is in range and roughly level with the zombie. With a range of 2, a
// target 0.5 to the side and 1.5 above is about 1.58 away, yet the height rule refuses the blow. A
// jumping kind that may not attack then tries its jump reach.
void ZombieBase::CheckEnemyFollowPlayer()
{
	const engine::GameObject *target = playerTrans.Live();
	if(!target || !isFollowPlayer)
		return;
	const engine::Vec2 there = target->GetTransform().Position().XY();
	const float d = GetDistance(there);
	const float dy = std::fabs(Position2D().y - there.y);
	if(d <= rangeCanAttackPlayer && dy <= kAttackHeight)
		Attack();
	else if(type == ZombieType::JumpZombie && d <= rangeCanJumpPlayer)
		JumpToPlayer();
}

// The check before it may have started an attack or jump, which has already set the facing and
// ended the chase.
void ZombieBase::CheckScaleWithFollow()
{
	if(!isFollowPlayer)
		return;
	if(const engine::GameObject *target = playerTrans.Live())
		SetScale(target->GetTransform().Position().x - Position2D().x);
}

void ZombieBase::SetScale(float dx)
{
	// A zero or non-finite offset says nothing about direction, so the present facing stays.
	if(!skeletonTransform || dx == 0.f || !std::isfinite(dx))
		return;
	// Only this sets the skeleton's scale: the crowd turns rarely, and each zombie's
	// facing is then settled without reaching into its skeleton every step.
	const float x = dx > 0.f ? scaleValue : -scaleValue;
	if(x == facingScaleX)
		return;
	facingScaleX = x;
	skeletonTransform->SetLocalScale({x, scaleValue});
}

float ZombieBase::GetDistance(engine::Vec2 point) const { return engine::Vec2::Distance(Position2D(), point); }

// ---- attacks ---------------------------------------------------------------------------

void ZombieBase::Attack()
{
	// Turns to the target before the chase is switched off, since CheckScaleWithFollow no longer
	// runs during the attack.
	if(const engine::GameObject *target = playerTrans.Live())
		SetScale(target->GetTransform().Position().x - Position2D().x);
	isRunning = false;
	isAttacking = true;
	// Halts the agent and also keeps CheckEnemyFollowPlayer from starting another attack on the
	// next step; the chase has to be resumed explicitly afterwards.
	SetFollowPlayer(false);
}

// Releases the routines that wait on isAttacking before they wander or head for the ground.
void ZombieBase::EndAttack() { isAttacking = false; }

// Turns, stops the chase and marks the jump; the leap itself is left to the kind. Without a live
// target nothing changes.
void ZombieBase::JumpToPlayer()
{
	const engine::GameObject *target = playerTrans.Live();
	if(!target)
		return;
	isRunning = false;
	isJumping = true;
	SetFollowPlayer(false);
	SetScale(target->GetTransform().Position().x - Position2D().x);
}

void ZombieBase::OnAttackEvent(std::string_view eventName)
{
	// Clips without a hit window of their own open the hit box briefly on their blow.
	if(eventName != "attack" || !attackCollider || isDead || !isAttacking || hitWindowFromClip)
		return;
	attackCollider->OpenHit(kHitWindow);
}

engine::TrackEntry *ZombieBase::PlayAttackAnimation(std::string_view name, float timeScale,
	std::function<void()> onEnd, bool endOnInterrupt)
{
	// Cleared per clip, so an attack without a "hit" window falls back to the event in
	// OnAttackEvent.
	hitWindowFromClip = false;
	if(!characterAnimationControl || !characterAnimationControl->Skeleton())
	{
		// Put off to a later tick and not called here, so the caller finishes starting its attack
		// before the end arrives.
		if(onEnd)
			InvokeAfter(0.f, InThisLife(std::move(onEnd)));
		return nullptr;
	}
	// The action clips never depend on the current name, and their end runs once whether
	// the clip completes or is replaced, so a zombie is never left standing in an attack.
	// The end is kept here and the clip's callbacks carry only which life and which attack
	// they belong to: small enough to need no heap, as a horde attacks all the time.
	// An attack that this one replaces ends first if it ends on interruption (its clip is
	// replaced below); otherwise, or if it was of an earlier life, its end is dropped.
	if(attackSerial != attackEndedSerial)
	{
		if(attackEndsOnInterrupt)
			FinishAttackClip(attackLife, attackSerial);
		// Marks the old attack as finished, so its late callbacks are ignored. With attack 7 still
		// open, attackEndedSerial becomes 7 and the new attack gets 8; a callback carrying 7 then
		// matches neither test in FinishAttackClip.
		attackEndedSerial = attackSerial;
		attackOnEnd = nullptr;
	}
	attackEndsOnInterrupt = endOnInterrupt;
	attackOnEnd = std::move(onEnd);
	const uint32_t life = attackLife = Owner().Life();
	const uint32_t attack = ++attackSerial;
	std::function<void()> end = [this, life, attack] { FinishAttackClip(life, attack); };
	characterAnimationControl->SetAnimationWithLoopCount(name, false, timeScale, end);
	engine::SkeletonRenderer *skeleton = characterAnimationControl->Skeleton();
	engine::TrackEntry *entry = skeleton ? skeleton->State().GetCurrent(0) : nullptr;
	// The track shows another clip, so the requested one did not start. Callers must expect null.
	if(!entry || entry->animationName != name)
		return nullptr;
	// With endOnInterrupt the interruption counts as the end. Without it the hit box is shut, so
	// it cannot stay open without its clip, and the stored end is not run.
	if(endOnInterrupt)
		entry->onInterrupt = end;
	else
		entry->onInterrupt = [this, life, attack] {
			if(LiveIn(life) && attack == attackSerial && attackCollider)
				attackCollider->CloseHit();
		};
	// A clip that carries a "hit" window controls the box itself, for exactly as long as the
	// window lasts.
	const engine::AnimationData *clip = entry->Animation();
	if(clip && attackCollider)
		for(const engine::AnimationWindow &window : clip->windows)
			if(window.name == "hit")
				hitWindowFromClip = true;
	if(hitWindowFromClip)
		entry->onWindow = InThisLifeWindow();
	return entry;
}

// Runs the stored end of one attack at most once, whichever of completion, interruption or
// replacement comes first.
void ZombieBase::FinishAttackClip(uint32_t life, uint32_t attack)
{
	// A callback of an earlier attack, or one that already ran.
	if(attack != attackSerial || attack == attackEndedSerial)
		return;
	if(!LiveIn(life))
	{
		// The attack's life is over: its end belongs to no one now.
		if(Owner().Life() != life)
		{
			attackEndedSerial = attack;
			attackOnEnd = nullptr;
		}
		// In the same life but switched off, the attack stays open and its end is kept.
		return;
	}
	// Marked before the end runs, because that end may start the next attack and lead back into
	// this method.
	attackEndedSerial = attack;
	if(attackCollider)
		attackCollider->CloseHit();
	if(std::function<void()> onEnd = std::move(attackOnEnd))
	{
		// Emptied before the call: the end may start a new attack that stores its own callback
		// here, and clearing afterwards would erase it.
		attackOnEnd = nullptr;
		onEnd();
	}
}

std::function<void(std::string_view, bool)> ZombieBase::InThisLifeWindow()
{
	// The clip lives on this zombie's own skeleton, so the zombie outlives it; the life
	// number keeps a pooled zombie's next life out of it. Small enough to need no heap.
	const uint32_t life = Owner().Life();
	return [this, life](std::string_view window, bool opened) {
		if(!Owner().ActiveInHierarchy() || Owner().Life() != life || window != "hit" || !attackCollider)
			return;
		// An opening on a dead zombie falls through to the closing branch. OpenHit gets no time
		// here, so the box stays open until the window's closing call or another CloseHit.
		if(opened && !isDead)
			attackCollider->OpenHit();
		else
			attackCollider->CloseHit();
	};
}

// ---- damage and death ------------------------------------------------------------------

void ZombieBase::Hit(int64_t value, bool isCritical)
{
	if(isDead || !canAim)
		return;
	ShowDamage(value, isCritical);
	TakeDamage(value);
}

// Damage from lasting contact, limited by its own pause. Calls during the pause are dropped, while
// Hit still gets through.
void ZombieBase::HitWithStay(int64_t value, bool isCritical)
{
	if(isDead || !canAimStay)
		return;
	// Started before the damage, so that a killing blow stops this routine along with the others
	// in StopLife.
	StartRoutine("SetCanAimStay", SetCanAimStay());
	ShowDamage(value, isCritical);
	TakeDamage(value);
}

// Shows the full blow, even where it exceeds the health left.
void ZombieBase::ShowDamage(int64_t value, bool isCritical)
{
	PlayContext *play = PlayContext::Of(*this);
	if(!play)
		return;
	// Over the head, where the health bar is.
	const engine::Vec3 at = canvasCharacterController ? canvasCharacterController->Owner().GetTransform().Position()
													  : Owner().GetTransform().Position();
	play->ShowDamageNumber({at.x, at.y + 0.3f}, value, isCritical);
}

void ZombieBase::TakeDamage(int64_t value)
{
	// A negative blow would heal: it counts as none.
	const int64_t blow = std::max<int64_t>(value, 0);
	// Health stops at 0: a blow of 8 on 5 health leaves 0, and a blow of 5 on 8 leaves 3.
	currentHealth = blow >= currentHealth ? 0 : currentHealth - blow;
	if(blow > 0 && mainSkeleton)
	{
		hitFlashLeft = kHitFlashSeconds;
		mainSkeleton->SetFlash(0.85f);
	}
	// A coin zombie pays on each accepted hit, even one that does no damage.
	if(type == ZombieType::CoinZombie)
		SpawnCoin(1, 2);
	if(canvasCharacterController)
		canvasCharacterController->UpdateDisplayHealth(static_cast<double>(currentHealth), static_cast<double>(health));
	if(currentHealth <= 0)
		Dead();
}

engine::Routine ZombieBase::SetCanAimStay()
{
	canAimStay = false;
	co_await engine::WaitSeconds(timeCanAimStay);
	canAimStay = true;
}

// Ends the activity shared by a death and a retreat into the ground. Pending calls and routines go
// first, so none of them can switch movement or aiming back on.
void ZombieBase::StopLife()
{
	CancelAllInvokes();
	StopAllRoutines();
	isDead = true;
	if(aiPath)
		aiPath->SetEnabled(false);
	if(aiDestinationSetter)
		aiDestinationSetter->SetEnabled(false);
	if(dynamicObstacleObj)
		dynamicObstacleObj->SetActive(false);
	if(canvasCharacterController)
		canvasCharacterController->Owner().SetActive(false);
	if(myRigidbody)
		myRigidbody->SetVelocity({});
	if(myCollider)
		myCollider->SetEnabled(false);
	if(attackCollider)
		attackCollider->CloseHit();
	isRunning = false;
	// Queued after CancelAllInvokes, which would have removed it. The delay also leaves the lists
	// intact if the killing blow came from a debuff while UpdateDebuffs was walking them.
	Invoke("ClearAllDebuff", kClearDebuffDelay, [this] { ClearAllDebuff(); });
}

void ZombieBase::Dead()
{
	if(isDead)
		return;
	// Sets isDead before anything else is triggered, so a second call during the death returns at
	// once.
	StopLife();
	SetActiveVFXBuffDebuff(BuffDebuffType::FlameDebuff, false);
	if(shadowFakeSpriteRender && mainSkeleton)
	{
		// Moves the shadow towards the side the body faces, farther for a boss.
		const float shift = type == ZombieType::Boss ? 1.f : 0.5f;
		const bool facesRight = mainSkeleton->Owner().GetTransform().LocalScale().x >= 0.f;
		engine::Transform &shadow = shadowFakeSpriteRender->Owner().GetTransform();
		engine::Vec3 p = shadow.LocalPosition();
		p.x += facesRight ? shift : -shift;
		shadow.SetLocalPosition(p);
	}
	if(PoolingManager *pool = PoolingManager::TryGet())
	{
		// The upper bound is exclusive, so the index runs from 0 to 5 and fits the six splashes.
		const NamePrefabPool splash = kBloodSplashes[static_cast<size_t>(RandomRange(0, 6))];
		const engine::Vec3 here = Owner().GetTransform().Position();
		if(engine::GameObject *blood = pool->GetObject(splash, {here.x, here.y + 2.f, here.z}))
			pool->DisableObject(blood, kBloodSeconds);
	}
	// Coins appear at the zombie's position, so they are dropped before the kind's ending can
	// start releasing the body.
	SpawnCoinDead();
	ActionDeadPrivate();
	// Announced after the kind's own ending, so listeners see the zombie fully dead.
	EventDispatcher::I().PostEvent(this, EventID::ZombieDead, static_cast<ZombieBase *>(this));
}

// A quiet exit: it skips Dead, so there is no blood, coin, ZombieDead event or room report. The
// guard keeps a second call from starting another fade.
void ZombieBase::RetireIntoGround()
{
	if(retiring)
		return;
	retiring = true;
	StopLife();
	PlayAnimation("idle", true, 1.f);
	FadeOutAndRelease(false, false);
}

// Fades the body and gives it back after delay seconds. The closing step hangs either on the
// shadow's fade or on a timer, never on both.
void ZombieBase::FadeOutAndRelease(bool reportToRoom, bool bonusReport, float delay)
{
	if(characterAnimationControl)
	{
		characterAnimationControl->SetFadeOpacity(0.f);
		characterAnimationControl->SetOrderLayer(0);
	}
	std::function<void()> finish = InThisLife([reportToRoom, bonusReport](ZombieBase &zombie) {
		// Released before the report, so the object has been handed back by the time the room
		// reacts.
		zombie.ReleaseToPool();
		if(reportToRoom)
			zombie.ReportDeathToRoom(bonusReport);
	});
	if(shadowFakeSpriteRender && shadowFakeSpriteRender->Owner().ActiveInHierarchy())
	{
		engine::SpriteRenderer *sprite = shadowFakeSpriteRender;
		engine::TweenOptions options;
		options.onComplete = finish;
		const engine::TweenId id = engine::Tweens::ColourOf(
			sprite->Owner(), [sprite] { return sprite->GetColour(); }, [sprite](engine::Colour c) { sprite->SetColour(c); },
			WithAlpha(sprite->GetColour(), 0.f), delay, options);
		// A tween that did not start will not call finish; the timer below then does it, or the
		// body would stay in the scene.
		if(id != engine::TweenId::None)
			return;
	}
	InvokeAfter(delay, finish);
}

// Returns the object to its pool, or switches it off when there is no pool. With a positive delay
// the skeleton is not detached here.
void ZombieBase::ReleaseToPool(float delay)
{
	// Let go of the skeleton's events while this life's hold on it is still good.
	if(delay <= 0.f && characterAnimationControl)
		characterAnimationControl->ChangeCharacterSkeleton(nullptr);
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&Owner(), delay);
	else if(delay <= 0.f)
		Owner().SetActive(false);
	else
		InvokeAfter(delay, InThisLife([](ZombieBase &zombie) { zombie.Owner().SetActive(false); }));
}

// Without a skeleton a one-shot clip still reports its end on a later tick, as endings such as a
// boss's release depend on it. A looping clip has no end, so its callback is dropped.
void ZombieBase::PlayAnimation(std::string_view name, bool loop, float timeScale, std::function<void()> onComplete)
{
	if(characterAnimationControl && characterAnimationControl->Skeleton())
		characterAnimationControl->SetAnimationWithLoopCount(name, loop, timeScale, std::move(onComplete));
	else if(onComplete && !loop)
		InvokeAfter(0.f, std::move(onComplete));
}

void ZombieBase::PlaySound(std::string_view name)
{
	if(characterAudioControl)
		characterAudioControl->ShotAudioClip(name);
}

// ---- drops -----------------------------------------------------------------------------

void ZombieBase::SpawnCoinDead()
{
	if(isIdleZombieInHome)
		return;
	// The sheet holds a percentage: 30 becomes 0.3, and a roll up to that value drops a coin.
	if(RandomValue() <= info.coinPercentage / 100.f)
		SpawnCoin(1, 2);
}

void ZombieBase::SpawnCoin(int32_t min, int32_t max)
{
	if(isIdleZombieInHome)
		return;
	// The upper bound is not included, so the calls with 1 and 2 in this class drop exactly one
	// coin.
	const int32_t n = RandomRange(min, max);
	for(int32_t i = 0; i < n; ++i)
		DropCoin(type == ZombieType::Boss);
}

// Zombies on the home screen drop nothing; the others leave the item in about one case in a
// hundred.
void ZombieBase::SpawnBuffHealth()
{
	if(isIdleZombieInHome || RandomValue() > kBuffDropChance)
		return;
	DropPickup(NamePrefabPool::BuffHealthItem);
}

void ZombieBase::SpawnBuffSpeed()
{
	if(isIdleZombieInHome || RandomValue() > kBuffDropChance)
		return;
	DropPickup(NamePrefabPool::BuffSpeedItem);
}

void ZombieBase::SpawnDynamite(bool attachDamage)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	engine::GameObject *dynamite = pool->GetObject(NamePrefabPool::Dynamite, Owner().GetTransform().Position());
	if(!dynamite)
		return;
	ArmDynamite(*dynamite, attachDamage);
}

// ---- slow-down, freeze, black hole, forces ---------------------------------------------

void ZombieBase::Slowdown(float percent)
{
	if(isDead || !Owner().ActiveInHierarchy())
		return;
	// Started under a name so that SpawInRoom can stop it when the object begins a new life.
	StartRoutine("WaitTimeSlowdown", WaitTimeSlowdown(percent));
}

engine::Routine ZombieBase::WaitTimeSlowdown(float percent)
{
	currentPercentSlow = std::max(currentPercentSlow, percent);
	RefreshAgentSpeed();
	co_await engine::WaitSeconds(timeCountDownSlow);
	// Zero means that no slow-down is in force; RefreshAgentSpeed tests for it.
	currentPercentSlow = 0.f;
	RefreshAgentSpeed();
}

// Writes the one speed that applies now. The slow value is the share of the base speed that
// remains: 0.4 on a speed of 3 gives 1.2.
void ZombieBase::RefreshAgentSpeed()
{
	if(!aiPath)
		return;
	// One source of speed never undoes another: a freeze area's speed holds while it
	// lasts, a slow-down holds until its timer, and only then the current speed returns.
	if(hasPercentSpeed)
		aiPath->maxSpeed = percentSpeed;
	else if(currentPercentSlow > 0.f)
		aiPath->maxSpeed = currentPercentSlow * speedMove;
	else
		aiPath->maxSpeed = currentSpeedMove;
}

// Counts the holes that hold the zombie, so overlapping ones work together. With two entered the
// count is 2, and leaving one still holds it. The centre is that of the hole entered last, and a
// surplus release does not push the count below 0.
void ZombieBase::SetSuckIn(bool value, engine::Vec2 pos)
{
	if(value)
	{
		++suckInCount;
		posSuckIn = pos;
		isSuckIn = true;
		RefreshAgentMove();
		return;
	}
	if(suckInCount > 0)
		--suckInCount;
	if(suckInCount > 0)
		return;
	isSuckIn = false;
	// Drops the speed of the pull before the agent takes over, or the zombie would drift on.
	if(myRigidbody)
		myRigidbody->SetVelocity({});
	RefreshAgentMove();
}

// Sets the velocity outright, so the pull does not build up from step to step. A force of 100 with
// a fixed step of 0.02 gives a speed of 2.
void ZombieBase::SuckInForce(float force)
{
	if(!isSuckIn || !myRigidbody)
		return;
	const engine::Vec2 offset = posSuckIn - Position2D();
	if(offset.Length() > kSuckInStop)
		myRigidbody->SetVelocity(engine::SafeNormalize(offset) * (force * Time().FixedStep()));
	else
		myRigidbody->SetVelocity({});
}

// Counts freeze areas the way SetSuckIn counts holes. Entering just marks the zombie; the changed
// speed comes from ChangeSpeedMoveWithPercent and is lifted when the last area lets go.
void ZombieBase::SetFreeze(bool value)
{
	if(value)
	{
		++freezeCount;
		isFreeze = true;
		return;
	}
	if(freezeCount > 0)
		--freezeCount;
	if(freezeCount > 0)
		return;
	isFreeze = false;
	hasPercentSpeed = false;
	RefreshAgentSpeed();
}

void ZombieBase::ChangeSpeedMoveWithPercent(bool isInscrease, float percent)
{
	// Measured from currentSpeedMove and not from an earlier result, so repeated calls do not add
	// up: a speed of 4 with 25 percent gives 5 or 3 however often it is asked.
	const float change = currentSpeedMove * percent / 100.f;
	percentSpeed = isInscrease ? currentSpeedMove + change : currentSpeedMove - change;
	hasPercentSpeed = true;
	RefreshAgentSpeed();
}

void ZombieBase::ResetSpeedMove()
{
	// Leaving one of two overlapping areas leaves the other in force.
	if(freezeCount > 0)
		return;
	// Back to the base speed, which also drops a value given by ChangeSpeedMove.
	currentSpeedMove = speedMove;
	hasPercentSpeed = false;
	RefreshAgentSpeed();
}

// Takes effect at once only if no freeze or slow-down is in force; otherwise it is kept until they
// end.
void ZombieBase::ChangeSpeedMove(float value)
{
	currentSpeedMove = value;
	RefreshAgentSpeed();
}

void ZombieBase::AddForceWithDirection(engine::Vec2 direction, float force)
{
	if(myRigidbody)
		myRigidbody->AddImpulse(direction * force);
}

// Replaces the velocity, unlike the impulse above; an agent that may move writes its own over it.
void ZombieBase::SetVelocityRigidBody(float x, float y)
{
	if(myRigidbody)
		myRigidbody->SetVelocity({x, y});
}

// ---- debuffs and their effects ---------------------------------------------------------

void ZombieBase::ClearAllDebuff()
{
	// The two waiting lists go as well, or the next UpdateDebuffs would carry their entries into a
	// new life.
	debuffs.clear();
	newDebuffs.clear();
	expriedDebuffs.clear();
}

// Handles the flame alone and ignores other types. An effect already attached is switched on or
// off again, and a new one is fetched from the pool just for a start request.
void ZombieBase::SetActiveVFXBuffDebuff(BuffDebuffType buffDebuffType, bool active)
{
	if(buffDebuffType != BuffDebuffType::FlameDebuff)
		return;
	if(engine::GameObject *vfx = flameDebuffVfx.Live())
	{
		engine::ParticleSystem *particles = vfx->GetComponentInChildren<engine::ParticleSystem>();
		if(!particles)
			return;
		if(active && !particles->IsPlaying())
			particles->Play();
		else if(!active && particles->IsPlaying())
			particles->Stop();
		return;
	}
	if(!active || !Owner().ActiveInHierarchy())
		return;
	PoolingManager *pool = PoolingManager::TryGet();
	engine::GameObject *vfx = pool ? pool->GetObject(NamePrefabPool::FlameDebuffVFX, &Owner()) : nullptr;
	if(!vfx)
		return;
	vfx->GetTransform().SetLocalPosition({0.f, 1.f, 0.f});
	// Kept as a handle, so an effect that is no longer live is noticed and replaced on the next
	// request.
	flameDebuffVfx = vfx->GetHandle();
}

// ---- ground return ---------------------------------------------------------------------

void ZombieBase::SetPosGroundSpawn(engine::Handle<engine::GameObject> point) { posGroundSpawn = point; }

// Sends the zombie back to its ground point. Without a live point or while inactive it keeps its
// present mode.
void ZombieBase::SetMoveToGroundSpawn()
{
	if(!posGroundSpawn.Live() || !Owner().ActiveInHierarchy())
		return;
	// Searching stays off, so no squad member can draw it away while it waits for its attack to
	// end.
	canFindPlayer = false;
	playerTrans.Reset();
	StartRoutine(WaitThenGroundSpawn());
}

engine::Routine ZombieBase::WaitThenGroundSpawn()
{
	co_await engine::WaitWhile([this] { return isAttacking; });
	// Set before the modes change: OnFixedUpdate then handles arrival alone, and the moveRandom
	// flag set below draws no random points.
	isMoveToGroundSpawn = true;
	SetFollowPlayer(false);
	if(aiDestinationSetter)
		aiDestinationSetter->SetTarget(posGroundSpawn);
	moveRandom = true;
	SetAIPath(true);
}

// ---- small setters and queries ---------------------------------------------------------

void ZombieBase::SetSortingLayer(std::string_view name)
{
	if(characterAnimationControl)
		characterAnimationControl->SetSortingLayer(name);
}

// A zombie playing on default numbers scores nothing.
int32_t ZombieBase::GetZombieScore() const { return hasInfo ? info.score : 0; }

void ZombieBase::SetZombieType(ZombieType value) { type = value; }

// Sets the base and the current speed together. The base is what slow-downs are measured from and
// what ResetSpeedMove returns to.
void ZombieBase::SetZombieSpeed(float value)
{
	speedMove = value;
	currentSpeedMove = value;
	RefreshAgentSpeed();
}

void ZombieBase::SetDame(int64_t value)
{
	dame = value;
	currentDame = value;
	// The hit box keeps its own copy of the damage and has to be told of each change; the hook
	// after it lets a kind update further boxes.
	if(attackCollider)
		attackCollider->SetDame(value);
	SetDamePrivate();
}

void ZombieBase::SetAttackSpeed(float value)
{
	attackSpeed = value;
	currentAttackSpeed = value;
}

void ZombieBase::SetHealth(int64_t value)
{
	health = value;
	currentHealth = value;
	// A hidden bar is left alone here; InitZombie draws it when it switches the canvas on.
	if(canvasCharacterController && canvasCharacterController->Owner().ActiveInHierarchy())
		canvasCharacterController->UpdateDisplayHealth(static_cast<double>(currentHealth), static_cast<double>(health));
}

void ZombieBase::SetAttackRange(float value) { originalRangeCanAttackPlayer = rangeCanAttackPlayer = value; }

void ZombieBase::SetJumpRange(float value) { originalRangeCanJumpPlayer = rangeCanJumpPlayer = value; }

void ZombieBase::OnBecameVisible() { onBecamVisible = true; }

void ZombieBase::OnBecameInvisible() { onBecamVisible = false; }

// ---- what reaches other parts of the level ---------------------------------------------

engine::Handle<ZombieRoom> ZombieBase::RoomHandle(ZombieRoom *room)
{
	// A handle and not a pointer, so a room that disappears during the zombie's life can be
	// detected.
	return room ? room->RoomObject().HandleOf(room) : engine::Handle<ZombieRoom>();
}

// No live room means no chase order, and the zombie starts out wandering.
bool ZombieBase::RoomWantsChase() const
{
	const ZombieRoom *room = roomController.Live();
	return room && room->ChasesSquad();
}

void ZombieBase::ReportDeathToRoom(bool bonus)
{
	if(isIdleZombieInHome)
		return;
	// A room that is gone (or a later life of its object) gets no report.
	ZombieRoom *room = roomController.Get() && roomController.SameLife() ? roomController.Get() : nullptr;
	if(!room)
		return;
	if(bonus)
		room->RespawnZombieLevelBonus(this);
	else
		room->RespawZombie(this);
}

// Steps the active effects, then adds the new ones, then removes the expired. A new effect
// therefore gets its first step on the next frame.
void ZombieBase::UpdateDebuffs(float delta)
{
	// Most of a crowd carries none.
	if(debuffs.empty() && newDebuffs.empty() && expriedDebuffs.empty())
		return;
	// Effects may end themselves inside Update; their removal is queued, never done here.
	for(size_t i = 0; i < debuffs.size(); ++i)
		if(const std::shared_ptr<Debuff> debuff = debuffs[i])
			debuff->Update(delta);
	for(const auto &debuff : newDebuffs)
		debuffs.push_back(debuff);
	newDebuffs.clear();
	// Removal goes by object and not by name, so a replacement survives: with A active and B of
	// the same name waiting, the list becomes A, B and then B. An object queued twice does no
	// harm.
	for(const auto &gone : expriedDebuffs)
		std::erase(debuffs, gone);
	expriedDebuffs.clear();
}

// Needs a new object each time. Applying the very one in force would queue it both to leave and to
// join, and the removal would then take out both entries.
void ZombieBase::ApplyDebuff(std::shared_ptr<Debuff> debuff)
{
	if(isDead || !debuff)
		return;
	const std::string_view name = debuff->Name();
	// One effect of a name at a time: the one in force goes after this frame's step, and
	// one applied earlier in this frame never becomes active at all.
	for(const auto &active : debuffs)
		if(active && active->Name() == name)
			expriedDebuffs.push_back(active);
	std::erase_if(newDebuffs, [name](const std::shared_ptr<Debuff> &pending) {
		return pending && pending->Name() == name;
	});
	newDebuffs.push_back(std::move(debuff));
}

// Looks among the active effects; one still waiting in newDebuffs is not affected. Queuing lets an
// effect call this from its own Update.
void ZombieBase::RemoveDebuff(const Debuff *debuff)
{
	for(const auto &active : debuffs)
		if(active.get() == debuff)
			expriedDebuffs.push_back(active);
}

void ZombieBase::RemoveDebuff(const std::shared_ptr<Debuff> &debuff) { RemoveDebuff(debuff.get()); }

// Returns null if there is no pool or no object, and returns the object unchanged if it has no
// coin component.
engine::GameObject *ZombieBase::DropCoin(bool bossCoin, bool valueCollect)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return nullptr;
	const engine::Vec3 here = Owner().GetTransform().Position();
	engine::GameObject *object =
		pool->GetObject(bossCoin ? NamePrefabPool::BossCoinIngame : NamePrefabPool::CoinIngame, here);
	CoinIngameController *coin = object ? object->GetComponent<CoinIngameController>() : nullptr;
	if(!coin)
		return object;
	coin->SetCoinValue(valueCoin);
	if(!valueCollect)
		coin->SetActiveValueCollect(false, false);
	// Boss coins are told to follow; ordinary ones play their move from the place of the drop.
	if(bossCoin)
		coin->SetFollow();
	else
		coin->EffectMoveItem(here.XY());
	return object;
}

void ZombieBase::DropPickup(NamePrefabPool kind)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	const engine::Vec3 here = Owner().GetTransform().Position();
	engine::GameObject *object = pool->GetObject(kind, here);
	if(ItemIngameControllerBase *item = object ? object->GetComponent<ItemIngameControllerBase>() : nullptr)
		item->EffectMoveItem(here.XY());
}

void ZombieBase::ArmDynamite(engine::GameObject &object, bool attachDamage)
{
	DynamiteController *dynamite = object.GetComponent<DynamiteController>();
	if(!dynamite)
		return;
	// The damage has to be in place before Detonate. It is the base dame, not currentDame.
	dynamite->SetDame(dame);
	if(attachDamage)
		dynamite->Detonate();
	// Handed back after the length of its particles, whether or not it was detonated here.
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&object, dynamite->GetDurationParticle());
}

} // namespace game
