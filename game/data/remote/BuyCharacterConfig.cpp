/*
 * Checks the skin price lists of all characters, with the first character's empty lists reported
 * ahead of any negative price.
 */
#include "game/data/remote/BuyCharacterConfig.h"

#include "game/data/remote/RecordCheck.h"

namespace game::remote {

std::string BuyCharacterConfig::Problem() const
{
	RecordCheck check;
	check.NotEmpty("ListPriceCoinSkinChar1", ListPriceCoinSkinChar[0]);
	check.NotEmpty("ListPriceDiamonSkinChar1", ListPriceDiamonSkinChar[0]);
	for(size_t i = 0; i < ListPriceCoinSkinChar.size(); ++i)
	{
		// Adding 1 matches the names used in Fields: index 0 is reported as
		// ListPriceCoinSkinChar1.
		check.AtLeastZero("ListPriceCoinSkinChar" + std::to_string(i + 1), ListPriceCoinSkinChar[i]);
		check.AtLeastZero("ListPriceDiamonSkinChar" + std::to_string(i + 1), ListPriceDiamonSkinChar[i]);
	}
	return check.Problem();
}

} // namespace game::remote
