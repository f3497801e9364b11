#pragma once

#include "game/framework/Enums.h"

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string_view>
#include <vector>

namespace engine {
class CircleCollider2D;
class ParticleSystem;
} // namespace engine

namespace game {

class CharacterAudioController;
class ZombieTarget;

// What the black hole and the freeze area share: a ball thrown from high above lands,
// bursts, and opens a circle trigger for a while; every zombie inside is held by the
// area (each enter is paired with exactly one release: on leaving, on the trigger
// closing or on the object going back to the pool). Then the trigger closes, the sound
// stops and the object returns to the pool 3 s later.
class AreaItemControllerBase : public engine::Component {
public:
	engine::LayerMask detectLayerMask;
	engine::CircleCollider2D *myCollider = nullptr;
	CharacterAudioController *characterAudioController = nullptr;
	bool isMagnet = false;   // the area acts on zombies
	float radius = 3.f;

	static constexpr float kBallSpeed = 30.f;

	// Zombies held now (tests, the HUD).
	size_t HeldCount() const { return held.size(); }

protected:
	struct Held {
		engine::Handle<ZombieTarget> zombie;
		engine::Vec2 point;
	};

	AreaItemControllerBase(NamePrefabPool ballKind, NamePrefabPool explosionKind, std::string_view activeClip);

	// The throw: the area sits idle while its ball falls.
	void ThrowBall();
	virtual engine::ParticleSystem *Effect() const = 0;
	virtual float ActiveSeconds() const = 0;
	virtual void OnBallLanded() {}
	virtual void Hold(ZombieTarget &zombie, Held &entry) = 0;
	virtual void Release(ZombieTarget &zombie) = 0;

	void OnStart() override;
	void OnDisable() override;
	void OnTriggerEnter(const engine::Contact &contact) override;
	void OnTriggerExit(const engine::Contact &contact) override;

	std::vector<Held> held;

private:
	void Land(engine::GameObject *ball);
	engine::Routine EndBlackHole();
	void ResetIdle();
	void ReleaseAll();

	NamePrefabPool ballKind;
	NamePrefabPool explosionKind;
	std::string_view activeClip;
};

} // namespace game
