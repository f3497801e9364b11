/*
 * A squad member's touch starts the opening animation, and its completion callback throws out the
 * coins; two flags, cleared on each enable, shut out later touches and a second spill.
 */
#include "game/items/ChestInGame.h"

#include "game/framework/PoolingManager.h"
#include "game/items/CoinIngameController.h"
#include "game/items/ItemLevelLinks.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/scene/GameObject.h"

namespace game {

void ChestInGame::OnEnable()
{
	gotCoins = false;
	opening = false;
}

void ChestInGame::OnTriggerEnter(const engine::Contact &contact)
{
	if(gotCoins || opening || !ItemLevelLinks::MemberOf(contact.other))
		return;
	opening = true;
	// With no skeleton there is no animation end to wait for, so the coins come out at once.
	if(!mainSkeleton)
	{
		SpillCoins();
		return;
	}
	engine::TrackEntry &open = mainSkeleton->State().SetAnimation(0, "open", false);
	open.onComplete = [this] { SpillCoins(); };
}

void ChestInGame::SpillCoins()
{
	// The coins come out once, however the opening ended.
	if(gotCoins)
		return;
	// Set before the pool is looked up, so a chest that finds no pool still counts as spent until
	// it is next enabled.
	gotCoins = true;
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	const engine::Vec3 at = Owner().GetTransform().Position();
	for(int i = 0; i < kCoinCount; ++i)
		if(engine::GameObject *coin = pool->GetObject(NamePrefabPool::CoinIngame, at))
			if(auto *controller = coin->GetComponent<CoinIngameController>())
				controller->EffectMoveItem(at.XY());
}

} // namespace game
