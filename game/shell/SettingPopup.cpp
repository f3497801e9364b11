/*
 * Shows the settings over the home or a paused level, writes each switch to the save, and offers
 * the ways out of play. Init reads from its parameters whether a level is running and picks the
 * buttons to match; OnMenuEnable fills in the labels and plays the opening. A switch handler
 * stores the new value, passes it on where needed, tracks it and redraws the labels. Close, home,
 * replay and skip share the leaving flag, so once one of them is under way the others do nothing.
 */
#include "game/shell/SettingPopup.h"

#include "engine/platform/PlatformInfo.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/level/GamePlayUI.h"
#include "game/level/LevelEndFlow.h"
#include "game/level/LevelSequence.h"
#include "game/level/PopupFit.h"
#include "game/shell/SceneLoadManager.h"
#include "game/shell/VibrationManager.h"
#include "game/store/API.h"
#include "game/store/IAPManager.h"
#include "game/store/TrackingManager.h"

namespace game {

namespace {

constexpr engine::Vec2 kPanelSize{900.f, 1300.f};

void SetLabel(engine::Button *button, const std::string &text)
{
	if(!button)
		return;
	if(engine::Text *label = button->Owner().GetComponentInChildren<engine::Text>(true))
		label->SetText(text);
}

std::string Switch(const char *name, bool on) { return std::string(name) + (on ? ": ON" : ": OFF"); }

} // namespace

void SettingPopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<SettingPopup>();
	menu._UILayer = eUILayer::Popup;
	// Unlike the other popups here, no menu is passed in; the close button is wired to ClickClose
	// below, which also lets the game run again.
	const PopupParts parts = PopupBody::Build(root, "Settings", kPanelSize);
	engine::GameObject &panel = parts.panel->Owner();
	SettingPopup *self = &menu;
	menu.closeBtn = parts.closeButton;
	menu.closeBtn->AddListener([self] { self->ClickClose(); });
	const engine::Vec2 switchSize{620.f, 130.f};
	menu.soundToggle = &PopupBody::AddButton(panel, "soundToggle", "", {0.5f, 0.f}, {0.f, 260.f}, switchSize);
	menu.musicToggle = &PopupBody::AddButton(panel, "musicToggle", "", {0.5f, 0.f}, {0.f, 420.f}, switchSize);
	menu.vibrateToggle = &PopupBody::AddButton(panel, "vibrateToggle", "", {0.5f, 0.f}, {0.f, 580.f}, switchSize);
	menu.joystickToggle = &PopupBody::AddButton(panel, "joystickToggle", "", {0.5f, 0.f}, {0.f, 740.f}, switchSize);
	menu.soundToggle->AddListener([self] { self->ClickSound(); });
	menu.musicToggle->AddListener([self] { self->ClickMusic(); });
	menu.vibrateToggle->AddListener([self] { self->ClickVibrate(); });
	menu.joystickToggle->AddListener([self] { self->ClickJoystick(); });
	menu.replayButton = &PopupBody::AddButton(panel, "replayButton", "REPLAY", {0.5f, 1.f}, {-160.f, -350.f},
		{300.f, 120.f});
	menu.replayButton->AddListener([self] { self->ReplayClick(); });
	menu.skipLevelButton = &PopupBody::AddButton(panel, "skipLevelButton", "SKIP LEVEL", {0.5f, 1.f}, {160.f, -350.f},
		{300.f, 120.f});
	menu.skipLevelButton->AddListener([self] { self->SkipLevelClick(); });
	menu.homeButton = &PopupBody::AddButton(panel, "homeButton", "HOME", {0.5f, 1.f}, {0.f, -200.f}, {460.f, 130.f});
	menu.homeButton->AddListener([self] { self->ClickHome(); });
	// RESTORE PURCHASES takes the same place as HOME, 200 above the bottom edge. Init shows this
	// group outside play and HOME during it, so they do not meet.
	engine::RectTransform &homeContent = engine::RectTransform::Create(panel, "homeContent");
	homeContent.Stretch();
	menu.homeContent = &homeContent.Owner();
	menu.restoreIAPBtn = &PopupBody::AddButton(homeContent.Owner(), "restoreIAPBtn", "RESTORE PURCHASES", {0.5f, 1.f},
		{0.f, -200.f}, {560.f, 130.f});
	menu.restoreIAPBtn->AddListener([self] { self->RestoreIAPClick(); });
	menu.versionText = &PopupBody::AddText(panel, "versionText", "", 36.f, {0.5f, 1.f}, {0.f, -60.f}, {600.f, 60.f});
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = kPanelSize;
}

