/*
 * Keeps a back button registered with the UiSystem between OnEnable and OnDisable, and finds the
 * Button that belongs to it.
 */
#include "engine/ui/AndroidBackButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void AndroidBackButton::SetButton(Button *b)
{
	button = b ? b->Owner().HandleOf(b) : Handle<Button>();
}

Button *AndroidBackButton::GetButton() const
{
	if(Button *b = button.Get())
		return b;
	return Owner().GetComponent<Button>();
}

void AndroidBackButton::OnCreate()
{
	ui = GetEngine().FindSystem<UiSystem>();
	if(!ui)
		Log::Once("ui-missing-back", LogLevel::Warning,
			"a back button was created without a UiSystem; the back key never reaches it");
}

void AndroidBackButton::OnEnable()
{
	if(ui && !registered)
	{
		ui->RegisterBackButton(*this);
		registered = true;
	}
}

void AndroidBackButton::OnDisable()
{
	// The registered flag pairs each unregistering with one registration, so OnDestroy can call
	// this again after a normal disable without a second call to the UiSystem.
	if(ui && registered)
		ui->UnregisterBackButton(*this);
	registered = false;
}

void AndroidBackButton::OnDestroy() { OnDisable(); }

} // namespace engine
