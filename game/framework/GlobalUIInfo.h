/*
 * Holds the template root and the identifiers that are passed to the screen stack as keys. The
 * values are compile-time views of string literals, so they stay valid for the whole run and need
 * no separate definition.
 */
#pragma once

#include <string_view>

namespace game {

// The identifiers of every screen: a screen's template lives at UIDefaultPath followed
// by its identifier, and the screen stack opens, finds and closes screens by them.
struct GlobalUIInfo {
	// The trailing slash is required, because the identifier is appended directly. CanvasManager
	// starts with the same path as its own literal, so a change here does not reach it.
	static constexpr std::string_view UIDefaultPath = "Prefabs/UI/";

	// The part before the slash belongs to the template path and does not choose the layer; that
	// comes from the screen's _UILayer. Identifiers are compared exactly, including case.
	static constexpr std::string_view HomeMenu = "MainUI/HomeMenu";
	static constexpr std::string_view GameplayMenu = "MainUI/GameplayMenu";
	// A value must change together with its template's path: if no template is found there, Push
	// logs an error and returns null.
	static constexpr std::string_view LosePopup = "Popup/LosePopup";
	static constexpr std::string_view WinPopup = "Popup/WinPopup";
	static constexpr std::string_view RevivePopup = "Popup/RevivePopup";
	static constexpr std::string_view DailyRewardPopup = "Popup/DailyRewardPopup";
	static constexpr std::string_view ShopItemIngamePopup = "Popup/ShopItemIngamePopup";
	static constexpr std::string_view SpinPopup = "Popup/SpinPopup";
	static constexpr std::string_view UpgradePopup = "Popup/UpgradePopup";
	static constexpr std::string_view SettingPopup = "Popup/SettingPopup";
	static constexpr std::string_view IAPShopPopup = "Popup/IAPShopPopup";
	static constexpr std::string_view SelectLevelPopup = "Popup/SelectLevelPopup";
	static constexpr std::string_view DecorPopup = "Popup/DecorPopup";
	static constexpr std::string_view CharacterPopup = "Popup/CharacterPopup";
	static constexpr std::string_view StarterPackPopup = "Popup/StarterPackPopup";
	static constexpr std::string_view MissionIngamePopup = "Popup/MissionIngamePopup";
	static constexpr std::string_view BuyItemPopup = "Popup/BuyItemPopup";
	static constexpr std::string_view NewCharacterPopup = "Popup/NewCharacterPopup";
	static constexpr std::string_view BoosterItemPopup = "Popup/BoosterItemPopup";
	static constexpr std::string_view SlotMachineBoosterItemPopup = "Popup/SlotMachineBoosterItemPopup";
	static constexpr std::string_view DetailItemPopup = "Popup/DetailItemPopup";
	static constexpr std::string_view AchievementPopup = "Popup/AchievementPopup";
	static constexpr std::string_view BossListPopup = "Popup/BossListPopup";
	static constexpr std::string_view TutorialPopup = "Popup/TutorialPopup";
	static constexpr std::string_view NewUnlockItemPopup = "Popup/NewUnlockItemPopup";
	static constexpr std::string_view QuitPopup = "Popup/QuitPopup";
};

} // namespace game
