/*
 * Counts a status icon's time down and switches its object on and off to match.
 */
#include "game/squad/StatsCharacterItemSlotController.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace game {

void StatsCharacterItemSlotController::StartCountdown(float time)
{
	// NaN would pass the <= 0 test, and an infinite time would never run out.
	if(!std::isfinite(time) || time <= 0.f)
	{
		Deactive();
		return;
	}
	countdown = time;
	Owner().SetActive(true);
}

void StatsCharacterItemSlotController::Deactive()
{
	countdown = 0.f;
	Owner().SetActive(false);
}

void StatsCharacterItemSlotController::OnUpdate(const engine::FrameTime &time)
{
	countdown -= time.delta;
	if(countdown <= 0.f)
		Deactive();
}

} // namespace game
