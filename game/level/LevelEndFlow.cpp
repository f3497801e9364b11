/*
 * Replay and home share one reload: pooled objects are disabled and the UI stack is cleared before
 * the gameplay scene loads, and then the fade ends. A set loadOverride receives the destination
 * and replaces all of that.
 */
#include "game/level/LevelEndFlow.h"

#include "engine/scene/Engine.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/TransitionFX.h"

namespace game {

void LevelEndFlow::LoadSceneGamePlay(engine::Engine &engine) { Reload(engine, Destination::Replay); }

void LevelEndFlow::LoadSceneHome(engine::Engine &engine) { Reload(engine, Destination::Home); }

void LevelEndFlow::Reload(engine::Engine &engine, Destination destination)
{
	if(loadOverride)
	{
		loadOverride(destination);
		return;
	}
	// The lambda copies this pointer, so it may run after this call returns, provided the engine
	// still lives.
	engine::Engine *target = &engine;
	auto load = [target] {
		if(PoolingManager *pool = PoolingManager::TryGet())
			pool->DisableAllObject();
		if(CanvasManager *stack = CanvasManager::TryGet())
			stack->ClearAllUI();
		target->Scenes().LoadScene(kGamePlayScene);
		if(TransitionFX *fade = TransitionFX::TryGet())
			fade->EndFade();
	};
	if(TransitionFX *fade = TransitionFX::TryGet())
		fade->StartFade(load);
	else
		load();
}

} // namespace game
