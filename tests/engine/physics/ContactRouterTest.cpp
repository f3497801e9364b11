/*
 * Builds small physics scenes, moves them on step by step and compares the exact text lines that
 * journals on the objects write as contacts enter, stay and exit. A typical test places discs and
 * walls, attaches journals, calls Step and checks what Take returns, order included. Take also
 * empties the record, so a test that wants to ignore its setup events calls it once and drops the
 * result. Handlers set as onContact run in the middle of a dispatch, which lets tests disable,
 * destroy or create objects while contacts are still being delivered.
 */
#include "engine/physics/ContactRouter.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::BodyType;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Vec2;
using Lines = std::vector<std::string>;

// Follows one pair through its whole life with a journal on both sides, so each event has to show
// up twice, once from either point of view.
TEST(ContactRouter, EntersOnceStaysEveryStepAndExitsToBothSides)
{
	test::PhysicsTestScene s;
	GameObject &area = s.Wall("area", {0.f, 0.f}, {2.f, 2.f}, true);
	GameObject &walker = s.Disc("walker", {0.f, 0.f}, 0.25f);
	s.Journal(area);
	s.Journal(walker);

	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"area TriggerEnter walker", "walker TriggerEnter area"}));
	// Two steps in one frame: Stay is reported for each step, not once per frame.
	s.engine.StepFrame(40'000);
	// The longer frame holds two steps, so the pair of Stay lines comes twice, grouped by step and
	// not by receiver.
	EXPECT_EQ(s.Take(), (Lines{"area TriggerStay walker", "walker TriggerStay area", "area TriggerStay walker",
		"walker TriggerStay area"}));

	// The area spans -1 to 1 on both axes, so x = 10 is clear of it and the next step must end the
	// pair.
	walker.GetTransform().SetPosition(Vec2{10.f, 0.f});
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"area TriggerExit walker", "walker TriggerExit area"}));
	// Exit is the last word on a pair: a further step with nothing touching leaves the record
	// empty.
	s.Step();
	EXPECT_TRUE(s.Take().empty());
}

// Only the area keeps a journal, so the expected list is the order in which one receiver hears
// about five different discs. The discs are created in a mixed order on purpose of that check:
// stayer and stayer2 are separated by the others, yet their Stay lines come last and next to each
// other.
TEST(ContactRouter, OneDispatchDeliversQueuedExitsThenExitsEntersAndStaysEachInPairOrder)
{
	test::PhysicsTestScene s;
	GameObject &area = s.Wall("area", {0.f, 0.f}, {2.f, 2.f}, true);
	GameObject &stayer = s.Disc("stayer", {0.5f, 0.f}, 0.2f);
	GameObject &leaver = s.Disc("leaver", {-0.5f, 0.f}, 0.2f);
	GameObject &switched = s.Disc("switched", {0.f, 0.5f}, 0.2f);
	GameObject &late = s.Disc("late", {0.f, 10.f}, 0.2f);
	GameObject &stayer2 = s.Disc("stayer2", {0.f, -0.5f}, 0.2f);
	s.Journal(area);
	s.Step();
	s.Take();

	// Changes made between frames: all reach the area in the next dispatch.
	switched.GetComponent<Collider2D>()->SetEnabled(false);
	// The leaver's pair ends only when the step finds the two apart, while disabling the switched
	// disc ended its pair already. That is why "switched" comes before "leaver" in the expected
	// lines although it was created later.
	leaver.GetTransform().SetPosition(Vec2{-10.f, 0.f});
	late.GetTransform().SetPosition(Vec2{0.f, 0.f});
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"area TriggerExit switched", "area TriggerExit leaver", "area TriggerEnter late",
		"area TriggerStay stayer", "area TriggerStay stayer2"}));
	(void)stayer;
	(void)stayer2;
}

