/*
 * Plays the hole's spawn animation, keeping isRunningAnim raised from its start until the track
 * entry completes or is interrupted.
 */
#include "game/level/GroundPosSpawnZombieController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/scene/GameObject.h"

namespace game {

void GroundPosSpawnZombieController::PlaySpawnAnim()
{
	if(isRunningAnim)
		return;
	// Leaves before the flag is raised; with no track entry, neither callback would exist to lower
	// it again.
	if(!mainSkeleton || !mainSkeleton->InstanceExists())
		return;
	isRunningAnim = true;
	engine::TrackEntry &entry = mainSkeleton->State().SetAnimation(0, "spawn", false);
	// Interrupted or finished, the hole may play again.
	entry.onComplete = [this] { isRunningAnim = false; };
	entry.onInterrupt = [this] { isRunningAnim = false; };
}

engine::Vec2 GroundPosSpawnZombieController::Position() const
{
	return Owner().GetTransform().Position().XY();
}

} // namespace game
