#include "game/missions/MissionIngameManager.h"
#include "game/shell/GamePlayScene.h"

#include "game/framework/AdOverlay.h"
#include "game/framework/PoolingManager.h"
#include "game/level/CameraController.h"
#include "game/level/DamageNumbers.h"
#include "game/level/LevelZombieManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/shell/AutoplayBot.h"
#include "game/squad/CharacterAudioController.h"

#include "engine/camera/Camera2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

void GamePlayScene::Register(engine::Engine &engine)
{
	engine.Scenes().RegisterScene(std::string(kName), &GamePlayScene::Build);
}

namespace {

// The tutorial's pages and the mission popup are tapped through as a player would.
constexpr const char *kTutorialTap = "TutorialPopup/tapToContinue";
constexpr const char *kMissionContinue = "MissionIngamePopup/continuesButton";
// The home opens the day's reward when one is due, and a rescued character's offer
// follows a level: a player takes the one and declines the other.
constexpr const char *kDailyClaim = "DailyRewardPopup/claimButton";
constexpr const char *kOfferDecline = "NewCharacterPopup/nothanksButton";

} // namespace

void GamePlayScene::Build(engine::Scene &scene)
{
	scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();

	engine::GameObject &cameraObject = scene.CreateObject("Main Camera");
	cameraObject.AddComponent<engine::Camera2D>(9.5f);
	cameraObject.AddComponent<CameraController>();

	engine::GameObject &central = scene.CreateObject("CentralPosCharacter");
	engine::GameObject &controllerObject = scene.CreateObject("ZombieModeManager");
	auto &controller = controllerObject.AddComponent<ZombieModeManager>();
	controller.centralPosCharacter = &central.GetTransform();
	controller.characterLayerMask = engine::LayerMask::Of({"Character"});
	// The squad's and zombies' emitters fall silent under the roster and shop popups.
	CharacterAudioController::SetMuteAudioShowPopupQuery([] { return ZombieModeManager::isMuteAudioShowPopup; });

	scene.CreateObject("LevelZombieManager").AddComponent<LevelZombieManager>();
	scene.CreateObject("DamageNumbers").AddComponent<DamageNumbers>();
	scene.CreateObject("MissionIngameManager").AddComponent<MissionIngameManager>();
	// Rewards fly into the balances over every screen of the scene.
	scene.CreateObject("AddItemEffectManager").AddComponent<AddItemEffectManager>();

	const engine::Settings &settings = scene.GetEngine().GetSettings();
	if(settings.autoplay)
	{
		AutoplayBot &bot = scene.CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
		// A player who can watch ads takes the revive and the multipliers; one who cannot
		// declines and collects what is offered without them.
		const bool adsWork = settings.adsOutcome == "completed";
		bot.declineReviveButton = "RevivePopup/closeBtn";
		bot.adCloseButton = AdOverlay::kCloseButton;
		bot.adCountdownText = AdOverlay::kCountdownText;
		if(adsWork)
		{
			bot.reviveButton = "RevivePopup/reviveBtn";
			bot.screenButtons = {"LosePopup/getXCoinButton", "LosePopup/replayButton", "WinPopup/x2RewardBtn",
				"NewUnlockItemPopup/claimButton", "BoosterItemPopup/closeButton",
				"SlotMachineBoosterItemPopup/getFreeButton1", "GameplayMenu/playButton", kTutorialTap, kMissionContinue,
				kDailyClaim, kOfferDecline};
		}
		else
		{
			// The ads are still tried once each, so that their failed, closed and not
			// shown paths run; then the offers are declined.
			bot.adButtons = {"RevivePopup/reviveBtn", "LosePopup/getXCoinButton", "WinPopup/x2RewardBtn"};
			bot.maxRevives = 0;
			bot.screenButtons = {"LosePopup/replayButton", "WinPopup/loseItBtn", "NewUnlockItemPopup/claimButton",
				"BoosterItemPopup/closeButton", "SlotMachineBoosterItemPopup/getFreeButton1", "GameplayMenu/playButton",
				kTutorialTap, kMissionContinue, kDailyClaim, kOfferDecline};
		}
		bot.itemButtons = {"GameplayMenu/itemSlot1", "GameplayMenu/itemSlot2", "GameplayMenu/itemSlot3"};
	}
}

} // namespace game
