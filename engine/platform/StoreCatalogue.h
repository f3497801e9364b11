#pragma once

#include "engine/platform/Product.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The simulated store's side of the product list: ids, types, price texts and titles
// read from assets/sim/store_catalogue.json. Built once at start-up and handed to
// SimulatedStore; a product the game declares but the catalogue lacks is unavailable.
class StoreCatalogue {
public:
	static constexpr const char *kAssetPath = "sim/store_catalogue.json";

	StoreCatalogue() = default;
	explicit StoreCatalogue(std::vector<Product> products) : products(std::move(products)) {}

	// {"products":[{"id","type","price","title"[,"periodDays"]}, ...]}. None when the text
	// is not such an object; a bad entry is logged and skipped.
	static std::optional<StoreCatalogue> Parse(std::string_view json);
	static std::optional<StoreCatalogue> Load(const std::string &path);

	const Product *Find(std::string_view id) const;
	const std::vector<Product> &Products() const { return products; }

private:
	std::vector<Product> products;
};

} // namespace engine
