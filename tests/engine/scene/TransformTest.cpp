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
	ExpectNear(child.GetTransform().Position().XY(), {10.f, 2.f});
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
	EXPECT_EQ(y.GetTransform().SiblingIndex(), 0);
	root.SetParent(&x);  // would make a cycle
	EXPECT_EQ(root.Parent(), nullptr);
}

TEST(Transform, NonFinitePositionIsRefused)
{
	engine::Engine engine;
	auto &o = engine.GetScene().CreateObject("o");
	o.GetTransform().SetLocalPosition({1.f, 1.f});
	o.GetTransform().SetPosition(engine::Vec2{NAN, 0.f});
	ExpectNear(o.GetTransform().Position().XY(), {1.f, 1.f});
}

} // namespace
