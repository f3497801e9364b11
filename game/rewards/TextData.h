#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace game {

enum class TextType : int32_t {
	Coin = 0, Diamond = 1, Level = 2, NextLevel = 3, LevelNonTitle = 4, NextLevelNonTitle = 5, LevelWin = 6,
	LevelLose = 7, MapTitle = 8,
};

// A balance or level text: the coin or diamond balance as the counters show it (coins
// still flying in are not counted yet), or the current level in one of its wordings.
// Refreshed when shown and on UpdateData and UpdateCoin.
class TextData : public engine::Component {
public:
	TextType textType = TextType::Coin;
	// The text field written; the object's own Text when not set.
	engine::Text *txtOut = nullptr;
	std::array<std::string, 6> cities{"Toronto", "Boston", "Milano", "Brasilia", "Yokohama", "Medellin"};

	void UpdateText();
	// The text of a kind for a balance and level (LevelLose: empty, nothing is written).
	std::string TextFor(TextType type, int64_t balance, int32_t currentLevel) const;

protected:
	void OnEnable() override;
};

} // namespace game
