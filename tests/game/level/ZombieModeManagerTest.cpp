#include "game/level/ZombieModeManager.h"

#include "support/GameTestWorld.h"
#include "support/StandInMember.h"

#include "engine/scene/Transform.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/squad/CharacterZombieBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The world comes first so that it exists before anything is created in it and is destroyed last.
// The pointers below it refer to objects created in that world and must not outlive it.
struct Level {
	test::GameTestWorld world;
	game::ZombieModeManager *zmm = nullptr;
	engine::Transform *centre = nullptr;
	std::vector<test::StandInMember *> members;

	Level()
	{
		centre = &world.Create("Central").GetTransform();
		zmm = &world.Create("ZombieModeManager").AddComponent<game::ZombieModeManager>();
		zmm->centralPosCharacter = centre;
		// Stepping comes after the centre is assigned, so the manager's first frame already has a
		// transform to work with.
		world.Step();
	}

	test::StandInMember &Add(engine::Vec2 at, bool running = false, bool visible = true)
	{
		auto &m = world.Create("Member").AddComponent<test::StandInMember>();
		// The position and flags are set before the member joins, so the manager never sees a
		// half-configured one.
		m.Owner().GetTransform().SetPosition(at);
		m.isRunning = running;
		m.onBecamVisible = visible;
		members.push_back(&m);
		zmm->AddPlayerToList(&m);
		return m;
	}

	// The member leaves the living list before its death is announced. On the last kill, listeners
	// to PlayerDead therefore already find the squad empty, which is what turns the death into a
	// loss.
	void Kill(test::StandInMember &m)
	{
		zmm->RemovePlayerToList(&m);
		// std::any matches the exact stored type, so the pointer is cast to the base type; a
		// stored StandInMember pointer would not match a cast to CharacterZombieBase *.
		game::EventDispatcher::I().PostEvent(&m, game::EventID::PlayerDead, static_cast<game::CharacterZombieBase *>(&m));
	}

	engine::Vec2 Centre() const { return zmm->PosCentralCharacter(); }
	bool Open(std::string_view id) const { return game::CanvasManager::Instance().IsPopupShow(id); }
};

void ExpectNear(engine::Vec2 got, engine::Vec2 want, const char *what)
{
	EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
	EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

} // namespace

TEST(ZombieModeManager, CentralPointFollowsTheSquadByTheJoystickRules)
{
	// An empty direction stands for a released joystick, a non-zero one for a held one. Box centre
	// means the middle of the extremes, not the average: members at (0,0), (4,0) and (1,6) give
	// (2,3), while their average would be about (1.67,2).
	struct Case {
		const char *name;
		std::vector<engine::Vec2> members;
		std::vector<bool> running;
		engine::Vec2 start;
		engine::Vec2 direction;
		bool followBefore;
		engine::Vec2 target;       // where currentPosCentralMove ends
		bool jumps;                // the point is at the target after one step
		bool followAfter;
	};
	// At 100 units per second this step allows a move of 2 units, which separates a walk from a
	// jump in the cases below.
	const float step = 0.02f;
	const std::vector<Case> cases = {
		{"one member, released: toward it", {{10, 0}}, {false}, {0, 0}, {}, false, {10, 0}, false, false},
		{"two members, released: the nearer", {{-4, 0}, {6, 0}}, {false, false}, {0, 0}, {}, false, {-4, 0}, false,
			false},
		{"three, just released: jump to the box centre", {{0, 0}, {4, 0}, {1, 6}}, {false, false, false}, {9, 9}, {},
			true, {2, 3}, true, false},
		{"three, released, bots walking: box centre", {{0, 0}, {4, 0}, {1, 6}}, {false, false, false}, {9, 9}, {},
			false, {2, 3}, false, false},
		{"held, near runners: their box centre", {{1, 0}, {0, 2}, {20, 20}}, {true, true, true}, {0, 0}, {1, 0},
			false, {0.5f, 1}, false, true},
		{"held, nobody near: the nearest member", {{5, 0}, {8, 0}}, {true, true}, {0, 0}, {0, 1}, false, {5, 0},
			false, true},
		{"held, near but standing: the nearest member", {{1, 0}, {2, 0}}, {false, false}, {0, 0}, {0, 1}, false,
			{1, 0}, false, true},
	};
	for(const Case &c : cases)
	{
		// A fresh level per case keeps the members, the point and the follow flag of one case out
		// of the next.
		Level level;
		for(size_t i = 0; i < c.members.size(); ++i)
			level.Add(c.members[i], c.running[i]);
		level.zmm->PlayGame();
		level.zmm->SetStartPosCentral(c.start.x, c.start.y);
		// This flag is the difference between the third and fourth cases: with the same members
		// and start, true makes the released point jump to the box centre, false makes it walk
		// there.
		level.zmm->isPointFollowChange = c.followBefore;
		level.zmm->MoveCentralPoint(c.direction, step);
		const engine::Vec3 t = level.zmm->currentPosCentralMove;
		ExpectNear({t.x, t.y}, c.target, c.name);
		EXPECT_EQ(level.zmm->isPointFollowChange, c.followAfter) << c.name;
		const engine::Vec2 delta = level.Centre() - c.start;
		const float moved = std::sqrt(delta.x * delta.x + delta.y * delta.y);
		// Walking from (9,9) to (2,3) is about 9.2 units, so one step covers 2. For the near
		// runners the target is about 1.12 away, so the point lands on it.
		if(c.jumps)
			ExpectNear(level.Centre(), c.target, c.name);
		else
			EXPECT_NEAR(moved, std::min(100.f * step, std::hypot(c.target.x - c.start.x, c.target.y - c.start.y)),
				1e-3f)
				<< c.name << ": 100 units per second, never past the target";
	}
}

