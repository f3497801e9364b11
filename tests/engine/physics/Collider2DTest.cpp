/*
 * Checks collider shapes from the outside, by asking the physics world whether a tiny circle at a
 * chosen point touches anything. Colliders are added to objects, resized, given new points or
 * moved under another body, and the probes that follow show whether the fixtures kept up. Many
 * probes come straight after a change with no step between, so they also pin down that the change
 * applies at once. Bad input is covered too: sizes are replaced, other values are refused, and
 * outlines that can't be used leave the collider without a fixture.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCounter.h"
#include "support/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::BodyType;
using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Vec2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class Colliders : public ::testing::Test {
protected:
	GameObject &Object(const char *name, Vec2 position = {})
	{
		GameObject &o = s.engine.GetScene().CreateObject(name);
		o.GetTransform().SetPosition(position);
		return o;
	}
	// Tells only that something is there, not which collider, so tests keep their objects apart or
	// use one at a time. The probe has a radius of 0.01, which lets it touch an edge that has no
	// area, but points closer than that to an outline prove nothing.
	bool Hits(Vec2 point) const { return !s.physics.OverlapCircle(point, 0.01f, LayerMask::All(), true).empty(); }

	test::PhysicsTestScene s;
};

TEST_F(Colliders, ShapesCoverWhatTheirSizesSay)
{
	struct Probe {
		Vec2 point;
		bool inside;
	};
	struct Case {
		const char *name;
		void (*add)(GameObject &);
		std::vector<Probe> probes;
	};
	const std::vector<Case> cases{
		{"circle with offset", [](GameObject &o) { o.AddComponent<engine::CircleCollider2D>(0.5f, Vec2{1.f, 0.f}); },
			{{{1.4f, 0.f}, true}, {{0.f, 0.f}, false}}},
		{"box", [](GameObject &o) { o.AddComponent<engine::BoxCollider2D>(Vec2{2.f, 1.f}); },
			{{{0.95f, 0.45f}, true}, {{0.f, 0.6f}, false}}},
		{"box edge radius grows it", [](GameObject &o) {
			 // Half the height is 0.5 and the radius adds 0.2, so the top lies at 0.7, between the
			 // probes at 0.65 and 0.75.
			 o.AddComponent<engine::BoxCollider2D>(Vec2{2.f, 1.f}).SetEdgeRadius(0.2f);
		 },
			{{{0.f, 0.65f}, true}, {{0.f, 0.75f}, false}}},
		{"vertical capsule", [](GameObject &o) { o.AddComponent<engine::CapsuleCollider2D>(Vec2{1.f, 3.f}); },
			{{{0.f, 1.45f}, true}, {{0.45f, 1.45f}, false}, {{0.45f, 0.f}, true}, {{0.6f, 0.f}, false},
				// The round end's outline keeps within a tenth of its radius either way.
				{{0.30f, 1.30f}, true}, {{0.41f, 1.41f}, false}, {{-0.30f, -1.30f}, true}, {{-0.41f, -1.41f}, false}}},
		{"horizontal capsule", [](GameObject &o) {
			 o.AddComponent<engine::CapsuleCollider2D>(Vec2{3.f, 1.f}, engine::CapsuleDirection::Horizontal);
		 },
			{{{1.45f, 0.f}, true}, {{0.f, 0.6f}, false}}},
		{"polygon", [](GameObject &o) {
			 // The long side runs along x + y = 2: the first probe sums to 1 and is inside, the
			 // second to 3 and is outside.
			 o.AddComponent<engine::PolygonCollider2D>(std::vector<Vec2>{{0.f, 0.f}, {2.f, 0.f}, {0.f, 2.f}});
		 },
			{{{0.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}}},
		{"edge", [](GameObject &o) {
			 // A line from the last point back to the first would pass through (1, 1), so the miss
			 // there shows that the chain is neither closed nor filled.
			 o.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{0.f, 0.f}, {2.f, 0.f}, {2.f, 2.f}});
		 },
			{{{1.f, 0.f}, true}, {{2.f, 1.f}, true}, {{1.f, 1.f}, false}}},
		{"mirrored by negative scale", [](GameObject &o) {
			 o.GetTransform().SetLocalScale({-1.f, 1.f});
			 // The offset is scaled along with the shape, so 1 becomes -1 and the box ends up on
			 // the other side of the object.
			 o.AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 0.5f}, Vec2{1.f, 0.f});
		 },
			{{{-1.f, 0.f}, true}, {{1.f, 0.f}, false}}},
	};
	for(const Case &c : cases)
	{
		// A fresh scene for each case, since the shapes all sit around the origin and an earlier
		// one would answer a later one's probes.
		test::PhysicsTestScene scene;
		GameObject &o = scene.engine.GetScene().CreateObject(c.name);
		c.add(o);
		for(const Probe &p : c.probes)
			EXPECT_EQ(!scene.physics.OverlapCircle(p.point, 0.01f, LayerMask::All(), true).empty(), p.inside)
				<< c.name << " at " << p.point.x << "," << p.point.y;
	}
}

TEST_F(Colliders, EdgeOfCoincidentPointsSkipsShortSegmentsWithoutAsserting)
{
	GameObject &chain = Object("chain");
	auto &edge = chain.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{1.f, 1.f}, {1.f, 1.f}});
	EXPECT_FALSE(Hits({1.f, 1.f})) << "two links on one point: no fixture";
	// Only the link from 0.004 to 1 is of real length; the repeated points and tiny links around
	// it must not cost the chain that one.
	edge.SetPoints({{0.f, 0.f}, {0.f, 0.f}, {0.004f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {1.005f, 0.f}});
	EXPECT_TRUE(Hits({0.5f, 0.f}));
	edge.SetPoints({});
	EXPECT_FALSE(Hits({0.5f, 0.f}));
	// Rebuilt many times a second on a moving body, as a lightning chain is.
	GameObject &bolt = s.Disc("bolt", {0.f, 0.f}, 0.01f, BodyType::Dynamic, true);
	auto &boltEdge = bolt.AddComponent<engine::EdgeCollider2D>();
	for(int i = 0; i < 20; ++i)
	{
		// The first round puts all three points on the origin, so the body is stepped with no
		// usable link before the chain grows by 0.1 a round. Getting through the loop is the
		// check.
		boltEdge.SetPoints({{0.f, 0.f}, {0.f, 0.f}, {static_cast<float>(i) * 0.1f, 0.f}});
		s.Step();
	}
}

// A lightning chain follows its targets: its points are set again every frame, which
// reuses the collider's storage once the chain has had that many links.
TEST_F(Colliders, EdgePointsSetEveryFrameAllocateNothing)
{
	GameObject &bolt = s.Disc("bolt", {0.f, 0.f}, 0.01f, BodyType::Kinematic, true);
	auto &edge = bolt.AddComponent<engine::EdgeCollider2D>();
	std::vector<Vec2> links{{0.f, 0.f}, {1.f, 0.f}, {2.f, 0.5f}};
	// Setting the points and stepping once before the count starts lets storage grow to three
	// links first.
	edge.SetPoints(links);
	s.Step();
	const int64_t before = test::AllocationCount();
	for(int i = 0; i < 10; ++i)
	{
		// Changed in place, so the test's own list allocates nothing inside the counted stretch.
		links[2].y = static_cast<float>(i) * 0.1f;
		edge.SetPoints(links);
		s.Step();
	}
	EXPECT_EQ(test::AllocationCount() - before, 0);
	// The last round set y to 0.9, so a hit here shows that reusing storage still moved the
	// fixture.
	EXPECT_TRUE(Hits({2.f, 0.9f}));
}

TEST_F(Colliders, UnusablePolygonsGiveNoFixtureAndAreLoggedOnce)
{
	engine::LogCapture log;
	GameObject &o = Object("shape");
	auto &polygon = o.AddComponent<engine::PolygonCollider2D>(
		std::vector<Vec2>{{0.f, 0.f}, {2.f, 0.f}, {0.5f, 0.5f}, {0.f, 2.f}});   // concave
	// The point lies inside the outline as drawn, so a miss means that no fixture was made, not
	// even a partial one.
	EXPECT_FALSE(Hits({0.2f, 0.2f}));
	polygon.SetPoints({{0.f, 0.f}, {1.f, 0.f}, {2.f, 0.f}});                    // no area
	// Nine points 0.7 rad apart on the unit circle end at 5.6 rad, short of a full turn, so the
	// outline is convex with a real area and only its number of points can be refused.
	std::vector<Vec2> nine;
	for(int i = 0; i < 9; ++i)
		nine.push_back({std::cos(static_cast<float>(i) * 0.7f), std::sin(static_cast<float>(i) * 0.7f)});
	polygon.SetPoints(nine);
	EXPECT_FALSE(Hits({0.f, 0.f}));
	// Three unusable outlines in a row on the same collider give one warning between them.
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
	polygon.SetPoints({{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}});
	// A refusal isn't final: the next usable outline gets its fixture.
	EXPECT_TRUE(Hits({0.2f, 0.2f}));
}

TEST_F(Colliders, RadiusChangesApplyAtOnceAndKeepTheId)
{
	GameObject &item = Object("item");
	auto &circle = item.AddComponent<engine::CircleCollider2D>(0.5f);
	const uint32_t id = circle.Id();
	EXPECT_FALSE(Hits({1.5f, 0.f}));
	circle.SetRadius(2.f);
	// No step has run since the radius changed from 0.5 to 2, so the query already sees the new
	// shape.
	EXPECT_TRUE(Hits({1.5f, 0.f}));
	EXPECT_EQ(circle.Id(), id);
	// Ids grow with creation, so a collider made later has a higher one, even after an earlier one
	// changed its shape.
	EXPECT_GT(Object("later").AddComponent<engine::CircleCollider2D>().Id(), id);
}

TEST_F(Colliders, BadSizesBecomeTinyAndBadValuesAreRefused)
{
	for(const float bad : {0.f, -1.f, kNaN, kInf})
	{
		GameObject &o = Object("bad");
		auto &circle = o.AddComponent<engine::CircleCollider2D>(bad);
		EXPECT_EQ(circle.Radius(), Collider2D::kMinExtent) << bad;
		auto &box = o.AddComponent<engine::BoxCollider2D>(Vec2{bad, 1.f});
		// Only the bad side is replaced; the good one keeps its 1.
		EXPECT_EQ(box.Size(), (Vec2{Collider2D::kMinExtent, 1.f})) << bad;
		circle.SetRadius(bad);
		// The setter applies the same rule as the constructor instead of keeping the previous
		// radius.
		EXPECT_EQ(circle.Radius(), Collider2D::kMinExtent) << bad;
	}
	GameObject &o = Object("offsets");
	auto &circle = o.AddComponent<engine::CircleCollider2D>(0.5f, Vec2{1.f, 0.f});
	circle.SetOffset({kNaN, 0.f});
	// Unlike a size, a bad offset isn't replaced: the whole vector is refused and the old one
	// stays.
	EXPECT_EQ(circle.Offset(), (Vec2{1.f, 0.f}));
	auto &edge = o.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{0.f, 0.f}, {1.f, 0.f}});
	edge.SetPoints({{0.f, 0.f}, {kInf, 0.f}});
	EXPECT_EQ(edge.Points().size(), 2u);
	// The old and the refused list both have two points, so it is this value, not the size, that
	// shows the old list was kept whole.
	EXPECT_EQ(edge.Points()[1], (Vec2{1.f, 0.f}));
	// A dynamic body of tiny shapes far from its centre steps without trouble.
	GameObject &dust = s.Disc("dust", {0.f, 0.f}, 0.f);
	dust.AddComponent<engine::BoxCollider2D>(Vec2{0.f, 0.f}, Vec2{50.f, 0.f});
	dust.GetComponent<engine::Rigidbody2D>()->SetVelocity({1.f, 1.f});
	s.Step(3);
	// A mass or inertia close to zero could turn the position into NaN or infinity once it is
	// divided by, and this is where that would show.
	EXPECT_TRUE(dust.GetTransform().Position().IsFinite());
}

TEST_F(Colliders, RigidbodyAddedLaterTakesOverTheCollidersBelowIt)
{
	GameObject &crate = Object("crate", {2.f, 0.f});
	GameObject &lid = s.engine.GetScene().CreateObject("lid", &crate);
	auto &lidBox = lid.AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 0.5f});
	auto &crateBox = crate.AddComponent<engine::BoxCollider2D>(Vec2{1.f, 1.f});
	EXPECT_EQ(lidBox.AttachedRigidbody(), nullptr);
	// With no rigidbody on itself or above it, a collider belongs to a body of its own object.
	EXPECT_EQ(lidBox.BodyObject(), &lid);
	auto &body = crate.AddComponent<engine::Rigidbody2D>(BodyType::Kinematic);
	EXPECT_EQ(lidBox.AttachedRigidbody(), &body);
	EXPECT_EQ(crateBox.AttachedRigidbody(), &body);
	body.SetVelocity({1.f, 0.f});
	s.Step(50);
	EXPECT_TRUE(Hits({3.f, 0.f}));
	// The crate reaches half a unit either way, so it has to move clear of 2 to pass, and no
	// collider may stay behind there.
	EXPECT_FALSE(Hits({2.f, 0.f}));
	// Moving the child out from under the body gives it a static body of its own again.
	lid.SetParent(nullptr, true);
	s.Step();
	EXPECT_EQ(lidBox.AttachedRigidbody(), nullptr);
}

} // namespace