void SettingPopup::Init(const std::vector<std::any> &initParams)
{
	// Reset first, because an instance may be opened again with other parameters. An empty list,
	// or a first value that is not a bool, leaves it false.
	isPlayingGame = false;
	if(!initParams.empty())
		if(const bool *playing = std::any_cast<bool>(&initParams.front()))
			isPlayingGame = *playing;
	// An earlier close leaves the flag true; without this reset the buttons that check it would
	// stay dead at the next opening.
	leaving = false;
	// The first level offers no way out of play; every later one does.
	const bool firstLevel = GameData::IsInstanceValid() && GameData::I().CurrentLevel() == 0;
	for(engine::Button *inPlay : {homeButton, replayButton, skipLevelButton})
		if(inPlay)
			inPlay->Owner().SetActive(isPlayingGame && !firstLevel);
	if(homeContent)
		homeContent->SetActive(!isPlayingGame);
	if(restoreIAPBtn)
		restoreIAPBtn->Owner().SetActive(IAPManager::Exists());
	// Posted outside play as well; ClickClose answers with ContinueGame or the countdown.
	EventDispatcher::I().PostEvent(this, EventID::PauseGame);
}

void SettingPopup::OnMenuEnable()
{
	ShowSwitches();
	if(versionText)
		versionText->SetText("V " + engine::PlatformInfo::Version());
	PlayOpen();
}

void SettingPopup::ShowSwitches()
{
	// Without game data the labels keep their text, which is empty after Build.
	if(!GameData::IsInstanceValid())
		return;
	const GameData &data = GameData::I();
	// The labels are read back from the save and not from the handlers, so they show what was
	// really stored.
	SetLabel(soundToggle, Switch("SOUND", data.SoundFX()));
	SetLabel(musicToggle, Switch("MUSIC", data.Music()));
	SetLabel(vibrateToggle, Switch("VIBRATION", data.Vibrate()));
	SetLabel(joystickToggle, Switch("FIXED JOYSTICK", data.FixedJoystick()));
}

void SettingPopup::Track(std::string_view value)
{
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("screen_follow", AnalyticParams{{"Popup_settings", std::string(value)}});
}

void SettingPopup::ClickSound()
{
	if(!GameData::IsInstanceValid())
		return;
	const bool on = !GameData::I().SoundFX();
	// The save keeps the choice for later, while the audio manager applies it now. With no audio
	// manager the choice is still stored.
	GameData::I().SetSoundFX(on);
	if(AudioManager *audio = AudioManager::TryGet())
		audio->SetSoundFX(on);
	Track(on ? "sfx_on" : "sfx_off");
	ShowSwitches();
}

void SettingPopup::ClickMusic()
{
	if(!GameData::IsInstanceValid())
		return;
	const bool on = !GameData::I().Music();
	GameData::I().SetMusic(on);
	if(AudioManager *audio = AudioManager::TryGet())
		audio->SetMusic(on);
	Track(on ? "music_on" : "music_off");
	ShowSwitches();
}

void SettingPopup::ClickVibrate()
{
	if(!GameData::IsInstanceValid())
		return;
	const bool on = !GameData::I().Vibrate();
	// Stored before the pulse below is asked for, which happens whichever way the switch was
	// turned.
	GameData::I().SetVibrate(on);
	// Turned on, the switch answers with a light pulse so the player feels it works.
	VibrationManager::Vibrate(GetEngine(), HapticType::LightImpact);
	Track(on ? "vibrate_on" : "vibrate_off");
	ShowSwitches();
}