// A spent projectile acts on at most one contact, however it is spent.
struct SpendCase {
	// Becomes the suffix of the generated test name, so it must be unique and hold only characters
	// that are valid in an identifier.
	const char *name;
	void (*spend)(GameObject &bullet);
};

// Needs no state of its own; it only carries the SpendCase into the test body.
class SpentBullet : public ::testing::TestWithParam<SpendCase> {};

// The bullet overlaps both zombies in the same step, and its handler spends it during the first
// Enter. The second pair is already known to the step at that point, so the dispatch has to notice
// that the bullet is spent before it delivers the next Enter.
TEST_P(SpentBullet, TouchingTwoZombiesInOneStepHitsOne)
{
	test::PhysicsTestScene s;
	// Each zombie centre is 0.3 from the bullet, less than the radii 0.4 + 0.1, so both touch it.
	// The zombies overlap each other too, but both are kinematic and so make no contact of their
	// own.
	GameObject &zombieA = s.Disc("zombieA", {-0.3f, 0.f}, 0.4f, BodyType::Kinematic);
	GameObject &zombieB = s.Disc("zombieB", {0.3f, 0.f}, 0.4f, BodyType::Kinematic);
	GameObject &bullet = s.Disc("bullet", {0.f, 0.f}, 0.1f, BodyType::Dynamic, true);
	s.Journal(zombieA);
	s.Journal(zombieB);
	int hits = 0;
	s.Journal(bullet).onContact = [&](const std::string &hook, const engine::Contact &) {
		if(hook == "TriggerEnter")
		{
			// Counted before the bullet is spent, since spending may disable, deactivate or
			// destroy the object this handler is running for.
			++hits;
			GetParam().spend(bullet);
		}
	};

	s.Step();
	EXPECT_EQ(hits, 1);
	const Lines lines = s.Take();
	const auto count = [&](const std::string &line) { return std::count(lines.begin(), lines.end(), line); };
	// zombieA is the one that gets the hit because its pair comes first in the dispatch order.
	// zombieB must see neither an Enter nor, below, an Exit, as an Exit without an Enter would
	// break the pairing.
	EXPECT_EQ(count("zombieA TriggerEnter bullet"), 1);
	EXPECT_EQ(count("zombieB TriggerEnter bullet"), 0);
	// The pair that had its Enter gets its Exit by the end of the frame.
	EXPECT_EQ(count("zombieA TriggerExit bullet"), 1);
	EXPECT_EQ(count("zombieB TriggerExit bullet"), 0);
	// Three more steps make sure that the dropped Enter was not merely postponed.
	s.Step(3);
	EXPECT_EQ(hits, 1);
}

// The three cases differ in how much of the bullet is left: only its collider is off, the whole
// object is inactive, or the object is destroyed.
INSTANTIATE_TEST_SUITE_P(Ways, SpentBullet, ::testing::Values(
	SpendCase{"DisablesItsCollider", [](GameObject &b) { b.GetComponent<Collider2D>()->SetEnabled(false); }},
	SpendCase{"ReleasedToThePool", [](GameObject &b) { b.SetActive(false); }},
	SpendCase{"Destroyed", [](GameObject &b) { b.Destroy(); }}),
	[](const auto &info) { return std::string(info.param.name); });

// Every way out of an overlap reports Exit; the ways that can come back report Enter
// at the next dispatch.
struct LeaveCase {
	const char *name;
	void (*leave)(GameObject &visitor);
	// A plain function pointer, so the test can compare it with null and stop before it touches a
	// destroyed visitor.
	void (*back)(GameObject &visitor);   // null: cannot come back
};

class LeavingAnOverlap : public ::testing::TestWithParam<LeaveCase> {};

