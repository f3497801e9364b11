#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

namespace engine {

namespace {

constexpr int kPreferredRate = 44100;
constexpr int kChunkFrames = 1024;
// Each clip peaks just below full scale and the mixer adds channels with saturation, so a
// burst of loud sounds over the music would hit the rails; every channel keeps this much
// headroom.
constexpr double kMixHeadroom = 0.7;

int MixerVolume(float volume)
{
	return static_cast<int>(RoundHalfEven(static_cast<double>(Clamp01(volume)) * kMixHeadroom * MIX_MAX_VOLUME));
}

} // namespace

struct MixerAudioBackend::Device {
	int rate = kPreferredRate;
	std::vector<Mix_Chunk *> chunks;
};

MixerAudioBackend::MixerAudioBackend()
{
	if(SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
	{
		Log::Once("audio.device", LogLevel::Warning, std::string("Audio: no sound device (") + SDL_GetError() +
			"); the game plays silently");
		return;
	}
	if(Mix_OpenAudio(kPreferredRate, AUDIO_S16SYS, 2, kChunkFrames) != 0)
	{
		Log::Once("audio.device", LogLevel::Warning, std::string("Audio: the mixer did not open (") + Mix_GetError() +
			"); the game plays silently");
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return;
	}
	int rate = 0;
	Uint16 format = 0;
	int channels = 0;
	Mix_QuerySpec(&rate, &format, &channels);
	// Clips are rendered as 16-bit stereo; a device that wants anything else gets it
	// converted by SDL instead of by us.
	if(format != AUDIO_S16SYS || channels != 2)
	{
		Mix_CloseAudio();
		if(Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0)
		{
			Log::Once("audio.device", LogLevel::Warning, std::string("Audio: the mixer did not open (") + Mix_GetError() +
				"); the game plays silently");
			SDL_QuitSubSystem(SDL_INIT_AUDIO);
			return;
		}
	}
	Mix_AllocateChannels(kAudioChannelCount);
	// We choose every channel ourselves; reserving all of them keeps SDL_mixer from
	// picking one on its own.
	Mix_ReserveChannels(kAudioChannelCount);
	device = std::make_unique<Device>();
	device->rate = rate > 0 ? rate : kPreferredRate;
	Log::Info("Audio: mixer open at " + std::to_string(device->rate) + " Hz, " + std::to_string(kAudioChannelCount) +
		" channels");
}

MixerAudioBackend::~MixerAudioBackend()
{
	if(!device)
		return;
	Mix_HaltChannel(-1);
	for(Mix_Chunk *chunk : device->chunks)
		if(chunk)
			Mix_FreeChunk(chunk);
	Mix_CloseAudio();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::RenderRate() const { return device ? device->rate : fallback.RenderRate(); }

void MixerAudioBackend::AddClip(int clip, const AudioClipData &data)
{
	if(!device)
	{
		fallback.AddClip(clip, data);
		return;
	}
	if(clip < 0)
		return;
	if(device->chunks.size() <= static_cast<size_t>(clip))
		device->chunks.resize(static_cast<size_t>(clip) + 1, nullptr);
	if(data.samples.empty())
		return;
	// The chunk points into the caller's buffer (no copy); AudioSystem keeps it alive.
	auto *bytes = reinterpret_cast<Uint8 *>(const_cast<int16_t *>(data.samples.data()));
	Mix_Chunk *chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(data.samples.size_bytes()));
	if(!chunk)
		Log::Warning("Audio: clip \"" + std::string(data.name) + "\" not accepted by the mixer: " + Mix_GetError());
	device->chunks[static_cast<size_t>(clip)] = chunk;
}

void MixerAudioBackend::Play(int channel, int clip, AudioEventKind kind, bool loop, float volume)
{
	if(!device)
	{
		fallback.Play(channel, clip, kind, loop, volume);
		return;
	}
	if(clip < 0 || static_cast<size_t>(clip) >= device->chunks.size() || !device->chunks[static_cast<size_t>(clip)])
		return;
	Mix_Volume(channel, MixerVolume(volume));
	if(Mix_PlayChannel(channel, device->chunks[static_cast<size_t>(clip)], loop ? -1 : 0) < 0)
		Log::Once("audio.play", LogLevel::Warning, std::string("Audio: the mixer refused to play: ") + Mix_GetError());
}

void MixerAudioBackend::Stop(int channel)
{
	if(!device)
		fallback.Stop(channel);
	else
		Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(int channel, float volume)
{
	if(!device)
		fallback.SetVolume(channel, volume);
	else
		Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::SetPaused(int channel, bool paused)
{
	if(!device)
		fallback.SetPaused(channel, paused);
	else if(paused)
		Mix_Pause(channel);
	else
		Mix_Resume(channel);
}

bool MixerAudioBackend::IsPlaying(int channel) const
{
	if(!device)
		return fallback.IsPlaying(channel);
	return Mix_Playing(channel) != 0;
}

void MixerAudioBackend::Update(float realDelta)
{
	if(!device)
		fallback.Update(realDelta);
}

} // namespace engine
