#pragma once

#include "game/data/CharConfig.h"

#include <vector>

namespace game {

// The authored list of every squad character, in id order (the roster and the new
// character offer use the position as the id). Loaded once with the shipped data.
class CharacterConfig {
public:
	std::vector<CharConfig> charConfig;

	// The first entry with that id or kind; null when none.
	const CharConfig *ById(int32_t id) const;
	const CharConfig *ByType(CharacterNameType type) const;
};

} // namespace game