// Takes one visitor out of the area and, where possible, back in, without moving it. The position
// stays inside the area all the time, so each event comes from the change of state and not from
// distance.
TEST_P(LeavingAnOverlap, ReportsExitAndComingBackReportsEnter)
{
	const LeaveCase &c = GetParam();
	test::PhysicsTestScene s;
	GameObject &area = s.Wall("area", {0.f, 0.f}, {2.f, 2.f}, true);
	GameObject &visitor = s.Disc("visitor", {0.f, 0.f}, 0.25f);
	std::string otherName;
	s.Journal(area).onContact = [&](const std::string &hook, const engine::Contact &k) {
		// The leaving collider is still readable here, even when it is being destroyed.
		if(hook == "TriggerExit")
			otherName = std::string(k.other->Owner().Name());
	};
	s.Step();
	ASSERT_EQ(s.Take(), (Lines{"area TriggerEnter visitor"}));

	// Called between frames, so the Exit has to be kept until the next step delivers it.
	c.leave(visitor);
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"area TriggerExit visitor"}));
	// The name was copied inside the handler because in the destroy case the visitor may no longer
	// be used here.
	EXPECT_EQ(otherName, "visitor");
	if(!c.back)
		return;
	c.back(visitor);
	// Being switched back on is not enough for a report: the overlap has to be found by a step
	// first.
	EXPECT_TRUE(s.Take().empty()) << "Enter waits for the next dispatch";
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"area TriggerEnter visitor"}));
}

// The second case makes the same call through a Component pointer, so it shows that code which
// knows only the base class ends and restarts the overlap in the same way.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingAnOverlap, ::testing::Values(
	LeaveCase{"DisableCollider",
		[](GameObject &v) { v.GetComponent<Collider2D>()->SetEnabled(false); },
		[](GameObject &v) { v.GetComponent<Collider2D>()->SetEnabled(true); }},
	LeaveCase{"DisableThroughComponent",
		[](GameObject &v) { static_cast<engine::Component *>(v.GetComponent<Collider2D>())->SetEnabled(false); },
		[](GameObject &v) { static_cast<engine::Component *>(v.GetComponent<Collider2D>())->SetEnabled(true); }},
	LeaveCase{"DeactivateObject",
		[](GameObject &v) { v.SetActive(false); },
		[](GameObject &v) { v.SetActive(true); }},
	LeaveCase{"DestroyObject", [](GameObject &v) { v.Destroy(); }, nullptr}),
	[](const auto &info) { return std::string(info.param.name); });

// The visitor is switched off after the physics step of the frame has run, which is why the area
// hears a Stay and then an Exit in one call to Step.
TEST(ContactRouter, DisablingInsideAFrameDeliversTheExitByTheEndOfThatFrame)
{
	test::PhysicsTestScene s;
	GameObject &area = s.Wall("area", {0.f, 0.f}, {2.f, 2.f}, true);
	GameObject &visitor = s.Disc("visitor", {0.f, 0.f}, 0.25f);
	s.Journal(area);
	s.Step();
	s.Take();
	// A component that switches the visitor off during its update.
	struct Switcher : engine::Component {
		GameObject *target = nullptr;
		void OnUpdate(const engine::FrameTime &) override { target->GetComponent<Collider2D>()->SetEnabled(false); }
	};
	// The target is set right after AddComponent and before the next Step, because OnUpdate uses
	// the pointer without a null check.
	visitor.AddComponent<Switcher>().target = &visitor;
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"area TriggerStay visitor", "area TriggerExit visitor"}));
}

