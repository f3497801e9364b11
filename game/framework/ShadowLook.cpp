/*
 * Gives a sprite a generated 64 by 64 texture of black at alpha 150, leaving it untouched when
 * there is no render system or Generate returns 0.
 */
#include "game/framework/ShadowLook.h"

#include "engine/core/Colour.h"
#include "engine/render/GeneratedTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

void ShadowLook::SoftShadow(engine::SpriteRenderer &sprite)
{
	engine::RenderSystem *render = sprite.Owner().GetScene().GetEngine().FindSystem<engine::RenderSystem>();
	if(!render)
		return;
	engine::GeneratedTexture shadow;
	shadow.name = "soft_shadow";
	shadow.width = shadow.height = 64;
	shadow.primary = engine::Colour::Rgb(0, 0, 0, 150);
	shadow.inner = 0.35f;
	if(const uint32_t id = render->Generate(shadow))
	{
		sprite.SetTexture(id);
		// The darkness is already in the texture, so the sprite's own colour is plain white.
		sprite.SetColour(engine::Colour::White());
	}
}

} // namespace game
