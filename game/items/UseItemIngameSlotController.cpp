#include "game/items/UseItemIngameSlotController.h"

namespace game {

bool UseItemIngameSlotController::IsStockedKind(ItemIngameType type)
{
	return type == ItemIngameType::Heal || type == ItemIngameType::RocketRain;
}

void UseItemIngameSlotController::OnCreate() {}
void UseItemIngameSlotController::OnEnable() {}
void UseItemIngameSlotController::SetupStart(const ItemIngameInfo *item)
{
	if(item)
		info = *item;
	else
		info.reset();
}
void UseItemIngameSlotController::UseItem() {}
void UseItemIngameSlotController::UpdateAmountValue() {}
bool UseItemIngameSlotController::IsAvailable() const { return info.has_value() && isItemCanUse; }
engine::Routine UseItemIngameSlotController::CountdownTime() { co_return; }
void UseItemIngameSlotController::ShowCountdownText() {}

} // namespace game
