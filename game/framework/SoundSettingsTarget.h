#pragma once

#include <functional>

namespace game {

// The side of the sound service that takes the player's stored sound settings. The sound
// service implements it and registers itself as the active target while it lives; the
// progress store hands it the stored values when the store starts, and the service asks
// the store for them when it starts later (so a switched-off music stays off).
class SoundSettingsTarget {
public:
	virtual ~SoundSettingsTarget() = default;

	virtual void SetMusic(bool on) = 0;
	virtual void SetSoundFX(bool on) = 0;
	virtual void SetMasterWithVolume(float volume) = 0;
	virtual void SetMusicVolume(float volume) = 0;
	virtual void SetSoundFXVolume(float volume) = 0;

	// The registered sound service; null when none lives.
	static SoundSettingsTarget *Active();
	// Registers (or with null withdraws) the sound service.
	static void SetActive(SoundSettingsTarget *target);

	// The source of the stored settings (the progress store, while it lives), so that a
	// sound service starting after the store can ask for them.
	using Provider = std::function<void(SoundSettingsTarget &)>;
	static void SetProvider(Provider provider);
	// Hands target the stored settings if a provider lives; false when none does.
	static bool ApplyStored(SoundSettingsTarget &target);
};

} // namespace game
