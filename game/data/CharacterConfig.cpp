/*
 * Finds a character by comparing the id or type stored in the entries, so neither lookup relies on
 * list position.
 */
#include "game/data/CharacterConfig.h"

namespace game {

const CharConfig *CharacterConfig::ById(int32_t id) const
{
	for(const CharConfig &config : charConfig)
		if(config.id == id)
			return &config;
	return nullptr;
}

const CharConfig *CharacterConfig::ByType(CharacterNameType type) const
{
	for(const CharConfig &config : charConfig)
		if(config.type == type)
			return &config;
	return nullptr;
}

} // namespace game
