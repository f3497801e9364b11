#include "game/shell/SceneLoadManager.h"

#include "game/framework/CanvasManager.h"
#include "game/framework/PoolingManager.h"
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
		if(SceneLoadManager *loader = SceneLoadManager::TryGet())
		{
			if(destination == LevelEndFlow::Destination::Replay)
				loader->LoadSceneGamePlay();
			else
				loader->LoadSceneHome();
		}
	};
}

void SceneLoadManager::OnDestroy() { LevelEndFlow::loadOverride = nullptr; }

void SceneLoadManager::LoadSceneHome()
{
	GameplayMenu::isGamePlay = false;
	LoadAsyncScene(nameSceneHome);
}

void SceneLoadManager::LoadSceneGamePlay()
{
	GameplayMenu::isGamePlay = false;
	LoadAsyncScene(nameSceneGamePlay);
}

void SceneLoadManager::LoadSceneWithName(std::string_view name) { LoadAsyncScene(name); }

void SceneLoadManager::LoadAsyncScene(std::string_view name)
{
	isLoading = true;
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
	co_await engine::WaitUntil([load] { return load.IsDone() || load.Failed(); });
	++loadsDone;
	// A second load asked meanwhile may have finished first and lifted the fade.
	if(!isLoading)
		co_return;
	isLoading = false;
	co_await engine::WaitRealSeconds(kCoverSeconds);
	if(TransitionFX *fade = TransitionFX::TryGet())
		fade->EndFade();
}

} // namespace game
