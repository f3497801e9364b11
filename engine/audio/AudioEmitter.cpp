/*
 * Starts sounds through the AudioSystem and remembers each as a channel with its play id. Later
 * calls check that pair with IsOurs before touching a channel, since channels are shared and may
 * have passed to another sound.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/MathUtil.h"

#include <algorithm>

namespace engine {

AudioEmitter::AudioEmitter(AudioSystem &audio)
	: audio(&audio)
{
	// Emitters live on pooled objects made before play; their first shots in play (a
	// death cry, a gunshot) then find room for the few that overlap.
	oneShots.reserve(4);
}

AudioEmitter::~AudioEmitter() { Stop(); }

bool AudioEmitter::IsOurs(const Playing &playing) const
{
	// The channel test comes first, so an empty record never asks about channel -1.
	return playing.channel >= 0 && audio->ChannelPlayId(playing.channel) == playing.playId;
}

void AudioEmitter::SetVolume(float value)
{
	volume = Clamp01(value);
	if(IsOurs(main))
		audio->SetChannelVolume(main.channel, ChannelVolume());
	for(const Playing &shot : oneShots)
		if(IsOurs(shot))
			audio->SetChannelVolume(shot.channel, ChannelVolume());
}

void AudioEmitter::SetMute(bool value)
{
	mute = value;
	// Sends the volume again; ChannelVolume turns it into 0 while muted, and the stored value
	// survives for unmuting.
	SetVolume(volume);
}

void AudioEmitter::Play()
{
	if(IsOurs(main))
		audio->StopChannel(main.channel);
	// Cleared before starting, so if no channel is given Channel() returns -1.
	main = {};
	// Starts even when muted, at volume 0, so unmuting brings the sound in midway.
	const int channel = loop ? audio->PlayLoop(clip, ChannelVolume()) : audio->PlayEffect(clip, ChannelVolume());
	if(channel >= 0)
		main = {channel, audio->ChannelPlayId(channel)};
}

void AudioEmitter::Stop()
{
	if(IsOurs(main))
		audio->StopChannel(main.channel);
	main = {};
	for(const Playing &shot : oneShots)
		if(IsOurs(shot))
			audio->StopChannel(shot.channel);
	oneShots.clear();
}

void AudioEmitter::PlayOneShot(std::string_view name)
{
	// Dropped before the mute test, so finished records go even while muted and the list stays
	// short.
	std::erase_if(oneShots, [this](const Playing &shot) { return !IsOurs(shot); });
	if(mute)
		return;
	const int channel = audio->PlayEffect(name, ChannelVolume());
	if(channel >= 0)
		oneShots.push_back({channel, audio->ChannelPlayId(channel)});
}

bool AudioEmitter::IsPlaying() const { return IsOurs(main); }

} // namespace engine
