/*
 * Checks what a boss's death sets off: defeat records, analytics events, achievements, sounds,
 * haptics, drops, the room's bookkeeping and the HUD. Most tests summon a boss through BossArena,
 * deal a blow equal to its current health, and run frames until its object is inactive, which is
 * how a return to the pool shows. Settings such as the first-play flag live in the shared GameData
 * and must be set before the blow, because the death reads them. Records are then read back from
 * GameData, the arena's fake play context and its recorders.
 */
#include "BossArena.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/BossInfoConfig.h"
#include "game/data/GameData.h"
#include "game/enemies/Boss12ZombieController.h"
#include "game/enemies/BossZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/GamePlayUI.h"
#include "game/level/LevelContext.h"
#include "game/level/RoomController.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/SkinIngameItemController.h"
#include "game/squad/CharacterAnimationController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using game::BossType;
using game::BossZombieBase;
using game::GameData;
using test::BossArena;

class BossDefeatTest : public ::testing::Test {
protected:
	BossDefeatTest()
	{
		store().SetSelectSkinTut(true);   // the tutorial skin has its own test
	}

	// The same instance the game code uses, so a flag set here is what the dying boss sees.
	static GameData &store() { return GameData::I(); }

	// Kills a freshly summoned boss and waits until the pool has it back.
	BossZombieBase *KillOne(BossType type, bool clearConfig = false)
	{
		BossZombieBase *boss = arena.Summon(type);
		if(!boss)
			return nullptr;
		// Removed after the spawn and before the blow, so it is the death that meets the missing
		// entry.
		if(clearConfig)
			boss->bossInfoConfig = nullptr;
		// A blow of exactly the current health is enough to kill, whatever the boss's configured
		// health.
		boss->Hit(boss->currentHealth, false);
		// The pointer stays usable afterwards, since the pool deactivates the object instead of
		// destroying it.
		arena.RunUntil([boss] { return !boss->Owner().ActiveSelf(); }, 5.0);
		return boss;
	}

	int32_t DefeatTimes(BossType type) const
	{
		// Defeats are stored under the configuration's id, not the BossType, so the type is
		// translated first. -1 means the type has no configuration, while 0 means it has one but
		// no recorded defeat.
		const game::BossInfoConfig *config = GameData::I().GetConfigBossByType(type);
		if(!config)
			return -1;
		for(const game::BossDefeatLevelData &entry : GameData::I().Data.ListBossDefeatInLevel)
			if(entry.bossID == config->id)
				return entry.defeatTimes;
		return 0;
	}

	BossArena arena;
	// Refers into arena.play, so it must stay declared after arena: members are initialised in
	// declaration order.
	std::map<std::string, int> &achievements = arena.play.achievements;
};

TEST_F(BossDefeatTest, GeneralBossReportsItsFirstPlayEventOnlyForItsFirstDefeat)
{
	store().SetFirstPlay(true);
	ASSERT_NE(KillOne(BossType::Boss_3), nullptr);
	EXPECT_EQ(arena.analytics->Count("Boss_3_Defeat"), 1);
	EXPECT_EQ(DefeatTimes(BossType::Boss_3), 1);
	EXPECT_TRUE(store().IsBossInLevelDefeated(store().GetConfigBossByType(BossType::Boss_3)->id));

	// Only the sounds are reset between the kills. The die clip is therefore expected once below,
	// while the achievement and the defeat count have reached 2.
	arena.ClearSounds();
	ASSERT_NE(KillOne(BossType::Boss_3), nullptr);
	EXPECT_EQ(arena.analytics->Count("Boss_3_Defeat"), 1) << "already recorded as defeated";
	EXPECT_EQ(DefeatTimes(BossType::Boss_3), 2);
	EXPECT_EQ(achievements["24"], 2);
	EXPECT_EQ(arena.SoundCount("Boss3ZombieDie"), 1);
}

