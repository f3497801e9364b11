/*
 * Keeps the player's sound switches and volumes and hands them to the audio system. Each setter
 * stores its value and then calls Apply, which sends the whole state again. Without an audio
 * system the settings are still kept, but nothing plays.
 */
#include "game/framework/AudioManager.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

namespace game {

void AudioManager::OnCreate()
{
	if(engine::AudioService *service = engine::AudioService::Of(GetEngine()))
		audio = &service->Audio();
	else
		engine::Log::Warning("sound service without an audio system: the game is silent");
	// The defaults go out first; stored settings, if there are any to take, then replace them.
	Apply();
	SetActive(this);
	ApplyStored(*this);
}

void AudioManager::OnDestroy()
{
	// Clears the target only if it is still this object, so another one that has taken over stays
	// registered.
	if(Active() == this)
		SetActive(nullptr);
}

void AudioManager::Apply()
{
	if(!audio)
		return;
	audio->SetMasterVolume(masterVolume);
	audio->SetMusicVolume(musicVolume);
	audio->SetEffectsVolume(soundVolume);
	audio->SetMusicEnabled(musicOn);
	audio->SetEffectsEnabled(soundOn);
	audio->SetMuted(muted);
}

void AudioManager::PlayMusic(std::string_view trackName)
{
	if(audio)
		audio->PlayMusic(trackName);
}

void AudioManager::StopMusic()
{
	if(audio)
		audio->StopMusic();
}

int AudioManager::Shot(std::string_view clipName)
{
	if(!audio || !IsSoundAllowed())
		return -1;
	return audio->PlayEffect(clipName);
}

std::optional<std::string_view> AudioManager::GetAudioClip(std::string_view name) const
{
	// A view, not a copy: every shot of every zombie asks.
	if(audio && audio->HasClip(name))
		return name;
	return std::nullopt;
}

void AudioManager::SetMusic(bool on)
{
	musicOn = on;
	Apply();
}

void AudioManager::SetSoundFX(bool on)
{
	soundOn = on;
	Apply();
}

void AudioManager::SetMusicVolume(float v)
{
	// Clamped before it is stored, so the getter reports the volume in use: 1.5 becomes 1.
	musicVolume = engine::Clamp01(v);
	Apply();
}

void AudioManager::SetSoundFXVolume(float v)
{
	soundVolume = engine::Clamp01(v);
	Apply();
}

void AudioManager::SetMasterWithVolume(float v)
{
	masterVolume = engine::Clamp01(v);
	Apply();
}

void AudioManager::Mute(bool on)
{
	muted = on;
	Apply();
}

// Stores all five values before the single Apply, so the audio system never gets a mix of old and
// new. Muting is not among them and stays as it was.
void AudioManager::ApplySettings(bool musicSwitch, bool soundSwitch, float master, float music, float sound)
{
	musicOn = musicSwitch;
	soundOn = soundSwitch;
	masterVolume = engine::Clamp01(master);
	musicVolume = engine::Clamp01(music);
	soundVolume = engine::Clamp01(sound);
	Apply();
}

} // namespace game
