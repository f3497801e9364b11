/*
 * Holds the store record together with one field list, Fields, which hands each listed field's
 * name and a reference to it to a visitor. ProductIds and Problem both work from that list and
 * tell fields apart by type alone, so adding a field to it also decides how the field is checked.
 * Self is deduced, so the same list serves a const record, as in those two methods, and a
 * changeable one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::remote {

// The remote record "IAPConfig": the store's product ids, what each pack grants, the
// home-screen event period and the diamond prices of the coin boxes.
struct IAPConfig {
	static constexpr const char *kKey = "IAPConfig";

	// A std::string listed in Fields counts as a product id, so it must be non-blank and differ
	// from the others. A string with another meaning would need a filter in ProductIds.
	std::string removeadsid;
	std::string packsubid;
	std::string packremoveadsid;
	std::string coinpack1;
	std::string diamonpack1;
	std::string packstarterid;
	// The zero defaults pass the checks, but the empty default ids do not: a record left at its
	// defaults is refused, with removeadsid named first.
	int32_t AmountCoinSub = 0;
	int32_t AmountCoinPackRemoveAds = 0;
	int32_t AmountCoinPack1 = 0;
	int32_t AmountCoinFree = 0;
	int32_t AmountDiamonSub = 0;
	int32_t AmountDiamonPackRemoveAds = 0;
	int32_t AmountDiamonPack1 = 0;
	int32_t AmountDiamonFree = 0;
	int32_t AmountCoinPackStarter = 0;
	int32_t AmountDiamonPackStarter = 0;
	int32_t AmountItemInGameEvent = 0;
	int32_t TimeResetEvent = 0;
	int32_t AmountCoinRamboPack = 0;
	int32_t AmountDiamondRamboPack = 0;
	int32_t AmountDiamondBillionarePack = 0;
	int32_t AmountBagOfDiamond = 0;
	int32_t AmountPileOfDiamond = 0;
	int32_t AmountBoxOfDiamond = 0;
	int32_t AmountFineBoxOfDiamond = 0;
	int32_t AmountEpicBoxOfDiamond = 0;
	std::string packItemid;
	std::string packRamboRecruitid;
	std::string packWeaponSupportid;
	std::string packBillionareid;
	std::string bagOfDiamondPackid;
	std::string pileOfDiamondPackid;
	std::string boxOfDiamondPackid;
	std::string fineBoxOfDiamondPackid;
	std::string epicBoxOfDiamondPackid;
	int32_t priceBoxOfGold = 0;
	int32_t priceBigBoxOfGold = 0;
	int32_t priceLargeBoxOfGold = 0;

	// Only declared here; the body follows the struct in this header because code that
	// instantiates the template must see it.
	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit);
	// The fifteen product ids with their field names, in field order.
	std::vector<std::pair<std::string_view, const std::string *>> ProductIds() const;
	// Product ids must be non-blank and distinct; amounts and prices at least 0.
	std::string Problem() const;
};

// The visitor is called once per field as an lvalue and is never forwarded, so a temporary lambda
// can be reused through the whole list. Its operator must accept both strings and int32_t values.
template<class Self, class Visit>
void IAPConfig::Fields(Self &self, Visit &&visit)
{
	// The order matters for error texts: ProductIds keeps it, and the later of two equal ids is
	// the one reported. If coinpack1 and packItemid were the only equal pair, the message would
	// say that packItemid repeats the id of coinpack1.
	visit("removeadsid", self.removeadsid);
	visit("packsubid", self.packsubid);
	visit("packremoveadsid", self.packremoveadsid);
	visit("coinpack1", self.coinpack1);
	visit("diamonpack1", self.diamonpack1);
	visit("packstarterid", self.packstarterid);
	// An amount left out of this list would escape the check against negative values, since
	// Problem sees only what is visited.
	visit("AmountCoinSub", self.AmountCoinSub);
	visit("AmountCoinPackRemoveAds", self.AmountCoinPackRemoveAds);
	visit("AmountCoinPack1", self.AmountCoinPack1);
	visit("AmountCoinFree", self.AmountCoinFree);
	visit("AmountDiamonSub", self.AmountDiamonSub);
	visit("AmountDiamonPackRemoveAds", self.AmountDiamonPackRemoveAds);
	visit("AmountDiamonPack1", self.AmountDiamonPack1);
	visit("AmountDiamonFree", self.AmountDiamonFree);
	visit("AmountCoinPackStarter", self.AmountCoinPackStarter);
	visit("AmountDiamonPackStarter", self.AmountDiamonPackStarter);
	visit("AmountItemInGameEvent", self.AmountItemInGameEvent);
	visit("TimeResetEvent", self.TimeResetEvent);
	visit("AmountCoinRamboPack", self.AmountCoinRamboPack);
	visit("AmountDiamondRamboPack", self.AmountDiamondRamboPack);
	visit("AmountDiamondBillionarePack", self.AmountDiamondBillionarePack);
	visit("AmountBagOfDiamond", self.AmountBagOfDiamond);
	visit("AmountPileOfDiamond", self.AmountPileOfDiamond);
	visit("AmountBoxOfDiamond", self.AmountBoxOfDiamond);
	visit("AmountFineBoxOfDiamond", self.AmountFineBoxOfDiamond);
	visit("AmountEpicBoxOfDiamond", self.AmountEpicBoxOfDiamond);
	// These nine ids join the six at the top to make the fifteen that ProductIds returns.
	visit("packItemid", self.packItemid);
	visit("packRamboRecruitid", self.packRamboRecruitid);
	visit("packWeaponSupportid", self.packWeaponSupportid);
	visit("packBillionareid", self.packBillionareid);
	visit("bagOfDiamondPackid", self.bagOfDiamondPackid);
	visit("pileOfDiamondPackid", self.pileOfDiamondPackid);
	visit("boxOfDiamondPackid", self.boxOfDiamondPackid);
	visit("fineBoxOfDiamondPackid", self.fineBoxOfDiamondPackid);
	visit("epicBoxOfDiamondPackid", self.epicBoxOfDiamondPackid);
	visit("priceBoxOfGold", self.priceBoxOfGold);
	visit("priceBigBoxOfGold", self.priceBigBoxOfGold);
	visit("priceLargeBoxOfGold", self.priceLargeBoxOfGold);
}

} // namespace game::remote
