#include "game/squad/PlaneController.h"

#include "../level/LevelPlayRig.h"
#include "support/AnimTestSkeleton.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "game/level/PhaseManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::NamePrefabPool;
using game::PlaneController;

// The registered plane, a plane whose rig lacks "fly", and one drawn without a skeleton:
// each reaches the point, calls back once there, flies off and goes back to the pool.
TEST(PlaneControllerTest, FliesToThePointCallsBackOnceAndReturnsToThePool)
{
	enum class Rig { Template, NoFlyClip, NoSkeleton };
	for(Rig rig : {Rig::Template, Rig::NoFlyClip, Rig::NoSkeleton})
	{
		SCOPED_TRACE(static_cast<int>(rig));
		test::GameTestWorld world;
		auto &pool = world.Create("Pool").AddComponent<game::PoolingManager>();
		pool.configFile.clear();
		engine::GameObject *object = pool.GetObject(NamePrefabPool::Plane, engine::Vec3{2.f, 30.f, 0.f});
		ASSERT_NE(object, nullptr);
		auto *plane = object->GetComponent<PlaneController>();
		ASSERT_NE(plane, nullptr);
		ASSERT_NE(plane->mainSkeleton, nullptr);
		if(rig == Rig::NoFlyClip)
			plane->mainSkeleton->SetData(test::AnimTestSkeleton(), "Default");
		if(rig == Rig::NoSkeleton)
			plane->mainSkeleton = nullptr;

		plane->SetPosMove({2.f, 10.f, 0.f}, {2.f, -20.f, 0.f});
		std::vector<engine::Vec3> calls;
		plane->StartMove([&] { calls.push_back(object->GetTransform().Position()); });
		world.RunSeconds(0.5);
		EXPECT_EQ(plane->CurrentLeg(), PlaneController::Leg::In);
		const float y = object->GetTransform().Position().y;
		EXPECT_LT(y, 30.f);
		EXPECT_GT(y, 10.f);
		EXPECT_TRUE(calls.empty());
		// 20 units at 20 units a second, then the hover (none without a skeleton).
		for(int i = 0; i < 200 && calls.empty(); ++i)
			world.Step();
		ASSERT_EQ(calls.size(), 1u);
		EXPECT_NEAR(calls[0].x, 2.f, 1e-4f);
		EXPECT_NEAR(calls[0].y, 10.f, 1e-3f);
		EXPECT_EQ(plane->CurrentLeg(), PlaneController::Leg::Out);
		world.Step(5);
		EXPECT_TRUE(object->ActiveSelf());
		EXPECT_LT(object->GetTransform().Position().y, 10.f);
		world.RunSeconds(2.0);
		EXPECT_EQ(calls.size(), 1u);
		EXPECT_FALSE(object->ActiveSelf());
		EXPECT_EQ(pool.ActiveInstances(NamePrefabPool::Plane), 0);
		EXPECT_EQ(world.ErrorCount(), 0);
	}
}

TEST(PlaneControllerTest, TeamateDropsFromThePlaneOverItsPoint)
{
	test::LevelPlayRig rig;
	game::PhaseManager &phase = rig.Load(test::LevelPlayRig::Arena({test::LevelPlayRig::Wave(10)}));
	phase.SpawnTeamate(false);
	rig.world.RunSeconds(12.1);
	// The plane is on its way from above the playfield; nothing is set down yet.
	ASSERT_EQ(rig.Active(NamePrefabPool::Plane), 1);
	EXPECT_EQ(rig.Active(NamePrefabPool::TeamateIngame), 0);
	ASSERT_EQ(phase.listPosSpawnHasTeamate.size(), 1u);
	const engine::Vec2 point = phase.listPosSpawnHasTeamate[0]->Position().XY();
	const game::ParrentPoolInfo *planes = rig.pool->FindPool(NamePrefabPool::Plane);
	ASSERT_NE(planes, nullptr);
	engine::GameObject *plane = nullptr;
	for(const auto &handle : planes->listObject)
		if(engine::GameObject *p = handle.Get(); p && p->ActiveSelf())
			plane = p;
	ASSERT_NE(plane, nullptr);
	EXPECT_FLOAT_EQ(plane->GetTransform().Position().x, point.x);
	EXPECT_GT(plane->GetTransform().Position().y, point.y);

	for(int i = 0; i < 500 && rig.Active(NamePrefabPool::TeamateIngame) == 0; ++i)
		rig.world.Step();
	ASSERT_EQ(rig.Active(NamePrefabPool::TeamateIngame), 1);
	engine::GameObject *teamate = phase.LastDrop().Live();
	ASSERT_NE(teamate, nullptr);
	EXPECT_EQ(teamate->GetTransform().Position().XY(), point);
	EXPECT_NEAR(plane->GetTransform().Position().y, point.y, 1e-3f);
	// Off it goes, below the playfield, and back to the pool; one teammate only.
	rig.world.RunSeconds(4.0);
	EXPECT_EQ(rig.Active(NamePrefabPool::Plane), 0);
	EXPECT_EQ(rig.Active(NamePrefabPool::TeamateIngame), 1);
	EXPECT_EQ(rig.world.ErrorCount(), 0);
}

} // namespace
