#include "game/level/GameplayMenu.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/GamePlayUI.h"
#include "game/level/LevelZombieManager.h"
#include "game/level/PhaseManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

void SetActive(engine::GameObject *object, bool active)
{
	if(object)
		object->SetActive(active);
}

} // namespace

void GameplayMenu::StartPhase()
{
	if(startPhase)
		startPhase();
	else if(PhaseManager::Exists())
		PhaseManager::Instance().StartGame();
}

void GameplayMenu::OnMenuCreate()
{
	// A fresh menu is made on every load of the gameplay scene, so play has not started.
	isGamePlay = false;
	_UILayer = eUILayer::Menu;
	if(playButton)
		playButton->AddListener([this] { Play(); });
}

void GameplayMenu::OnMenuEnable()
{
	SetActive(blockClickObj, true);
	// The level is built after the menu first shows, and a file that does not read is
	// replaced by a lower level then; the loader posts UpdateData when it has built one.
	EventDispatcher::I().ListenWhileEnabled(*this, EventID::UpdateData,
		[this](const void *, const std::any &) { ShowLevelText(); });
	ShowLevelText();
	if(settingButton)
	{
		settingButton->ClearListeners();
		settingButton->AddListener([this] { OpenSettting(true); });
	}
	if(settingHomeButton)
	{
		settingHomeButton->ClearListeners();
		settingHomeButton->AddListener([this] { OpenSettting(false); });
	}
	const bool tutorialDone = GameData::IsInstanceValid() && GameData::I().JoystickTut();
	if(!tutorialDone && !isGamePlay)
	{
		// The first play skips the home face: play starts by itself a second later.
		isGamePlay = true;
		ShowFaces(false, false);
		Invoke("FirstPlay", 1.f, [this] {
			if(GamePlayUI::Exists())
				GamePlayUI::Instance().SetItemUseIngame();
			StartPhase();
		});
	}
	CancelInvoke("HideBlockClick");
	Invoke("HideBlockClick", 1.f, [this] { SetActive(blockClickObj, false); });
}

void GameplayMenu::Init(const std::vector<std::any> &)
{
	ShowFaces(isGamePlay, !isGamePlay);
	ShowLevelText();
}

int32_t GameplayMenu::LevelOnShow()
{
	if(const LevelZombieManager *loader = LevelZombieManager::TryGet(); loader && loader->BuiltLevelNumber() > 0)
		return loader->BuiltLevelNumber();
	return (GameData::IsInstanceValid() ? GameData::I().CurrentLevel() : 0) + 1;
}

void GameplayMenu::ShowLevelText()
{
	if(levelText)
		levelText->SetText("Level: " + std::to_string(LevelOnShow()));
}

void GameplayMenu::ShowFaces(bool hud, bool home)
{
	SetActive(gamePlayContent, hud);
	SetActive(menuContent, home);
}

bool GameplayMenu::IsHudFaceShown() const { return gamePlayContent && gamePlayContent->ActiveSelf(); }
bool GameplayMenu::IsHomeFaceShown() const { return menuContent && menuContent->ActiveSelf(); }

void GameplayMenu::Play()
{
	if(isGamePlay)
		return;
	if(GamePlayUI::Exists())
		GamePlayUI::Instance().SetItemUseIngame();
	const bool tutorialDone = GameData::IsInstanceValid() && GameData::I().JoystickTut();
	if(!tutorialDone)
	{
		isGamePlay = true;
		ShowFaces(true, false);
		StartPhase();
		return;
	}
	ShowFaces(false, false);
	if(stopIdleZombies)
		stopIdleZombies();
	else if(PhaseManager::Exists())
		PhaseManager::Instance().StopSpawnZombieIdleInHome();
	// The start-of-level booster choice continues the start when it closes; until its
	// screen exists the start goes on at once.
	const bool boosterScreen = CanvasManager::Exists() &&
		GetEngine().GetTemplates().HasTemplate(CanvasManager::Instance().DataPath() +
			std::string(GlobalUIInfo::BoosterItemPopup));
	if(boosterScreen && CanvasManager::Instance().Push(GlobalUIInfo::BoosterItemPopup))
		return;
	CheckPlayCloseBooster();
}

void GameplayMenu::CheckPlayCloseBooster()
{
	if(isGamePlay)
		return;
	const bool canPower = FirebaseRemote::Exists() && FirebaseRemote::Instance().powerIngame.canPower;
	SetActive(characterPowerObject, canPower);
	EventDispatcher::I().PostEvent(this, EventID::StartGame);
	isGamePlay = true;
	ShowFaces(true, false);
	StartPhase();
}

void GameplayMenu::OpenSettting(bool isPlayingGame)
{
	if(CanvasManager::Exists())
		CanvasManager::Instance().Push(GlobalUIInfo::SettingPopup, {std::any(isPlayingGame)});
}

void GameplayMenu::StartPlay() { CheckPlayCloseBooster(); }

} // namespace game