void SettingPopup::ClickJoystick()
{
	if(!GameData::IsInstanceValid())
		return;
	const bool on = !GameData::I().FixedJoystick();
	GameData::I().SetFixedJoystick(on);
	// The joystick has no manager to call from here, so listeners learn of the change through this
	// event.
	EventDispatcher::I().PostEvent(this, EventID::UpdateSetting);
	Track(on ? "fixed_on" : "fixed_off");
	ShowSwitches();
}

void SettingPopup::ClickClose()
{
	if(leaving)
		return;
	leaving = true;
	// Copied now, so the callback at the end of the closing clip uses the value that held when the
	// button was pressed.
	const bool playing = isPlayingGame;
	PlayClose([this, playing] {
		Pop();
		// In play the countdown gives the player a moment before the zombies move again.
		if(playing && GamePlayUI::Exists())
			GamePlayUI::Instance().StartCountdown();
		else
		{
			// Outside a countdown, nothing else here sets time going again, so the scale goes back
			// to 1 before listeners hear that the game continues.
			GetEngine().Time().SetTimeScale(1.f);
			EventDispatcher::I().PostEvent(this, EventID::ContinueGame);
		}
	});
}

void SettingPopup::ClickHome()
{
	if(leaving)
		return;
	leaving = true;
	GetEngine().Time().SetTimeScale(1.f);
	// The ad may end long after the press. A handle lets the callback notice that the popup has
	// gone meanwhile and do nothing, where a plain pointer would dangle.
	const engine::Handle<SettingPopup> self = HandleAs<SettingPopup>();
	auto leave = [self] {
		SettingPopup *popup = self.Live();
		if(!popup)
			return;
		if(GameData::IsInstanceValid())
			if(TrackingManager *tracking = TrackingManager::TryGet())
			{
				// CurrentLevel counts from 0, so a player who quits with CurrentLevel 4 is
				// reported as leaving world 5.
				const int32_t n = GameData::I().CurrentLevel() + 1;
				tracking->TrackEvent("world_end", AnalyticParams{{"end_world_id", n}, {"end_world_result_quit", n}});
			}
		// Fetched before Pop, so the popup is not touched once it has been taken off the stack.
		engine::Engine *engine = &popup->GetEngine();
		popup->Pop();
		LevelEndFlow::LoadSceneHome(*engine);
	};
	// The ad's result is ignored: shown or not, the player goes home. With no ad service the same
	// step runs at once.
	if(API *api = API::TryGet())
		api->ShowFull([leave](bool) { leave(); }, InterPlaceID::BackHome);
	else
		leave();
}

void SettingPopup::ReplayClick()
{
	if(leaving)
		return;
	leaving = true;
	GetEngine().Time().SetTimeScale(1.f);
	Pop();
	// ReplayLevel also starts play by itself after the load; the fallback just loads the gameplay
	// scene.
	if(SceneLoadManager *loader = SceneLoadManager::TryGet())
		loader->ReplayLevel();
	else
		LevelEndFlow::LoadSceneGamePlay(GetEngine());
}

void SettingPopup::SkipLevelClick()
{
	if(leaving)
		return;
	// Checked before leaving is set, so without an ad service the press does nothing and the other
	// buttons still work.
	API *api = API::TryGet();
	if(!api)
		return;
	leaving = true;
	const engine::Handle<SettingPopup> self = HandleAs<SettingPopup>();
	api->ShowReward([self](bool watched) {
		SettingPopup *popup = self.Live();
		if(!popup)
			return;
		if(!watched)
		{
			// The level stays paused behind the popup; the player may try again or close.
			popup->leaving = false;
			return;
		}
		// Reached only when the reward was earned. The skip is recorded before the load, since the
		// new scene opens on the level the save then names.
		popup->GetEngine().Time().SetTimeScale(1.f);
		if(GameData::IsInstanceValid())
			LevelSequence::SkipLevel(GameData::I());
		popup->Pop();
		if(SceneLoadManager *loader = SceneLoadManager::TryGet())
			loader->LoadSceneGamePlay();
	}, RewardPlaceID::SkipLevel);
}

void SettingPopup::RestoreIAPClick()
{
	if(IAPManager *store = IAPManager::TryGet())
		store->RestorePurchases();
}

} // namespace game
