#pragma once

#include "game/data/CharacterStatsInfo.h"
#include "game/data/GameDataSave.h"

#include "engine/core/Colour.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace game {

struct CharConfig;

// One upgrade card of the in-level HUD's card strip, for one roster position: the
// character's level, damage and next price with a one-tap coin upgrade (an ad instead
// for the character upgraded last when its coins fall short), or its diamond price when
// it is not owned yet. Free characters, and characters whose world the player reached,
// unlock by themselves when the card shows. Lives in the HUD for the level and re-reads
// the progress store whenever it is shown or told of a change.
class UpgradeCharacter : public engine::Component {
public:
	static constexpr int32_t kNoCharacter = -10;
	static constexpr float kUnlockDelaySeconds = 1.2f;
	static constexpr float kUnlockGrowSeconds = 0.25f;

	int32_t id = 0;                       // roster position, set by the template
	int32_t idCharacter = kNoCharacter;   // the id at that position
	engine::Colour colorOnLock = engine::Colour::Rgb(0x40, 0x46, 0x58);
	const CharConfig *charConfig = nullptr;
	std::optional<CharacterData> characterData;
	CharacterStatsInfo charStatsInfo;
	bool isAdPending = false;

	engine::GameObject *stats = nullptr;
	engine::SkeletonGraphic *avatarImage = nullptr;
	engine::GameObject *commingSoon = nullptr;
	engine::Text *currDmgTxt = nullptr;
	engine::Text *levelTxt = nullptr;
	engine::Text *priceCoinTxt = nullptr;
	engine::Text *priceDiamondTxt = nullptr;
	engine::Text *nameSkinText = nullptr;
	engine::Text *txtUnlockAt = nullptr;
	engine::Text *displayDiamondBuyCharBtnText = nullptr;
	engine::Button *buyCoinBtn = nullptr;
	engine::Button *buyDiamondBtn = nullptr;
	engine::Button *buyAdsBtn = nullptr;
	engine::Button *getCharacterBtn = nullptr;
	engine::Button *getCharacterDiamondBtn = nullptr;
	engine::GameObject *displayCharDoAnim = nullptr;

	void CheckCharacterUnlock();
	void SetUICheckCharacterUnlock();
	void CheckShowButtonUpgrade();
	void CoinUpgradeStats();
	void DiamondUpgradeStats();
	void AdsUpgradeStats();
	void GetCharacterDiamond();
	bool IsUnlockAnimationRunning() const;

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	void Reread();
	void Upgraded(std::string_view analytic);
	void PlayPop();
	engine::Routine UnlockAnimation();
	static void OnAdUpgrade(engine::Handle<UpgradeCharacter> card, int32_t idCharacter, bool success);
};

} // namespace game
