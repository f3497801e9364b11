/*
 * Gives each squad member a speed buff from the configured values, which SetData can replace after
 * creation.
 */
#include "game/items/BuffSpeedItemController.h"

#include "game/items/ItemLevelLinks.h"

namespace game {

void BuffSpeedItemController::OnCreate()
{
	ItemIngameControllerBase::OnCreate();
	itemIngameType = ItemIngameType::BuffSpeed;
	duration = kSpeedTimeItemDuration;
	tickSpeed = kSpeedTimeItemValueInscrease;
}

void BuffSpeedItemController::SetData(float seconds, float speed)
{
	duration = seconds;
	tickSpeed = speed;
}

void BuffSpeedItemController::ApplyTo(CharacterZombieBase &member)
{
	// Each call overwrites buff, leaving the one of the last member served.
	buff = ItemLevelLinks::ApplySpeedBuff(member, duration, tickSpeed);
}

} // namespace game
