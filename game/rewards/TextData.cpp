/*
 * Writes one line of text chosen by textType. Enabling and both events lead to UpdateText, which
 * gathers the balance and the level and leaves the wording to TextFor.
 */
#include "game/rewards/TextData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/EventDispatcher.h"
#include "game/rewards/AddItemEffectManager.h"

#include <algorithm>

namespace game {

void TextData::OnEnable()
{
	if(!txtOut)
		txtOut = Owner().GetComponent<engine::Text>();
	// The event's sender and payload are ignored, as UpdateText reads the current values itself.
	auto refresh = [this](const void *, const std::any &) { UpdateText(); };
	EventDispatcher::I().ListenWhileEnabled(*this, EventID::UpdateData, refresh);
	EventDispatcher::I().ListenWhileEnabled(*this, EventID::UpdateCoin, refresh);
	UpdateText();
}

std::string TextData::TextFor(TextType type, int64_t balance, int32_t level) const
{
	switch(type)
	{
	case TextType::Coin:
	case TextType::Diamond: return AbbrevationUtility::AbbreviateNumber(balance);
	// Levels count from zero: a level of 4 reads "Level: 5" here and "Level: 6" as NextLevel.
	case TextType::Level: return "Level: " + std::to_string(level + 1);
	case TextType::NextLevel: return "Level: " + std::to_string(level + 2);
	case TextType::LevelNonTitle: return std::to_string(level + 1);
	case TextType::NextLevelNonTitle: return std::to_string(level + 2);
	case TextType::LevelWin: return "Level: " + std::to_string(level);
	case TextType::MapTitle:
	{
		// Five days per city; levels past the last city stay in it.
		const size_t city = static_cast<size_t>(std::clamp(level / 5, 0, static_cast<int32_t>(cities.size()) - 1));
		// With the default cities, level 7 gives "Boston: Day 3"; level 32 is clamped from index 6
		// to 5 and gives "Medellin: Day 3".
		return cities[city] + ": Day " + std::to_string(level % 5 + 1);
	}
	case TextType::LevelLose: break;
	}
	return {};
}

void TextData::UpdateText()
{
	// Returning before SetText leaves whatever the field already shows.
	if(!txtOut || textType == TextType::LevelLose || !GameData::IsInstanceValid())
		return;
	// Level wordings also fetch the coin balance, which TextFor ignores for them.
	const ItemResourceType kind = textType == TextType::Diamond ? ItemResourceType::Diamond : ItemResourceType::Coin;
	txtOut->SetText(TextFor(textType, AddItemEffectManager::DisplayedBalance(kind), GameData::I().CurrentLevel()));
}

} // namespace game
