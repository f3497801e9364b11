#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

// A doorway area of the level: when a squad member walks in, play moves into room
// idRoom (the map spawner starts it unless it reports itself started) and the doorway
// hides. Built by the level loader with a trigger box on the Area layer.
class TriggerPlayerMoveNextRoomController : public engine::Component {
public:
	int32_t idRoom = 0;

	void SetRoomIfTriggerPlayer();

protected:
	void OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace game
