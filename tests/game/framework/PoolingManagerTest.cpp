/*
 * Checks the object pool that hands out template instances by kind and takes them back by
 * deactivating them. The fixture registers two templates, builds a pool from a given list and
 * steps the engine by hand, so delays can be counted in frames. The tests follow an instance
 * through its life: made at start, on demand or by Reserve, handed out, released at once or after
 * a delay, then reissued. Much of the care goes to releases that arrive late, twice or after a
 * reissue. One test reads the shipped configuration file with an engine of its own.
 */
#include "game/framework/PoolingManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using engine::Vec3;
using game::NamePrefabPool;
using game::PoolingManager;

// 20 ms in microseconds, so 50 frames make a second.
constexpr engine::Micros kFrame = 20'000;

// A pooled rocket: resets itself when handed out and checks that nothing released
// it before its own flight time was over.
class Rocket : public engine::Component {
public:
	int enables = 0;
	engine::Micros enabledAt = 0;
	engine::Micros shortestFlight = INT64_MAX;

protected:
	void OnEnable() override
	{
		++enables;
		enabledAt = Time().GameMicros();
	}
	// Keeps the minimum over the rocket's lives, so a release that cuts one life short stays
	// visible after longer ones.
	void OnDisable() override { shortestFlight = std::min(shortestFlight, Time().GameMicros() - enabledAt); }
};

class Pool : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The rocket is registered with its kind's number as well, and it is the kind the tests
		// below request without configuring it; the flash has a path alone.
		engine.GetTemplates().RegisterTemplate(
			"Templates/Rocket", [](GameObject &root, const engine::TemplateArgs &) { root.AddComponent<Rocket>(); },
			static_cast<int>(NamePrefabPool::RocketIngame));
		engine.GetTemplates().RegisterTemplate("Templates/Flash", [](GameObject &, const engine::TemplateArgs &) {});
	}
	void TearDown() override { engine::Services::ResetAll(); }

	// Pre-spawning happens in the first frame, so the file name and the list must be set between
	// AddComponent and StepFrame. The returned pool has started and the clock stands one frame
	// later.
	PoolingManager &MakePool(std::vector<game::PoolingInfo> infos)
	{
		auto &object = engine.GetScene().CreateObject("Pooling");
		auto &pool = object.AddComponent<PoolingManager>();
		// Without this the pool would read its configuration file, as PoolFile below lets it do.
		pool.configFile.clear();
		pool.listPoolingInfo = std::move(infos);
		engine.StepFrame(kFrame);   // start: pre-spawn
		return pool;
	}
	void RunFrames(int frames)
	{
		for(int i = 0; i < frames; ++i)
			engine.StepFrame(kFrame);
	}

	engine::Engine engine;
};

TEST_F(Pool, StartMakesInactiveInstancesUnderTheKindsContainer)
{
	PoolingManager &pool = MakePool({{"rockets", NamePrefabPool::RocketIngame, "Templates/Rocket", 3}});
	const game::ParrentPoolInfo *info = pool.FindPool(NamePrefabPool::RocketIngame);
	ASSERT_NE(info, nullptr);
	ASSERT_EQ(info->listObject.size(), 3u);
	GameObject *container = info->parrentSpawnObj.Get();
	ASSERT_NE(container, nullptr);
	EXPECT_EQ(container->Name(), "rockets");
	for(const auto &handle : info->listObject)
	{
		// Get() reaches inactive instances too; Live(), used further down, gives null for them.
		ASSERT_NE(handle.Get(), nullptr);
		EXPECT_FALSE(handle.Get()->ActiveSelf());
		EXPECT_EQ(handle.Get()->Parent(), container);
	}
}

