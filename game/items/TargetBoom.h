#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class SpriteRenderer;
class TextRenderer;
} // namespace engine

namespace game {

// A spot where the squad plants a bomb: touched while the squad holds one, it takes it,
// counts down 5 to 0 a second apart, runs its compeledBoom callbacks, blows up and hides.
// Touched with no bomb in hand it waits for a later visit.
class TargetBoom : public engine::Component {
public:
	engine::TextRenderer *txt_CountDown = nullptr;
	engine::SpriteRenderer *imgBoom = nullptr;
	std::vector<std::function<void()>> compeledBoom;
	bool hasTarget = false;

	static constexpr int kCountFrom = 5;

protected:
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	engine::Routine CountDown();
};

} // namespace game
