#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// An on/off switch (sound, music, vibration, joystick kind): a tap flips it and calls
// the listeners with the new value; an optional check-mark object is shown while on.
class Toggle : public Selectable {
public:
	bool IsOn() const { return isOn; }
	// Sets the value; listeners run only when it changes and notify is set.
	void SetIsOn(bool on, bool notify = true);
	int AddListener(std::function<void(bool)> listener);
	void RemoveListener(int id);
	void ClearListeners() { listeners.clear(); }
	void SetCheckMark(GameObject *mark);

protected:
	void OnClicked() override { SetIsOn(!isOn); }
	void OnSelectableCreate() override { ShowCheckMark(); }

private:
	void ShowCheckMark();

	bool isOn = false;
	std::vector<std::pair<int, std::function<void(bool)>>> listeners;
	int nextId = 1;
	Handle<GameObject> checkMark;
};

} // namespace engine
