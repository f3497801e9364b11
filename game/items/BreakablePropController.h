#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class GameObject;
} // namespace engine

namespace game {

class CanvasItemController;
class CharacterAudioController;

// What the crate and the explosive barrel share: a small health model with a floating
// health bar and a shake on every hit; both colliders stay off until play starts, and
// at 0 health the prop breaks once (its colliders go off, its pieces hide, the kind does
// its own thing). Squad members aim at it while it stands.
class BreakablePropController : public engine::Component {
public:
	bool onBecamVisible = false;
	CanvasItemController *canvasItemControl = nullptr;
	CharacterAudioController *audioControl = nullptr;
	engine::Collider2D *myCollider = nullptr;
	engine::Collider2D *myCollider2 = nullptr;
	engine::Animator *boxAnimation = nullptr;
	std::vector<engine::GameObject *> listObjShow;   // own children
	int64_t maxHealth = 100;
	int64_t currentHealth = 100;
	bool canAim = true;
	bool canAimStay = true;
	float timeCanAimStay = 0.1f;

	// Damage below 0 counts as 0; ignored once broken.
	virtual void Hit(int64_t dame);
	// As Hit, at most once per timeCanAimStay.
	virtual void HitWithStay(int64_t dame, bool isCritical = false);
	virtual void SetCanAimStay();
	// Back to full health, standing.
	void SetupStart();
	// Breaks the prop now (also when its health reaches 0).
	void DestroyChest();

	bool IsBroken() const { return !canAim; }

protected:
	void OnBecameVisible() override;
	void OnBecameInvisible() override;
	void OnEnable() override;
	// What the kind does when it breaks, after its colliders went off.
	virtual void OnBreak() = 0;

private:
	void SetColliders(bool on);
};

} // namespace game
