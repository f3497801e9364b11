#pragma once

#include "engine/audio/AudioEmitter.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A per-object sound emitter: plays clips by name and sounds only while its object
// is active (a deactivated or released object falls silent). Without an audio service
// it does nothing.
class AudioSource : public Component {
public:
	void SetClip(std::string_view name);
	void SetLoop(bool loop);
	void SetVolume(float volume);
	void SetMute(bool mute);
	void Play();
	void Stop();
	void PlayOneShot(std::string_view name);
	bool IsPlaying() const;

protected:
	void OnCreate() override;
	void OnDisable() override;

private:
	std::unique_ptr<AudioEmitter> emitter;
};

} // namespace engine
