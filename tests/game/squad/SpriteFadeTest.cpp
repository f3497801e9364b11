/*
 * Fades a sprite out to the end, then starts a fade in and cuts it short by deactivating the
 * object, reading colour and alpha between frames.
 */
#include "game/squad/SpriteFade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "support/RenderScene.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteFade, FadesOnlyTheAlphaAndStopsWithItsObject)
{
	test::RenderScene world;
	world.engine.AddSystem<engine::TweenSystem>();
	engine::SpriteRenderer &sprite = world.Create("corpse").AddComponent<engine::SpriteRenderer>();
	sprite.SetColour(engine::Colour::Rgb(255, 0, 0));
	bool done = false;
	engine::TweenOptions options;
	options.onComplete = [&] { done = true; };
	EXPECT_NE(game::SpriteFade::FadeOut(sprite, 0.2f, std::move(options)), engine::TweenId::None);
	// Five frames of 20 ms are half of the 0.2 s fade; six more pass its end at 0.22 s.
	world.Step(5);
	EXPECT_NEAR(sprite.GetColour().a, 0.5f, 0.01f);
	EXPECT_EQ(sprite.GetColour().r, 1.f);
	world.Step(6);
	EXPECT_TRUE(done);
	EXPECT_EQ(sprite.GetColour().a, 0.f);

	game::SpriteFade::FadeIn(sprite, 0.2f);
	world.Step(2);
	sprite.Owner().SetActive(false);
	const float stopped = sprite.GetColour().a;
	sprite.Owner().SetActive(true);
	// 20 frames would be enough to finish the fade if it still ran.
	world.Step(20);
	EXPECT_EQ(sprite.GetColour().a, stopped) << "a deactivated object's fade is killed";
}

} // namespace
