/*
 * Keeps the button's time text current by refreshing it on enable and then once every real second
 * until it is disabled.
 */
#include "game/store/StarterPackButtonController.h"

#include "game/store/PackOfferTime.h"

#include "engine/ui/Text.h"

namespace game {

void StarterPackButtonController::OnEnable()
{
	// Shows a value at once, since CountDown waits a second before its own first refresh.
	Refresh();
	StartRoutine("CountDown", CountDown());
}

void StarterPackButtonController::OnDisable() { StopRoutine("CountDown"); }

void StarterPackButtonController::SetText(const std::string &text)
{
	if(timeText)
		timeText->SetText(text);
}

void StarterPackButtonController::Refresh()
{
	// The call also fills timeRemaining, so the text and the number come from the same reading.
	SetText(PackOfferTime::StarterPackText(GetEngine(), timeRemaining));
}

engine::Routine StarterPackButtonController::CountDown()
{
	while(true)
	{
		co_await engine::WaitRealSeconds(1.f);
		Refresh();
	}
}

} // namespace game
