#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

// A darkness cover over part of the map: it fades away quickly while a squad member is
// under it and creeps back when one leaves, running the level's enter and exit actions.
// Built by the level loader with a trigger box on the Area layer; lives with the level.
class TriggerBlack : public engine::Component {
public:
	static constexpr float kFadeOutPerSecond = 10.f;
	static constexpr float kFadeInPerSecond = 0.5f;

	engine::SpriteRenderer *sprite = nullptr;
	std::vector<std::function<void()>> onEnter;
	std::vector<std::function<void()>> onExit;

	float Alpha() const { return alpha; }
	float TargetAlpha() const { return targetAlpha; }

protected:
	void OnTriggerEnter(const engine::Contact &contact) override;
	void OnTriggerExit(const engine::Contact &contact) override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void Apply();

	float alpha = 1.f;
	float targetAlpha = 1.f;
	float rate = kFadeOutPerSecond;
};

} // namespace game
