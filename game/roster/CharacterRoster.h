#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

struct CharConfig;
struct CharacterData;

// What a spending request came to.
enum class RosterResult {
	Done,
	NotEnoughCoin,
	NotEnoughDiamond,
	// Nothing to do: an id or skin outside the roster, a character not owned or not
	// available, a skin already owned. Nothing was spent.
	Refused,
};

// The roster's spending: every way the player unlocks, upgrades and dresses a character
// (the character popup, the HUD's upgrade cards, the new-character offer and the balance
// report's levelled roster) goes through these operations, so a price is checked, taken
// and announced in one place. Stateless: it works on the progress store and tells the
// squad and the screens through the event bus, so an upgrade bought during a level
// changes the running member at once. A request the roster cannot honour is refused with
// one log line before anything is spent.
class CharacterRoster {
public:
	// The shop pages opened when the player runs short.
	static constexpr int kShopDiamondPage = 2;
	static constexpr int kShopCoinPage = 3;

	// The record of a roster id; null for an id outside the roster or without a record.
	static const CharConfig *Config(int32_t id);
	// Logs one line naming where the bad id came from when it is outside the roster.
	static bool CheckId(int32_t id, std::string_view from);
	static bool IsSkinInRange(const CharConfig &config, int32_t skin);
	// The owned level, 1 when the character is not owned.
	static int32_t Level(int32_t id);
	// The next upgrade's prices at the owned level L: coins at L, diamonds at L - 1.
	static int64_t CoinUpgradePrice(int32_t id);
	static int64_t DiamondUpgradePrice(int32_t id);
	// The character's own price (its skin 0) in diamonds.
	static int64_t DiamondCharacterPrice(int32_t id);
	// The name of a skin as the player reads it ("No Name" without any).
	static std::string SkinName(int32_t id, int32_t skin);
	// The character whose upgrade the player may take for an ad: the one upgraded last,
	// when its next coin upgrade is not affordable.
	static bool OffersAdUpgrade(int32_t id);

	// One level up for the price; the character becomes the one upgraded last.
	static RosterResult UpgradeWithCoin(int32_t id);
	static RosterResult UpgradeWithDiamond(int32_t id);
	// One level up paid by a watched advertisement.
	static RosterResult UpgradeForAd(int32_t id);
	// Makes the character available, unlocks it and lets it join a running squad (once:
	// a member of that kind already standing does not get a twin).
	static RosterResult BuyCharacterWithDiamond(int32_t id);
	// Skin 0 is the character itself; another skin needs the character owned and is
	// selected at once.
	static RosterResult BuySkinWithCoin(int32_t id, int32_t skin);
	static RosterResult BuySkinWithDiamond(int32_t id, int32_t skin);
	// A skin paid by a watched advertisement: only the skins the roster gives for ads.
	static RosterResult GrantSkinForAd(int32_t id, int32_t skin);
	static RosterResult SelectSkin(int32_t id, int32_t skin);
	// The free and level-reached unlocks: available, owned, announced; false when it
	// already was owned or the id is bad.
	static bool UnlockForFree(int32_t id);

	// One step of the achievement for buying a character of that kind (some kinds have one).
	static void AddPurchaseAchievement(int32_t id);

	// Lets an owned character join a running squad, unless a member of its kind stands.
	static void JoinSquad(int32_t id);

	// Opens the shop on its page when the shop is there, else says what is missing.
	static void OpenShop(engine::Engine &engine, int page);
	// The shop for a request that fell short (nothing for other results).
	static void OpenShopFor(engine::Engine &engine, RosterResult result);

private:
	static RosterResult Upgrade(int32_t id, int64_t coins, int64_t diamonds);
	static RosterResult BuySkin(int32_t id, int32_t skin, int64_t coins, int64_t diamonds);
	static RosterResult Pay(int64_t coins, int64_t diamonds);
	static void Announce(int32_t id, bool skinChanged);
	static void AddAchievement(int32_t id, bool purchase);
};

} // namespace game
