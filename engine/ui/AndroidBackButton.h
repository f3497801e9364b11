#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Button;
class UiSystem;

// Marks a screen's back button (close, no thanks): while active it registers the Button
// on its object (or the one set) with the UiSystem, and the back key clicks it when its
// screen is the top-most one that takes the key.
class AndroidBackButton : public Component {
public:
	void SetButton(Button *button);
	// The button set, else the Button on this object (null when there is none).
	Button *GetButton() const;
	// A confirm button answers the confirm key (Return, a game pad's A) instead.
	virtual bool IsConfirm() const { return false; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	Handle<Button> button;
	UiSystem *ui = nullptr;
	bool registered = false;
};

// Marks a screen's main button (Play, Retry): the confirm key (Return, a game pad's A)
// clicks it when its screen is the top-most one that takes the key, as the back key
// does for back buttons.
class ConfirmButton : public AndroidBackButton {
public:
	bool IsConfirm() const override { return true; }
};

} // namespace engine
