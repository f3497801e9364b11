#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Services.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// The time text of the home screen's starter-pack button: the offer's time left,
// "SOLD" once bought or "CLOSED" once over, counted every second of real time from the
// offer's own start. Put on the button by the screen that builds it.
class StarterPackButtonController : public engine::SceneService<StarterPackButtonController> {
public:
	engine::Text *timeText = nullptr;
	float timeRemaining = 0.f;

	void SetText(const std::string &text);
	// Reads the offer's time now and shows it.
	void Refresh();

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	engine::Routine CountDown();
};

} // namespace game
