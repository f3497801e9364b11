/*
 * Builds the item catalogue, either from the built-in table or from JSON text, and looks entries
 * up by kind. Parse is the guarded entrance: it turns exceptions from ParseChecked into an error
 * text. ParseChecked fills a local catalogue and hands it over only when every entry has passed,
 * so a failed read leaves the caller's catalogue as it was.
 */
#include "game/items/ItemIngameData.h"

#include "game/framework/EnumNames.h"

#include "engine/core/MathUtil.h"
#include "engine/data/Json.h"
#include "engine/data/JsonText.h"

#include <exception>

namespace game {

// The pointer refers into listItemIngame, so it holds only until that list is changed or
// destroyed.
const ItemIngameInfo *ItemIngameData::Find(ItemIngameType type) const
{
	for(const ItemIngameInfo &item : listItemIngame)
		if(item.type == type)
			return &item;
	return nullptr;
}

ItemIngameData ItemIngameData::Default()
{
	using engine::Colour;
	ItemIngameData data;
	// Values are matched by position to the fields of ItemIngameInfo; reordering those fields
	// means reordering these rows.
	data.listItemIngame = {
		{"HEALTH PACK", ItemIngameType::Heal, "RoundedRect", Colour::Rgb(0x4c, 0xd9, 0x64), 5.f},
		{"ROCKET RAIN", ItemIngameType::RocketRain, "RoundedRect", Colour::Rgb(0xff, 0x8a, 0x3d), 5.f},
		{"SHOCKWAVE", ItemIngameType::Shockware, "Disc", Colour::Rgb(0x5a, 0xc8, 0xfa), 0.f},
		{"BLACK HOLE", ItemIngameType::BlackHole, "Disc", Colour::Rgb(0x9b, 0x59, 0xd0), 0.f},
		{"SNOWSTORM", ItemIngameType::FreezeArea, "Disc", Colour::Rgb(0xc8, 0xf0, 0xff), 0.f},
		{"BARRIER", ItemIngameType::Shield, "RoundedRect", Colour::Rgb(0xff, 0xd2, 0x3f), 0.f},
	};
	return data;
}

bool ItemIngameData::Parse(std::string_view text, ItemIngameData &out, std::string &error)
{
	try
	{
		return ParseChecked(text, out, error);
	}
	catch(const std::exception &e)
	{
		// A field of the wrong JSON type.
		error = e.what();
		return false;
	}
}

bool ItemIngameData::ParseChecked(std::string_view text, ItemIngameData &out, std::string &error)
{
	if(!engine::JsonText::CheckDepth(text, "listItemIngame", error))
		return false;
	// With exceptions off, malformed text gives a discarded value, which the next test turns into
	// an error.
	const engine::Json doc = engine::Json::parse(text, nullptr, false);
	if(doc.is_discarded() || !doc.is_object() || !doc.contains("listItemIngame") || !doc["listItemIngame"].is_array())
	{
		error = "listItemIngame: an array of items is expected";
		return false;
	}
	ItemIngameData read;
	for(size_t i = 0; i < doc["listItemIngame"].size(); ++i)
	{
		const engine::Json &entry = doc["listItemIngame"][i];
		// Errors name the entry counted from 0: an unknown kind in the third one reads
		// "listItemIngame[2].type: unknown kind".
		const std::string at = "listItemIngame[" + std::to_string(i) + "]";
		if(!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
		{
			error = at + ".type: a kind name is expected";
			return false;
		}
		const std::optional<ItemIngameType> type = ParseEnum<ItemIngameType>(entry["type"].get<std::string>());
		if(!type)
		{
			error = at + ".type: unknown kind";
			return false;
		}
		ItemIngameInfo info;
		info.type = *type;
		info.nameItem = entry.value("nameItem", std::string());
		info.icon = entry.value("icon", std::string());
		// The colour is optional: one that is absent, not a string or unparsable leaves the
		// default white.
		if(entry.contains("iconColour") && entry["iconColour"].is_string())
			if(const auto colour = engine::ParseHexColour(entry["iconColour"].get<std::string>()))
				info.iconColour = *colour;
		const double cooldown = entry.value("timeCountdownUse", 0.0);
		// Written as a negation so that NaN fails too. 0 and 3600 pass; -1 and 3600.5 are refused.
		if(!(cooldown >= 0.0) || cooldown > 3600.0)
		{
			error = at + ".timeCountdownUse: seconds from 0 to 3600 are expected";
			return false;
		}
		info.timeCountdownUse = static_cast<float>(cooldown);
		read.listItemIngame.push_back(std::move(info));
	}
	out = std::move(read);
	return true;
}

} // namespace game
