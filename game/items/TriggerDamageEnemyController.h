#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class CharacterZombieBase;

// The damage area of a flame or a lightning chain: sits on the object of the area's
// trigger collider and hurts zombies ("Enemy") and dynamite boxes ("DynamiteBox") that
// enter it, then about every timeCanHitStay seconds while they stay inside, with the
// shooter's rolled damage (or dame when no shooter is set). Crates are not hurt by it.
class TriggerDamageEnemyController : public engine::Component {
public:
	// Damage on first contact.
	bool canHit = true;
	// The stay gate: damage while overlapping is allowed in this step.
	bool canHitStay = false;
	int64_t dame = 5;
	bool isCritical = false;
	// The shooter, or none.
	engine::Handle<CharacterZombieBase> charBase;
	float timeCanHitStay = 0.05f;

	// The shooter may be null: then dame itself is dealt.
	void SetDame(int64_t value, bool valueCrit, CharacterZombieBase *shooter);
	void SetCanHit(bool value) { canHit = value; }
	void SetCanHitStay(bool value) { canHitStay = value; }
	void SetTimeCanHitStay(float seconds) { timeCanHitStay = seconds; }
	// Only while canHitStay: (re)starts the gate that opens for one frame every timeCanHitStay.
	void StartHitStay();
	// Only while the gate is closed: stops it and leaves it open.
	void EndHitStay();

	// The damage one contact deals now.
	int64_t RollDame() const;
	// Hits dealt so far (tests, headless checks).
	int HitCount() const { return hitCount; }

protected:
	void OnTriggerEnter(const engine::Contact &contact) override;
	void OnTriggerStay(const engine::Contact &contact) override;

private:
	void Damage(engine::GameObject &other);
	void DamageBarrel(engine::GameObject &barrel);
	engine::Routine WaitCanHitStay();

	int hitCount = 0;
};

} // namespace game
