#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace game {

// The pause countdown panel of the HUD: counts 3, 2, 1 on real time over a paused game
// and, when its clip ends, resumes play. Lives on the panel object (hidden between uses);
// the animator and the digit text are filled by the HUD builder.
class CountdownContinue : public engine::Component {
public:
	static constexpr const char *kState = "Countdown";
	static constexpr float kSeconds = 3.f;

	engine::Animator *animator = nullptr;
	engine::Text *numberText = nullptr;

	// Starts the clip (the panel must be shown); without an animator it resumes at once.
	void Begin();
	// Time scale 1, the panel hidden and ContinueGame posted.
	void Continue();

	// The countdown clip: the digit pops each second, with events "3", "2", "1".
	static void AddState(engine::Animator &animator);

protected:
	void OnCreate() override;
};

} // namespace game