TEST_F(BossDefeatTest, ChargingAndWingedBossesReportEveryFirstPlayKill)
{
	store().SetFirstPlay(true);
	// Two rounds, because a boss that reported just its first defeat would pass a single one.
	for(int i = 0; i < 2; ++i)
	{
		ASSERT_NE(KillOne(BossType::Boss_10), nullptr);
		ASSERT_NE(KillOne(BossType::Boss_12), nullptr);
	}
	EXPECT_EQ(arena.analytics->Count("Boss_10_Defeat"), 2);
	EXPECT_EQ(arena.analytics->Count("Boss_12_Defeat"), 2);
	EXPECT_EQ(achievements["33"], 2);
	EXPECT_EQ(achievements["35"], 2);
	EXPECT_EQ(DefeatTimes(BossType::Boss_10), 2);
	// Both bosses share this die clip: two bosses times two rounds makes 4.
	EXPECT_EQ(arena.SoundCount("Boss4ZombieDie"), 4);
}

TEST_F(BossDefeatTest, OutsideTheFirstPlayNoEventButTheDefeatIsRecordedAndSaved)
{
	// This flag is the difference from the tests above; the defeat and the achievement must not
	// depend on it.
	store().SetFirstPlay(false);
	ASSERT_NE(KillOne(BossType::Boss_7), nullptr);
	EXPECT_EQ(arena.analytics->Count("Boss_7_Defeat"), 0);
	EXPECT_EQ(DefeatTimes(BossType::Boss_7), 1);
	EXPECT_EQ(achievements["30"], 1);
}

TEST_F(BossDefeatTest, BossWithoutAConfigurationEntryDiesCleanlyAndRecordsNothing)
{
	store().SetFirstPlay(true);
	BossZombieBase *boss = KillOne(BossType::Boss_5, true);
	ASSERT_NE(boss, nullptr);
	EXPECT_FALSE(boss->Owner().ActiveSelf()) << "released to the pool all the same";
	EXPECT_EQ(arena.analytics->Count("Boss_5_Defeat"), 0);
	EXPECT_TRUE(store().Data.ListBossDefeatInLevel.empty());
	// The achievement goes by the boss type and so survives the missing configuration, unlike the
	// defeat record and the event.
	EXPECT_EQ(achievements["28"], 1);
	// The gap must be logged, but below error level, as the zero error count on the next line
	// demands.
	EXPECT_TRUE(arena.world.Log().Contains("no configuration entry for Boss_5"));
	EXPECT_EQ(arena.world.ErrorCount(), 0);
}

TEST_F(BossDefeatTest, DeathPlaysDieThenFadesAndReturnsToThePool)
{
	BossZombieBase *boss = arena.Summon(BossType::Boss_1);
	ASSERT_NE(boss, nullptr);
	// Emptied after the summon, so the single request expected below can only come from the death.
	arena.world.Platform().GetHaptics().ClearRequests();
	boss->Hit(boss->currentHealth, false);
	ASSERT_TRUE(boss->isDead);
	EXPECT_EQ(BossArena::BodyClip(*boss), "die");
	ASSERT_EQ(arena.world.Platform().GetHaptics().Requests().size(), 1u);
	EXPECT_EQ(arena.world.Platform().GetHaptics().Requests()[0].label, "MediumImpact");

	const float die = boss->characterAnimationControl->GetTimeDurationAnimation("die");
	ASSERT_GT(die, 0.f);
	// Stops 0.1 s before the die clip ends, when the boss must still be active. The 1.5 s allowed
	// next cover that remainder and the fade.
	arena.world.RunSeconds(die - 0.1);
	EXPECT_TRUE(boss->Owner().ActiveSelf()) << "still falling";
	EXPECT_TRUE(arena.RunUntil([boss] { return !boss->Owner().ActiveSelf(); }, 1.5));
	EXPECT_EQ(boss->DefeatCount(), 1);

	// A second hit on the corpse counts nothing again.
	boss->Hit(1000, false);
	EXPECT_EQ(boss->DefeatCount(), 1);
}

TEST_F(BossDefeatTest, NoHapticPulseWithVibrationOff)
{
	store().SetVibrate(false);
	// Cleared before the whole summon and kill, so neither may ask for a pulse.
	arena.world.Platform().GetHaptics().ClearRequests();
	ASSERT_NE(KillOne(BossType::Boss_2), nullptr);
	EXPECT_TRUE(arena.world.Platform().GetHaptics().Requests().empty());
}

