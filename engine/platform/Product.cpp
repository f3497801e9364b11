/*
 * Turns product types into fixed names and back, with the parser comparing against the names the
 * first function returns so that both directions share one spelling.
 */
#include "engine/platform/Product.h"

#include <initializer_list>

namespace engine {

const char *ProductTypeName(ProductType type)
{
	switch(type)
	{
		case ProductType::Consumable: return "Consumable";
		case ProductType::NonConsumable: return "NonConsumable";
		case ProductType::Subscription: return "Subscription";
	}
	return "?";
}

std::optional<ProductType> ParseProductType(std::string_view text)
{
	// The match is case-sensitive, and a new type must join this list or its name will not parse.
	for(ProductType type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
		if(text == ProductTypeName(type))
			return type;
	return std::nullopt;
}

} // namespace engine
