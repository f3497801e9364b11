/*
 * Sells or gives away one unit of an item through the progress store. Buy runs its checks before
 * it touches anything, then takes the price, sends the analytics event and ends in Grant, which
 * adds the unit and posts the events. Grant can also be called alone, with no payment.
 */
#include "game/items/ItemPurchase.h"

#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/store/TrackingManager.h"

#include "engine/core/Log.h"

#include <string>

namespace game {

ItemPurchaseResult ItemPurchase::Buy(ItemIngameType type, int64_t price, bool diamonds, bool trackCoins)
{
	if(type == ItemIngameType::None || !GameData::IsInstanceValid())
		return ItemPurchaseResult::Refused;
	if(price < 0)
	{
		// A price below zero would pay the player for taking the item.
		engine::Log::Warning("item purchase refused: price " + std::to_string(price) + " for item kind " +
			std::to_string(static_cast<int>(type)));
		return ItemPurchaseResult::Refused;
	}
	GameData &data = GameData::I();
	const int64_t balance = diamonds ? data.Diamond() : data.Coin();
	// A balance equal to the price is enough: 50 coins buy a 50-coin item and leave 0, while 49
	// are turned down. A price of 0 passes for any balance from 0 up.
	if(balance < price)
		return ItemPurchaseResult::NotEnoughFunds;
	if(diamonds)
		data.SetDiamond(balance - price);
	else
		data.SetCoin(balance - price);
	// Sent after the payment, so the event carries the balance that is left.
	if(TrackingManager::Exists())
	{
		if(trackCoins)
			TrackingManager::Instance().TrackEvent("coin_tracking", {{"current_coin", data.Coin()}});
		else
			TrackingManager::Instance().TrackEvent("diamond_tracking", {{"current_diamond", data.Diamond()}});
	}
	Grant(type);
	return ItemPurchaseResult::Bought;
}

void ItemPurchase::Grant(ItemIngameType type)
{
	if(type == ItemIngameType::None || !GameData::IsInstanceValid())
		return;
	// The unit is added before either event is posted, so listeners do not run ahead of the
	// change.
	GameData::I().SetAmountItemIngame(type, 1);
	EventDispatcher::I().PostEvent(nullptr, EventID::UpdateData);
	EventDispatcher::I().PostEvent(nullptr, EventID::UpdateItem);
}

} // namespace game
