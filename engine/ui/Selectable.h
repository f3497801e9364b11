#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/Widget.h"

namespace engine {

class Graphic;

// Something a tap acts on: buttons and toggles. It is interactable when its own flag
// is set, its object is active and every canvas group above is interactable; it tints
// its target graphic (the Image on its object unless another is set) while pressed or
// when not interactable. The UiSystem routes presses to it; Click() is the same action
// for code, the back key and headless tests.
class Selectable : public Widget {
public:
	bool Interactable() const { return interactable; }
	void SetInteractable(bool on) { interactable = on; }
	// Own flag, active object and interactable canvas groups above.
	bool IsInteractable() const;
	// Acts as a completed tap when interactable; false (and nothing happens) otherwise.
	bool Click();

	void SetTargetGraphic(Graphic *graphic);
	Graphic *TargetGraphic() const;
	void SetColours(Colour normal, Colour pressed, Colour disabled);
	bool IsPressed() const { return pressed; }
	// The multiplier for the target graphic's colour in its current state.
	Colour TintColour(bool groupInteractable) const;

protected:
	void OnWidgetCreate() override;
	void OnWidgetDisable() override { pressed = false; }
	virtual void OnSelectableCreate() {}
	// The action of a completed tap.
	virtual void OnClicked() = 0;

private:
	friend class UiSystem;

	void SetPressed(bool on) { pressed = on; }

	bool interactable = true;
	bool pressed = false;
	Colour normalTint = Colour::White();
	Colour pressedTint{0.78f, 0.78f, 0.78f, 1.f};
	Colour disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
	Handle<Graphic> target;
};

} // namespace engine
