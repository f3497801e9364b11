#include "engine/ui/Button.h"

#include "engine/scene/HookGuard.h"

#include <algorithm>

namespace engine {

int Button::AddListener(std::function<void()> listener)
{
	const int id = nextId++;
	listeners.emplace_back(id, std::move(listener));
	return id;
}

void Button::RemoveListener(int id)
{
	std::erase_if(listeners, [id](const auto &entry) { return entry.first == id; });
}

void Button::OnClicked()
{
	// A snapshot: listeners commonly clear and re-add listeners or destroy the screen.
	const auto snapshot = listeners;
	for(const auto &[id, listener] : snapshot)
		if(listener)
			GuardHook("button listener", listener);
}

} // namespace engine
