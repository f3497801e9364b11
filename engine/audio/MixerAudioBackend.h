#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

#include <memory>

namespace engine {

// The backend that makes sound: SDL_mixer with 26 channels (24 for effects, 2 kept for
// music). It opens the audio device when constructed and closes it when destroyed. When
// no device can be opened it says so once in the log and from then on behaves exactly
// like the null backend (silent, no rendering asked for).
class MixerAudioBackend : public AudioBackend {
public:
	MixerAudioBackend();
	~MixerAudioBackend() override;
	MixerAudioBackend(const MixerAudioBackend &) = delete;
	MixerAudioBackend &operator=(const MixerAudioBackend &) = delete;

	bool IsOpen() const { return device != nullptr; }

	int RenderRate() const override;
	void AddClip(int clip, const AudioClipData &data) override;
	void Play(int channel, int clip, AudioEventKind kind, bool loop, float volume) override;
	void Stop(int channel) override;
	void SetVolume(int channel, float volume) override;
	void SetPaused(int channel, bool paused) override;
	bool IsPlaying(int channel) const override;
	void Update(float realDelta) override;

private:
	struct Device;

	std::unique_ptr<Device> device;
	NullAudioBackend fallback;
};

} // namespace engine
