#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Shades and gates a whole subtree: its alpha multiplies every colour below, a group
// that is not interactable keeps every button below from acting (presses still land
// and stop there), and one that does not block raycasts lets presses fall through its
// subtree. Popups fade through it.
class CanvasGroup : public Widget {
public:
	float Alpha() const { return alpha; }
	void SetAlpha(float a);
	bool Interactable() const { return interactable; }
	void SetInteractable(bool on) { interactable = on; }
	bool BlocksRaycasts() const { return blocksRaycasts; }
	void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

private:
	float alpha = 1.f;
	bool interactable = true;
	bool blocksRaycasts = true;
};

// The combined state of the canvas groups on an object and its ancestors.
struct GroupState {
	float alpha = 1.f;
	bool interactable = true;
	bool blocksRaycasts = true;

	void Apply(const CanvasGroup &group)
	{
		alpha *= group.Alpha();
		interactable = interactable && group.Interactable();
		blocksRaycasts = blocksRaycasts && group.BlocksRaycasts();
	}
	// Walks from object up to the scene root; includeSelf false starts at its parent.
	static GroupState Of(const GameObject &object, bool includeSelf = true);
};

} // namespace engine
