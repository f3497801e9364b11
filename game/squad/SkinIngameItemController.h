#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class GameObject;
class SkeletonRenderer;
class SpriteRenderer;
class TextRenderer;
} // namespace engine

namespace game {

// The skin pickup a boss drops (pooled kind SkinItemIngame): the character drawn in the
// skin it brings flies to the nearest living squad member; collected, it grants the skin
// without selecting it, tells the level controller (the level end shows the new skin),
// rises and goes back to the pool. While nobody lives it waits where it is and looks
// again every frame.
class SkinIngameItemController : public engine::Component {
public:
	static constexpr float kFlySpeed = 10.f;
	static constexpr float kCollectDistance = 0.5f;

	int32_t idChar = 0;
	int32_t idSkin = 0;
	bool isFollow = false;
	bool isTutorial = false;
	engine::Handle<engine::GameObject> transFollow;
	engine::SpriteRenderer *skinDisplaySpriteRender = nullptr;
	engine::TextRenderer *infoText = nullptr;
	// The character figure wearing the skin (the pickup's icon).
	engine::SkeletonRenderer *skinFigure = nullptr;

	// Stores the skin and dresses the figure in it.
	void SetId(int32_t characterId, int32_t skinId);
	void SetTutorial(bool value) { isTutorial = value; }
	// Takes the nearest living squad member as the target; flies only if there is one.
	void SetFollow();
	bool IsCollected() const { return collected; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void Collect();

	bool collected = false;
	bool dropped = false;
};

} // namespace game
