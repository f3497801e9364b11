#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/scene/EngineSystem.h"

#include <memory>

namespace engine {

class Engine;

// The sound of a run as an engine system: owns the AudioSystem and advances its fades
// on real time at the end of every frame, so a paused game keeps its music.
class AudioService : public EngineSystem {
public:
	explicit AudioService(std::unique_ptr<AudioBackend> backend) : audio(std::move(backend)) {}

	static AudioService *Of(Engine &engine);
	AudioSystem &Audio() { return audio; }

	void OnPhase(FramePhase phase, const FrameTime &time) override;

private:
	AudioSystem audio;
};

} // namespace engine
