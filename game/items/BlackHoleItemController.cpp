/*
 * Pulls held zombies for as long as the area is open. Hold marks a zombie as sucked in towards a
 * point, each fixed step applies magnetForce to the live entries of the shared held list, and
 * Release clears the mark.
 */
#include "game/items/BlackHoleItemController.h"

#include "game/items/ItemLevelLinks.h"

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"

namespace game {

namespace {

constexpr float kHoldSpread = 0.5f;

} // namespace

BlackHoleItemController::BlackHoleItemController()
	: AreaItemControllerBase(NamePrefabPool::BlackHoleBall, NamePrefabPool::BlackHoleExplosion, "BlackHoleActive")
{
}

void BlackHoleItemController::OnCreate()
{
	// Overwrites the header defaults, so SetData has to come after creation to last.
	magnetForce = kBlackHoleItemMagnetForce;
	timeActiveBlackHole = kBlackHoleItemTimeActive;
	if(detectLayerMask.IsEmpty())
		detectLayerMask = engine::LayerMask::Of({"Character"});
}

void BlackHoleItemController::ActiveBlackHole()
{
	ThrowBall();
}

void BlackHoleItemController::SetData(float force, float seconds)
{
	magnetForce = force;
	timeActiveBlackHole = seconds;
}

void BlackHoleItemController::OnFixedUpdate(float)
{
	if(!isMagnet)
		return;
	for(const Held &entry : held)
		if(ZombieTarget *zombie = entry.zombie.Live())
			ItemLevelLinks::SuckInForce(*zombie, magnetForce);
}

void BlackHoleItemController::Hold(ZombieTarget &zombie, Held &entry)
{
	// The offset is drawn once per hold, so each zombie keeps a steady target at most 0.5 from the
	// point it was given.
	entry.point += GetEngine().Random(engine::RandomStreamId::Gameplay).InsideUnitCircle() * kHoldSpread;
	ItemLevelLinks::SetSuckIn(zombie, true, entry.point);
}

void BlackHoleItemController::Release(ZombieTarget &zombie) { ItemLevelLinks::SetSuckIn(zombie, false, {}); }

} // namespace game
