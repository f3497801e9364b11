#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A tappable button: its listeners run, in the order added, when a tap is released
// over it while it is interactable (or on Click()). Listeners may push or pop screens,
// destroy the button or add and clear listeners; one call runs the listeners present
// when it began.
class Button : public Selectable {
public:
	// Returns an id for RemoveListener.
	int AddListener(std::function<void()> listener);
	void RemoveListener(int id);
	void ClearListeners() { listeners.clear(); }
	size_t ListenerCount() const { return listeners.size(); }

protected:
	void OnClicked() override;

private:
	std::vector<std::pair<int, std::function<void()>>> listeners;
	int nextId = 1;
};

} // namespace engine
