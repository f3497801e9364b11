/*
 * Switches scenes in steps: LoadScene only records a request, PerformPendingSwitch carries it out,
 * and the next BeginFrame marks it done. The caller's LoadOperation shares the state object and so
 * sees the flags change. LoadSceneNow skips these steps and leaves a pending request in place.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/Scene.h"

namespace engine {

void SceneManager::RegisterScene(std::string name, Builder builder)
{
	builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const { return builders.find(name) != builders.end(); }

LoadOperation SceneManager::LoadScene(std::string_view name)
{
	auto state = std::make_shared<LoadOperation::State>();
	state->name = std::string(name);
	if(!HasScene(name))
	{
		Log::Error("unknown scene: " + std::string(name));
		state->failed = true;
		state->done = true;
		return LoadOperation(state);
	}
	if(pending)
		pending->failed = true;  // replaced by this request
	pending = state;
	return LoadOperation(state);
}

void SceneManager::Switch(const std::string &name)
{
	scene.DestroyNonPersistent();
	activeName = name;
	auto it = builders.find(name);
	GuardHook("scene builder", [&] { it->second(scene); });
}

bool SceneManager::LoadSceneNow(std::string_view name)
{
	auto it = builders.find(name);
	if(it == builders.end())
	{
		Log::Error("unknown scene: " + std::string(name));
		return false;
	}
	Switch(it->first);
	return true;
}

void SceneManager::BeginFrame()
{
	if(finishing)
	{
		finishing->done = true;
		finishing.reset();
	}
}

void SceneManager::PerformPendingSwitch()
{
	if(!pending)
		return;
	// Taken out before the switch, so a LoadScene made by a destroy hook or the builder becomes a
	// new request for a later call.
	auto state = std::move(pending);
	pending.reset();
	Switch(state->name);
	state->switched = true;
	finishing = std::move(state);
}

} // namespace engine
