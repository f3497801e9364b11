/*
 * Heals hurt squad members by spreading percentHealth evenly over the ticks of a buff.
 */
#include "game/items/BuffHealthItemController.h"

#include "game/items/ItemLevelLinks.h"

namespace game {

void BuffHealthItemController::OnCreate()
{
	ItemIngameControllerBase::OnCreate();
	itemIngameType = ItemIngameType::BuffHeal;
	duration = kHealTimeItemDuration;
	totalTurn = kHealTimeItemTotalTurn;
	percentHealth = kHealTimeItemPercentHealth;
}

void BuffHealthItemController::SetData(float seconds, int32_t turns, float percent)
{
	duration = seconds;
	totalTurn = turns;
	percentHealth = percent;
}

void BuffHealthItemController::ApplyTo(CharacterZombieBase &member)
{
	if(ItemLevelLinks::IsFullHealth(member))
		return;
	// At least one tick, so the percent is never split by zero.
	const int32_t turns = totalTurn >= 1 ? totalTurn : 1;
	// 10 percent over 4 turns gives 2.5 per tick; a totalTurn of 0 gives one tick with the full
	// 10.
	tickHealthPercent = percentHealth / static_cast<float>(turns);
	// Overwritten for each member, so it ends up holding the last one's buff.
	buff = ItemLevelLinks::ApplyHealthBuff(member, duration, turns, tickHealthPercent);
}

} // namespace game
