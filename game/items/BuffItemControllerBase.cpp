/*
 * Arms a pickup, throws it out in an arc and turns the first touch into a buff for the whole
 * squad. SetupStart must run before an instance is reused, because hasCollect blocks every touch
 * after the first.
 */
#include "game/items/BuffItemControllerBase.h"

#include "game/items/ItemLevelLinks.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace game {

namespace {

constexpr float kSpreadX = 1.f;
constexpr float kSpreadY = 0.5f;
constexpr float kHeight = 0.5f;

} // namespace

void BuffItemControllerBase::SetupStart()
{
	ActiveDisplayValueText(false);
	EnableCollider();
	hasCollect = false;
}

void BuffItemControllerBase::EffectMoveItem(engine::Vec2 charPos)
{
	ItemIngameControllerBase::EffectMoveItem(charPos);
	JumpOut(charPos, kSpreadX, kSpreadY, kHeight);
}

void BuffItemControllerBase::OnTriggerEnter(const engine::Contact &contact)
{
	// Two members touching in one step use the pickup once.
	if(hasCollect || !contact.other || !contact.other->Owner().CompareTag("Player"))
		return;
	hasCollect = true;
	// The list may hold null entries, which are skipped.
	for(CharacterZombieBase *member : ItemLevelLinks::Squad(*this))
		if(member)
			ApplyTo(*member);
	Collect();
}

} // namespace game
