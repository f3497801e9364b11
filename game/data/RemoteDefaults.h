#pragma once

#include "game/data/remote/ApiInfor.h"
#include "game/data/remote/BuyCharacterConfig.h"
#include "game/data/remote/GameConfig.h"
#include "game/data/remote/IAPConfig.h"
#include "game/data/remote/PowerIngame.h"
#include "game/data/remote/SettingConfig.h"
#include "game/data/remote/ShopItemIngame.h"
#include "game/data/remote/SpinConfig.h"
#include "game/data/remote/UpgadeCharacterConfig.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DataFolder;

// The authored default of every remote configuration record and of the ad settings, read
// from one shipped file (a JSON object keyed by record key). The game runs on these until
// a fetch brings other values, and keeps them for the run when none comes.
class RemoteDefaults {
public:
	static constexpr const char *kPath = "data/remote_defaults.json";

	remote::GameConfig gameConfig;
	remote::SpinConfig spinConfig;
	remote::UpgadeCharacterConfig upgadeCharacterConfig;
	remote::BuyCharacterConfig buyCharacterConfig;
	remote::IAPConfig iAPConfig;
	remote::PowerIngame powerIngame;
	remote::ShopItemIngame shopItemIngame;
	remote::SettingConfig settingConfig;
	remote::ApiInfor apiInfor;

	// Every record must be present with every field and pass its rules; each problem
	// (source, key, field, reason) is appended to errors and gives none.
	static std::optional<RemoteDefaults> Parse(std::string_view text, std::string_view source,
		std::vector<std::string> &errors);
	static std::optional<RemoteDefaults> Load(const DataFolder &folder, std::vector<std::string> &errors);

	// The eight records of the remote configuration in their fetch order, with their keys.
	template<class Self, class Visit>
	static void Records(Self &self, Visit &&visit)
	{
		visit(remote::GameConfig::kKey, self.gameConfig);
		visit(remote::SpinConfig::kKey, self.spinConfig);
		visit(remote::UpgadeCharacterConfig::kKey, self.upgadeCharacterConfig);
		visit(remote::BuyCharacterConfig::kKey, self.buyCharacterConfig);
		visit(remote::IAPConfig::kKey, self.iAPConfig);
		visit(remote::PowerIngame::kKey, self.powerIngame);
		visit(remote::ShopItemIngame::kKey, self.shopItemIngame);
		visit(remote::SettingConfig::kKey, self.settingConfig);
	}
};

} // namespace game
