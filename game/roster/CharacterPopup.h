#pragma once

#include "game/data/CharacterStatsInfo.h"
#include "game/data/GameDataSave.h"
#include "game/framework/BaseUIMenu.h"

#include "engine/core/Colour.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class GameObject;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class CharacterPreview;
class ItemCharacterUI;
class ItemSkinCharacterUi;
struct CharConfig;

// The roster screen ("Popup/CharacterPopup", from the home screen and over a running
// level): a large animated preview of one character, the character strip in roster
// order, the skin strip, the stats, and the buttons that buy the character, buy or
// select a skin and upgrade it with coins, diamonds or an ad. Made from its template and
// cached; everything it shows is re-read from the progress store when it opens and after
// every action, and every purchase goes through the roster's spending operations.
class CharacterPopup : public BaseUIMenu {
public:
	// [State]
	int32_t idPreview = 0;
	int32_t idSkinPreview = 0;
	int32_t indexCharPreview = 0;
	bool isCharacterAvalable = false;
	bool isCharacterUnlocked = false;
	CharacterData characterData;
	const CharConfig *charConfig = nullptr;
	CharacterStatsInfo charStatsInfo;
	engine::Colour colorOnLock = engine::Colour::Rgb(0x40, 0x46, 0x58);
	int64_t coinUpgradeChar = 0;
	int64_t diamonUgradeChar = 0;
	int64_t coinBuySkin = 0;
	int64_t diamonBuySkin = 0;
	int64_t diamondBuyCharacter = 0;
	bool isShowTutorialSelectSkin = false;
	// An advertisement asked for and not answered yet: its buttons wait for it.
	bool isAdPending = false;
	// Opened over a running level (first push parameter true): the level waits meanwhile
	// and resumes through the HUD's countdown.
	bool inLevel = false;

	// [Screen references, filled by the template]
	CharacterPreview *preview = nullptr;
	engine::Text *nameCharacterText = nullptr;
	engine::Text *nameSkinText = nullptr;
	engine::Text *levelText = nullptr;
	engine::Text *healthText = nullptr;
	engine::Text *damageText = nullptr;
	engine::Text *speedText = nullptr;
	engine::Text *infoText = nullptr;
	engine::Text *unlockText = nullptr;
	engine::GameObject *lockedPanel = nullptr;
	engine::GameObject *notAvailablePanel = nullptr;
	engine::GameObject *infoPanel = nullptr;
	engine::GameObject *upgradeGroup = nullptr;
	engine::GameObject *buySkinGroup = nullptr;
	engine::GameObject *selectSkinGroup = nullptr;
	engine::GameObject *buyCharacterGroup = nullptr;
	engine::Button *coinUpgradeBtn = nullptr;
	engine::Button *diamondUpgradeBtn = nullptr;
	engine::Button *adsUpgradeBtn = nullptr;
	engine::Text *coinUpgradeText = nullptr;
	engine::Text *diamondUpgradeText = nullptr;
	engine::Button *coinBuySkinBtn = nullptr;
	engine::Button *diamondBuySkinBtn = nullptr;
	engine::Button *adsBuySkinBtn = nullptr;
	engine::Text *coinBuySkinText = nullptr;
	engine::Text *diamondBuySkinText = nullptr;
	engine::Text *adsBuySkinText = nullptr;
	engine::Button *selectSkinBtn = nullptr;
	engine::GameObject *selectedSkinMark = nullptr;
	engine::Button *diamondBuyCharacterBtn = nullptr;
	engine::Text *diamondBuyCharacterText = nullptr;
	engine::ScrollView *characterScroll = nullptr;
	std::vector<ItemCharacterUI *> listItemCharacter;
	std::vector<ItemSkinCharacterUi *> listItemSkin;
	// The select-skin tutorial: the overlay and its two hands.
	engine::GameObject *tutorialOverlay = nullptr;
	engine::GameObject *tutorialHandSkin = nullptr;
	engine::GameObject *tutorialHandSelect = nullptr;
	int32_t tutorialStep = -1;

	void Init(const std::vector<std::any> &initParams) override;
	void ClosePopup();

	// [Buttons]
	void PreCharater();
	void NextCharater();
	void CharacterClickBtn(int32_t index);
	void SwapSkin(int32_t skinIndex);
	void CoinBuySkin();
	void DiamonBuySkin();
	void AdsBuySkin();
	void DiamondBuyCharacter();
	void SelectSkinButtonClick();
	void CoinUpgrade();
	void DiamonUpGrade();
	void AdsUpgrade();

	// [Refresh]
	void InitData();
	void SetUI();
	void CheckShowButtonUpgrade();
	void ReloadBtnOnSwapSkin();
	void SetMainCharacterSkin();
	void ReloadIconSkin();

	// The skin tutorial's taps: on the lifted skin slot, then on the lifted select button.
	void TutorialSkinSlotTapped();
	void TutorialSelectTapped();

protected:
	void OnMenuCreate() override;
	void OnMenuEnable() override;
	void OnMenuDisable() override;

private:
	void GoTo(int32_t index);
	void SkinBought(std::string_view analytic);
	void Upgraded(std::string_view analytic);
	void Track(std::string_view name);
	void CheckTutorial();
	void EndTutorial();
	void ScrollToPreview();
	void SetAdPending(bool pending);
	static void OnAdSkin(engine::Handle<CharacterPopup> popup, int32_t id, int32_t skin, bool success);
	static void OnAdUpgrade(engine::Handle<CharacterPopup> popup, int32_t id, bool success);
};

} // namespace game
