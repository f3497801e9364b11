#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <functional>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

// The screen fade of scene loads on the always-on-top layer: a black cover that fades in
// (StartFade) or out (EndFade) over 0.3 s of real time, so it also runs in a paused
// game. While the cover is up, fading or not, it takes every tap and the back key.
// Lives on the persistent UI root for the whole run.
class TransitionFX : public engine::SceneService<TransitionFX> {
public:
	static constexpr float kFadeSeconds = 0.3f;

	// A stretched object under parent (the always-on-top layer root) holding the service.
	static TransitionFX &Create(engine::GameObject &parent);

	// Fades the cover in from where it is; action runs once the screen is covered. A fade
	// still under way is turned around and its action dropped (logged).
	void StartFade(std::function<void()> action = {});
	// Fades the cover out from where it is; action runs once it is gone.
	void EndFade(std::function<void()> action = {});
	bool IsCovering() const;
	bool IsFading() const { return direction != 0; }
	float CoverAlpha() const;

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnDisable() override;

private:
	void Begin(int towards, std::function<void()> action);
	void ApplyAlpha();

	engine::Handle<engine::GameObject> cover;
	engine::CanvasGroup *group = nullptr;
	engine::Micros progress = 0;   // 0 clear .. kFadeMicros covered
	int direction = 0;             // +1 fading in, -1 fading out, 0 still
	std::function<void()> pendingAction;
};

} // namespace game
