#include "game/squad/AirDrop.h"

#include "../level/LevelPlayRig.h"
#include "SquadTestMember.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "game/level/GamePlayUI.h"
#include "game/level/PhaseManager.h"
#include "game/squad/SquadTemplates.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::AirDrop;
using game::NamePrefabPool;

// A level whose crate comes one second after it is asked for, with the real crate
// template (the rig stands a bare object in for it) and a HUD for the action button.
class AirDropTest : public ::testing::Test {
protected:
	AirDropTest()
	{
		game::LevelData level = test::LevelPlayRig::Arena({test::LevelPlayRig::Wave(10)});
		level.phaseManager.listPosSpawnAirdrop = {{12.f, 12.f}};
		level.phaseManager.delayTimeSpawnAirDrop = 1.f;
		phase = &rig.Load(level);
		game::SquadTemplates::Register(rig.world.Engine());
		hud = &rig.world.Create("GamePlayUI").AddComponent<game::GamePlayUI>();
	}

	AirDrop *ActiveCrate(int index = 0) const
	{
		const game::ParrentPoolInfo *info = rig.pool->FindPool(NamePrefabPool::Airdrop);
		for(const auto &handle : info ? info->listObject : std::vector<engine::Handle<engine::GameObject>>{})
			if(engine::GameObject *object = handle.Get(); object && object->ActiveSelf() && index-- == 0)
				return object->GetComponent<AirDrop>();
		return nullptr;
	}

	int Pickups() const
	{
		int total = 0;
		for(NamePrefabPool kind : kPickups)
		{
			const int n = rig.Active(kind);
			EXPECT_LE(n, 1) << "one of each kind";
			total += n;
		}
		return total;
	}

	static constexpr NamePrefabPool kPickups[] = {NamePrefabPool::HealIngame, NamePrefabPool::ShockwareIngame,
		NamePrefabPool::FreezeAreaIngame, NamePrefabPool::RocketRainIngame, NamePrefabPool::ShieldIngame,
		NamePrefabPool::CoinIngame};

	test::LevelPlayRig rig;
	game::PhaseManager *phase = nullptr;
	game::GamePlayUI *hud = nullptr;
};

TEST_F(AirDropTest, LandsOnceOpensOnceSpillsTwoPickupsAndAsksForTheNext)
{
	phase->SpawnAirDrop();
	rig.world.RunSeconds(1.1);
	AirDrop *crate = ActiveCrate();
	ASSERT_NE(crate, nullptr);
	ASSERT_NE(crate->box, nullptr);
	ASSERT_NE(crate->mainSkeleton, nullptr) << "the landing waits for its \"broken\" clip";
	EXPECT_TRUE(crate->isflew);
	EXPECT_FALSE(crate->airDropAvailable);
	EXPECT_FALSE(crate->waypoint->ActiveSelf());

	// A member waiting at the spot and a second start do not restart the fall.
	test::SquadTestMember &first = test::MakeMember(rig.world, {12.f, 12.f});
	rig.world.RunSeconds(1.0);
	const float falling = crate->box->GetTransform().Position().y;
	crate->StartLanding();
	rig.world.Step();
	EXPECT_LE(crate->box->GetTransform().Position().y, falling);
	EXPECT_GT(falling, 13.f);
	rig.world.RunSeconds(4.0);
	ASSERT_TRUE(crate->airDropAvailable);
	EXPECT_TRUE(crate->canOpen);
	EXPECT_NEAR(crate->box->GetTransform().Position().y, 12.f, 1e-3f);
	EXPECT_TRUE(crate->waypoint->ActiveSelf());
	// The member already standing there gets the button once the area opens.
	EXPECT_TRUE(hud->IsMissionButtonActive());

	// Two at the crate, one walks off: the button stays until the last one leaves.
	test::SquadTestMember &second = test::MakeMember(rig.world, {12.5f, 12.f});
	rig.world.Step(2);
	first.Owner().GetTransform().SetPosition(engine::Vec2{30.f, 3.f});
	rig.world.Step(2);
	EXPECT_EQ(crate->PlayersInArea(), 1);
	EXPECT_TRUE(hud->IsMissionButtonActive());
	second.Owner().GetTransform().SetPosition(engine::Vec2{30.f, 4.f});
	rig.world.Step(2);
	EXPECT_FALSE(hud->IsMissionButtonActive());
	second.Owner().GetTransform().SetPosition(engine::Vec2{12.f, 12.5f});
	rig.world.Step(2);
	ASSERT_TRUE(hud->IsMissionButtonActive());

	// Pressed twice (a stale copy of the action): one opening, two different pickups.
	const std::function<void()> action = hud->missionAction;
	action();
	action();
	EXPECT_TRUE(crate->gotCoins);
	EXPECT_FALSE(crate->airDropAvailable);
	EXPECT_FALSE(hud->IsMissionButtonActive());
	EXPECT_FALSE(crate->waypoint->ActiveSelf());
	EXPECT_FALSE(crate->mesh->ActiveSelf());
	EXPECT_EQ(Pickups(), 2);
	rig.world.Step(2);
	EXPECT_FALSE(crate->unboxCollider2D->Enabled());
	EXPECT_EQ(crate->PlayersInArea(), 0);

	// The next crate comes after the level's delay; the opened one stays as it is.
	rig.world.RunSeconds(1.1);
	EXPECT_EQ(rig.Active(NamePrefabPool::Airdrop), 2);
	EXPECT_EQ(rig.world.ErrorCount(), 0);
}

TEST_F(AirDropTest, ATouchStartsTheLandingOfACrateNotSetUp)
{
	engine::GameObject *object = rig.pool->GetObject(NamePrefabPool::Airdrop, engine::Vec3{20.f, 12.f, 0.f});
	ASSERT_NE(object, nullptr);
	AirDrop *crate = object->GetComponent<AirDrop>();
	ASSERT_NE(crate, nullptr);
	rig.world.Step(2);
	EXPECT_FALSE(crate->isflew);
	// A zombie-like body is ignored; a squad member starts the fall, once.
	engine::GameObject &other = rig.world.Create("Other");
	other.GetTransform().SetPosition(engine::Vec2{20.f, 12.f});
	other.AddComponent<engine::Rigidbody2D>();
	other.AddComponent<engine::CircleCollider2D>(0.4f);
	rig.world.Step(2);
	EXPECT_FALSE(crate->isflew);
	test::MakeMember(rig.world, {20.f, 12.f});
	rig.world.Step(2);
	EXPECT_TRUE(crate->isflew);
	EXPECT_FALSE(crate->flyingCollider2D->Enabled());
	rig.world.RunSeconds(6.0);
	EXPECT_TRUE(crate->airDropAvailable);
}

} // namespace