TEST(ZombieModeManager, CentralPointWaitsOnceABotReachedItAndFreezesWhenTheLevelEnds)
{
	Level level;
	level.Add({0, 0});
	level.Add({4, 0});
	test::StandInMember &third = level.Add({1, 6});
	level.zmm->PlayGame();
	level.zmm->SetStartPosCentral(9, 9);
	// One flagged bot out of three is enough to hold the point at (9,9), although the box centre
	// is (2,3).
	third.isStopBotMoveCenter = true;
	level.zmm->MoveCentralPoint({}, 0.02f);
	ExpectNear(level.Centre(), {9, 9}, "a bot at the point: the target stays");

	// With the flag cleared the point would be free to walk again, so the win alone must account
	// for it standing still.
	third.isStopBotMoveCenter = false;
	level.zmm->isWin = true;
	level.zmm->MoveCentralPoint({}, 0.02f);
	ExpectNear(level.Centre(), {9, 9}, "won: frozen");
}

TEST(ZombieModeManager, CameraSizeFollowsTheLivingCount)
{
	// Each band is probed at both edges, such as 8 and 9 members, because the bands differ in
	// width. Zero and 40 show that the size stays at the end values.
	const std::vector<std::pair<size_t, float>> table = {{0, 9.5f}, {5, 9.5f}, {6, 10.5f}, {8, 10.5f}, {9, 11.5f},
		{10, 11.5f}, {11, 12.5f}, {12, 12.5f}, {13, 13.5f}, {15, 13.5f}, {16, 14.5f}, {40, 14.5f}};
	for(const auto &[n, size] : table)
		EXPECT_FLOAT_EQ(game::ZombieModeManager::CameraSizeForMembers(n), size) << n << " members";

	Level level;
	for(int i = 0; i < 5; ++i)
		level.Add({static_cast<float>(i), 0});
	// No step runs between joining and this check, so the requested size has to change within the
	// add and remove calls themselves.
	EXPECT_FLOAT_EQ(level.zmm->RequestedCameraSize(), 9.5f);
	test::StandInMember &sixth = level.Add({9, 0});
	EXPECT_FLOAT_EQ(level.zmm->RequestedCameraSize(), 10.5f);
	// A join and a drop in one step settle on the size of the squad that is left.
	level.zmm->RemovePlayerToList(&sixth);
	EXPECT_FLOAT_EQ(level.zmm->RequestedCameraSize(), 9.5f);
}

