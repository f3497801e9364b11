/*
 * Plays the 3, 2, 1 clip before a paused game resumes. AddState builds the clip and has to be
 * applied to the animator before Begin plays it; OnCreate connects the clip's events to the digit
 * text and its completion to Continue.
 */
#include "game/level/CountdownContinue.h"

#include "game/framework/EventDispatcher.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void CountdownContinue::AddState(engine::Animator &animator)
{
	engine::AnimState state;
	state.name = kState;
	for(int i = 0; i < 3; ++i)
	{
		const float at = static_cast<float>(i);
		engine::AnimTrack pop;
		pop.property = engine::AnimProperty::Scale;
		pop.target = "number";
		pop.from = engine::AnimValue::Of(1.6f);
		pop.to = engine::AnimValue::Of(1.f);
		pop.ease = engine::Ease::OutBack;
		pop.delay = at;
		pop.duration = 0.35f;
		state.tracks.push_back(pop);
		// Each event falls on the start of its pop: "3" at 0, "2" at 1 and "1" at 2 seconds.
		state.events.push_back({std::to_string(3 - i), at});
	}
	state.events.push_back({"start", 0.f});
	state.events.push_back({"end", kSeconds});
	animator.AddState(std::move(state));
}

void CountdownContinue::OnCreate()
{
	if(!animator)
		animator = Owner().GetComponent<engine::Animator>();
	if(!animator)
		return;
	animator->SetOnEvent([this](std::string_view state, std::string_view event) {
		// The filter keeps "start" and "end" from being written as digits.
		if(state == kState && numberText && (event == "3" || event == "2" || event == "1"))
			numberText->SetText(std::string(event));
	});
	animator->SetOnComplete(kState, [this] { Continue(); });
}

void CountdownContinue::Begin()
{
	if(numberText)
		numberText->SetText("3");
	// The clip could not play and complete here, so the game resumes at once instead of staying
	// paused.
	if(!animator || !Owner().ActiveInHierarchy())
	{
		Continue();
		return;
	}
	animator->Play(kState);
}

void CountdownContinue::Continue()
{
	// Time runs again before the event goes out, so listeners already see scale 1.
	GetEngine().Time().SetTimeScale(1.f);
	Owner().SetActive(false);
	EventDispatcher::I().PostEvent(this, EventID::ContinueGame);
}

} // namespace game
