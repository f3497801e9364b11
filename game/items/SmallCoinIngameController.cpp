/*
 * Remembers a small coin's spawn point through a handle and hands that point to the scheduler when
 * the coin is taken.
 */
#include "game/items/SmallCoinIngameController.h"

#include "game/items/ItemLevelLinks.h"

#include "engine/scene/GameObject.h"

namespace game {

void SmallCoinIngameController::SetTranSpawn(engine::GameObject *t)
{
	// A null spawn point is stored as an empty handle.
	transSpawn = t ? t->GetHandle() : engine::Handle<engine::GameObject>();
}

engine::GameObject *SmallCoinIngameController::GetTransSpawn() const
{
	return transSpawn.Get();
}

void SmallCoinIngameController::AskForNext() { ItemLevelLinks::RespawnSmallCoin(*this, transSpawn.Get()); }

} // namespace game
