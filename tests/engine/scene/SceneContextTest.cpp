#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

struct PlayRules {
	int lives = 3;
};
struct Weather {
	bool raining = false;
};

// What a scene hands its objects is one object per type: each type has its own slot, a
// second set replaces the first, and null clears it.
TEST(SceneContext, OneObjectPerTypeReplacedOrClearedBySetting)
{
	engine::Engine engine;
	engine::Scene &scene = engine.GetScene();
	EXPECT_EQ(scene.GetContext<PlayRules>(), nullptr);

	PlayRules rules;
	Weather weather;
	scene.SetContext(&rules);
	scene.SetContext(&weather);
	EXPECT_EQ(scene.GetContext<PlayRules>(), &rules);
	EXPECT_EQ(scene.GetContext<Weather>(), &weather);

	PlayRules other;
	scene.SetContext(&other);
	EXPECT_EQ(scene.GetContext<PlayRules>(), &other);
	scene.SetContext<PlayRules>(nullptr);
	EXPECT_EQ(scene.GetContext<PlayRules>(), nullptr);
	EXPECT_EQ(scene.GetContext<Weather>(), &weather);
}

} // namespace
