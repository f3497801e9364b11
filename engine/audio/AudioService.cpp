/*
 * Advances the audio system by the frame's real delta in the AfterEndFrame phase and ignores every
 * other phase.
 */
#include "engine/audio/AudioService.h"

#include "engine/scene/Engine.h"

namespace engine {

AudioService *AudioService::Of(Engine &engine) { return engine.FindSystem<AudioService>(); }

void AudioService::OnPhase(FramePhase phase, const FrameTime &time)
{
	if(phase == FramePhase::AfterEndFrame)
		audio.Update(time.realDelta);
}

} // namespace engine
