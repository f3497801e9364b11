#pragma once

#include "game/framework/Enums.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace game {

struct CharConfig;
namespace remote {
struct ShopItemIngame;
}

// The game's fixed constants (level count, roster order, camera size) and its price and
// upgrade formulas. The formulas read the stats sheets through the progress store and
// the prices through the remote configuration; the pure forms take their inputs.
class GameConfig {
public:
	static constexpr int32_t TotalLevel = 8;
	static constexpr bool CanShowBanner = true;
	static constexpr float TimeDoingMission = 0.f;
	// Order in which the roster shows and steps through the characters.
	static constexpr std::array<int32_t, 10> listIDCharacter{0, 7, 3, 1, 8, 2, 6, 5, 4, 9};
	static constexpr float OriginalOrthorSizeCamera = 9.5f;
	static constexpr const char *kSceneBeforeOpenKey = "SceneBeforeOpen";

	static std::string SceneBeforeOpen(const engine::PreferenceStore &preferences);
	static void SetSceneBeforeOpen(engine::PreferenceStore &preferences, std::string_view scene);

	static bool IsCharacterCommingSoon(int32_t id);
	// The id at that roster position; 0 when the position is outside the list.
	static int32_t GetIdCharacterByIdInList(int32_t position);

	// trunc(base x coefficient^(level - 1)) in single precision (level 0 and 1 give base),
	// clamped to the int64 range.
	static int64_t CharacterStatsUpgradeFormula(int64_t base, float coefficient, int32_t level);
	// round(c^(L/10) x round(c^((L-1)/10) x base)) with L = max(level, 1), halves to even.
	static int64_t CharacterStatsUpgradeDiamondFormula(int64_t base, float coefficient, int32_t level);

	// The coin and diamond price of the next upgrade of a character at that level, from
	// the first row of its stats sheet; 0 when the character or its sheet is unknown.
	static int64_t GetCoinUpgradeChar(int32_t id, int32_t level);
	static int64_t GetCoinUpgradeChar(const CharConfig &config, int32_t level);
	static int64_t GetDiamondUpgradeChar(int32_t id, int32_t level);

	// The price of a character's skin (skin 0 is the character itself) from the remote
	// lists; an id outside 0..9 or a skin past its list gives the first price of list 1.
	static int64_t GetCoinUnlockChar(int32_t id, int32_t skin);
	static int64_t GetDiamondUnlockChar(int32_t id, int32_t skin);
	static int64_t SkinPrice(const std::array<std::vector<int32_t>, 10> &lists, int32_t id, int32_t skin);

	// The price of one in-level item in the item shops: remote diamond prices for heal and
	// rocket rain (3 for the rest); with coins, shares of the highest current upgrade cost.
	static int64_t PriceShopItemIngame(ItemIngameType kind, bool diamonds);
	static int64_t PriceShopItemIngame(ItemIngameType kind, bool diamonds, const remote::ShopItemIngame &prices,
		int64_t highestCoinUpgrade);
};

} // namespace game
