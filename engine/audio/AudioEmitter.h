#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSystem;

// The sound of one object: a clip chosen by name, played once or looping on a channel
// of the AudioSystem, with its own volume and mute, plus one-shots played beside it.
// It owns what it starts: Stop (and destruction) silences all of it. A scene component
// wraps it and calls Stop when its object is deactivated; the AudioSystem must outlive it.
class AudioEmitter {
public:
	explicit AudioEmitter(AudioSystem &audio);
	~AudioEmitter();
	AudioEmitter(const AudioEmitter &) = delete;
	AudioEmitter &operator=(const AudioEmitter &) = delete;

	void SetClip(std::string_view name) { clip = name; }
	const std::string &Clip() const { return clip; }
	// Applies from the next Play; a loop already sounding goes on until stopped.
	void SetLoop(bool value) { loop = value; }
	bool Loop() const { return loop; }
	// Applies at once to everything this emitter is playing.
	void SetVolume(float value);
	float Volume() const { return volume; }
	// A muted emitter keeps its sounds going silently; one-shots asked for meanwhile are dropped.
	void SetMute(bool value);
	bool Mute() const { return mute; }

	// Plays the clip from its start, replacing what the last Play started.
	void Play();
	void Stop();
	// Plays a clip once without replacing the emitter's clip or the sound of Play.
	void PlayOneShot(std::string_view name);
	// Whether the sound of the last Play is still going.
	bool IsPlaying() const;
	// The channel of the last Play, or -1.
	int Channel() const { return main.channel; }

private:
	// A channel and the play id it had when we started it, so that a channel taken over
	// by another sound is never stopped or turned down in our name.
	struct Playing {
		int channel = -1;
		uint64_t playId = 0;
	};

	bool IsOurs(const Playing &playing) const;
	float ChannelVolume() const { return mute ? 0.f : volume; }

	AudioSystem *audio;
	std::string clip;
	bool loop = false;
	float volume = 1.f;
	bool mute = false;
	Playing main;
	std::vector<Playing> oneShots;
};

} // namespace engine
