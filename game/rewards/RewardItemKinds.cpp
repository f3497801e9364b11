/*
 * Maps reward kinds to in-level item kinds, giving nullopt for currencies, squad bonuses and None.
 */
#include "game/rewards/RewardItemKinds.h"

namespace game {

std::optional<ItemIngameType> RewardItemKinds::IngameOf(ItemResourceType kind)
{
	switch(kind)
	{
	case ItemResourceType::Heal: return ItemIngameType::Heal;
	case ItemResourceType::Shockware: return ItemIngameType::Shockware;
	case ItemResourceType::BlackHole: return ItemIngameType::BlackHole;
	case ItemResourceType::FreezeArea: return ItemIngameType::FreezeArea;
	case ItemResourceType::Shield: return ItemIngameType::Shield;
	case ItemResourceType::RocketRain: return ItemIngameType::RocketRain;
	// Kinds without an item are listed instead of caught by a default, so a compiler's switch
	// warning can point out a newly added kind. The item kinds above must keep their mapping: the
	// slot machine's Grant dereferences it unchecked.
	case ItemResourceType::None:
	case ItemResourceType::Coin:
	case ItemResourceType::Diamond:
	case ItemResourceType::BigPowerUp:
	case ItemResourceType::BigHpUp:
	case ItemResourceType::ExtraIncome: break;
	}
	return std::nullopt;
}

bool RewardItemKinds::IsStockItem(ItemResourceType kind)
{
	return kind == ItemResourceType::Heal || kind == ItemResourceType::RocketRain;
}

} // namespace game
