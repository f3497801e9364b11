#pragma once

#include "game/framework/Enums.h"

#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

// The pooled pieces of the reward fly-in: the reward panel (ItemRewardUIShow) and the
// flying coin and diamond icons, drawn as themed shapes. Registered once per engine.
class RewardTemplates {
public:
	static constexpr const char *kPanel = "Templates/ItemRewardUIShow";
	static constexpr const char *kCoin = "Templates/CoinPrefab";
	static constexpr const char *kDiamond = "Templates/DiamondPrefabs";

	static void Register(engine::Engine &engine);
	// Shows the kind's icon and the amount text on a panel made from kPanel.
	static void FillPanel(engine::GameObject &panel, ItemResourceType kind, std::string amount);
	// The drawn icon of the kind (RewardIconGraphic) under parent.
	static engine::GameObject &AddIcon(engine::GameObject &parent, std::string name, ItemResourceType kind, float size);
};

} // namespace game