TEST(ZombieModeManager, CountersSlotThreeAndItemUse)
{
	Level level;
	level.zmm->coinCollect = 10;
	EXPECT_EQ(level.zmm->coinCollectEndGame(), 10);
	// The bonus is 30 percent: 10 coins pay 13. A single coin would make 1.3 and still pays 1, so
	// the fraction is not rounded up.
	level.zmm->SetPercentIncreaseCoinEndgame();
	EXPECT_EQ(level.zmm->coinCollectEndGame(), 13);
	level.zmm->coinCollect = 1;
	EXPECT_EQ(level.zmm->coinCollectEndGame(), 1);

	level.zmm->CollectItemSlot3(game::ItemIngameType::BlackHole);
	level.zmm->CollectItemSlot3(game::ItemIngameType::Shield);
	EXPECT_EQ(level.zmm->itemCollectTypeSlot3, game::ItemIngameType::BlackHole) << "a taken slot changes nothing";
	EXPECT_TRUE(level.zmm->CheckItemSlot3Available());

	const struct {
		game::ItemIngameType type;
		bool clears;
	} uses[] = {{game::ItemIngameType::Heal, false}, {game::ItemIngameType::RocketRain, false},
		{game::ItemIngameType::Shockware, true}, {game::ItemIngameType::BlackHole, true},
		{game::ItemIngameType::FreezeArea, true}, {game::ItemIngameType::Shield, true}};
	int used = 0;
	for(const auto &use : uses)
	{
		// The slot is refilled before each use so that rows stay independent. It holds FreezeArea
		// throughout, which shows that clearing depends on the kind used and not on a match with
		// the held item.
		level.zmm->itemCollectTypeSlot3 = game::ItemIngameType::FreezeArea;
		level.zmm->UseItemIngame(use.type);
		EXPECT_EQ(level.zmm->itemCollectTypeSlot3 == game::ItemIngameType::None, use.clears)
			<< static_cast<int>(use.type);
		// The counter rises for each use, including Heal and RocketRain, which leave the slot
		// filled.
		EXPECT_EQ(level.zmm->usedItemCount, ++used);
	}
}

TEST(ZombieModeManager, WinOpensTheWinPopupOnceThreeSecondsLater)
{
	Level level;
	level.Add({0, 0});
	level.zmm->PlayGame();
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::StartGame);
	auto &bus = game::EventDispatcher::I();
	// The second Win must neither restart the delay nor stack another popup; the final count of
	// one popup checks the latter.
	bus.PostEvent(nullptr, game::EventID::Win);
	bus.PostEvent(nullptr, game::EventID::Win);
	bus.PostEvent(nullptr, game::EventID::Lose);
	EXPECT_TRUE(level.zmm->isWin);
	EXPECT_FALSE(level.zmm->isLose) << "a loss after the win is ignored";
	level.world.RunSeconds(2.9);
	EXPECT_FALSE(level.Open(game::GlobalUIInfo::WinPopup));
	level.world.RunSeconds(0.2);
	EXPECT_TRUE(level.Open(game::GlobalUIInfo::WinPopup)) << "the hand-over survives the stopped routines";
	EXPECT_FALSE(level.Open(game::GlobalUIInfo::RevivePopup));
	const int shown = level.zmm->ShownPowCount();
	level.world.RunSeconds(3.0);
	EXPECT_EQ(level.zmm->ShownPowCount(), shown) << "the power cycle ended with the win";
	EXPECT_EQ(game::CanvasManager::Instance().GetUIStackCount(game::eUILayer::Popup), 1);
}

TEST(ZombieModeManager, LastDeathOpensReviveAndReviveBringsBackOnlyTheLastFallen)
{
	Level level;
	test::StandInMember &first = level.Add({0, 0});
	test::StandInMember &last = level.Add({2, 0});
	level.zmm->PlayGame();
	int revives = 0;
	// The listener is keyed by the address of a local and captures it by reference, so it has to
	// be removed before the test returns or the shared dispatcher would keep a dangling reference.
	game::EventDispatcher::I().RegisterListener(&revives, game::EventID::PlayerRevive,
		[&revives](const void *, const std::any &) { ++revives; });

	level.Kill(first);
	EXPECT_FALSE(level.zmm->isLose);
	level.Kill(last);
	EXPECT_TRUE(level.zmm->isLose);
	EXPECT_TRUE(level.zmm->listPlayer.empty());
	EXPECT_EQ(level.zmm->characterDeadFinal, &last);
	level.world.RunSeconds(1.9);
	EXPECT_FALSE(level.Open(game::GlobalUIInfo::RevivePopup));
	level.world.RunSeconds(0.2);
	EXPECT_TRUE(level.Open(game::GlobalUIInfo::RevivePopup));

	// The open revive popup is taken down by hand, since the test calls Revive directly instead of
	// going through the screen.
	game::CanvasManager::Instance().PopAllLayer(game::eUILayer::Popup);
	level.zmm->Revive();
	EXPECT_EQ(level.zmm->listPlayerAlive, std::vector<game::CharacterZombieBase *>{&last});
	EXPECT_EQ(level.zmm->listCharacterAliveTrans.size(), 1u);
	EXPECT_FALSE(level.zmm->isLose);
	EXPECT_EQ(revives, 1);
	game::EventDispatcher::I().RemoveListener(&revives, game::EventID::PlayerRevive);
}

