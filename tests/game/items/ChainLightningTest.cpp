/*
 * Checks a lightning chain that starts at a beam's end point and jumps from target to target. Each
 * frame the chain drops links that died or moved out of reach and adds new ones, up to a limit per
 * frame. From the links follow one bolt each and an edge collider running through the start point
 * and every link. The Beam helper sets up a world, a pool and a running chain; tests place
 * targets, aim the end point and step frames.
 */
#include "game/items/ChainLightning.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "game/items/LightningBolt.h"
#include "game/squad/WeaponRange.h"
#include "support/GameTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using game::ChainLightning;

// A witch's beam from (0, 0) to an end point, and targets placed on the targets' layer.
struct Beam {
	test::GameTestWorld world;
	game::PoolingManager *pool = nullptr;
	ChainLightning *chain = nullptr;
	engine::GameObject *start = nullptr;
	engine::GameObject *end = nullptr;

	// The pool needs a step before it is asked for the chain, and the chain gets its two end
	// transforms before it is started. Both transforms belong to plain objects, so a test can move
	// the beam's end at any time.
	Beam()
	{
		pool = &world.Create("Pooling").AddComponent<game::PoolingManager>();
		pool->configFile.clear();
		world.Step();
		start = &world.Create("Muzzle");
		end = &world.Create("BeamEnd");
		engine::GameObject *object = pool->GetObject(game::NamePrefabPool::LightningChain);
		chain = object ? object->GetComponent<ChainLightning>() : nullptr;
		chain->SetStartPosTrans(&start->GetTransform(), &end->GetTransform());
		chain->SetStartTriger(true);
		chain->SetEnabled(true);
		chain->StartLightning();
	}

	// The circle's centre is one unit above the feet, so a target placed at (2, 0) is struck at
	// (2, 1). The tag and layer match those of the zombie built by hand in a later test.
	engine::GameObject &Target(engine::Vec2 feet)
	{
		engine::GameObject &target = world.Create("Target");
		target.SetTag("Enemy");
		target.SetLayer(7);
		target.GetTransform().SetPosition(engine::Vec3{feet.x, feet.y, 0.f});
		target.AddComponent<engine::CircleCollider2D>(0.4f, engine::Vec2{0.f, 1.f});
		return target;
	}

	// Puts the beam's end on the target's own strike point, not at its feet, so that the chain
	// finds it as the first link.
	void AimAt(const engine::GameObject &target)
	{
		end->GetTransform().SetPosition(ChainLightning::PointOf(target));
	}

	size_t ColliderPoints() const { return chain->edgeCollider->Points().size(); }
};

TEST(ChainLightning, NothingAtTheBeamsEndDrawsNothingAndLaysNoCollider)
{
	Beam beam;
	beam.Target({3.f, 0.f});
	// Far from the only target, so there is no first link. The target at (3, 0) must not be picked
	// up without one.
	beam.end->GetTransform().SetPosition(engine::Vec2{10.f, 10.f});
	beam.world.Step(3);
	EXPECT_EQ(beam.chain->LinkCount(), 0);
	EXPECT_EQ(beam.ColliderPoints(), 0u);
	for(const auto &bolt : beam.chain->LightningBolts)
		EXPECT_FALSE(bolt->IsActive);
	EXPECT_EQ(beam.world.ErrorCount(), 0);
}

TEST(ChainLightning, OneFrameBuildsTheFirstLinkAndFiveMoreNeverThroughAWall)
{
	Beam beam;
	std::vector<engine::GameObject *> row;
	for(int i = 0; i < 8; ++i)
		row.push_back(&beam.Target({3.f * static_cast<float>(i), 0.f}));
	beam.AimAt(*row[0]);
	// A single frame gives 1 + 5 = 6 links, in row order because each next target is the nearest
	// one 3 units on. The remaining two of the eight follow in the second frame.
	beam.world.Step();
	ASSERT_EQ(beam.chain->LinkCount(), 6) << "the first link plus countTargetEnemy more in one frame";
	for(int i = 0; i < 6; ++i)
		EXPECT_EQ(beam.chain->listEnemyTargetLaser[static_cast<size_t>(i)].Unchecked(), row[static_cast<size_t>(i)]);
	beam.world.Step();
	EXPECT_EQ(beam.chain->LinkCount(), 8) << "the rest join next frame";
	beam.world.Step(2);
	EXPECT_EQ(beam.ColliderPoints(), 9u) << "the start point and one point per link";
	EXPECT_EQ(beam.chain->LightningBolts.size(), 8u);

	// A target behind a wall from the last link is never linked, even when it is the nearest.
	Beam walled;
	engine::GameObject &a = walled.Target({0.f, 0.f});
	walled.Target({3.f, 0.f});
	engine::GameObject &wall = walled.world.Create("Wall");
	wall.SetLayer(6);
	wall.GetTransform().SetPosition(engine::Vec3{1.5f, 1.f, 0.f});
	// The wall spans y = -1 to 3 at x = 1.5, across the line from (0, 1) to the target at (3, 1).
	// The upper target is struck at (0, 4.5), 3.5 units away instead of 3, with a clear line. From
	// there the way to (3, 1) passes the wall at about y = 2.75, so the chain stays at two links.
	wall.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.2f, 4.f});
	engine::GameObject &c = walled.Target({0.f, 3.5f});
	walled.AimAt(a);
	walled.world.Step();
	ASSERT_EQ(walled.chain->LinkCount(), 2);
	EXPECT_EQ(walled.chain->listEnemyTargetLaser[1].Unchecked(), &c) << "the nearer one behind the wall is skipped";
	EXPECT_EQ(walled.world.ErrorCount(), 0);
}

