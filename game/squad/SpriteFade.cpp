/*
 * Changes only the alpha of a sprite's colour, clamped to 0..1, either as a tween or at once.
 */
#include "game/squad/SpriteFade.h"

#include "engine/core/MathUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

engine::TweenId SpriteFade::FadeTo(engine::SpriteRenderer &sprite, float alpha, float duration,
	engine::TweenOptions options)
{
	// Red, green and blue are read once here and tweened along with alpha, so a tint set during
	// the fade is overwritten.
	engine::Colour end = sprite.GetColour();
	end.a = engine::Clamp01(alpha);
	engine::SpriteRenderer *target = &sprite;
	return engine::Tweens::ColourOf(
		sprite.Owner(), [target] { return target->GetColour(); }, [target](engine::Colour c) { target->SetColour(c); },
		end, duration, std::move(options));
}

void SpriteFade::SetAlpha(engine::SpriteRenderer &sprite, float alpha)
{
	engine::Colour colour = sprite.GetColour();
	colour.a = engine::Clamp01(alpha);
	sprite.SetColour(colour);
}

} // namespace game
