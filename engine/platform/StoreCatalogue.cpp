/*
 * Turns a JSON product list into products that can be looked up by id. Load reads the whole file
 * and passes its text to Parse, which refuses a document of the wrong shape but only skips a bad
 * entry. A list whose entries are all skipped therefore still gives a catalogue, an empty one.
 */
#include "engine/platform/StoreCatalogue.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<StoreCatalogue> StoreCatalogue::Parse(std::string_view json)
{
	// Runs before the parser, so text nested too deeply never reaches it.
	if(std::string depthError; !JsonText::CheckDepth(json, "store catalogue", depthError))
	{
		Log::Error(depthError);
		return std::nullopt;
	}
	// The final false turns off exceptions; a syntax error gives a discarded value instead.
	const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
	if(doc.is_discarded() || !doc.is_object() || !doc.contains("products") || !doc["products"].is_array())
		return std::nullopt;
	std::vector<Product> products;
	int index = 0;
	for(const nlohmann::json &entry : doc["products"])
	{
		// Counts from 0 and includes skipped entries, so the number is the position in the array.
		const std::string where = "store catalogue: product " + std::to_string(index++);
		// The null default makes a missing key fail is_string instead of throwing.
		if(!entry.is_object() || !entry.value("id", nlohmann::json()).is_string()
			|| !entry.value("type", nlohmann::json()).is_string())
		{
			Log::Error(where + " needs a text id and type; skipped");
			continue;
		}
		Product product;
		product.id = entry["id"].get<std::string>();
		std::optional<ProductType> type = ParseProductType(entry["type"].get<std::string>());
		if(product.id.empty() || !type)
		{
			Log::Error(where + " has an empty id or an unknown type; skipped");
			continue;
		}
		product.type = *type;
		if(entry.contains("price") && entry["price"].is_string())
			product.price = entry["price"].get<std::string>();
		product.title = entry.contains("title") && entry["title"].is_string() ? entry["title"].get<std::string>() : product.id;
		if(entry.contains("periodDays") && entry["periodDays"].is_number())
		{
			const double days = entry["periodDays"].get<double>();
			// Any other period leaves the default of Product in place.
			if(std::isfinite(days) && days > 0.0)
				product.periodDays = days;
		}
		products.push_back(std::move(product));
	}
	return StoreCatalogue(std::move(products));
}

std::optional<StoreCatalogue> StoreCatalogue::Load(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	if(!in)
	{
		Log::Error("store catalogue: cannot read " + path);
		return std::nullopt;
	}
	std::ostringstream text;
	text << in.rdbuf();
	std::optional<StoreCatalogue> catalogue = Parse(text.str());
	if(!catalogue)
		Log::Error("store catalogue: " + path + " is not a product list");
	return catalogue;
}

// Parse keeps duplicate ids; the first one wins here.
const Product *StoreCatalogue::Find(std::string_view id) const
{
	for(const Product &product : products)
		if(product.id == id)
			return &product;
	return nullptr;
}

} // namespace engine