TEST(ChainLightning, ALinkThatWalksOutOfReachLetsGo)
{
	Beam beam;
	engine::GameObject &first = beam.Target({0.f, 0.f});
	engine::GameObject &second = beam.Target({3.f, 0.f});
	beam.AimAt(first);
	beam.world.Step();
	ASSERT_EQ(beam.chain->LinkCount(), 2);
	// The gap to the first link grows from 3 to 8 units, which is beyond a link's reach.
	second.GetTransform().SetPosition(engine::Vec3{8.f, 0.f, 0.f});
	beam.world.Step();
	EXPECT_EQ(beam.chain->LinkCount(), 1);
	// Losing the first link empties the whole chain.
	beam.end->GetTransform().SetPosition(engine::Vec2{-10.f, 0.f});
	beam.world.Step(2);
	EXPECT_EQ(beam.chain->LinkCount(), 0);
	EXPECT_EQ(beam.ColliderPoints(), 0u);
}

TEST(ChainLightning, ALinkWhoseZombieDiesLeavesTheChainOnTheNextFrame)
{
	Beam beam;
	engine::GameObject &first = beam.Target({0.f, 0.f});
	engine::GameObject &zombieObject = beam.world.Create("Zombie");
	zombieObject.SetTag("Enemy");
	zombieObject.SetLayer(7);
	zombieObject.GetTransform().SetPosition(engine::Vec3{3.f, 0.f, 0.f});
	zombieObject.AddComponent<engine::CircleCollider2D>(0.4f, engine::Vec2{0.f, 1.f});
	auto &zombie = zombieObject.AddComponent<test::TargetZombie>();
	beam.AimAt(first);
	beam.world.Step();
	ASSERT_EQ(beam.chain->LinkCount(), 2);
	// The body keeps its place, tag, layer and collider, so only the dead flag can end this link.
	zombie.isDead = true;
	beam.world.Step();
	EXPECT_EQ(beam.chain->LinkCount(), 1);
}

TEST(ChainLightning, BoltsAreRedrawnAboutFiftyTimesASecondWithJaggedInnerPoints)
{
	Beam beam;
	engine::GameObject &first = beam.Target({2.f, 0.f});
	beam.AimAt(first);
	beam.world.Step(2);
	ASSERT_EQ(beam.chain->LightningBolts.size(), 1u);
	const game::LightningBolt &bolt = *beam.chain->LightningBolts[0];
	ASSERT_EQ(bolt.lineRenderer.size(), 3u);
	// From (0, 0) to (2, 1): length 2.24, so floor(2.24 / 0.2) + 2 = 13 points.
	EXPECT_EQ(bolt.segments, 13);
	const engine::LineRenderer &line = *bolt.lineRenderer[0];
	EXPECT_EQ(line.PositionCount(), 13);
	EXPECT_EQ(line.GetPosition(0), (engine::Vec2{0.f, 0.f}));
	EXPECT_EQ(line.GetPosition(12), (engine::Vec2{2.f, 1.f}));
	// This is a copy, while the line is a reference to the live renderer, so it has to be taken
	// before the next step redraws the points.
	const engine::Vec2 before = line.GetPosition(5);
	// Inner point i sits at i / 13 of the way, so point 5 is near (0.77, 0.38), moved by at most
	// 0.15 on each axis. By that rule point 12 would fall short of the target, which is why the
	// exact end is checked separately above.
	const engine::Vec2 straight = engine::Vec2{2.f, 1.f} * (5.f / 13.f);
	EXPECT_LE(std::abs(before.x - straight.x), 0.15f + 1e-5f);
	EXPECT_LE(std::abs(before.y - straight.y), 0.15f + 1e-5f);
	beam.world.Step();
	EXPECT_NE(line.GetPosition(5), before) << "redrawn on the next 20 ms frame";
}

} // namespace