TEST_F(Pool, FirstInactiveInListOrderIsReusedElseOneMoreIsMade)
{
	PoolingManager &pool = MakePool({{"", NamePrefabPool::RocketIngame, "Templates/Rocket", 2},
		{"", NamePrefabPool::SmokePuffFlash, "Templates/Flash", 0}});
	GameObject *a = pool.GetObject(NamePrefabPool::RocketIngame);
	GameObject *b = pool.GetObject(NamePrefabPool::RocketIngame);
	ASSERT_TRUE(a && b && a != b);
	EXPECT_EQ(a->GetComponent<Rocket>()->enables, 1);   // reset ran before GetObject returned
	GameObject *c = pool.GetObject(NamePrefabPool::RocketIngame);   // all active: one more
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::RocketIngame), 3);
	ASSERT_NE(c, nullptr);

	pool.DisableObject(b);
	pool.DisableObject(a);
	EXPECT_EQ(pool.GetObject(NamePrefabPool::RocketIngame), a);   // list order, not release order

	// A destroyed entry is skipped.
	b->Destroy();
	RunFrames(1);
	// a and c are out and b is destroyed, so d is new. The total stays 3 (a, c, d), as the
	// destroyed entry no longer counts.
	GameObject *d = pool.GetObject(NamePrefabPool::RocketIngame);
	EXPECT_NE(d, nullptr);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::RocketIngame), 3);

	// Nothing made up front: the first request makes the first instance.
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::SmokePuffFlash), 0);
	EXPECT_NE(pool.GetObject(NamePrefabPool::SmokePuffFlash), nullptr);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::SmokePuffFlash), 1);
}

TEST_F(Pool, TheListedHandleOfAnInstanceReadsLiveWhileItIsOut)
{
	PoolingManager &pool = MakePool({{"", NamePrefabPool::RocketIngame, "Templates/Rocket", 1}});
	// Searches with Get() so that it finds the entry whether the object is in or out, and hands
	// back a copy of the listed handle for the caller to test with Live().
	auto listed = [&](const GameObject *object) {
		for(const auto &handle : pool.FindPool(NamePrefabPool::RocketIngame)->listObject)
			if(handle.Get() == object)
				return handle;
		return engine::Handle<GameObject>();
	};
	GameObject *made = pool.GetObject(NamePrefabPool::RocketIngame);   // made up front
	ASSERT_NE(made, nullptr);
	EXPECT_EQ(listed(made).Live(), made);
	GameObject *fresh = pool.GetObject(NamePrefabPool::RocketIngame);   // made on demand
	ASSERT_NE(fresh, nullptr);
	EXPECT_EQ(listed(fresh).Live(), fresh);

	pool.DisableObject(made);
	EXPECT_EQ(listed(made).Live(), nullptr) << "back in the pool";
	EXPECT_EQ(pool.GetObject(NamePrefabPool::RocketIngame), made);
	EXPECT_EQ(listed(made).Live(), made) << "and live again in its next life";
}

TEST_F(Pool, DelayedReleaseKeepsTheObjectOutOfThePoolUntilItsTimeIsUp)
{
	PoolingManager &pool = MakePool({{"", NamePrefabPool::RocketIngame, "Templates/Rocket", 0}});
	GameObject *first = pool.GetObject(NamePrefabPool::RocketIngame);
	pool.DisableObject(first, 3.f);
	// 3 s are 150 frames of 20 ms; one frame short of that the first rocket is still out and a
	// second has to be made.
	RunFrames(149);   // 2.98 s
	GameObject *second = pool.GetObject(NamePrefabPool::RocketIngame);
	EXPECT_NE(second, first);
	pool.DisableObject(second);
	RunFrames(1);     // 3.00 s
	EXPECT_FALSE(first->ActiveSelf());
	// Both are inactive now; first wins as the earlier list entry.
	EXPECT_EQ(pool.GetObject(NamePrefabPool::RocketIngame), first);
}

