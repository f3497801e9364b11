#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() = default;

Scene &Component::GetScene() const { return owner->GetScene(); }
Engine &Component::GetEngine() const { return owner->GetScene().GetEngine(); }
const FrameClock &Component::Time() const { return GetEngine().Time(); }

void Component::OnDisableCleanup(std::function<void()> cleanup)
{
	disableCleanups.push_back(std::move(cleanup));
}

void Component::OnDestroyCleanup(std::function<void()> cleanup)
{
	destroyCleanups.push_back(std::move(cleanup));
}

void Component::StopOwnedWork()
{
}

void Component::ResumeOwnedWork()
{
}

} // namespace engine
