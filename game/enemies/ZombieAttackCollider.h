#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

namespace game {

// A zombie's melee hit box: a trigger beside the zombie that is switched on only while
// the hit window of an attack clip is open. Each squad member (tagged "Player") that
// it touches in that window takes dame once. Lives on a child of the zombie's template.
class ZombieAttackCollider : public engine::Component {
public:
	int64_t dame = 10;

	void SetDame(int64_t value) { dame = value; }
	// Opens the hit box; it closes again after seconds (<= 0: stays open until CloseHit).
	void OpenHit(float seconds = 0.f);
	void CloseHit();
	bool IsOpen() const { return open; }
	// Blows dealt in this life, for tests and tools.
	int HitCount() const { return hitCount; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	engine::Collider2D *Box() const;

	bool open = false;
	int hitCount = 0;
};

} // namespace game
