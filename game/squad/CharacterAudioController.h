#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace engine {
class AudioSource;
}

namespace game {

// A character's own sound emitter (gun shots, hits, footsteps): plays the sound
// service's clips by name on the object's AudioSource, added when missing. It mutes
// while the game is paused and while a full-screen popup covers the level, listening to
// the game's events from creation until it is destroyed.
class CharacterAudioController : public engine::Component {
public:
	// Whether the level controller wants gameplay emitters silent under the open popup;
	// the level controller installs it. Unset: never.
	using PopupMuteQuery = std::function<bool()>;
	static void SetMuteAudioShowPopupQuery(PopupMuteQuery query);
	static bool isMuteAudioShowPopup();

	// Plays the named clip once on this emitter, when sound is allowed.
	void ShotAudioClip(std::string_view name);
	// Plays the named clip through the sound service's own one-shot path.
	void ShotAudioClipNoAdd(std::string_view name);
	void SetLoop(bool loop);
	void Play();
	void StopAudioClip();

	bool IsMuted() const { return muted; }
	engine::AudioSource *Source() const { return source; }

protected:
	void OnCreate() override;

private:
	void SetMute(bool mute);

	engine::AudioSource *source = nullptr;
	bool muted = false;
};

} // namespace game
