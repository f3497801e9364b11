#pragma once

#include "game/data/BoosterItemRewardConfig.h"
#include "game/data/BossConfig.h"
#include "game/data/CharacterConfig.h"
#include "game/data/ItemResourceData.h"
#include "game/data/RemoteDefaults.h"
#include "game/data/ZombieStatsBaseData.h"
#include "game/framework/Enums.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class DataFolder;

// Everything the game ships as data, read once at start-up and shared read-only for the
// run: the character, boss and reward configuration, the zombie sheets, every stats sheet
// they name and the remote configuration defaults. Loading checks every rule and every
// cross-reference (character, skin and boss ids, item kinds, sheet files), so that play
// never meets a hole in the data.
class GameCatalog {
public:
	static constexpr const char *kCharactersPath = "data/characters.json";
	static constexpr const char *kBossesPath = "data/bosses.json";
	static constexpr const char *kZombiesPath = "data/zombies.json";
	static constexpr const char *kItemResourcesPath = "data/item_resources.json";
	static constexpr const char *kBoosterRewardsPath = "data/booster_rewards.json";

	std::shared_ptr<const CharacterConfig> characters;
	std::shared_ptr<const BossConfig> bosses;
	std::shared_ptr<const ItemResourceData> itemResources;
	std::shared_ptr<const BoosterRewardData> boosterRewards;
	std::map<ZombieType, std::shared_ptr<const ZombieStatsBaseData>> zombieSheets;
	std::shared_ptr<const RemoteDefaults> remoteDefaults;

	// Reads every shipped data file of the folder. Each problem (file, then line or key,
	// then the reason) is appended to errors; what could be read is kept, so the catalogue
	// is never null, but the game must not start on one with errors.
	static std::shared_ptr<const GameCatalog> Load(const DataFolder &folder, std::vector<std::string> &errors);
	// The same over the assets folder of this run; each problem is logged as an error.
	static std::shared_ptr<const GameCatalog> LoadShipped();

	// The sheet of a zombie kind; null when none is shipped.
	const ZombieStatsBaseData *ZombieSheet(ZombieType type) const;
};

// Loads every shipped data file under assetsRoot and lists what is wrong, one line per
// problem naming the file and the line or key; empty when the data is sound.
std::vector<std::string> CheckAllData(const std::string &assetsRoot);

} // namespace game
