/*
 * Checks when three kinds of service can be reached: scene services while their component lives,
 * popup services while their object is active, and plain ones from first use until a reset.
 */
#include "engine/scene/Services.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class Spawner : public engine::SceneService<Spawner> {
public:
	bool seenSelfInCreate = false;

protected:
	// Records whether the service can already be reached through its class here, as create hooks
	// may rely on it.
	void OnCreate() override { seenSelfInCreate = Exists() && &Instance() == this; }
};

class Shop : public engine::PopupService<Shop> {};

struct Counter {
	int value = 0;
};

TEST(Services, SceneServiceIsPublishedBeforeCreateAndWithdrawnAfterDestroy)
{
	engine::Engine engine;
	auto &object = engine.GetScene().CreateObject("spawner");
	auto &spawner = object.AddComponent<Spawner>();
	EXPECT_TRUE(spawner.seenSelfInCreate);
	// A second live instance is not published; only the published one withdraws.
	auto &other = engine.GetScene().CreateObject("other");
	other.AddComponent<Spawner>();
	EXPECT_EQ(Spawner::TryGet(), &spawner);
	// Destroying the unpublished instance must leave the published one in place. Withdrawal shows
	// after a frame step, since destruction is deferred.
	other.Destroy();
	engine.StepFrame(20'000);
	EXPECT_EQ(Spawner::TryGet(), &spawner);
	object.Destroy();
	engine.StepFrame(20'000);
	EXPECT_FALSE(Spawner::Exists());
}

TEST(Services, PopupServiceLivesOnlyWhileOpen)
{
	engine::Engine engine;
	auto &popup = engine.GetScene().CreateObject("shop", nullptr, false);
	popup.AddComponent<Shop>();
	EXPECT_FALSE(Shop::IsInstanceValid());
	popup.SetActive(true);
	EXPECT_TRUE(Shop::IsInstanceValid());
	popup.SetActive(false);
	EXPECT_FALSE(Shop::IsInstanceValid());
}

TEST(Services, PlainServiceIsMadeOnFirstUseAndResetClearsEverything)
{
	engine::PlainService<Counter>::I().value = 5;
	EXPECT_EQ(engine::PlainService<Counter>::I().value, 5);
	engine::Services::ResetAll();
	// Reading after the reset makes a new Counter, so the value is the initial 0 and not 5.
	EXPECT_EQ(engine::PlainService<Counter>::I().value, 0);
}

TEST(ServicesDeathTest, UsingADeadServiceAssertsInDebug)
{
#ifndef NDEBUG
	// Needs debug asserts and no live Spawner; with NDEBUG the test body is empty.
	EXPECT_DEATH(Spawner::Instance(), "scene service used while not alive");
#endif
}

} // namespace
