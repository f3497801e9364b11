#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// The overlay shown while something loads: a dim that takes every tap and a turning
// spinner. Each time it is shown it hides itself after 20 s of real time, so a load that
// never ends cannot hold the screen for good, even in a paused game. Lives on its own
// object (under the always-on-top layer root), inactive while hidden.
class LoadingPanel : public engine::Component {
public:
	static constexpr float kAutoHideSeconds = 20.f;
	static constexpr float kSpinDegreesPerSecond = 270.f;

	// A hidden panel under parent.
	static LoadingPanel &Create(engine::GameObject &parent);

	// Shows it, or restarts the 20 s when it is already shown.
	void Show();
	void Hide();
	bool IsShown() const;

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	engine::Handle<engine::GameObject> spinner;
};

} // namespace game