// The trigger changes its radius before every step. A new size must not restart pairs that already
// touch, or "near" would enter again and again.
TEST(ContactRouter, GrowingTriggerEntersEachBodyOnceAndNeverReEnters)
{
	test::PhysicsTestScene s;
	GameObject &wave = s.Disc("wave", {0.f, 0.f}, 0.5f, BodyType::Dynamic, true);
	s.Disc("near", {0.6f, 0.f}, 0.2f, BodyType::Static);
	s.Disc("far", {2.f, 0.f}, 0.2f, BodyType::Static);
	s.Journal(wave);
	auto &circle = *wave.GetComponent<CircleCollider2D>();
	int enters = 0, nearStays = 0;
	for(int i = 0; i < 20; ++i)
	{
		// The radius runs from 0.5 to 2.4. "near" is touched from the first step, as 0.6 is less
		// than 0.5 + 0.2, while "far" has its edge at 1.8 and is reached around i = 13.
		circle.SetRadius(0.5f + 0.1f * static_cast<float>(i));
		s.Step();
		for(const std::string &line : s.Take())
		{
			// Each comparison adds 0 or 1 to its counter.
			enters += line.find("Enter") != std::string::npos;
			nearStays += line == "wave TriggerStay near";
		}
	}
	EXPECT_EQ(enters, 2);
	// Of the 20 steps the first gives the Enter, which leaves 19 for Stay. A lower count would
	// mean that a resize broke the contact.
	EXPECT_EQ(nearStays, 19);
}

// The wall's left face is at 0.6 - 0.25 = 0.35, inside the boss's radius of 0.5, so the two touch
// throughout and only the flag changes.
TEST(ContactRouter, TriggerFlagChangeOnATouchingPairExitsTheOldKindThenEntersTheNew)
{
	test::PhysicsTestScene s;
	GameObject &boss = s.Disc("boss", {0.f, 0.f}, 0.5f, BodyType::Dynamic, true);
	s.Wall("wall", {0.6f, 0.f}, {0.5f, 2.f});
	s.Journal(boss);
	s.Step();
	ASSERT_EQ(s.Take(), (Lines{"boss TriggerEnter wall"}));

	boss.GetComponent<Collider2D>()->SetTrigger(false);
	s.Step();
	// Both lines come from one dispatch, Exit first, so a listener closes what it opened as a
	// trigger before the collision begins.
	EXPECT_EQ(s.Take(), (Lines{"boss TriggerExit wall", "boss CollisionEnter wall"}));
}

// Changes the reporting of a solid pair while it keeps touching. The trigger overlap of the same
// disc runs alongside as a control: it shares the silenced layers, yet its Stay lines continue
// through every change.
TEST(ContactRouter, SilencedLayerPairsReportNothingAndTurnedBackOnEnterAgain)
{
	// Registered first because SetCollisionEvents below refers to the layers by these names.
	engine::Layers::Register(6, "Wall");
	engine::Layers::Register(7, "Character");
	test::PhysicsTestScene s;
	GameObject &a = s.Disc("a", {0.f, 0.f}, 0.5f);
	GameObject &b = s.Disc("b", {0.8f, 0.f}, 0.5f, BodyType::Static);
	GameObject &area = s.Wall("area", {0.f, 0.f}, {1.f, 1.f}, true);
	a.SetLayer(6);
	b.SetLayer(7);
	area.SetLayer(7);
	s.physics.SetCollisionEvents("Wall", "Character", false);
	s.Journal(a);
	s.Step();
	// Triggers are always reported; the silenced solid pair is not.
	EXPECT_EQ(s.Take(), (Lines{"a TriggerEnter area"}));

	// Turned on while the pair already touches: it enters at the next step.
	s.physics.SetCollisionEvents("Wall", "Character", true);
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"a CollisionEnter b", "a TriggerStay area"}));
	// Silenced while touching: it leaves.
	s.physics.SetCollisionEvents("Wall", "Character", false);
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"a CollisionExit b", "a TriggerStay area"}));
	// Moved onto a reported layer while touching: it enters again.
	a.SetLayer(5);
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"a CollisionEnter b", "a TriggerStay area"}));
}

