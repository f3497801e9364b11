/*
 * Checks how transforms compose through parents, keep their place when reparented and report
 * writes. Each test builds its own engine, makes a small object tree through the scene, writes
 * local or world values and reads the world result back within a small tolerance. The listener
 * tests count notices by kind, which tells an object's own writes from those of an ancestor and
 * from moves carried down from a physics body.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(engine::Vec2 a, engine::Vec2 b)
{
	EXPECT_NEAR(a.x, b.x, 1e-4f);
	EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(Transform, WorldPositionComposesRotationScaleAndParents)
{
	engine::Engine engine;
	auto &parent = engine.GetScene().CreateObject("parent");
	auto &child = engine.GetScene().CreateObject("child", &parent);
	parent.GetTransform().SetLocalPosition({10.f, 0.f});
	parent.GetTransform().SetLocalRotation(90.f);
	parent.GetTransform().SetLocalScale({2.f, 2.f});
	child.GetTransform().SetLocalPosition({1.f, 0.f});
	// Scale comes first, then rotation, then the parent's position: {1, 0} becomes {2, 0}, turns
	// to {0, 2} and lands on {10, 2}.
	ExpectNear(child.GetTransform().Position().XY(), {10.f, 2.f});
	// Right is a direction: it takes the parent's turn but not its scale of 2, so its length stays
	// 1.
	ExpectNear(child.GetTransform().Right(), {0.f, 1.f});
	child.GetTransform().SetPosition(engine::Vec2{0.f, 0.f});
	ExpectNear(child.GetTransform().Position().XY(), {0.f, 0.f});
	ExpectNear(parent.GetTransform().InverseTransformPoint({10.f, 2.f}), {1.f, 0.f});
}

TEST(Transform, ReparentKeepsWorldAndAttachAtOriginResets)
{
	engine::Engine engine;
	auto &a = engine.GetScene().CreateObject("a");
	auto &b = engine.GetScene().CreateObject("b");
	auto &flash = engine.GetScene().CreateObject("flash");
	a.GetTransform().SetLocalPosition({5.f, 5.f});
	flash.GetTransform().SetLocalPosition({1.f, 2.f});
	flash.SetParent(&a, true);
	// The world position is kept, so under a at {5, 5} the local position has to become {-4, -3}.
	ExpectNear(flash.GetTransform().Position().XY(), {1.f, 2.f});
	flash.GetTransform().AttachAtOrigin(b.GetTransform());
	ExpectNear(flash.GetTransform().Position().XY(), {0.f, 0.f});
	EXPECT_EQ(b.GetTransform().Children().size(), 1u);
	EXPECT_TRUE(a.GetTransform().Children().empty());
}

TEST(Transform, SiblingOrderAndCyclesRefused)
{
	engine::Engine engine;
	auto &root = engine.GetScene().CreateObject("root");
	auto &x = engine.GetScene().CreateObject("x", &root);
	auto &y = engine.GetScene().CreateObject("y", &root);
	x.GetTransform().SetAsLastSibling();
	EXPECT_EQ(root.GetTransform().Children().back(), &x.GetTransform());
	// x was made first, so moving it to the end has to shift y from index 1 to 0.
	EXPECT_EQ(y.GetTransform().SiblingIndex(), 0);
	root.SetParent(&x);  // would make a cycle
	EXPECT_EQ(root.Parent(), nullptr);
}

struct CountingListener : engine::TransformListener {
	// The enum value is the index, so the values of TransformWrite must stay within 0 to 2 and in
	// the order the three getters read them.
	void OnTransformWritten(engine::TransformWrite what) override { ++counts[static_cast<int>(what)]; }
	int Own() const { return counts[0]; }
	int Ancestor() const { return counts[1]; }
	int Carried() const { return counts[2]; }
	int counts[3] = {};
};

TEST(Transform, WritingTheSameValueTellsNoOne)
{
	CountingListener own, below;   // outlive the objects
	engine::Engine engine;
	auto &o = engine.GetScene().CreateObject("o");
	auto &child = engine.GetScene().CreateObject("child", &o);
	o.GetTransform().SetListener(&own);
	child.GetTransform().SetListener(&below);
	o.GetTransform().SetLocalPosition({1.f, 2.f});
	o.GetTransform().SetLocalRotation(30.f);
	o.GetTransform().SetLocalScale({-1.f, 1.f});
	EXPECT_EQ(own.Own(), 3);
	EXPECT_EQ(below.Ancestor(), 3);
	o.GetTransform().SetLocalPosition({1.f, 2.f});
	o.GetTransform().SetLocalRotation(30.f);
	o.GetTransform().SetLocalScale({-1.f, 1.f});
	EXPECT_EQ(own.Own(), 3);
	EXPECT_EQ(below.Ancestor(), 3);
	// Only x differs here, 1 instead of -1; one changed component is enough to count as a write.
	o.GetTransform().SetLocalScale({1.f, 1.f});
	EXPECT_EQ(own.Own(), 4);
}

// A body's write-back moves everything below it; only listeners that watch such moves
// are told, and children read between two write-backs still follow the second.
TEST(Transform, MovesByABodyReachWatchersAndEveryChildFollows)
{
	CountingListener ui, carried;   // outlive the objects
	engine::Engine engine;
	auto &body = engine.GetScene().CreateObject("body");
	auto &bar = engine.GetScene().CreateObject("bar", &body);
	auto &fill = engine.GetScene().CreateObject("fill", &bar);
	auto &rider = engine.GetScene().CreateObject("rider", &body);
	bar.GetTransform().SetLocalPosition({0.f, 1.f});
	fill.GetTransform().SetLocalPosition({0.5f, 0.f});
	fill.GetTransform().SetListener(&ui);
	rider.GetTransform().SetListener(&carried);
	rider.GetTransform().WatchCarriedMoves(true);

	for(int step = 1; step <= 3; ++step)
	{
		const float x = static_cast<float>(step);
		body.GetTransform().SetFromPhysics({x, 0.f}, 0.f);
		EXPECT_EQ(carried.Carried(), step);
		if(step != 2)   // one step nobody reads: the next must still land
			ExpectNear(fill.GetTransform().Position().XY(), {x + 0.5f, 1.f});
	}
	// ui never asked for carried moves, so it hears of none although fill moved three times.
	EXPECT_EQ(ui.Carried(), 0);

	// A watcher moved (in place) under another object is told of that object's body only.
	auto &other = engine.GetScene().CreateObject("other");
	// Keeps the world position: rider stays at {3, 0}, which is also its local position under
	// other at the origin.
	rider.SetParent(&other);
	body.GetTransform().SetFromPhysics({9.f, 0.f}, 0.f);
	EXPECT_EQ(carried.Carried(), 3);
	other.GetTransform().SetFromPhysics({1.f, 1.f}, 0.f);
	EXPECT_EQ(carried.Carried(), 4);
	rider.GetTransform().WatchCarriedMoves(false);
	other.GetTransform().SetFromPhysics({2.f, 1.f}, 0.f);
	EXPECT_EQ(carried.Carried(), 4);
	// Ending the watch stops the notices, not the motion: {2, 1} plus the kept offset {3, 0} gives
	// {5, 1}.
	ExpectNear(rider.GetTransform().Position().XY(), {5.f, 1.f});
}

TEST(Transform, NonFinitePositionIsRefused)
{
	engine::Engine engine;
	auto &o = engine.GetScene().CreateObject("o");
	o.GetTransform().SetLocalPosition({1.f, 1.f});
	// The bad x rejects the whole write, so y keeps its 1 rather than taking the 0.
	o.GetTransform().SetPosition(engine::Vec2{NAN, 0.f});
	ExpectNear(o.GetTransform().Position().XY(), {1.f, 1.f});
}

} // namespace
