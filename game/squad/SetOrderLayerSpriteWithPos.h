#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

// Depth sorting of flat props by height on screen: lower objects draw in front. Each
// sprite's order becomes valueInscrease - round(100 x height), halves to even, the
// height being the sprite's own or, with SetOrderLayerWithPosThis, this object's. Set
// once when created (sprites of its subtree when none are given); props do not move.
class SetOrderLayerSpriteWithPos : public engine::Component {
public:
	std::vector<engine::SpriteRenderer *> listSpriteRender;
	int32_t valueInscrease = 0;
	bool SetOrderLayerWithPosThis = false;

	SetOrderLayerSpriteWithPos() = default;
	SetOrderLayerSpriteWithPos(std::vector<engine::SpriteRenderer *> sprites, int32_t offset, bool useThisHeight);

	static int32_t OrderForHeight(int32_t offset, float y);
	// Sorts the sprites again (after a builder moved them).
	void Apply();

protected:
	void OnCreate() override;
};

} // namespace game