TEST(ContactRouter, ManyPairsBeginningAndEndingInTheSameStepsAreEachReportedOnce)
{
	// A crowd of 240 discs crossing a trigger strip in staggered rows: pairs begin and
	// end by the dozen in the same steps, and every disc enters and leaves exactly once.
	test::PhysicsTestScene s;
	// The strip covers x from 5.5 to 6.5 and is tall enough for all rows, whose y runs from -5 to
	// 4.5.
	GameObject &strip = s.Wall("strip", {6.f, 0.f}, {1.f, 40.f}, true);
	constexpr int kRows = 20, kColumns = 12;
	std::vector<GameObject *> discs;
	for(int row = 0; row < kRows; ++row)
		for(int column = 0; column < kColumns; ++column)
		{
			// Rows are shifted by 0, 0.13, 0.26 or 0.39, so five rows share each offset and reach
			// the strip's edge together.
			const Vec2 at{static_cast<float>(column) * 0.5f - static_cast<float>(row % 4) * 0.13f,
				static_cast<float>(row) * 0.5f - 5.f};
			GameObject &disc = s.Disc("d" + std::to_string(row * kColumns + column), at, 0.1f);
			disc.SetLayer(3 + row % 2);
			disc.GetComponent<engine::Rigidbody2D>()->SetVelocity({5.f, 0.f});
			discs.push_back(&disc);
		}
	// The discs never meet each other: rows alternate between two layers that do not collide.
	s.physics.SetLayerCollision(3, 3, false);
	s.physics.SetLayerCollision(4, 4, false);
	s.physics.SetLayerCollision(3, 4, false);
	s.Journal(strip);
	// Indexed by the number in the disc's name, which equals its place in discs.
	std::vector<int> enters(discs.size()), exits(discs.size());
	size_t mostInOneStep = 0;
	// At 5 units per second and 0.02 s per step a disc covers 15 units in 150 steps. The last one
	// starts at x = -0.39 and ends near 14.6, well past the strip.
	for(int step = 0; step < 150; ++step)
	{
		s.Step();
		size_t changes = 0;
		for(const std::string &line : s.Take())
		{
			const bool enter = line.find("TriggerEnter") != std::string::npos;
			const bool exit = line.find("TriggerExit") != std::string::npos;
			if(!enter && !exit)
				continue;
			++changes;
			// Reads the number after the last " d": "strip TriggerEnter d17" gives index 17.
			const size_t index = std::stoul(line.substr(line.rfind(" d") + 2));
			(enter ? enters : exits)[index] += 1;
		}
		mostInOneStep = std::max(mostInOneStep, changes);
	}
	for(size_t i = 0; i < discs.size(); ++i)
	{
		EXPECT_EQ(enters[i], 1) << discs[i]->Name();
		EXPECT_EQ(exits[i], 1) << discs[i]->Name();
	}
	// Guards the test itself: without several changes in one step it would not exercise the
	// crowded case at all.
	EXPECT_GE(mostInOneStep, 8u);
	EXPECT_EQ(s.physics.TouchingPairCount(), 0u);
}

TEST(ContactRouter, TriggerPairsAreReportedOnlyWhenOneBodyIsDynamic)
{
	// Box2D makes no contact between two bodies that are not dynamic.
	struct Case {
		BodyType mover;
		bool reported;
	};
	// Each case gets a new scene, so no contact carries over. The discs are 0.5 apart with radii
	// of 0.5, so they overlap in all three and only the body type decides the outcome.
	for(const Case c : {Case{BodyType::Dynamic, true}, Case{BodyType::Kinematic, false}, Case{BodyType::Static, false}})
	{
		test::PhysicsTestScene s;
		GameObject &a = s.Disc("a", {0.f, 0.f}, 0.5f, c.mover, true);
		s.Disc("b", {0.5f, 0.f}, 0.5f, BodyType::Static, true);
		s.Journal(a);
		s.Step();
		EXPECT_EQ(s.Take().size(), c.reported ? 1u : 0u) << static_cast<int>(c.mover);
	}
}

