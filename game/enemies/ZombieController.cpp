/*
 * Serves several zombie kinds by switching on type: the body chosen at the start, the attack clip
 * and sound, and the way of dying. Attack hands PlayAttackAnimation an end callback, which leads
 * through BackToChase to the pursuit or, for the boom kind, through Dead to ActionDeadPrivate.
 * There the boom and coin kinds are released at once, while the others play a die clip and fade
 * first.
 */
#include "game/enemies/ZombieController.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/nav/NavAgent.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/MixSkinManager.h"

#include <string>

namespace game {

void ZombieController::InitZombie()
{
	ZombieBase::InitZombie();
	SetFollowPlayer(false);
	// The upper bound is exclusive, so the index is 0 or 1 even when more skeletons are listed. A
	// null entry keeps the current body, and the other kinds draw no random number here.
	if(type == ZombieType::Normal && skeletonDataAssets.size() >= 2 && mainSkeleton)
		if(const engine::SkeletonData *data = skeletonDataAssets[static_cast<size_t>(RandomRange(0, 2))])
		{
			MixSkinManager::SetSkeletonDataAsset(*mainSkeleton, *data, "Default");
			if(characterAnimationControl)
				characterAnimationControl->ResetAnimationState();
			isRunning = false;
		}
	RefreshAgentSpeed();
	SetAIPath(true);
}

void ZombieController::SetSkin(int32_t skinID)
{
	if(characterAnimationControl)
		characterAnimationControl->SetSkin(std::string(CharacterSkinPath::ZombiePath) + std::to_string(skinID));
}

void ZombieController::BackToChase()
{
	// An attack clip replaced by another also ends here, so death must not lead back to idle and
	// the chase.
	if(isDead)
		return;
	PlayAnimation("idle", true, 1.f);
	Invoke("DelayFollowPlayer", kFollowAfterAttack, [this] { DelayFollowPlayer(); });
}

void ZombieController::Attack()
{
	ZombieBase::Attack();
	// The kinds listed draw no random number and have no second attack; the rest draw 0 or 1, and
	// 1 selects "attack2".
	const bool second = [&] {
		switch(type)
		{
		case ZombieType::Boss:
		case ZombieType::SpeedZombie:
		case ZombieType::BoomZombie:
		case ZombieType::TankZombie:
		case ZombieType::CoinZombie:
			return false;
		default:
			return RandomRange(0, 2) == 1;
		}
	}();
	std::string_view clip = second ? "attack2" : "attack";
	std::string_view sound;
	switch(type)
	{
	case ZombieType::Normal: sound = second ? "NormalZombieAttack2" : "NormalZombieAttack"; break;
	case ZombieType::Boss: sound = "NormalZombieAttack"; break;
	case ZombieType::SpeedZombie:
		clip = "attack1";
		sound = "RunZombieAttack";
		break;
	case ZombieType::BoomZombie: break;
	case ZombieType::TankZombie: sound = "TankZombieAttack"; break;
	case ZombieType::CoinZombie: sound = "CoinZombieAttack"; break;
	default: sound = second ? "ZombieAttackOneHand" : "ZombieAttackTwoHand"; break;
	}
	if(!sound.empty())
		PlaySound(sound);
	// Passing false for endOnInterrupt means a clip cut short only shuts the hit box; the blast
	// needs the clip to complete.
	if(type == ZombieType::BoomZombie)
	{
		// The blast is the attack: the dynamite goes off at once, then the zombie dies.
		PlayAttackAnimation(clip, attackSpeed, [this] {
			if(isDead)
				return;
			SpawnDynamite(true);
			Dead();
		}, false);
		return;
	}
	PlayAttackAnimation(clip, attackSpeed, [this] { BackToChase(); });
}

void ZombieController::ActionDeadPrivate()
{
	SpawnBuffHealth();
	SpawnBuffSpeed();
	if(!isIdleZombieInHome)
	{
		AddAchievementProgress("12", 1);
		AddAchievementProgress("03", 1);
		if(type == ZombieType::TankZombie)
			AddAchievementProgress("15", 1);
		if(type == ZombieType::JumpZombie)
			AddAchievementProgress("16", 1);
	}
	if(type == ZombieType::BoomZombie)
	{
		SpawnDynamite(false);
		PlaySound("ZombieDie");
		ReleaseToPool();
		ReportDeathToRoom(false);
		return;
	}
	if(type == ZombieType::CoinZombie)
	{
		if(characterAnimationControl)
			characterAnimationControl->SetFadeOpacity(0.f);
		PlaySound("ZombieDie");
		ReleaseToPool();
		ReportDeathToRoom(false);
		return;
	}
	PlaySound("ZombieDie");
	// Bound to this life: if the pooled object has been started again by the time the clip
	// completes, the callback does nothing, so an old death cannot fade out the new life.
	PlayAnimation("die", false, 1.f, InThisLife<ZombieController>([](ZombieController &zombie) { zombie.FadeOutAndRelease(true, false); }));
	if(characterAnimationControl)
		characterAnimationControl->SetOrderLayer(0);
}

} // namespace game
