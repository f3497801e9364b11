/*
 * Simulates playback without making sound. AddClip fills a table indexed by clip number, Play
 * points a channel at an entry of that table, and Update moves one clock forward and frees the
 * channels whose one-shot has run out. A clip must therefore be added before it is played, or Play
 * ignores the request. Clip names live in a deque that only grows, because the table and the
 * recorded events hold views into it.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

NullAudioBackend::NullAudioBackend(int renderRate) : renderRate(renderRate > 0 ? renderRate : 0) {}

void NullAudioBackend::AddClip(int clip, const AudioClipData &data)
{
	if(clip < 0)
		return;
	// Numbers may arrive in any order: adding clip 5 first grows the table to six entries, the
	// others nameless and of length 0.
	if(clips.size() <= static_cast<size_t>(clip))
		clips.resize(static_cast<size_t>(clip) + 1);
	clips[static_cast<size_t>(clip)] = {names.emplace_back(data.name), data.length, data.samples.size()};
}

void NullAudioBackend::Record(const AudioEvent &event)
{
	// Dropping the older half at once keeps the cost per sound constant and the storage
	// at its first full size.
	if(events.capacity() < 2 * kKeptEvents)
		events.reserve(2 * kKeptEvents);
	// At 4096 entries the oldest 2048 go, so 2049 remain after the push.
	if(events.size() >= 2 * kKeptEvents)
		events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(kKeptEvents));
	events.push_back(event);
}

void NullAudioBackend::Play(int channel, int clip, AudioEventKind kind, bool loop, float volume)
{
	if(!Valid(channel) || clip < 0 || static_cast<size_t>(clip) >= clips.size())
		return;
	// Takes over a busy channel without recording a Stop, and clears its pause and elapsed time.
	channels[static_cast<size_t>(channel)] = {clip, loop, false, volume, 0.0};
	Record({realTime, kind, clips[static_cast<size_t>(clip)].name, channel, volume});
}

void NullAudioBackend::Stop(int channel)
{
	if(!IsPlaying(channel))
		return;
	Channel &state = channels[static_cast<size_t>(channel)];
	// Recorded before the reset below, which wipes the clip and volume it reads.
	Record({realTime, AudioEventKind::Stop, clips[static_cast<size_t>(state.clip)].name, channel, state.volume});
	state = Channel{};
}

void NullAudioBackend::SetVolume(int channel, float volume)
{
	if(Valid(channel))
		channels[static_cast<size_t>(channel)].volume = volume;
}

void NullAudioBackend::SetPaused(int channel, bool paused)
{
	if(Valid(channel))
		channels[static_cast<size_t>(channel)].paused = paused;
}

bool NullAudioBackend::IsPlaying(int channel) const
{
	return Valid(channel) && channels[static_cast<size_t>(channel)].clip >= 0;
}

void NullAudioBackend::Update(float realDelta)
{
	// Written as a negation so that NaN is turned away along with zero and negative steps.
	if(!(realDelta > 0.f))
		return;
	realTime += realDelta;
	for(Channel &state : channels)
	{
		if(state.clip < 0 || state.paused)
			continue;
		state.elapsed += realDelta;
		// A one-shot ends by itself, like a mixer channel running out of samples.
		if(!state.loop && state.elapsed >= clips[static_cast<size_t>(state.clip)].length)
			state = Channel{};
	}
}

float NullAudioBackend::ChannelVolume(int channel) const
{
	return IsPlaying(channel) ? channels[static_cast<size_t>(channel)].volume : 0.f;
}

std::string_view NullAudioBackend::ChannelClip(int channel) const
{
	if(!IsPlaying(channel))
		return {};
	return clips[static_cast<size_t>(channels[static_cast<size_t>(channel)].clip)].name;
}

bool NullAudioBackend::IsChannelPaused(int channel) const
{
	return IsPlaying(channel) && channels[static_cast<size_t>(channel)].paused;
}

size_t NullAudioBackend::ClipSampleCount(int clip) const
{
	return clip >= 0 && static_cast<size_t>(clip) < clips.size() ? clips[static_cast<size_t>(clip)].samples : 0;
}

} // namespace engine
