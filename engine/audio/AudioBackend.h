#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// Channels 0..23 play effects and per-object loops; 24 and 25 are kept for the two
// sides of a music cross-fade.
constexpr int kEffectChannelCount = 24;
constexpr int kMusicChannelCount = 2;
constexpr int kAudioChannelCount = kEffectChannelCount + kMusicChannelCount;
constexpr int kFirstMusicChannel = kEffectChannelCount;

enum class AudioEventKind { Effect, Loop, Music, Stop };

// The clip data handed to a backend. `samples` is interleaved 16-bit stereo at the
// backend's render rate, or empty when the backend asked for no rendering; it stays
// alive and unmoved until the backend is destroyed. The name is valid during the call only.
struct AudioClipData {
	std::string_view name;
	float length = 0.f;
	std::span<const int16_t> samples;
};

// Where AudioSystem sends its channel commands: a real mixer or a recorder. Volumes
// are final (0..1, every group and switch already applied). Channel numbers are
// always in 0..kAudioChannelCount-1; clip ids are those given to AddClip.
class AudioBackend {
public:
	virtual ~AudioBackend() = default;

	// The sample rate clips must be rendered at, or 0 when this backend needs no
	// sample data (only the lengths).
	virtual int RenderRate() const = 0;
	virtual void AddClip(int clip, const AudioClipData &data) = 0;
	// Starts the clip from its beginning on the channel, replacing what played there.
	virtual void Play(int channel, int clip, AudioEventKind kind, bool loop, float volume) = 0;
	virtual void Stop(int channel) = 0;
	virtual void SetVolume(int channel, float volume) = 0;
	virtual void SetPaused(int channel, bool paused) = 0;
	// True from Play until Stop or the end of a one-shot; a paused channel still plays.
	virtual bool IsPlaying(int channel) const = 0;
	// Real seconds since the last call; time scale never reaches here.
	virtual void Update(float realDelta) = 0;
};

} // namespace engine
