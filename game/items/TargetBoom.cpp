/*
 * Runs a bomb spot from the squad's touch to the blast: the trigger checks for a bomb, spends it
 * and starts a countdown routine, which runs the callbacks, shows a pooled explosion and hides the
 * spot.
 */
#include "game/items/TargetBoom.h"

#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace game {

namespace {

constexpr float kExplosionLinger = 2.f;

} // namespace

void TargetBoom::OnTriggerEnter(const engine::Contact &contact)
{
	if(hasTarget || !contact.other || !contact.other->Owner().CompareTag("Player"))
		return;
	// No bomb in hand: the spot waits for a later visit.
	if(ItemLevelLinks::BoomCollect(*this) <= 0)
		return;
	// Set before the countdown starts, so further touches can neither spend another bomb nor
	// restart it.
	hasTarget = true;
	ItemLevelLinks::CollectBoom(*this, -1);
	StartRoutine("CountDown", CountDown());
}

engine::Routine TargetBoom::CountDown()
{
	if(imgBoom)
		imgBoom->SetColour(engine::Colour::White());
	for(int left = kCountFrom; left >= 0; --left)
	{
		if(txt_CountDown)
			txt_CountDown->SetText(std::to_string(left));
		// There is no wait after 0, so counting from 5 takes five waits and the blast comes about
		// 5 s after the touch.
		if(left > 0)
			co_await engine::WaitSeconds(1.f);
	}
	for(const std::function<void()> &callback : compeledBoom)
		if(callback)
			callback();
	if(PoolingManager *pool = PoolingManager::TryGet())
		if(engine::GameObject *boom = pool->GetObject(NamePrefabPool::Explosion, Owner().GetTransform().Position()))
			pool->DisableObject(boom, kExplosionLinger);
	Owner().SetActive(false);
}

} // namespace game
