#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

const char *ProductTypeName(ProductType type);
std::optional<ProductType> ParseProductType(std::string_view text);

// A product the game sells, as it declares it when it initialises the store.
struct ProductDef {
	std::string id;
	ProductType type = ProductType::Consumable;
};

// A product as the store knows it: the declaration plus the store's price text and
// title. available is false for a declared id the store's catalogue does not list.
struct Product {
	std::string id;
	ProductType type = ProductType::Consumable;
	std::string price;
	std::string title;
	double periodDays = 30.0;    // subscriptions: how long one purchase stays live
	bool available = true;
};

} // namespace engine