TEST(ZombieModeManager, PowerCycleGivesAPowerUpForFiveSecondsThenSixNormal)
{
	Level level;
	level.Add({0, 0});
	level.zmm->PlayGame();
	// A normal phase with a limit of 5 lasts 6 seconds, while a power-up with the same limit lasts
	// 5. Power therefore starts at about 6 s, ends at about 11 s and returns at about 17 s.
	level.zmm->limitTimeBuff = 5;
	level.zmm->limitTimeDeBuff = 5;
	level.zmm->DelayPow();
	level.world.RunSeconds(5.9);
	EXPECT_EQ(level.zmm->characterPowing, nullptr) << "the first normal phase lasts 6 s";
	level.world.RunSeconds(0.2);
	EXPECT_EQ(level.zmm->characterPowing, level.members[0]);
	EXPECT_EQ(level.zmm->ShownPowTotal(), 5);
	level.world.RunSeconds(4.7);
	EXPECT_GT(level.zmm->countDownTimePow, 0) << "still powered before 5 s";
	level.world.RunSeconds(0.4);
	EXPECT_EQ(level.zmm->countDownTimePow, 0);
	level.world.RunSeconds(5.7);
	// Read during the normal phase, this still names the last powered member: the end of a
	// power-up zeroes the countdown but does not clear the pointer.
	const game::CharacterZombieBase *before = level.zmm->characterPowing;
	EXPECT_LT(level.zmm->countDownTimeDePow, 6);
	level.world.RunSeconds(0.6);
	EXPECT_EQ(level.zmm->countDownTimePow, 5) << "the next power-up comes 6 s after the last ended";
	EXPECT_EQ(before, level.members[0]);
}

TEST(ZombieModeManager, PowerCycleWithNoLivingMemberGivesNothing)
{
	Level level;
	level.zmm->PlayGame();
	level.zmm->DelayPow();
	level.world.RunSeconds(8.0);
	EXPECT_EQ(level.zmm->characterPowing, nullptr);
	EXPECT_EQ(level.zmm->ShownPowTotal(), level.zmm->limitTimeDeBuff) << "the cycle still runs and shows its bar";
}

TEST(ZombieModeManager, LoseCounterAndAudioUnderFullScreenPopups)
{
	Level level;
	// The counter is static and outlives a level, so it is zeroed here to keep losses counted by
	// earlier tests out of the result.
	game::ZombieModeManager::totalCountLoseWithLevel = 0;
	level.zmm->CheckCountLose();
	level.zmm->CheckCountLose();
	EXPECT_EQ(game::ZombieModeManager::totalCountLoseWithLevel, 2);
	level.zmm->ResetCountLose();
	EXPECT_EQ(game::ZombieModeManager::totalCountLoseWithLevel, 0);
	EXPECT_FALSE(level.zmm->IsLoseSetEasyLevel());

	auto &bus = game::EventDispatcher::I();
	bus.PostEvent(nullptr, game::EventID::ShowPopupMuteAudioGameplay);
	EXPECT_TRUE(game::ZombieModeManager::isMuteAudioShowPopup);
	// The shop still open over the level keeps the sound muted.
	game::CanvasManager &stack = game::CanvasManager::Instance();
	// This part runs only if the shop could be pushed. The same close event is posted with the
	// shop open and again after it is popped, so the open screen is what decides whether sound
	// returns.
	if(stack.Push(game::GlobalUIInfo::IAPShopPopup))
	{
		bus.PostEvent(nullptr, game::EventID::ClosePopupUnMuteAudioGameplay);
		EXPECT_TRUE(game::ZombieModeManager::isMuteAudioShowPopup);
		stack.Pop(game::GlobalUIInfo::IAPShopPopup);
	}
	bus.PostEvent(nullptr, game::EventID::ClosePopupUnMuteAudioGameplay);
	EXPECT_FALSE(game::ZombieModeManager::isMuteAudioShowPopup);
}
