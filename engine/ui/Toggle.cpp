/*
 * Holds an on/off value; a change first updates the check mark, then calls the listeners if asked
 * to.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify)
{
	if(on == isOn)
		return;
	isOn = on;
	ShowCheckMark();
	if(!notify)
		return;
	// The copy lets a listener add or remove listeners during the loop; one removed midway still
	// gets this call.
	const auto snapshot = listeners;
	for(const auto &entry : snapshot)
		if(entry.second)
			GuardHook("toggle listener", [&] { entry.second(on); });
}

int Toggle::AddListener(std::function<void(bool)> listener)
{
	// Ids count up and are not reused, so removing a stale id does nothing.
	const int id = nextId++;
	listeners.emplace_back(id, std::move(listener));
	return id;
}

void Toggle::RemoveListener(int id)
{
	std::erase_if(listeners, [id](const auto &entry) { return entry.first == id; });
}

void Toggle::SetCheckMark(GameObject *mark)
{
	checkMark = mark ? mark->GetHandle() : Handle<GameObject>();
	ShowCheckMark();
}

void Toggle::ShowCheckMark()
{
	if(GameObject *mark = checkMark.Get())
		mark->SetActive(isOn);
}

} // namespace engine
