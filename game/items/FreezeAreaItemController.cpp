/*
 * Supplies the freezing part of a thrown area item, while AreaItemControllerBase handles the ball
 * and the area. ActiveFreeze starts the throw, and Hold and Release are a pair: the slow-down set
 * by one is undone by the other.
 */
#include "game/items/FreezeAreaItemController.h"

#include "game/items/ItemLevelLinks.h"
#include "game/squad/CharacterAudioController.h"

namespace game {

FreezeAreaItemController::FreezeAreaItemController()
	: AreaItemControllerBase(NamePrefabPool::FreezeAreaBall, NamePrefabPool::FreezeAreaExplosion, "FreezeAreaActive")
{
}

void FreezeAreaItemController::OnCreate()
{
	// Replaces the field initialisers with the shared constants, so SetData has to come after
	// creation to have an effect.
	freezeForcePecent = kFreezeAreaItemFreezeForcePecent;
	timeActiveIce = kFreezeAreaItemTimeActive;
	if(detectLayerMask.IsEmpty())
		detectLayerMask = engine::LayerMask::Of({"Character"});
}

void FreezeAreaItemController::ActiveFreeze()
{
	ThrowBall();
}

void FreezeAreaItemController::SetData(float percent, float seconds)
{
	freezeForcePecent = percent;
	timeActiveIce = seconds;
}

void FreezeAreaItemController::OnBallLanded()
{
	if(characterAudioController)
		characterAudioController->ShotAudioClipNoAdd("FreezeExplosion");
}

void FreezeAreaItemController::Hold(ZombieTarget &zombie, Held &)
{
	ItemLevelLinks::SetFreeze(zombie, true, freezeForcePecent);
}

// The 0 is not used: switching the freeze off resets the speed whatever the percentage.
void FreezeAreaItemController::Release(ZombieTarget &zombie) { ItemLevelLinks::SetFreeze(zombie, false, 0.f); }

} // namespace game
