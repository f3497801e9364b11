#pragma once

#include "engine/audio/AudioBackend.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's sound: named clips synthesised from recipes at start-up, one music track
// at a time with a cross-fade, one-shot effects and per-object loops on a pool of 24
// channels, and the volume switches of the settings screen. Owned by the engine for the
// whole process; it runs on real time only (Update gets the unscaled frame delta), so a
// paused game still plays music and interface sounds. A name with no clip is silent and
// logged once.
class AudioSystem {
public:
	static constexpr float kMusicFadeSeconds = 0.5f;
	static constexpr double kRenderBudgetMilliseconds = 300.0;

	explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
	~AudioSystem();
	AudioSystem(const AudioSystem &) = delete;
	AudioSystem &operator=(const AudioSystem &) = delete;

	// Registers (and renders, when the backend plays real sound) every valid recipe of
	// the document; the render time is logged. A name already registered is kept and the
	// new entry skipped. False when anything was skipped (each logged once).
	bool LoadRecipes(std::string_view text, std::string_view sourcePath);
	bool LoadRecipeFile(const std::string &path);
	bool HasClip(std::string_view name) const;
	// Seconds; 0 for a missing clip.
	float ClipLength(std::string_view name) const;
	int ClipCount() const { return static_cast<int>(clips.size()); }

	// Once per frame with the real (unscaled) delta: advances fades and the backend.
	void Update(float realDelta);

	// Cross-fades to the named track over 0.5 s of real time, looping it. Asking for the
	// track that is already playing (or fading in) changes nothing; asking for the one
	// that is fading out brings it back without restarting it.
	void PlayMusic(std::string_view name);
	// Fades the current track out over the same 0.5 s.
	void StopMusic();
	// The track playing or fading in; empty when none.
	std::string_view CurrentMusic() const;

	// Plays the clip once on a free effect channel and returns it (-1 for a missing clip).
	// When all 24 are busy the oldest one-shot is stopped for it (the oldest loop only
	// when every channel holds a loop).
	int PlayEffect(std::string_view name, float volume = 1.f);
	// The same, looping until stopped: the sound of an object such as an engine or a flame.
	int PlayLoop(std::string_view name, float volume = 1.f);
	void StopChannel(int channel);
	bool IsChannelPlaying(int channel) const;
	// The volume of the sound on the channel before the group volumes (0..1).
	void SetChannelVolume(int channel, float volume);
	// Tells one play from the next on the same channel: 0 when the channel is idle, so an
	// owner can check that the channel still holds the sound it started.
	uint64_t ChannelPlayId(int channel) const;

	// Volumes clamp to 0..1. Changes apply at once to everything playing.
	void SetMasterVolume(float volume);
	void SetMusicVolume(float volume);
	void SetEffectsVolume(float volume);
	void SetMusicEnabled(bool enabled);
	void SetEffectsEnabled(bool enabled);
	void SetMuted(bool muted);
	float MasterVolume() const { return masterVolume; }
	float MusicVolume() const { return musicVolume; }
	float EffectsVolume() const { return effectsVolume; }
	bool MusicEnabled() const { return musicEnabled; }
	bool EffectsEnabled() const { return effectsEnabled; }
	bool Muted() const { return muted; }
	// master x group x on/off x not muted
	float EffectiveMusicVolume() const;
	float EffectiveEffectsVolume() const;

	// Holds every channel where it is (the app went to the background); sounds started
	// meanwhile start held, and fades wait.
	void PauseAll();
	void ResumeAll();
	bool IsPaused() const { return paused; }

	AudioBackend &Backend() { return *backend; }

private:
	struct Clip {
		std::string name;
		float length = 0.f;
		std::vector<int16_t> samples;   // the mixer plays straight from this buffer
	};
	struct EffectChannel {
		int clip = -1;
		float volume = 1.f;
		bool loop = false;
		uint64_t playId = 0;
	};
	struct MusicSlot {
		int clip = -1;
		float fade = 0.f;
		float target = 0.f;
	};

	// The clip id, or -1 after logging the missing name once.
	int Lookup(std::string_view name) const;
	int StartEffect(std::string_view name, float volume, bool loop);
	int ChooseEffectChannel() const;
	bool IsEffectChannel(int channel) const { return channel >= 0 && channel < kEffectChannelCount; }
	bool IsSlotPlaying(int slot) const;
	int ChooseIdleMusicSlot(int clip) const;
	void StartOnChannel(int channel, int clip, AudioEventKind kind, bool loop, float volume);
	void ApplyVolumes();

	std::unique_ptr<AudioBackend> backend;
	std::vector<Clip> clips;
	std::map<std::string, int, std::less<>> clipIds;
	std::array<EffectChannel, kEffectChannelCount> effects;
	std::array<MusicSlot, kMusicChannelCount> music;
	int currentMusicSlot = -1;
	uint64_t nextPlayId = 1;
	float masterVolume = 1.f;
	float musicVolume = 1.f;
	float effectsVolume = 1.f;
	bool musicEnabled = true;
	bool effectsEnabled = true;
	bool muted = false;
	bool paused = false;
};

} // namespace engine
