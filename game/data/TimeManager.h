#pragma once

#include "engine/scene/Component.h"

namespace game {

// Turns the game-wide pause and continue events into the engine's time scale, and
// offers slow motion. Sits on a persistent object for the whole run. There is no
// pause count: the last pause or continue wins.
class TimeManager : public engine::Component {
public:
	bool isPause = false;
	float slowdownFactor = 0.5f;
	float slowdownLength = 1.f;

	// Time scale 0 when paused, 1 when not.
	void SetPause(bool pause);
	void SetTimeScale(float value);
	// Time scale = factor and fixed physics step = 0.02 s x factor. A step below 1 ms
	// (factor near 0) is refused by the clock, which keeps its previous step.
	void Slomotion();
	void Slomotion(float factor);
	// Time scale 1; the physics step stays as slow motion left it.
	void DoNormal();

protected:
	void OnStart() override;
};

} // namespace game
