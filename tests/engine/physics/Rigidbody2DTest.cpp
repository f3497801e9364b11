/*
 * Tests that a body and its object's transform agree in both directions. Steps write the body's
 * movement to the transform, while writes to a transform, a moved parent and reactivation must
 * reach the body before it is next used. Other tests check that mass and velocity survive or reset
 * as they should and that bad numbers are refused. Expected positions rest on a step of 0.02
 * seconds.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::BodyType;
using engine::GameObject;
using engine::LayerMask;
using engine::Rigidbody2D;
using engine::Vec2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Rigidbody2D, WritesBackAfterStepsAndATransformWriteTeleportsKeepingVelocity)
{
	test::PhysicsTestScene s;
	GameObject &runner = s.Disc("runner", {0.f, 0.f}, 0.25f);
	auto &body = *runner.GetComponent<Rigidbody2D>();
	body.SetVelocity({1.f, 0.f});
	s.Step(10);
	// Ten steps of 0.02 s at speed 1 make 0.2.
	EXPECT_NEAR(runner.GetTransform().Position().x, 0.2f, 1e-4f);

	runner.GetTransform().SetPosition(Vec2{5.f, 5.f});
	runner.GetTransform().SetRotation(30.f);
	EXPECT_NEAR(body.Position().x, 5.f, 1e-6f) << "the teleport is applied before anything reads the body";
	s.Step();
	// One more step at the old speed: 5 + 0.02. A teleport that cleared the velocity would leave
	// it at 5.
	EXPECT_NEAR(runner.GetTransform().Position().x, 5.02f, 1e-4f);
	EXPECT_FLOAT_EQ(runner.GetTransform().Position().y, 5.f);
	EXPECT_FLOAT_EQ(runner.GetTransform().Rotation(), 30.f) << "an unchanged angle is written back exactly";
	EXPECT_EQ(body.Velocity(), (Vec2{1.f, 0.f}));
}

TEST(Rigidbody2D, FollowsAMovedParentAndCarriesChildColliders)
{
	test::PhysicsTestScene s;
	GameObject &squad = s.engine.GetScene().CreateObject("squad");
	GameObject &member = s.engine.GetScene().CreateObject("member", &squad);
	member.GetTransform().SetLocalPosition({1.f, 0.f, 0.f});
	member.AddComponent<Rigidbody2D>(BodyType::Kinematic);
	// Has a collider but no body of its own, so its shape belongs to the body of the member above
	// it.
	GameObject &magnet = s.engine.GetScene().CreateObject("magnet", &member);
	magnet.GetTransform().SetLocalPosition({0.5f, 0.f, 0.f});
	magnet.AddComponent<engine::CircleCollider2D>(0.2f);

	squad.GetTransform().SetPosition(Vec2{10.f, 0.f});
	// The offsets add up to 10 + 1 + 0.5 = 11.5. Only the squad was moved, so the change has to
	// travel down to the member's body.
	const auto hits = s.physics.OverlapCircle({11.5f, 0.f}, 0.05f, LayerMask::All(), true);
	ASSERT_EQ(hits.size(), 1u);
	EXPECT_EQ(hits[0]->BodyObject(), &member);
	// The collider's own placement under the body changes its fixture.
	magnet.GetTransform().SetLocalPosition({-0.5f, 0.f, 0.f});
	// Now at 10 + 1 - 0.5 = 10.5. The old place must be empty as well, or a stale fixture would
	// have been left behind.
	EXPECT_TRUE(s.physics.OverlapCircle({11.5f, 0.f}, 0.05f, LayerMask::All(), true).empty());
	EXPECT_EQ(s.physics.OverlapCircle({10.5f, 0.f}, 0.05f, LayerMask::All(), true).size(), 1u);
}

TEST(Rigidbody2D, ABodyRidingAMovingBodyFollowsItStepAfterStep)
{
	test::PhysicsTestScene s;
	GameObject &cart = s.engine.GetScene().CreateObject("cart");
	auto &cartBody = cart.AddComponent<Rigidbody2D>(BodyType::Dynamic);
	cart.AddComponent<engine::CircleCollider2D>(0.2f);
	// A plain object without a body between the two, so the cart's movement must pass through it
	// to reach the turret.
	GameObject &frame = s.engine.GetScene().CreateObject("frame", &cart);
	GameObject &turret = s.engine.GetScene().CreateObject("turret", &frame);
	turret.GetTransform().SetLocalPosition({0.f, 2.f, 0.f});
	turret.AddComponent<Rigidbody2D>(BodyType::Kinematic);
	turret.AddComponent<engine::CircleCollider2D>(0.2f);
	cartBody.SetVelocity({10.f, 0.f});
	for(int step = 0; step < 5; ++step)
	{
		s.Step();
		// Read from the cart rather than calculated, so the check concerns only the turret's
		// offset from it. At y = 2 the probe is well clear of the cart's own collider.
		const float x = cart.GetTransform().Position().x;
		EXPECT_GT(x, 0.f);
		// The turret's own body is where its transform says, under the moved cart.
		const auto hits = s.physics.OverlapCircle({x, 2.f}, 0.05f, LayerMask::All(), true);
		ASSERT_EQ(hits.size(), 1u) << step;
		EXPECT_EQ(hits[0]->BodyObject(), &turret);
	}
}

TEST(Rigidbody2D, PooledProjectileReleasedInFlightStartsItsNextLifeAtRest)
{
	test::PhysicsTestScene s;
	GameObject &shot = s.Disc("shot", {0.f, 0.f}, 0.1f, BodyType::Dynamic, true);
	auto &body = *shot.GetComponent<Rigidbody2D>();
	body.SetBullet(true);
	body.AddImpulse({8.f, 0.f});
	body.SetAngularVelocity(90.f);
	s.Step(3);
	ASSERT_GT(body.Velocity().x, 0.f);

	// The way a pool reuses an object: switched off in flight, moved while inactive, then switched
	// on again.
	shot.SetActive(false);
	shot.GetTransform().SetPosition(Vec2{-3.f, 0.f});
	shot.SetActive(true);
	EXPECT_EQ(body.Velocity(), (Vec2{0.f, 0.f}));
	EXPECT_EQ(body.AngularVelocity(), 0.f);
	body.AddImpulse({8.f, 0.f});
	// Speed left from the first life would add to the new impulse and give more than 8.
	EXPECT_FLOAT_EQ(body.Velocity().x, 8.f) << "flies at exactly the speed given";
	s.Step();
	EXPECT_NEAR(shot.GetTransform().Position().x, -3.f + 8.f * 0.02f, 1e-4f);
}

// A pooled crowd keeps thousands of idle objects: their bodies must cost a step nothing.
TEST(Rigidbody2D, AnInactiveObjectsBodyLeavesTheWorldAndComesBackWithItsSettingsAndColliders)
{
	test::PhysicsTestScene s;
	GameObject &zombie = s.engine.GetScene().CreateObject("zombie");
	auto &body = zombie.AddComponent<Rigidbody2D>();
	body.SetMass(4.f);
	// Without damping, the speed given at the end carries through the step unchanged, so the last
	// position can be worked out exactly.
	body.SetLinearDamping(0.f);
	GameObject &hitbox = s.engine.GetScene().CreateObject("hitbox", &zombie);
	hitbox.AddComponent<engine::CircleCollider2D>(0.3f);
	s.Step();
	const size_t withZombie = s.physics.BodyCount();

	zombie.SetActive(false);
	EXPECT_EQ(s.physics.BodyCount(), withZombie - 1) << "an inactive object's body is out of the world";
	// Set while the body is out of the world. Were it still simulated, five steps at speed 3 would
	// carry it to 5.3.
	body.SetVelocity({3.f, 0.f});
	zombie.GetTransform().SetPosition(Vec2{5.f, 0.f});
	s.Step(5);
	EXPECT_FLOAT_EQ(zombie.GetTransform().Position().x, 5.f) << "nothing moves it while it is away";

	zombie.SetActive(true);
	EXPECT_EQ(s.physics.BodyCount(), withZombie);
	EXPECT_EQ(s.physics.OverlapCircle({5.f, 0.f}, 0.05f, LayerMask::All(), true).size(), 1u)
		<< "its child's collider rides it again, where the object now stands";
	// Clears whatever velocity the body came back with, so the next reading shows the impulse
	// alone: 4 / 4 = 1.
	body.SetVelocity({});
	body.AddImpulse({4.f, 0.f});
	EXPECT_FLOAT_EQ(body.Velocity().x, 1.f) << "the mass set before it left";
	s.Step();
	EXPECT_NEAR(zombie.GetTransform().Position().x, 5.02f, 1e-4f);
}

TEST(Rigidbody2D, MassIsSpreadOverTheCollidersAndSettingsSurviveTypeChanges)
{
	test::PhysicsTestScene s;
	GameObject &crate = s.engine.GetScene().CreateObject("crate");
	auto &body = crate.AddComponent<Rigidbody2D>();
	// Set before there is any collider. Adding the box must not replace it with a mass worked out
	// from the shape: 8 / 4 = 2.
	body.SetMass(4.f);
	crate.AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 0.5f});
	body.AddImpulse({8.f, 0.f});
	EXPECT_FLOAT_EQ(body.Velocity().x, 2.f);
	// Box2D recalculates mass from the fixtures when the type or the fixed rotation changes, so
	// the chosen mass must be applied again each time.
	body.SetBodyType(BodyType::Kinematic);
	body.SetBodyType(BodyType::Dynamic);
	body.SetFixedRotation(true);
	// Otherwise the second impulse would add to the first and read 4 instead of 2.
	body.SetVelocity({});
	body.AddImpulse({8.f, 0.f});
	EXPECT_FLOAT_EQ(body.Velocity().x, 2.f);
}

TEST(Rigidbody2D, NonFiniteValuesAreRefusedAndLoggedOncePerComponent)
{
	test::PhysicsTestScene s;
	engine::LogCapture log;
	GameObject &o = s.Disc("o", {0.f, 0.f}, 0.25f);
	auto &body = *o.GetComponent<Rigidbody2D>();
	body.SetVelocity({1.f, 2.f});
	body.SetAngularVelocity(10.f);

	// One bad component refuses the whole vector: y stays 2 and does not become 0.
	body.SetVelocity({kNaN, 0.f});
	body.AddImpulse({0.f, kInf});
	body.SetAngularVelocity(kNaN);
	body.SetLinearDamping(kInf);
	EXPECT_EQ(body.Velocity(), (Vec2{1.f, 2.f}));
	EXPECT_NEAR(body.AngularVelocity(), 10.f, 1e-4f);
	// Four refused calls through different setters share a single warning.
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

	// Zero and negative masses are finite but still refused, and the mass stays at 1.
	for(const float bad : {0.f, -5.f, kNaN, kInf})
	{
		body.SetMass(bad);
		EXPECT_EQ(body.Mass(), 1.f) << bad;
	}
	s.Step(2);
	// A NaN that got into the body would spread to the transform when the step writes back.
	EXPECT_TRUE(o.GetTransform().Position().IsFinite());
}

} // namespace
