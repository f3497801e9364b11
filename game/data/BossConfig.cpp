/*
 * Scans the boss list in order and returns a pointer into listBossInfo, which changing that vector
 * may invalidate.
 */
#include "game/data/BossConfig.h"

namespace game {

const BossInfoConfig *BossConfig::ById(int32_t id) const
{
	for(const BossInfoConfig &boss : listBossInfo)
		if(boss.id == id)
			return &boss;
	return nullptr;
}

const BossInfoConfig *BossConfig::ByType(BossType type) const
{
	for(const BossInfoConfig &boss : listBossInfo)
		if(boss.type == type)
			return &boss;
	return nullptr;
}

} // namespace game
