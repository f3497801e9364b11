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

} // namespace engine
