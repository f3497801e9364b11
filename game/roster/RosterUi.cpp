/*
 * A null target turns each setter into a no-op. The button overload switches the object that owns
 * the button, so it hides that whole object instead of just blocking clicks.
 */
#include "game/roster/RosterUi.h"

#include "game/data/GameData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

GameData *RosterUi::Store() { return GameData::IsInstanceValid() ? &GameData::I() : nullptr; }

void RosterUi::SetActive(engine::GameObject *object, bool active)
{
	if(object)
		object->SetActive(active);
}

void RosterUi::SetActive(engine::Button *button, bool active)
{
	if(button)
		button->Owner().SetActive(active);
}

void RosterUi::SetText(engine::Text *text, std::string value)
{
	if(text)
		text->SetText(std::move(value));
}

} // namespace game
