/*
 * Translates button identifiers to their analytics names and back by searching one shared table,
 * so both directions agree.
 */
#include "game/store/AnalyticID.h"

#include <utility>

namespace game {

namespace {

using ButtonID = AnalyticID::ButtonID;

// Stored as pairs because the values jump from 3 to 62, so a name cannot be found by index.
constexpr std::array<std::pair<ButtonID, std::string_view>, 5> kButtonNames{{
	{ButtonID::Button_play, "Button_play"},
	{ButtonID::Button_Mission, "Button_Mission"},
	{ButtonID::Button_unlock_skin_diamond, "Button_unlock_skin_diamond"},
	{ButtonID::Button_unlock_char_diamond, "Button_unlock_char_diamond"},
	{ButtonID::Button_itempack, "Button_itempack"},
}};

} // namespace

std::string_view AnalyticID::Name(ButtonID id)
{
	for(const auto &[value, name] : kButtonNames)
		if(value == id)
			return name;
	return {};
}

std::optional<AnalyticID::ButtonID> AnalyticID::ParseButton(std::string_view name)
{
	for(const auto &[value, text] : kButtonNames)
		if(text == name)
			return value;
	return std::nullopt;
}

} // namespace game
