/*
 * Runs each scene change as one routine: fade in, wait, clear pools and screens, load, wait, fade
 * out. The public load methods set flags and end in LoadAsyncScene, which starts that routine.
 * Loads may overlap, so the routines share isLoading and playOnLoad, and the first to finish its
 * load takes both. The level-end screens reach this code through a static hook that is set while
 * the service exists.
 */
#include "game/shell/SceneLoadManager.h"

#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/SaveGameManager.h"
#include "game/framework/ToastMgr.h"
#include "game/framework/TransitionFX.h"
#include "game/level/GameplayMenu.h"
#include "game/level/LevelEndFlow.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void SceneLoadManager::OnCreate()
{
	// The level-end screens leave the level through the scene flow.
	LevelEndFlow::loadOverride = [](LevelEndFlow::Destination destination) {
		// Looked up at call time, so the hook holds no pointer to a particular loader.
		if(SceneLoadManager *loader = SceneLoadManager::TryGet())
		{
			if(destination == LevelEndFlow::Destination::Replay)
				loader->ReplayLevel();
			else
				loader->LoadSceneHome();
		}
	};
}

void SceneLoadManager::OnDestroy() { LevelEndFlow::loadOverride = nullptr; }

void SceneLoadManager::LoadSceneHome()
{
	// PlayWhenMenuShows takes a true flag to mean that play has already begun, so a value left
	// from the old level would make a replay stop at its menu.
	GameplayMenu::isGamePlay = false;
	LoadAsyncScene(nameSceneHome);
}

void SceneLoadManager::LoadSceneGamePlay()
{
	GameplayMenu::isGamePlay = false;
	LoadAsyncScene(nameSceneGamePlay);
}

void SceneLoadManager::ReplayLevel()
{
	LoadSceneGamePlay();
	// Set after the call because LoadAsyncScene clears it. The routine reads it only after its
	// first wait, so this is in time.
	playOnLoad = true;
}

void SceneLoadManager::LoadSceneWithName(std::string_view name) { LoadAsyncScene(name); }

void SceneLoadManager::LoadAsyncScene(std::string_view name)
{
	isLoading = true;
	playOnLoad = false;
	// The routine outlives this call, so it gets its own string instead of the caller's view.
	StartRoutine(WaitLoadAsyncScene(std::string(name)));
}

engine::Routine SceneLoadManager::WaitLoadAsyncScene(std::string name)
{
	engine::Log::Info("Scene " + name + " is loading...");
	if(TransitionFX *fade = TransitionFX::TryGet())
		fade->StartFade();
	co_await engine::WaitRealSeconds(kCoverSeconds);
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableAllObject();
	if(CanvasManager *stack = CanvasManager::TryGet())
		stack->ClearAllUI();
	const engine::LoadOperation load = GetEngine().Scenes().LoadScene(name);
	// A failed load ends the wait too, so the steps below still run and the fade lifts.
	while(!load.IsDone() && !load.Failed())
		co_await engine::NextFrame();
	if(++loadsDone == 1)
		TellAboutTheSave();
	if(playOnLoad)
	{
		playOnLoad = false;
		StartRoutine(PlayWhenMenuShows());
	}
	// A second load asked meanwhile may have finished first and lifted the fade.
	if(!isLoading)
		co_return;
	isLoading = false;
	co_await engine::WaitRealSeconds(kCoverSeconds);
	if(TransitionFX *fade = TransitionFX::TryGet())
		fade->EndFade();
}

std::string SceneLoadManager::SaveNotice(bool foundDamaged, bool loadedFromBackup, bool startedFresh)
{
	// The backup case comes first, whatever the other flags say. A fresh start without damage,
	// such as a first run, gives no notice.
	if(loadedFromBackup)
		return "Your last save could not be read: your progress was restored from its backup";
	if(foundDamaged && startedFresh)
		return "Your save could not be read: a new game was started and the damaged file was kept";
	return {};
}

void SceneLoadManager::TellAboutTheSave()
{
	const SaveGameManager &saves = SaveGameManager::I();
	const std::string notice = SaveNotice(saves.FoundDamaged(), saves.LoadedFromBackup(), saves.StartedFresh());
	if(notice.empty())
		return;
	engine::Log::Warning(notice);
	if(ToastMgr *toast = ToastMgr::TryGet())
		toast->Show(notice);
}

engine::Routine SceneLoadManager::PlayWhenMenuShows()
{
	// The level controller opens its menu when the scene starts; a first play that starts
	// by itself needs nothing.
	for(int frame = 0; frame < kMenuWaitFrames; ++frame)
	{
		if(GameplayMenu::isGamePlay)
			co_return;
		const CanvasManager *stack = CanvasManager::TryGet();
		// The stack is searched again each frame, since the menu may open some frames after the
		// load; after kMenuWaitFrames tries the menu is left for the player to press.
		if(auto *menu = stack ? dynamic_cast<GameplayMenu *>(stack->FindOpen(GlobalUIInfo::GameplayMenu)) : nullptr;
			menu && menu->IsHomeFaceShown())
		{
			menu->Play();
			co_return;
		}
		co_await engine::NextFrame();
	}
}

} // namespace game
