#pragma once

#include "engine/scene/Services.h"
#include "game/framework/SoundSettingsTarget.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AudioSystem;
}

namespace game {

// The game's sound service on a persistent object: music tracks ("BGMenu", "BGGameplay")
// with cross-fade and one-shot effects looked up by name, with the player's switches and
// volumes. Effects play only while sound is allowed (effects on and not muted). The
// progress store gives it the stored switches and volumes whichever of the two starts first.
class AudioManager : public engine::SceneService<AudioManager>, public SoundSettingsTarget {
public:
	void PlayMusic(std::string_view trackName);
	void StopMusic();
	// One-shot effect; returns the channel, or -1 when sound is not allowed or the clip is missing.
	int Shot(std::string_view clipName);
	// The clip's name (the view given) if such a clip exists.
	std::optional<std::string_view> GetAudioClip(std::string_view name) const;

	void SetMusic(bool on) override;
	void SetSoundFX(bool on) override;
	void SetMusicVolume(float v) override;
	void SetSoundFXVolume(float v) override;
	void SetMasterWithVolume(float v) override;
	void Mute(bool on);
	// The player's stored switches and volumes, applied together (when the progress
	// store or this service starts) so a player who turned music off hears none.
	void ApplySettings(bool musicOn, bool soundOn, float master, float music, float sound);

	bool IsMusicOn() const { return musicOn; }
	bool IsSoundFXOn() const { return soundOn; }
	bool IsMuted() const { return muted; }
	bool IsSoundAllowed() const { return soundOn && !muted; }
	float MasterVolume() const { return masterVolume; }
	float MusicVolume() const { return musicVolume; }
	float SoundFXVolume() const { return soundVolume; }

protected:
	// Becomes the target of the player's stored sound settings and takes them from the
	// progress store if it is already alive.
	void OnCreate() override;
	void OnDestroy() override;

private:
	void Apply();

	engine::AudioSystem *audio = nullptr;
	bool musicOn = true;
	bool soundOn = true;
	bool muted = false;
	float masterVolume = 1.f;
	float musicVolume = 1.f;
	float soundVolume = 1.f;
};

} // namespace game
