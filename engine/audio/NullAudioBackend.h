#pragma once

#include "engine/audio/AudioBackend.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// What the null backend saw: one entry per play or stop, stamped with real time.
struct AudioEvent {
	double realTime = 0.0;
	AudioEventKind kind = AudioEventKind::Effect;
	std::string name;
	int channel = -1;
	float volume = 0.f;
};

// A backend without sound: headless runs and tests. It knows each clip's length, so a
// one-shot stops playing once that much unpaused real time has passed, and it records
// every play and stop. Normally it asks for no rendering; a render rate can be given
// so that tests exercise the synthesiser through AudioSystem.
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
		std::string name;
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

	int renderRate = 0;
	double realTime = 0.0;
	std::vector<Clip> clips;
	std::array<Channel, kAudioChannelCount> channels;
	std::vector<AudioEvent> events;
};

} // namespace engine
