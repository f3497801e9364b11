#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

// The floating health bar of a prop: hidden until the prop is hit, then the fill drops
// at once and a trailing bar follows it down, and the bar hides again a second later.
// The bars are sprites pivoted on their left edge, children of the prop.
class CanvasItemController : public engine::Component {
public:
	engine::GameObject *canvas = nullptr;
	engine::GameObject *healthParentObj = nullptr;
	engine::SpriteRenderer *fillHealthImage = nullptr;
	engine::SpriteRenderer *fillHealthFakeImage = nullptr;
	engine::Vec2 sizeDeltaFillHealth{2.f, 0.3f};
	bool isSubtract = false;

	void UpdateDisplayHealth(float current, float max);
	void SetSortingOrder(int value);

	bool IsShown() const;

protected:
	void OnStart() override;

private:
	void Hide();
};

} // namespace game
