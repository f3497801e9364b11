#pragma once

#include "engine/core/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class GameObject;
class SkeletonComponent;
} // namespace engine

namespace game {

class CharacterAudioController;

// The supply plane (pool kind Plane): a carrier that flies in to a point, hovers there
// while something is dropped, then flies off and goes back to the pool. Used for the
// teammate drops and by missions; the caller places it, gives it the two points and
// starts it with what to do over the point. Each life starts from rest.
class PlaneController : public engine::Component {
public:
	// Sounds of the hover, after its start and then after the landing sound.
	static constexpr float kLandingSoundDelay = 0.4f;
	static constexpr float kLiftSoundDelay = 0.8f;

	// What the plane is doing.
	enum class Leg { Idle, In, Hover, Out };

	engine::SkeletonComponent *mainSkeleton = nullptr;    // own, or none
	engine::GameObject *meshRenderer = nullptr;           // the drawing, own child or none
	CharacterAudioController *characterAudioController = nullptr;
	engine::Vec3 posMoveTarget;
	engine::Vec3 posMoveEnd;
	float speedMove = 20.f;                               // units per second

	void SetPosMove(engine::Vec3 target, engine::Vec3 end);
	// Flies to the target, hovers ("fly" once), calls calbackMoveTarget once, then flies
	// to the end and returns to the pool. A second call replaces a flight under way.
	void StartMove(std::function<void()> calbackMoveTarget);

	Leg CurrentLeg() const { return leg; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void MoveTo(engine::Vec3 to, void (PlaneController::*arrived)());
	void ArriveTarget();
	void Hovered();
	void ArriveEnd();
	void PlayAnimation(const char *name, bool loop, void (PlaneController::*completed)() = nullptr);
	void Sound(const char *name);
	engine::Routine HoverSounds();

	std::function<void()> calbackMoveTarget;
	Leg leg = Leg::Idle;
};

} // namespace game
