/*
 * Carries a boss from its creation to its recorded defeat. Creation binds the body, subscribes to
 * win, lose and revive, and looks up the kind's configuration entry, which may stay null. Once
 * ZombieBase::Dead has stopped the life, ActionDeadPrivate starts the clip whose end fades the
 * body out, and in the same call does the bookkeeping, the skin drop and the notices to the room
 * and the play context. Absent services are skipped one by one, so the rest of the death still
 * runs without them.
 */
#include "game/enemies/BossZombieBase.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/GameObject.h"
#include "game/data/BossInfoConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EnumNames.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PlayContext.h"
#include "game/framework/PoolingManager.h"
#include "game/enemies/ZombieRoom.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/SkinIngameItemController.h"
#include "game/store/TrackingManager.h"

#include <string>

namespace game {

namespace {

// A medium impact, as the haptic service plays it.
constexpr float kPulseStrength = 0.5f;
constexpr int kPulseMilliseconds = 40;

} // namespace

void BossZombieBase::OnCreate()
{
	// Called in place of ZombieBase::OnCreate, whose own Lose handler would otherwise run beside
	// OnBossLose and ask for the wandering twice.
	CreateCommon();
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenForLife(*this, EventID::Win, [this](const void *, const std::any &) { OnWin(); });
	bus.ListenForLife(*this, EventID::Lose, [this](const void *, const std::any &) { OnBossLose(); });
	bus.ListenForLife(*this, EventID::PlayerRevive, [this](const void *, const std::any &) { OnPlayerRevive(); });
	if(GameData::IsInstanceValid())
		bossInfoConfig = GameData::I().GetConfigBossByType(BossType);
	// Pooled bosses are made on their first summon, so this sounds when each kind first appears.
	if(AudioManager *audio = AudioManager::TryGet())
		audio->Shot(AppearSound());
	// The same speed reads as a heavier, slower run on a boss (clamped as for every zombie).
	if(SlowRunAnimation())
		valueCoreMoveSpeedAnim = kBossMoveSpeedAnim;
}

void BossZombieBase::OnBossLose()
{
	if(isDead)
		return;
	OnLose();
	PlaySound(BossCatalog::kLaughSound);
}

std::string_view BossZombieBase::DrawAttackName()
{
	// The upper bound is exclusive, so the draw is 0 or 1.
	return RandomRange(0, 2) == 0 ? "attack" : "attack2";
}

void BossZombieBase::EndBossAttack()
{
	if(isDead)
		return;
	PlayAnimation("idle", true, 1.f);
	// The target may fall during the pause, so the delayed call checks it again and wanders if it
	// is gone.
	Invoke("DelayFollowPlayer", kFollowAfterAttack, [this] { DelayFollowPlayer(); });
}

void BossZombieBase::ActionDeadPrivate()
{
	Vibrate();
	BeforeDie();
	PlayAnimation("die", false, 1.f, InThisLife<BossZombieBase>([](BossZombieBase &boss) {
		boss.OnDieEnded();
		// No respawn report goes out from the fade: the room learns of the death from
		// RemoveBossInList below.
		boss.FadeOutAndRelease(false, false);
	}));
	RecordDefeat();
	DropTutorialSkin();
	if(ZombieRoom *room = roomController.Get())
		room->RemoveBossInList(this);
	if(PlayContext *play = PlayContext::Of(*this))
		play->BossNotice(false, BossType);
}

void BossZombieBase::RecordDefeat()
{
	++defeatCount;
	const BossDefeatEntry &entry = DefeatEntry();
	GameData *store = GameData::IsInstanceValid() ? &GameData::I() : nullptr;
	if(!bossInfoConfig)
	{
		// Without an entry there is no id to test or record: the kill counts for the
		// achievement only.
		engine::Log::Once("boss:noconfig:" + std::string(EnumName(BossType)), engine::LogLevel::Warning,
			"boss: no configuration entry for " + std::string(EnumName(BossType)) + "; its defeat is not recorded");
	}
	else if(store && store->FirstPlay() &&
		(ReportsEveryFirstPlayKill() || !store->IsBossInLevelDefeated(bossInfoConfig->id)))
	{
		if(TrackingManager *tracking = TrackingManager::TryGet())
			tracking->TrackEvent(entry.defeatEvent);
	}
	AddAchievementProgress(entry.achievementId, 1);
	PlaySound(entry.dieSound);
	// Written after the IsBossInLevelDefeated test above; recorded earlier, a first kill would
	// already read as a repeat and its event would be held back.
	if(bossInfoConfig && store)
		store->SetBossDefeatInLevel(bossInfoConfig->id);
}

void BossZombieBase::DropTutorialSkin()
{
	if(!GameData::IsInstanceValid())
		return;
	const GameData &store = GameData::I();
	// Either a set flag or an id other than -1 means the tutorial skin is settled, and no pickup
	// is dropped.
	if(store.SelectSkinTut() || store.IdSelectSkinTut() != -1)
		return;
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	engine::GameObject *object = pool->GetObject(NamePrefabPool::SkinItemIngame, Owner().GetTransform().Position());
	auto *pickup = object ? object->GetComponent<SkinIngameItemController>() : nullptr;
	if(!pickup)
		return;
	pickup->SetId(kTutorialSkinCharacter, kTutorialSkin);
	pickup->SetTutorial(true);
	pickup->SetFollow();
}

void BossZombieBase::Vibrate()
{
	// Without a store there is no setting to ask, and the pulse plays.
	if(GameData::IsInstanceValid() && !GameData::I().Vibrate())
		return;
	if(engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine()))
		platform->GetHaptics().Play("MediumImpact", kPulseStrength, kPulseMilliseconds);
}

} // namespace game
