/*
 * Checks that a scene load is only a request until the end of the frame. LoadScene returns an
 * operation to watch, StepFrame then removes the old objects and runs the registered builder, and
 * the operation reports done one frame later.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneManager, SwitchAtFrameEndKeepsPersistentRootsAndIsDoneNextFrame)
{
	engine::Engine engine;
	int builds = 0;
	engine.Scenes().RegisterScene("GamePlay", [&](engine::Scene &scene) {
		++builds;
		scene.CreateObject("level");
	});
	engine::Scene &scene = engine.GetScene();
	engine::GameObject &keep = scene.CreateObject("services");
	// Only the root is marked persistent; its child has to survive with it.
	scene.CreateObject("child", &keep);
	scene.MarkPersistent(keep);
	auto doomed = scene.CreateObject("old").GetHandle();
	auto kept = keep.GetHandle();

	const engine::LoadOperation op = engine.Scenes().LoadScene("GamePlay");
	EXPECT_FALSE(op.IsDone());
	// The old object is still there after the request, so code later in the frame can go on using
	// it.
	EXPECT_NE(doomed.Get(), nullptr);
	engine.StepFrame(20'000);
	EXPECT_EQ(builds, 1);
	EXPECT_EQ(doomed.Get(), nullptr);
	EXPECT_NE(kept.Live(), nullptr);
	EXPECT_NE(scene.Find("services/child"), nullptr);
	EXPECT_NE(scene.Find("level"), nullptr);
	EXPECT_FALSE(op.IsDone());
	engine.StepFrame(20'000);
	EXPECT_TRUE(op.IsDone());
	EXPECT_EQ(engine.Scenes().ActiveSceneName(), "GamePlay");
}

TEST(SceneManager, LaterRequestInTheSameFrameWinsAndUnknownScenesFail)
{
	engine::Engine engine;
	std::string built;
	engine.Scenes().RegisterScene("Spl", [&](engine::Scene &) { built += "Spl"; });
	engine.Scenes().RegisterScene("GamePlay", [&](engine::Scene &) { built += "GamePlay"; });
	const auto first = engine.Scenes().LoadScene("Spl");
	// Replaces the pending request, whose operation then fails. The unknown name after it fails
	// alone and does not disturb this one.
	engine.Scenes().LoadScene("GamePlay");
	const auto unknown = engine.Scenes().LoadScene("Nowhere");
	engine.StepFrame(20'000);
	EXPECT_EQ(built, "GamePlay");
	EXPECT_TRUE(first.Failed());
	EXPECT_TRUE(unknown.Failed());
}

} // namespace
