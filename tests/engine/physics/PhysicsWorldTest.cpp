/*
 * Tests the overlap, ray and segment queries of the physics world, its layer matrix and the
 * allocations of a step. Query tests ask straight after building the scene, with no step between,
 * while contact tests step first and then read what the handlers recorded. A barrel component also
 * queries the world from inside its own contact handler, and a last test steps a large crowd while
 * counting allocations.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "support/AllocationCounter.h"
#include "support/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::BodyType;
using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Vec2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Keeps the order of the list, so comparing names checks the sorting as well as the contents.
std::vector<std::string> Names(const std::vector<Collider2D *> &list)
{
	std::vector<std::string> names;
	for(const Collider2D *c : list)
		names.emplace_back(c->Owner().Name());
	return names;
}

class PhysicsQueries : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The names must be registered before a test builds a mask or sets the matrix by name.
		// Tests use names and numbers side by side, so both have to mean the same layers.
		engine::Layers::Register(6, "Wall");
		engine::Layers::Register(7, "Character");
	}

	// Kinematic, so neither gravity nor another body pushes it from the place the test gave it.
	GameObject &Character(const std::string &name, Vec2 position, float radius = 0.25f, bool trigger = false)
	{
		GameObject &o = s.Disc(name, position, radius, BodyType::Kinematic, trigger);
		o.SetLayer(7);
		return o;
	}

	test::PhysicsTestScene s;
};

TEST_F(PhysicsQueries, OverlapsListEachLiveColliderOnceSortedByIdAndFilteredByMaskAndTriggers)
{
	// Created far from the query first, so tree order and id order differ.
	GameObject &c = Character("c", {0.9f, 0.f});
	GameObject &a = Character("a", {-0.5f, 0.f});
	Character("trigger", {0.f, 0.5f}, 0.25f, true);
	Character("outside", {5.f, 0.f});
	// The last collider created among those expected, so it comes last in the lists: ids rise in
	// order of creation.
	GameObject &wall = s.Wall("wall", {0.f, -0.5f}, {0.5f, 0.5f});
	wall.SetLayer(6);
	// Sits right on the query's centre, so it would show up in the circle queries if disabled
	// colliders were listed.
	Character("off", {0.f, 0.f}).GetComponent<Collider2D>()->SetEnabled(false);
	(void)c;
	(void)a;

	const LayerMask everything = LayerMask::All();
	EXPECT_EQ(Names(s.physics.OverlapCircle({0.f, 0.f}, 1.f, everything, true)),
		(std::vector<std::string>{"c", "a", "trigger", "wall"}));
	EXPECT_EQ(Names(s.physics.OverlapCircle({0.f, 0.f}, 1.f, everything, false)),
		(std::vector<std::string>{"c", "a", "wall"}));
	EXPECT_EQ(Names(s.physics.OverlapCircle({0.f, 0.f}, 1.f, LayerMask::Of({"Wall"}), true)),
		(std::vector<std::string>{"wall"}));
	// The trigger's disc starts at y = 0.25, above the flat box, while "a" and "c" both cross y =
	// 0. Upright it is the other way round: "a" ends at x = -0.25 and "c" starts at 0.65, both
	// beside the box.
	EXPECT_EQ(Names(s.physics.OverlapBox({0.f, 0.f}, {2.f, 0.2f}, 0.f, LayerMask::Of({"Character"}), true)),
		(std::vector<std::string>{"c", "a"}));
	// Turned upright, the same thin box reaches only the trigger above.
	EXPECT_EQ(Names(s.physics.OverlapBox({0.f, 0.f}, {2.f, 0.2f}, 90.f, LayerMask::Of({"Character"}), true)),
		(std::vector<std::string>{"trigger"}));
}

TEST_F(PhysicsQueries, ColliderOfSeveralFixturesIsListedOnceAndUniqueObjectsDedupes)
{
	GameObject &zombie = s.engine.GetScene().CreateObject("zombie");
	zombie.AddComponent<engine::Rigidbody2D>(BodyType::Kinematic);
	zombie.AddComponent<engine::CircleCollider2D>(0.3f, Vec2{-0.2f, 0.f});
	zombie.AddComponent<engine::BoxCollider2D>(Vec2{0.4f, 0.4f});
	const std::vector<Collider2D *> hits = s.physics.OverlapCircle({0.f, 0.f}, 1.f, LayerMask::All(), true);
	ASSERT_EQ(hits.size(), 2u);
	// Strictly rising ids also prove that the two entries are different colliders. Both belong to
	// one object, which UniqueObjects must then name once.
	EXPECT_LT(hits[0]->Id(), hits[1]->Id());
	EXPECT_EQ(engine::UniqueObjects(hits), (std::vector<GameObject *>{&zombie}));
}

TEST_F(PhysicsQueries, NearestIsTheColliderWhoseObjectIsClosestWithTiesToTheLowerId)
{
	// Spans x from 0.1 to 3.9, so its edge is nearer the centre than that of "left" or "right",
	// 0.25 away. Measured to the objects it is 2 away against 0.5, so it must lose.
	GameObject &big = Character("big", {2.f, 0.f}, 1.9f);   // reaches the centre, object far
	Character("left", {-0.5f, 0.f});
	Character("right", {0.5f, 0.f});
	(void)big;
	Collider2D *nearest = s.physics.OverlapCircleNearest({0.f, 0.f}, 0.5f, LayerMask::All(), true);
	ASSERT_NE(nearest, nullptr);
	// "left" and "right" are both 0.5 away; "left" was created first and has the lower id.
	EXPECT_EQ(nearest->Owner().Name(), "left");
	EXPECT_EQ(s.physics.OverlapCircleNearest({0.f, 5.f}, 0.5f, LayerMask::All(), true), nullptr);
}

TEST_F(PhysicsQueries, QueriesSeeATransformWriteAtOnce)
{
	GameObject &pickup = Character("pickup", {5.f, 5.f});
	// No step follows this write, so the query itself has to bring the body up to date before it
	// looks.
	pickup.GetTransform().SetPosition(Vec2{0.f, 0.f});
	EXPECT_EQ(Names(s.physics.OverlapCircle({0.f, 0.f}, 0.1f, LayerMask::All(), true)),
		(std::vector<std::string>{"pickup"}));
	ASSERT_TRUE(s.physics.Raycast({-3.f, 0.f}, {1.f, 0.f}, 10.f, LayerMask::All(), true));
}

TEST_F(PhysicsQueries, RaysReturnTheClosestHitAndDegenerateRaysHitNothing)
{
	// Created before "near", so taking the first wall made instead of the closest one would fail.
	s.Wall("far", {5.f, 0.f}, {1.f, 4.f}).SetLayer(6);
	s.Wall("near", {3.f, 0.f}, {1.f, 4.f}).SetLayer(6);
	Character("ghost", {1.f, 0.f}, 0.25f, true);
	const LayerMask all = LayerMask::All();

	// The direction has length 2, yet distances are in world units: the wall's face is at 3 - 0.5
	// = 2.5, not at 1.25 direction lengths. The ghost at x = 1 is passed over because triggers are
	// off.
	const auto hit = s.physics.Raycast({0.f, 0.f}, {2.f, 0.f}, 10.f, all, false);
	ASSERT_TRUE(hit);
	EXPECT_EQ(hit->collider->Owner().Name(), "near");
	EXPECT_NEAR(hit->distance, 2.5f, 0.02f);
	EXPECT_NEAR(hit->point.x, 2.5f, 0.02f);
	EXPECT_NEAR(hit->normal.x, -1.f, 1e-5f);
	const auto withTriggers = s.physics.Raycast({0.f, 0.f}, {1.f, 0.f}, 10.f, all, true);
	ASSERT_TRUE(withTriggers);
	EXPECT_EQ(withTriggers->collider->Owner().Name(), "ghost");
	// Triggers are on here, but the mask holds only "Wall", so the ghost on the character layer is
	// still skipped.
	const auto segment = s.physics.Linecast({0.f, 0.f}, {10.f, 0.f}, LayerMask::Of({"Wall"}), true);
	ASSERT_TRUE(segment);
	EXPECT_EQ(segment->collider->Owner().Name(), "near");
	EXPECT_FALSE(s.physics.Linecast({0.f, 0.f}, {2.f, 0.f}, all, false)) << "stops short of the wall";

	struct Degenerate {
		const char *name;
		Vec2 origin, direction;
		float distance;
	};
	// A valid ray from the origin along +x would hit the ghost and then the walls, so each miss
	// comes from the bad value and not from an empty scene.
	for(const Degenerate &d : {Degenerate{"zero direction", {0.f, 0.f}, {0.f, 0.f}, 10.f},
		Degenerate{"tiny direction", {0.f, 0.f}, {1e-8f, 0.f}, 10.f},
		Degenerate{"zero distance", {0.f, 0.f}, {1.f, 0.f}, 0.f},
		Degenerate{"negative distance", {0.f, 0.f}, {1.f, 0.f}, -1.f},
		Degenerate{"NaN distance", {0.f, 0.f}, {1.f, 0.f}, kNaN},
		Degenerate{"infinite distance", {0.f, 0.f}, {1.f, 0.f}, kInf},
		Degenerate{"NaN origin", {kNaN, 0.f}, {1.f, 0.f}, 10.f},
		Degenerate{"NaN direction", {0.f, 0.f}, {kNaN, 1.f}, 10.f}})
		EXPECT_FALSE(s.physics.Raycast(d.origin, d.direction, d.distance, all, true)) << d.name;
	// Target at the shooter's centre: a segment of no length.
	EXPECT_FALSE(s.physics.Linecast({2.9f, 0.f}, {2.9f, 0.f}, all, true));
	EXPECT_TRUE(s.physics.OverlapCircle({kNaN, 0.f}, 1.f, all, true).empty());
	// The near wall covers (3, 0), so the empty results here and below are due to the negative
	// radius and the infinite angle.
	EXPECT_TRUE(s.physics.OverlapCircle({3.f, 0.f}, -1.f, all, true).empty());
	EXPECT_TRUE(s.physics.OverlapBox({3.f, 0.f}, {1.f, 1.f}, kInf, all, true).empty());
}

// A barrel's blast hurts what is in reach and sets off the barrels there, whose
// blasts query again from inside the first one's loop.
class Barrel : public engine::Component {
public:
	// Keeps references only, so the world and the list must be alive whenever Explode runs.
	Barrel(engine::PhysicsWorld &physics, std::vector<std::string> &hurts) : physics(physics), hurts(hurts) {}

	void Explode()
	{
		if(exploded)
			return;
		// Set before the query, because the blast finds this barrel too, and neighbours find each
		// other. Set after the loop, Explode would call itself without end.
		exploded = true;
		const Vec2 centre = Owner().GetTransform().Position().XY();
		// This loop is still walking its list when other->Explode() queries again, so a nested
		// query must not disturb the results of the outer one.
		for(Collider2D *c : physics.OverlapCircle(centre, 1.2f, LayerMask::All(), true))
		{
			if(Barrel *other = c->Owner().GetComponent<Barrel>())
				other->Explode();
			else if(c->Owner().Name().starts_with("zombie"))
				hurts.push_back(std::string(Owner().Name()) + ">" + std::string(c->Owner().Name()));
		}
	}

	bool exploded = false;

protected:
	void OnTriggerEnter(const engine::Contact &k) override
	{
		if(k.otherObject->Name() == "bullet")
			Explode();
	}

private:
	engine::PhysicsWorld &physics;
	std::vector<std::string> &hurts;
};

TEST_F(PhysicsQueries, NestedBlastQueriesInsideAContactHandlerSetOffAChainOfThreeBarrels)
{
	std::vector<std::string> hurts;
	std::vector<Barrel *> barrels;
	// Barrels stand 1 apart with a reach of 1.2. The third one's near edge is 1.8 from the first,
	// so only the second can set it off.
	for(int i = 0; i < 3; ++i)
	{
		GameObject &b = s.Wall("barrel" + std::to_string(i), {static_cast<float>(i), 0.f}, {0.4f, 0.4f});
		barrels.push_back(&b.AddComponent<Barrel>(s.physics, hurts));
	}
	Character("zombieL", {-1.f, 0.f});
	Character("zombieR", {3.f, 0.f});
	Character("zombieMid", {1.f, 0.5f});
	// Touches the first barrel alone; the rest of the chain has to come from the nested blasts.
	s.Disc("bullet", {0.f, 0.f}, 0.1f, BodyType::Dynamic, true);
	s.Step();

	for(const Barrel *b : barrels)
		EXPECT_TRUE(b->exploded);
	// The innermost blast records its victims first, so the raw order follows the recursion.
	// Sorting leaves only the question of who hurt whom. zombieMid is in reach of all three
	// barrels and appears three times.
	std::sort(hurts.begin(), hurts.end());
	EXPECT_EQ(hurts, (std::vector<std::string>{"barrel0>zombieL", "barrel0>zombieMid", "barrel1>zombieMid",
		"barrel2>zombieMid", "barrel2>zombieR"}));
}

TEST_F(PhysicsQueries, LayerMatrixStopsContactsButNotQueries)
{
	GameObject &member = s.Disc("member", {0.f, 0.f}, 0.3f);
	member.SetLayer(7);
	s.Wall("wall", {0.f, 0.f}, {1.f, 1.f}, true).SetLayer(6);
	s.Journal(member);
	s.physics.SetLayerCollision("Wall", "Character", false);
	// Set as (Wall, Character) and read as (7, 6): the matrix is symmetric. Walls still collide
	// with walls, as only the one pair was switched off.
	EXPECT_FALSE(s.physics.GetLayerCollision(7, 6));
	EXPECT_FALSE(s.physics.CollisionMask(6).Contains(7));
	EXPECT_TRUE(s.physics.CollisionMask(6).Contains(6));
	s.Step();
	EXPECT_TRUE(s.Take().empty());
	EXPECT_EQ(s.physics.OverlapCircle({0.f, 0.f}, 0.1f, LayerMask::Of({"Wall"}), true).size(), 1u);

	// The two already overlap, so allowing the pair must give an enter event on the next step
	// without either of them moving.
	s.physics.SetLayerCollision(6, 7, true);
	s.Step();
	EXPECT_EQ(s.Take(), (std::vector<std::string>{"member TriggerEnter wall"}));
	// Moving the object to a layer the matrix keeps apart counts as leaving.
	s.physics.SetLayerCollision(5, 6, false);
	member.SetLayer(5);
	s.Step();
	EXPECT_EQ(s.Take(), (std::vector<std::string>{"member TriggerExit wall"}));
}

} // namespace

// A packed crowd outgrows the fixed stack Box2D solves a step on; what it asks for
// beyond it is freed at the end of the step and kept for the next, not taken from malloc
// again on every step.
TEST(PhysicsWorld, ACrowdTooLargeForBox2DsStackStepsWithoutAllocating)
{
	test::PhysicsTestScene s;
	// Discs 0.4 wide are placed 0.3 apart, 30 to a row, so neighbours overlap from the start and
	// push one another: many contacts to solve at once.
	for(int i = 0; i < 400; ++i)
		s.Disc("zombie" + std::to_string(i), {static_cast<float>(i % 30) * 0.3f, static_cast<float>(i / 30) * 0.3f}, 0.2f);
	// Pressed together, the crowd spreads and settles; then every step is like the last.
	s.Step(40);
	// Read after the warm-up, so buffers that grew while the crowd spread are not counted.
	const int64_t before = test::AllocationCount();
	s.Step(10);
	EXPECT_EQ(test::AllocationCount() - before, 0);
}
