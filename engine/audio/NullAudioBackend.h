#pragma once

#include "engine/audio/AudioBackend.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the null backend saw: one entry per play or stop, stamped with real time. The
// name lives as long as the backend.
struct AudioEvent {
	double realTime = 0.0;
	AudioEventKind kind = AudioEventKind::Effect;
	std::string_view name;
	int channel = -1;
	float volume = 0.f;
};

// A backend without sound: headless runs and tests. It knows each clip's length, so a
// one-shot stops playing once that much unpaused real time has passed, and it records
// the most recent plays and stops (a headless run plays thousands of sounds, so older
// ones are let go). Normally it asks for no rendering; a render rate can be given so
// that tests exercise the synthesiser through AudioSystem.
class NullAudioBackend : public AudioBackend {
public:
	explicit NullAudioBackend(int renderRate = 0);

	int RenderRate() const override { return renderRate; }
	void AddClip(int clip, const AudioClipData &data) override;
	void Play(int channel, int clip, AudioEventKind kind, bool loop, float volume) override;
	void Stop(int channel) override;
	void SetVolume(int channel, float volume) override;
	void SetPaused(int channel, bool paused) override;
	bool IsPlaying(int channel) const override;
	void Update(float realDelta) override;

	static constexpr size_t kKeptEvents = 2048;
	// At least the last kKeptEvents, oldest first.
	const std::vector<AudioEvent> &Events() const { return events; }
	void ClearEvents() { events.clear(); }
	double RealTime() const { return realTime; }
	// The current volume, clip name and pause state of a channel (empty name when idle).
	float ChannelVolume(int channel) const;
	std::string_view ChannelClip(int channel) const;
	bool IsChannelPaused(int channel) const;
	// How many samples the clip was given (0 when nothing was rendered).
	size_t ClipSampleCount(int clip) const;

private:
	struct Clip {
		std::string_view name;   // into names
		float length = 0.f;
		size_t samples = 0;
	};
	struct Channel {
		int clip = -1;
		bool loop = false;
		bool paused = false;
		float volume = 0.f;
		double elapsed = 0.0;
	};

	bool Valid(int channel) const { return channel >= 0 && channel < kAudioChannelCount; }
	void Record(const AudioEvent &event);

	int renderRate = 0;
	double realTime = 0.0;
	std::vector<Clip> clips;
	std::deque<std::string> names;   // stable, so that clips and events can point into it
	std::array<Channel, kAudioChannelCount> channels;
	std::vector<AudioEvent> events;
};

} // namespace engine
