#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/Widget.h"

namespace engine {

class Selectable;

// A widget that paints: a colour, the tint of the button or toggle that drives it, and
// whether presses may land on it. Base of Image and Text.
class Graphic : public Widget {
public:
	Colour GetColour() const { return colour; }
	void SetColour(Colour c) { colour = c; }
	bool RaycastTarget() const { return raycastTarget; }
	void SetRaycastTarget(bool on) { raycastTarget = on; }

	// The colour to paint with: colour x the driving selectable's tint x group alpha.
	Colour DrawColour(const UiDrawContext &ctx) const;

protected:
	bool IsRaycastTarget() const override { return raycastTarget; }
	// A button added before its image still tints it.
	void OnWidgetCreate() override;

	Colour colour = Colour::White();
	bool raycastTarget = true;

private:
	friend class Selectable;

	Handle<Selectable> tintSource;
};

} // namespace engine
