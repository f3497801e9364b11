#include "engine/camera/CameraSystem.h"

#include "engine/camera/Camera2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

void CameraSystem::OnPhase(FramePhase phase, const FrameTime &)
{
	if(phase != FramePhase::AfterLateUpdate)
		return;
	// Only the main camera draws, but every enabled one keeps its follow and shake going
	// so that switching cameras does not jump.
	cameras.clear();
	Camera2D::CollectEnabled(engine, cameras);
	for(Camera2D *camera : cameras)
		camera->Advance(engine.Time().DeltaMicros());
}

} // namespace engine
