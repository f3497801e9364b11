#pragma once

#include "engine/tween/TweenOptions.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Alpha fades of world sprites (a corpse sinking away, a flash fading out) as colour
// tweens owned by the sprite's object, so they stop when it is released or destroyed.
class SpriteFade {
public:
	// Tweens the sprite's alpha to alpha (0..1) over duration; None without a tween system.
	static engine::TweenId FadeTo(engine::SpriteRenderer &sprite, float alpha, float duration,
		engine::TweenOptions options = {});
	static engine::TweenId FadeOut(engine::SpriteRenderer &sprite, float duration, engine::TweenOptions options = {})
	{
		return FadeTo(sprite, 0.f, duration, std::move(options));
	}
	static engine::TweenId FadeIn(engine::SpriteRenderer &sprite, float duration, engine::TweenOptions options = {})
	{
		return FadeTo(sprite, 1.f, duration, std::move(options));
	}
	static void SetAlpha(engine::SpriteRenderer &sprite, float alpha);
};

} // namespace game