TEST_F(Pool, AStaleDelayedReleaseNeverHitsAReissuedRocket)
{
	// A rain of 20 rockets, one every 0.2 s; each is released 2.4 s after launch and,
	// once more, 3 s after launch. Reuse hands early rockets to later ones in between.
	PoolingManager &pool = MakePool({{"", NamePrefabPool::RocketIngame, "Templates/Rocket", 0}});
	std::vector<Rocket *> rockets;
	for(int i = 0; i < 20; ++i)
	{
		GameObject *rocket = pool.GetObject(NamePrefabPool::RocketIngame, Vec3(static_cast<float>(i), 10.f));
		ASSERT_NE(rocket, nullptr);
		// Two releases are pending per launch. The 2.4 s one ends the flight; the 3 s one then
		// comes due for a life that is over and must be dropped, even if the rocket flies again.
		pool.DisableObject(rocket, 3.f);
		pool.DisableObject(rocket, 2.4f);
		rockets.push_back(rocket->GetComponent<Rocket>());
		// 10 frames are 0.2 s. The first rocket is back after 120 frames, about when i is 12, so
		// its 3 s release falls about 0.6 s into its next flight.
		RunFrames(10);
	}
	RunFrames(200);
	EXPECT_LT(pool.TotalInstances(NamePrefabPool::RocketIngame), 20);   // reuse happened
	EXPECT_EQ(pool.ActiveInstances(NamePrefabPool::RocketIngame), 0);
	EXPECT_EQ(pool.StaleReleaseCount(), 20);
	// In microseconds: a stale release that hit a reissued rocket would leave roughly 600,000
	// here.
	for(Rocket *rocket : rockets)
		EXPECT_GE(rocket->shortestFlight, 2'400'000);
}

TEST_F(Pool, WithoutAParentTheInstanceReturnsUnderItsContainerKeepingItsWorldPosition)
{
	PoolingManager &pool = MakePool({{"", NamePrefabPool::SmokePuffFlash, "Templates/Flash", 1}});
	GameObject &gun = engine.GetScene().CreateObject("gun");
	gun.GetTransform().SetPosition(Vec3(10.f, 5.f));
	GameObject *flash = pool.GetObject(NamePrefabPool::SmokePuffFlash, Vec3(12.f, 5.f), &gun);
	ASSERT_NE(flash, nullptr);
	EXPECT_EQ(flash->Parent(), &gun);
	// The position asked for is a world one: 12 - 10 leaves 2 relative to the gun.
	EXPECT_EQ(flash->GetTransform().LocalPosition().x, 2.f);
	pool.DisableObject(flash);
	gun.GetTransform().SetPosition(Vec3(0.f, 0.f));   // the released flash still rides on the gun

	EXPECT_EQ(pool.GetObject(NamePrefabPool::SmokePuffFlash), flash);
	EXPECT_EQ(flash->Parent(), pool.FindPool(NamePrefabPool::SmokePuffFlash)->parrentSpawnObj.Get());
	// The gun's move to 0 carried the flash from 12 to 0 + 2 = 2, and changing parents keeps that.
	EXPECT_EQ(flash->GetTransform().Position().x, 2.f);
	EXPECT_EQ(flash->GetTransform().Position().y, 0.f);
	gun.GetTransform().SetPosition(Vec3(50.f, 0.f));
	EXPECT_EQ(flash->GetTransform().Position().x, 2.f);
}

TEST_F(Pool, UnknownKindOrNoneGivesNullAndLogsOnce)
{
	PoolingManager &pool = MakePool({});
	// Clears the record of messages already logged once, so an earlier test cannot have used up
	// the one expected here.
	engine::Log::ResetOnce();
	engine::LogCapture log;
	EXPECT_EQ(pool.GetObject(NamePrefabPool::Boss12), nullptr);
	EXPECT_EQ(pool.GetObject(NamePrefabPool::Boss12, Vec3(1.f, 1.f)), nullptr);
	EXPECT_EQ(log.Lines().size(), 1u);
	EXPECT_TRUE(log.Contains("Boss12"));
	EXPECT_EQ(pool.GetObject(NamePrefabPool::None), nullptr);
	EXPECT_EQ(pool.GetObject(NamePrefabPool::None), nullptr);
	EXPECT_EQ(log.Lines().size(), 2u);

	// A kind with a registered template but no configuration gets an empty pool.
	EXPECT_NE(pool.GetObject(NamePrefabPool::RocketIngame), nullptr);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::RocketIngame), 1);
}

