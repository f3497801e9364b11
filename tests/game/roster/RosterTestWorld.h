#pragma once

#include "support/GameTestWorld.h"

#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/framework/BaseUIMenu.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/store/API.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace test {

// The whole game without a level, for the roster's screens: the progress store on a fresh
// save, the screen stack with every registered screen, scripted ads, and a stand-in shop
// that records the page it was opened on.
class RosterTestWorld {
public:
	class Shop : public game::BaseUIMenu {
	public:
		void Init(const std::vector<std::any> &params) override
		{
			page = params.empty() || !std::any_cast<int>(&params[0]) ? std::nullopt
				: std::optional<int>(std::any_cast<int>(params[0]));
			++openings;
		}
		std::optional<int> page;
		int openings = 0;
	};

	explicit RosterTestWorld(bool withShop = true)
	{
		if(withShop)
			world.Engine().GetTemplates().RegisterTemplate(
				std::string(game::GlobalUIInfo::UIDefaultPath) + std::string(game::GlobalUIInfo::IAPShopPopup),
				[](engine::GameObject &root, const engine::TemplateArgs &) { root.AddComponent<Shop>(); });
	}

	game::GameData &Data() { return game::GameData::I(); }
	game::CanvasManager &Stack() { return game::CanvasManager::Instance(); }

	template<class Menu>
	Menu &Push(std::string_view id, const std::vector<std::any> &params = {})
	{
		auto *menu = dynamic_cast<Menu *>(Stack().Push(id, params));
		world.Step();
		return *menu;
	}

	Shop *OpenShop() { return dynamic_cast<Shop *>(Stack().FindOpen(game::GlobalUIInfo::IAPShopPopup)); }

	// The ad loaded at start-up is used up by a request nobody answers, so the next one
	// takes the scripted outcome.
	void ScriptRewarded(engine::AdOutcome outcome)
	{
		world.Platform().Ads().Script(engine::AdKind::Rewarded, {outcome});
		game::API::Instance().ShowReward([](bool) {}, game::RewardPlaceID::None);
		world.RunRealSeconds(6.0);
	}

	// Owns the character at that level (making it available first).
	void Own(int32_t id, int32_t level = 1)
	{
		Data().SetCharacterAvailable(id);
		Data().UnlockCharacter(id);
		Data().SetCharacterData(game::CharacterData{id, level, 0, {0}});
	}

	GameTestWorld world;
};

inline bool Shown(const engine::GameObject *object) { return object && object->ActiveInHierarchy(); }
inline bool Shown(const engine::Button *button) { return button && button->Owner().ActiveInHierarchy(); }

} // namespace test
