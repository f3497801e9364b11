#include "game/shell/ServiceRoot.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Scene.h"
#include "game/data/FirebaseRemote.h"
#include "game/data/GameCatalog.h"
#include "game/data/GameData.h"
#include "game/data/TimeManager.h"
#include "game/framework/AdOverlay.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/PurchaseDialog.h"
#include "game/framework/SaveGameManager.h"
#include "game/framework/ToastMgr.h"
#include "game/framework/TransitionFX.h"
#include "game/framework/BaseUIMenu.h"
#include "game/shell/ButtonSound.h"
#include "game/shell/SceneLoadManager.h"
#include "game/store/API.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/AchivementController.h"
#include "game/store/IAPManager.h"
#include "game/store/TrackingManager.h"

namespace game {

engine::GameObject &ServiceRoot::Build(engine::Engine &engine)
{
	engine::Scene &scene = engine.GetScene();
	if(engine::GameObject *existing = scene.Find(kName))
		return *existing;

	if(engine::PlatformServices *platform = engine::PlatformServices::Of(engine))
		SaveGameManager::I().Configure(platform->Files(), platform->InstallId());
	else
		engine::Log::Error("no platform services: the player's progress cannot be saved");

	const std::shared_ptr<const GameCatalog> catalog = GameCatalog::LoadShipped();
	engine::GameObject &root = scene.CreateObject(kName);
	scene.MarkPersistent(root);
	// First, so that whatever the other services report from their start reaches analytics.
	root.AddComponent<TrackingManager>();
	// Before the progress store, whose load then reads the purchases' granted transactions too.
	root.AddComponent<IAPManager>();
	root.AddComponent<GameData>(catalog);
	root.AddComponent<AchievementManager>();
	root.AddComponent<AchivementController>();
	root.AddComponent<FirebaseRemote>(catalog->remoteDefaults);
	root.AddComponent<AudioManager>();
	root.AddComponent<TimeManager>();
	root.AddComponent<SceneLoadManager>();
	auto &api = root.AddComponent<API>(catalog->remoteDefaults ? catalog->remoteDefaults->apiInfor : API::AuthoredSettings());

	// The screen stack with its layer roots; toasts, fades and the loading panel sit on
	// the layer above everything else.
	engine::GameObject &ui = scene.CreateObject("UIRoot");
	scene.MarkPersistent(ui);
	auto &canvases = ui.AddComponent<CanvasManager>();
	// Every button of every screen clicks.
	canvases.AddEventOnMenuPushed([](BaseUIMenu &menu) { ButtonSound::AddToEveryButton(menu.Owner()); });
	if(engine::GameObject *top = canvases.LayerRoot(eUILayer::AlwaysOnTop))
	{
		ToastMgr::Create(*top);
		TransitionFX::Create(*top);
		api.SetLoadingPanel(LoadingPanel::Create(*top));
	}
	// In a window the simulated ads and purchases ask the player.
	if(engine::MainLoop::WindowOpened(engine))
	{
		AdOverlay::Create(scene, &ui);
		PurchaseDialog::Create(scene, &ui);
	}
	return root;
}

} // namespace game