TEST_F(BossDefeatTest, TutorialSkinDropsWhileTheSkinTutorialIsPending)
{
	// The drop needs both settings as they are here: the tutorial flag false and the id at -1.
	// Each of the two later kills changes just one of them, and either change alone must stop the
	// drop.
	store().SetSelectSkinTut(false);
	store().SetIdSelectSkinTut(-1);
	ASSERT_NE(KillOne(BossType::Boss_1), nullptr);
	const game::ParrentPoolInfo *skins = arena.pool->FindPool(game::NamePrefabPool::SkinItemIngame);
	ASSERT_NE(skins, nullptr);
	ASSERT_EQ(skins->listObject.size(), 1u);
	auto *pickup = skins->listObject.front().Get()->GetComponent<game::SkinIngameItemController>();
	ASSERT_NE(pickup, nullptr);
	EXPECT_EQ(pickup->idChar, BossZombieBase::kTutorialSkinCharacter);
	EXPECT_EQ(pickup->idSkin, BossZombieBase::kTutorialSkin);
	EXPECT_TRUE(pickup->isTutorial);

	// Once the skin tutorial is pending or done, later bosses drop none.
	store().SetIdSelectSkinTut(BossZombieBase::kTutorialSkin);
	ASSERT_NE(KillOne(BossType::Boss_1), nullptr);
	store().SetIdSelectSkinTut(-1);
	store().SetSelectSkinTut(true);
	ASSERT_NE(KillOne(BossType::Boss_1), nullptr);
	// Still the one pickup from the first kill, so neither later boss added another.
	EXPECT_EQ(skins->listObject.size(), 1u);
}

TEST_F(BossDefeatTest, WingedBossDropsItsWingsAndLeavesAGreenBurstOnTheFloor)
{
	auto *boss = dynamic_cast<game::Boss12ZombieController *>(arena.Summon(BossType::Boss_12, {3.f, 1.f}));
	ASSERT_NE(boss, nullptr);
	engine::SkeletonRenderer *skeleton = boss->characterAnimationControl->Skeleton();
	ASSERT_NE(skeleton, nullptr);
	// The wing clip runs on track 1 of the skeleton, so it has to be stopped there when the boss
	// dies.
	ASSERT_NE(skeleton->State().GetCurrent(1), nullptr);
	EXPECT_EQ(skeleton->State().GetCurrent(1)->animationName, "wing");

	boss->Hit(boss->currentHealth, false);
	EXPECT_EQ(skeleton->State().GetCurrent(1), nullptr) << "wings stop when it dies";
	// The burst does not come with the blow but later in the death, hence the wait of up to 2 s
	// that follows.
	EXPECT_EQ(arena.pool->ActiveInstances(game::NamePrefabPool::BossHitGreen), 0);
	ASSERT_TRUE(arena.RunUntil([&] { return arena.pool->ActiveInstances(game::NamePrefabPool::BossHitGreen) == 1; }, 2.0));
	const game::ParrentPoolInfo *bursts = arena.pool->FindPool(game::NamePrefabPool::BossHitGreen);
	ASSERT_NE(bursts, nullptr);
	const engine::Vec3 at = bursts->listObject.front().Get()->GetTransform().Position();
	// Compared with the boss's own position instead of the summon point, so the check holds even
	// if it has moved: same x, 2 units higher.
	EXPECT_FLOAT_EQ(at.x, boss->Owner().GetTransform().Position().x);
	EXPECT_FLOAT_EQ(at.y, boss->Owner().GetTransform().Position().y + 2.f);
	ASSERT_TRUE(arena.RunUntil([boss] { return !boss->Owner().ActiveSelf(); }, 2.0));
	// One more frame, so the burst's release has taken effect before it is counted.
	arena.world.Step();
	EXPECT_EQ(arena.pool->ActiveInstances(game::NamePrefabPool::BossHitGreen), 0) << "released with the boss";
}

