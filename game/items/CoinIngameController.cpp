/*
 * Takes a coin through one pooled life: SetupStart clears the last one, then EffectMoveItem throws
 * the coin out or SetFollow sends it after a squad member, and a contact in OnTriggerEnter ends
 * it. isEffectMoving and canFollowCoin may both be set; the throw then goes first, since OnUpdate
 * waits until OnLanded clears isEffectMoving. hasCollect shuts out further contacts and following
 * until the next SetupStart.
 */
#include "game/items/CoinIngameController.h"

#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"

#include "engine/core/MathUtil.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

namespace {

constexpr float kSpreadX = 1.5f;
constexpr float kSpreadY = 0.5f;
constexpr float kHeight = 0.8f;

} // namespace

void CoinIngameController::OnCreate()
{
	ItemIngameControllerBase::OnCreate();
	// Listens once per instance. An inactive coin ignores the event, so SetupStart asks for the
	// same state when the coin wakes.
	EventDispatcher::I().ListenForLife(*this, EventID::LevelBonusTimeup, [this](const void *, const std::any &) {
		if(Owner().ActiveInHierarchy())
			SetFollow();
	});
}

void CoinIngameController::SetupStart()
{
	ActiveDisplayValueText(false);
	hasCollect = false;
	canFollowCoin = false;
	followTrans.Reset();
	isEffectMoving = false;
	// A coin taken from the pool pays again, whoever switched that off in its last life.
	setValueItem = true;
	activeValueCoinCollectText = true;
	SetOrderLayer("Character");
	if(spriteRender)
		spriteRender->SetSortingLayer("Character");
	// Stays last: the resets above would wipe out a target chosen earlier.
	if(ItemLevelLinks::IsLevelBonusTimeup(*this))
		SetFollow();
}

void CoinIngameController::SetFollow()
{
	CharacterZombieBase *target = ItemLevelLinks::NearestAliveMember(*this, Owner().GetTransform().Position());
	if(!target)
		return;
	followTrans = ItemLevelLinks::HandleOf(*target);
	canFollowCoin = true;
	EnableCollider();
}

void CoinIngameController::SetCoinValue(int64_t value)
{
	valueCollect = value;
}

void CoinIngameController::OnUpdate(const engine::FrameTime &time)
{
	if(isEffectMoving || !canFollowCoin || hasCollect)
		return;
	CharacterZombieBase *target = followTrans.Live();
	if(!target || !ItemLevelLinks::IsAlive(*target))
	{
		// The member it flew to fell: it goes to the nearest one still standing.
		canFollowCoin = false;
		followTrans.Reset();
		SetFollow();
		target = followTrans.Live();
		if(!target)
			return;
	}
	engine::GameObject *targetObject = ItemLevelLinks::ObjectOf(*target);
	if(!targetObject)
		return;
	engine::Transform &self = Owner().GetTransform();
	const engine::Vec2 from = self.Position().XY();
	const engine::Vec2 to = targetObject->GetTransform().Position().XY();
	const engine::Vec2 gap = to - from;
	// At 50 units a second a 0.02 s frame gives a step of 1 unit; with 0.6 left the coin is put
	// exactly on the target instead of overshooting.
	const float step = followSpeed * time.delta;
	const float distance = gap.Length();
	const engine::Vec2 next = distance <= step ? to : from + engine::SafeNormalize(gap) * step;
	self.SetPosition(engine::Vec3(next, 0.f));
}

void CoinIngameController::EffectMoveItem(engine::Vec2 charPos)
{
	// The base switches the trigger off, so it has to run before EnableCollider.
	ItemIngameControllerBase::EffectMoveItem(charPos);
	isEffectMoving = true;
	// Takeable while still in the air.
	EnableCollider();
	JumpOut(charPos, kSpreadX, kSpreadY, kHeight);
}

void CoinIngameController::OnLanded()
{
	isEffectMoving = false;
}

void CoinIngameController::CollectPrivate()
{
	canFollowCoin = false;
	if(setValueItem)
		ItemLevelLinks::CollectCoin(*this, valueCollect);
}

void CoinIngameController::OnTriggerEnter(const engine::Contact &contact)
{
	if(hasCollect)
		return;
	if(SquadMemberOf(contact))
	{
		canFollowCoin = false;
		isEffectMoving = false;
		// Set before Collect, so a second member touching the coin cannot collect it again.
		hasCollect = true;
		SetOrderLayer("Item");
		if(spriteRender)
			spriteRender->SetSortingLayer("Item");
		ItemLevelLinks::PlaySound("CollectCoin");
		Collect();
		return;
	}
	// Walls count only during the throw; a coin flying to a member ignores them.
	if(isEffectMoving && contact.other && contact.other->Owner().CompareTag("Wall"))
	{
		// Thrown into a wall before landing: the coin is lost.
		hasCollect = true;
		isEffectMoving = false;
		// The arc ends before the release, or it could go on moving an instance the pool has
		// handed out again.
		engine::Tweens::KillTarget(Owner());
		if(PoolingManager *pool = PoolingManager::TryGet())
			pool->DisableObject(&Owner());
		else
			Owner().SetActive(false);
	}
}

} // namespace game
