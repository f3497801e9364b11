#pragma once

#include "engine/physics/LayerMask.h"
#include "game/squad/BulletBase.h"

#include <vector>

namespace engine {
class Collider2D;
class GameObject;
}

namespace game {

// The bazooka's rocket: flies like any projectile and, where its flight ends, explodes:
// every zombie, crate and dynamite box within radius takes the rocket's damage once
// (a zombie struck directly is hurt by the contact and again by the blast).
class RocketController : public BulletBase {
public:
	float radius = 3.f;
	engine::LayerMask detectLayermask = engine::LayerMask::Layer(7);
	// The visible rocket, hidden once it has gone off.
	engine::GameObject *spriteObj = nullptr;

	void SetStatusBullet() override;
	void DestroyBullet(TypeBulletTrigger typeTrigger) override;

	// Blasts so far (tests, headless checks).
	int DetonationCount() const { return detonations; }

private:
	void Detonate();

	int detonations = 0;
	std::vector<engine::Collider2D *> blastColliders;
};

} // namespace game