TEST_F(Pool, DisableAllDeactivatesEveryInstanceAndDropsPendingReleases)
{
	PoolingManager &pool = MakePool({{"", NamePrefabPool::RocketIngame, "Templates/Rocket", 0},
		{"", NamePrefabPool::SmokePuffFlash, "Templates/Flash", 0}});
	GameObject *rocket = pool.GetObject(NamePrefabPool::RocketIngame);
	pool.GetObject(NamePrefabPool::RocketIngame);
	pool.GetObject(NamePrefabPool::SmokePuffFlash);
	pool.DisableObject(rocket, 1.f);

	pool.DisableAllObject();
	EXPECT_EQ(pool.ActiveInstances(NamePrefabPool::RocketIngame), 0);
	EXPECT_EQ(pool.ActiveInstances(NamePrefabPool::SmokePuffFlash), 0);
	// A release left pending could otherwise end a later life of the rocket.
	EXPECT_EQ(pool.PendingReleaseCount(), 0u);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::RocketIngame), 2);   // kept for reuse
}

TEST_F(Pool, ReleasingAnInactiveObjectDoesNothingButIsCounted)
{
	PoolingManager &pool = MakePool({{"", NamePrefabPool::RocketIngame, "Templates/Rocket", 0}});
	engine::LogCapture log;
	GameObject *rocket = pool.GetObject(NamePrefabPool::RocketIngame);
	pool.DisableObject(rocket);
	pool.DisableObject(rocket);
	pool.DisableObject(rocket, 2.f);
	// The first release is normal. The second and the delayed third find the rocket inactive: both
	// are counted, and the delayed one is not queued.
	EXPECT_EQ(pool.DoubleReleaseCount(), 2);
	EXPECT_EQ(pool.PendingReleaseCount(), 0u);
	EXPECT_EQ(rocket->GetComponent<Rocket>()->enables, 1);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(PoolFile, TheShippedFileIsReadWhenThePoolStarts)
{
	engine::Settings settings;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	engine::Engine engine(settings);
	engine.GetTemplates().RegisterTemplate("Templates/RocketIngame", [](GameObject &, const engine::TemplateArgs &) {});
	engine::LogCapture log;
	// configFile keeps its default, so start reads the file under assetsRoot.
	auto &pool = engine.GetScene().CreateObject("Pooling").AddComponent<PoolingManager>();
	engine.StepFrame(kFrame);
	EXPECT_GT(pool.TotalInstances(NamePrefabPool::RocketIngame), 0);
	EXPECT_NE(pool.FindPool(NamePrefabPool::ZombieNormal), nullptr);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::ZombieNormal), 0);   // template not registered here
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	// There is no fixture here, so the test resets the shared services itself, while its engine
	// still exists.
	engine::Services::ResetAll();
}

} // namespace

// A level reserves what it expects at its peak while it loads: the pool makes up the
// difference as inactive instances, never shrinks, and hands the reserved ones out
// before making more. A kind with a template but no configuration gets its pool; a
// kind with neither gets nothing.
TEST_F(Pool, ReserveMakesUpToTheCountAndNoMore)
{
	PoolingManager &pool = MakePool({{"rockets", NamePrefabPool::RocketIngame, "Templates/Rocket", 2}});
	// The count is a target for the total, not an addition: 2 exist, so 3 are made.
	pool.Reserve(NamePrefabPool::RocketIngame, 5);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::RocketIngame), 5);
	EXPECT_EQ(pool.ActiveInstances(NamePrefabPool::RocketIngame), 0);
	pool.Reserve(NamePrefabPool::RocketIngame, 3);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::RocketIngame), 5);
	for(int i = 0; i < 5; ++i)
		ASSERT_NE(pool.GetObject(NamePrefabPool::RocketIngame, Vec3{}), nullptr);
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::RocketIngame), 5);

	PoolingManager &bare = MakePool({});
	bare.Reserve(NamePrefabPool::RocketIngame, 2);
	EXPECT_EQ(bare.TotalInstances(NamePrefabPool::RocketIngame), 2);
	bare.Reserve(NamePrefabPool::BigCoin, 2);   // no template registered
	EXPECT_EQ(bare.FindPool(NamePrefabPool::BigCoin), nullptr);
	// No expectation follows; the call just has to return.
	bare.Reserve(NamePrefabPool::None, 2);
}