// The two sides of one contact get the same event with opposite normals: the ball on the left is
// given -1 and the wall on the right +1.
TEST(ContactRouter, CollisionEventsCarryThePointAndANormalPointingAtTheReceiver)
{
	test::PhysicsTestScene s;
	GameObject &wall = s.Wall("wall", {1.f, 0.f}, {0.5f, 4.f});
	GameObject &ball = s.Disc("ball", {0.f, 0.f}, 0.25f);
	ball.GetComponent<engine::Rigidbody2D>()->SetVelocity({10.f, 0.f});
	auto &ballJournal = s.Journal(ball);
	auto &wallJournal = s.Journal(wall);
	// Stops at the first event by looking at the record without emptying it. The ball moves 0.2
	// per step and has to reach x = 0.5, so ten steps are plenty.
	for(int i = 0; i < 10 && s.lines.empty(); ++i)
		s.Step();
	ASSERT_EQ(s.Take(), (Lines{"wall CollisionEnter ball", "ball CollisionEnter wall"}));
	EXPECT_NEAR(ballJournal.last.normal.x, -1.f, 1e-4f);
	EXPECT_NEAR(wallJournal.last.normal.x, 1.f, 1e-4f);
	// The wall's near face is at 1 - 0.25 = 0.75.
	EXPECT_NEAR(ballJournal.last.point.x, 0.75f, 0.05f);
	EXPECT_EQ(ballJournal.last.otherBody, nullptr) << "a wall has no Rigidbody2D";
	EXPECT_EQ(wallJournal.last.otherBody, ball.GetComponent<engine::Rigidbody2D>());
}

// The hitbox has a collider but no body and belongs to the one on its parent. The event goes to
// the collider's object first and then to the body's object.
TEST(ContactRouter, EventsReachTheColliderObjectAndItsBodyObjectButNotDisabledComponents)
{
	test::PhysicsTestScene s;
	GameObject &zombie = s.engine.GetScene().CreateObject("zombie");
	zombie.AddComponent<engine::Rigidbody2D>(BodyType::Kinematic);
	GameObject &hitbox = s.engine.GetScene().CreateObject("hitbox", &zombie);
	hitbox.AddComponent<CircleCollider2D>(0.5f);
	s.Journal(zombie);
	s.Journal(hitbox);
	// This is a second journal on the hitbox. If disabled components were called, the hitbox line
	// would appear twice.
	s.Journal(hitbox).SetEnabled(false);
	s.Disc("bullet", {0.2f, 0.f}, 0.1f, BodyType::Dynamic, true);
	s.Step();
	EXPECT_EQ(s.Take(), (Lines{"hitbox TriggerEnter bullet", "zombie TriggerEnter bullet"}));
	EXPECT_EQ(hitbox.GetComponent<Collider2D>()->AttachedRigidbody(), zombie.GetComponent<engine::Rigidbody2D>());
}

// The handler changes the very body being reported, resizes its collider and adds a new
// overlapping body, all while the dispatch is still running.
TEST(ContactRouter, HandlersMayChangeBodiesAndCreateObjects)
{
	test::PhysicsTestScene s;
	GameObject &member = s.Disc("member", {0.f, 0.f}, 0.3f);
	s.Wall("spike", {0.f, 0.f}, {1.f, 1.f}, true);
	s.Journal(member).onContact = [&](const std::string &hook, const engine::Contact &) {
		// Lets only the trigger event through, so a later collision with the corpse does not
		// create another one.
		if(hook != "TriggerEnter")
			return;
		member.GetComponent<engine::Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
		s.Disc("corpse", {0.f, 0.f}, 0.3f);
		member.GetComponent<CircleCollider2D>()->SetRadius(0.1f);
	};
	s.Step(3);
	// Only the first line is checked, since the changes made by the handler lead to further events
	// that this test leaves open.
	EXPECT_EQ(s.lines.front(), "member TriggerEnter spike");
	EXPECT_NE(s.engine.GetScene().Find("corpse"), nullptr);
}

} // namespace