TEST_F(BossDefeatTest, RoomLearnsOfTheKillOnlyThroughItsBossList)
{
	game::RoomController &room = arena.world.Create("Room").AddComponent<game::RoomController>();
	room.listBossInfor.push_back({BossType::Boss_8, 1.f, 1.f});
	// One past the single entry, so the room has no further boss to bring out.
	room.currentBossIndex = 1;
	room.killedZoombieCount = 0;
	// The room gets its first frame before the counters below are set, so these are the values the
	// boss's death works on.
	arena.world.Step();
	// The boss is the last one counted, so its death must take this from 1 to 0.
	room.remainZombieOfMap = 1;
	room.currentZombieSpawnedOfRoom = 0;
	room.isBossDead = false;
	int wins = 0;
	// The address of wins is the listener's key. The dispatcher is shared and the callback holds a
	// reference to this local, so it is removed at the end of the test.
	game::EventDispatcher::I().RegisterListener(&wins, game::EventID::Win, [&wins](const void *, const std::any &) { ++wins; });

	BossZombieBase *boss = arena.Summon(BossType::Boss_8, {}, &room);
	ASSERT_NE(boss, nullptr);
	boss->Hit(boss->currentHealth, false);
	// Checked right after the blow with no frame in between: the room is told at the moment of
	// death, not when the body goes back to the pool.
	EXPECT_TRUE(room.isBossDead);
	EXPECT_EQ(room.remainZombieOfMap, 0);
	EXPECT_EQ(room.currentZombieSpawnedOfRoom, 0) << "a boss never reports as an ordinary zombie";
	EXPECT_EQ(wins, 1) << "the last boss of a cleared room wins the level";
	ASSERT_TRUE(arena.RunUntil([boss] { return !boss->Owner().ActiveSelf(); }, 5.0));
	EXPECT_EQ(room.remainZombieOfMap, 0) << "told once";
	game::EventDispatcher::I().RemoveListener(&wins, game::EventID::Win);
}

// The HUD's boss banner and bar: with the HUD present the bar follows the boss's health
// and the banner hides on its death; without one the same death runs cleanly.
TEST_F(BossDefeatTest, BossBarReportsToTheHudAndDeathHidesTheBanner)
{
	// The level's own HUD when one is up, else a bare one with just the boss pieces.
	game::GamePlayUI *hud = game::GamePlayUI::TryGet();
	if(!hud)
		hud = &arena.world.Create("GamePlayUI").AddComponent<game::GamePlayUI>();
	if(!hud->bossNotification)
		hud->bossNotification = &arena.world.Create("BossNotification", &hud->Owner());
	if(!hud->bossFillImage)
		hud->bossFillImage = &arena.world.Create("BossFill", &hud->Owner()).AddComponent<engine::Image>();
	// The boss reaches that HUD through the level's own play context.
	game::PlayContext::Set(arena.world.Scene(), nullptr);
	game::LevelContext::Attach(arena.world.Scene());
	arena.world.Step();

	BossZombieBase *boss = arena.Summon(BossType::Boss_6);
	ASSERT_NE(boss, nullptr);
	ASSERT_NE(boss->canvasCharacterController, nullptr);
	EXPECT_TRUE(boss->canvasCharacterController->isBoss);
	// The test raises the banner itself; the second that follows gives it time to appear.
	hud->ActiveBossNotifi(true, BossType::Boss_6);
	arena.world.RunSeconds(1.0);
	ASSERT_TRUE(hud->IsBossNotificationShown());

	boss->Hit(boss->currentHealth / 2, false);
	// The tolerance allows for integer halving. With 101 health the blow takes 50 and leaves 51, a
	// fill of about 0.505.
	EXPECT_NEAR(hud->bossFillImage->FillAmount(), 0.5f, 0.01f);
	// currentHealth is read afresh, so this blow takes exactly what the first one left.
	boss->Hit(boss->currentHealth, false);
	arena.world.RunSeconds(1.0);
	EXPECT_FALSE(hud->IsBossNotificationShown());
	EXPECT_EQ(arena.world.ErrorCount(), 0);
}

} // namespace
