#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

// A doorway area of the level: when a squad member walks in, play moves into room
// idRoom (the map spawner starts it unless it reports itself started) and the doorway
// hides. Once the room before it is cleared, a marker over it shows the way on. Built
// by the level loader with a trigger box on the Area layer.
class TriggerPlayerMoveNextRoomController : public engine::Component {
public:
	int32_t idRoom = 0;
	// The marker over the doorway, shown when the room before it is cleared.
	engine::GameObject *wayPoint = nullptr;

	void SetRoomIfTriggerPlayer();
	void ShowWayPoint(bool show);
	bool IsWayPointShown() const;

protected:
	void OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace game
