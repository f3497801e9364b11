#pragma once

#include "engine/scene/Component.h"

namespace game {

class AirDrop;

// The supply crate's flying trigger: passes a touch by a squad member on to its crate,
// which then starts to land. Lives on a child of the crate.
class AirDropCollider : public engine::Component {
public:
	AirDrop *airDrop = nullptr;

protected:
	void OnCreate() override;
	void OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace game
