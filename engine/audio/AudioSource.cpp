/*
 * Forwards calls to an emitter that OnCreate makes only when the engine has an AudioService, so
 * each call first checks the pointer. Play and PlayOneShot also need an active owner; settings and
 * Stop pass through on an inactive one too.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AudioSource::OnCreate()
{
	if(AudioService *service = AudioService::Of(GetEngine()))
		emitter = std::make_unique<AudioEmitter>(service->Audio());
}

void AudioSource::OnDisable()
{
	if(emitter)
		emitter->Stop();
}

void AudioSource::SetClip(std::string_view name)
{
	if(emitter)
		emitter->SetClip(name);
}

void AudioSource::SetLoop(bool loop)
{
	if(emitter)
		emitter->SetLoop(loop);
}

void AudioSource::SetVolume(float volume)
{
	if(emitter)
		emitter->SetVolume(volume);
}

void AudioSource::SetMute(bool mute)
{
	if(emitter)
		emitter->SetMute(mute);
}

void AudioSource::Play()
{
	if(emitter && Owner().ActiveInHierarchy())
		emitter->Play();
}

void AudioSource::Stop()
{
	if(emitter)
		emitter->Stop();
}

void AudioSource::PlayOneShot(std::string_view name)
{
	if(emitter && Owner().ActiveInHierarchy())
		emitter->PlayOneShot(name);
}

// A missing emitter counts as not playing.
bool AudioSource::IsPlaying() const { return emitter && emitter->IsPlaying(); }

} // namespace engine
