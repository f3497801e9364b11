/*
 * Drives the engine clock from the pause and continue events and from direct slow motion calls.
 * SetPause changes both isPause and the time scale, while the other methods change the clock and
 * leave isPause as it was.
 */
#include "game/data/TimeManager.h"

#include "game/framework/EventDispatcher.h"

#include "engine/scene/Engine.h"

namespace game {

void TimeManager::OnStart()
{
	// Life-scoped, so destroying the object removes both registrations.
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenForLife(*this, EventID::PauseGame, [this](const void *, const std::any &) { SetPause(true); });
	bus.ListenForLife(*this, EventID::ContinueGame, [this](const void *, const std::any &) { SetPause(false); });
}

void TimeManager::SetPause(bool pause)
{
	isPause = pause;
	SetTimeScale(pause ? 0.f : 1.f);
}

void TimeManager::SetTimeScale(float value) { GetEngine().Time().SetTimeScale(value); }

void TimeManager::Slomotion() { Slomotion(slowdownFactor); }

void TimeManager::Slomotion(float factor)
{
	engine::FrameClock &clock = GetEngine().Time();
	clock.SetTimeScale(factor);
	// The step follows the scale read back from the clock: at 0.5 it becomes 0.01 s.
	clock.SetFixedStep(0.02f * clock.TimeScale());
}

void TimeManager::DoNormal() { SetTimeScale(1.f); }

} // namespace game
