#pragma once

#include "engine/platform/PlatformInfo.h"
#include "game/framework/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The identifiers that ads and screens report to analytics: ad placements, screens,
// buttons and the kind of a tracked tap. Events carry their names (EnumName), so the
// names are part of the analytics data and are never changed.
struct AnalyticID {
	// Which platform's attribution tokens are in force; false on every desktop build.
	static constexpr bool isIOS = engine::PlatformInfo::IsIos();

	enum class RewardPlaceID : int32_t {
		None = 0,
		GetCoinAds = 1,
		GetDiamiondAds = 2,
		SpinAds = 3,
		X2SpinReward = 4,
		X2DailyReward = 5,
		SkipLevel = 6,
		AirDropInGame = 7,
		NewCharacterPopup = 8,
		NewCharacterHome = 9,
		GetItemBooster = 10,
		GetSkinCharacterPopup = 11,
		GetItemBoosterAfterMission = 12,
		X2RewardLosePopup = 13,
		Revive = 14,
		UpgradeCharacterAds = 15,
	};

	enum class InterPlaceID : int32_t {
		None = 0,
		SPL = 1,
		GameOver = 2,
		Win = 3,
		BackHome = 4,
		TaskIngameCompleted = 5,
		Lose = 6,
		SlotMachineBoosterItem = 7,
	};

	enum class BannerPlaceID : int32_t {
		None = 0,
		PausePanel = 1,
		HomePanel = 2,
	};

	enum class ScreenID : int32_t {
		UI_home = 0,
		Popup_settings = 1,
		Popup_spin = 2,
		Popup_daily_reward = 3,
		Popup_start_world_roll_item = 4,
		Popup_roll_item_choose_one = 5,
		Popup_task_complete = 6,
		Popup_revive = 7,
		Popup_lose = 8,
		Popup_win = 9,
		UI_Play = 10,
		UI_Loadout = 11,
		UI_Shop = 12,
		Popup_achievement = 13,
		Pup_buy_itemingame = 14,
		UI_ShopItem = 15,
		Popup_starter_pack = 16,
	};

	// The buttons whose taps the screens report. Only the name is ever sent; the first
	// and last numbers are the catalogue's ends, the ones between them are not stored
	// or sent anywhere.
	enum class ButtonID : int32_t {
		Button_play = 0,
		Button_Mission = 1,
		Button_unlock_skin_diamond = 2,
		Button_unlock_char_diamond = 3,
		Button_itempack = 62,
	};

	enum class TrackingType : int32_t {
		Screen = 0,
		Button = 1,
	};

	static std::string_view Name(ButtonID id);
	static std::optional<ButtonID> ParseButton(std::string_view name);
};

template<>
struct EnumTraits<AnalyticID::RewardPlaceID> {
	static constexpr std::array<std::string_view, 16> names{
		"None", "GetCoinAds", "GetDiamiondAds", "SpinAds", "X2SpinReward", "X2DailyReward", "SkipLevel",
		"AirDropInGame", "NewCharacterPopup", "NewCharacterHome", "GetItemBooster", "GetSkinCharacterPopup",
		"GetItemBoosterAfterMission", "X2RewardLosePopup", "Revive", "UpgradeCharacterAds",
	};
};

template<>
struct EnumTraits<AnalyticID::InterPlaceID> {
	static constexpr std::array<std::string_view, 8> names{
		"None", "SPL", "GameOver", "Win", "BackHome", "TaskIngameCompleted", "Lose", "SlotMachineBoosterItem",
	};
};

template<>
struct EnumTraits<AnalyticID::BannerPlaceID> {
	static constexpr std::array<std::string_view, 3> names{"None", "PausePanel", "HomePanel"};
};

template<>
struct EnumTraits<AnalyticID::ScreenID> {
	static constexpr std::array<std::string_view, 17> names{
		"UI_home", "Popup_settings", "Popup_spin", "Popup_daily_reward", "Popup_start_world_roll_item",
		"Popup_roll_item_choose_one", "Popup_task_complete", "Popup_revive", "Popup_lose", "Popup_win", "UI_Play",
		"UI_Loadout", "UI_Shop", "Popup_achievement", "Pup_buy_itemingame", "UI_ShopItem", "Popup_starter_pack",
	};
};

template<>
struct EnumTraits<AnalyticID::TrackingType> {
	static constexpr std::array<std::string_view, 2> names{"Screen", "Button"};
};

static_assert(EnumName(AnalyticID::RewardPlaceID::UpgradeCharacterAds) == "UpgradeCharacterAds");
static_assert(EnumName(AnalyticID::InterPlaceID::SlotMachineBoosterItem) == "SlotMachineBoosterItem");
static_assert(EnumName(AnalyticID::ScreenID::Popup_starter_pack) == "Popup_starter_pack");

} // namespace game
