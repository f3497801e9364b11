#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace game {

class DebuffHeathItemController;

// The acid ball of the acid thrower (pool kind AxitFire): flies as a ball, and where it
// lands bursts into an acid pool that poisons the squad members who step in, for
// delayHide seconds, then goes back to the pool. Each life starts as a ball again.
class AxitFireController : public engine::Component {
public:
	static constexpr float kReleaseAfterHide = 2.f;

	engine::GameObject *fireBallMissile = nullptr;
	engine::GameObject *exploxion = nullptr;
	engine::GameObject *axit = nullptr;
	engine::ParticleSystem *axitParticle = nullptr;
	float delayHide = 4.f;
	DebuffHeathItemController *debuffHeathItemController = nullptr;

	// Lands: the pool burns with value per tick from now for delayHide seconds.
	void Boom(int64_t value);
	void DelayHide();
	bool IsPoolOpen() const;

protected:
	void OnCreate() override;
	void OnEnable() override;
};

} // namespace game
