#include "game/squad/SetOrderLayerSpriteWithPos.h"

#include "engine/core/MathUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

SetOrderLayerSpriteWithPos::SetOrderLayerSpriteWithPos(std::vector<engine::SpriteRenderer *> sprites, int32_t offset,
	bool useThisHeight)
	: listSpriteRender(std::move(sprites)), valueInscrease(offset), SetOrderLayerWithPosThis(useThisHeight)
{
}

int32_t SetOrderLayerSpriteWithPos::OrderForHeight(int32_t offset, float y)
{
	// The product is taken in single precision, as heights are stored, so that authored
	// heights such as 0.015 land on their exact half (1.5) and round to even.
	const float scaled = 100.f * y;
	const int64_t rounded = engine::RoundHalfEven(scaled);
	return engine::TruncToInt32(static_cast<double>(offset) - static_cast<double>(rounded));
}

void SetOrderLayerSpriteWithPos::OnCreate()
{
	if(listSpriteRender.empty())
		Owner().GetComponentsInChildren(listSpriteRender, true);
	Apply();
}

void SetOrderLayerSpriteWithPos::Apply()
{
	const float ownHeight = Owner().GetTransform().Position().y;
	for(engine::SpriteRenderer *sprite : listSpriteRender)
	{
		if(!sprite)
			continue;
		const float y = SetOrderLayerWithPosThis ? ownHeight : sprite->Owner().GetTransform().Position().y;
		sprite->SetOrderInLayer(OrderForHeight(valueInscrease, y));
	}
}

} // namespace game
