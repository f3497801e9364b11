/*
 * Turns recipes into numbered clips and plays them through a backend, with the low channels for
 * effects and the two from kFirstMusicChannel for music. Names resolve to clip ids through Lookup,
 * and both kinds of sound start in StartOnChannel, which honours the pause. The backend decides
 * whether a channel is still sounding; the arrays here remember what was started on it and at what
 * own volume or fade. Channel volumes are derived from those records and the group volumes, so a
 * setting can change at any moment. Clips must be loaded before they are asked for by name.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> audioBackend) : backend(std::move(audioBackend))
{
	// A null backend is replaced here, so the other methods use the pointer unchecked.
	if(!backend)
		backend = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem()
{
	// The mixer reads straight from our sample buffers: it must go before they do.
	for(int channel = 0; channel < kAudioChannelCount; ++channel)
		backend->Stop(channel);
	backend.reset();
}

bool AudioSystem::LoadRecipes(std::string_view text, std::string_view sourcePath)
{
	SoundRecipeSet set = SoundRecipeReader::Read(text, sourcePath);
	// A rate of zero or less means the backend wants no samples: clips are then registered with
	// name and length only.
	const int rate = backend->RenderRate();
	// Rendering time is measured for the start-up log only; nothing depends on it.
	const auto begin = std::chrono::steady_clock::now();
	int rendered = 0;
	double seconds = 0.0;
	for(SoundRecipe &recipe : set.recipes)
	{
		// The first clip of a name wins. The duplicate counts as an error, so the load returns
		// false although the other recipes are still registered.
		if(clipIds.count(recipe.name))
		{
			Log::Warning(std::string(sourcePath) + ": /clips/" + recipe.name +
				": a clip of this name is already registered (clip skipped)");
			++set.errors;
			continue;
		}
		Clip clip;
		clip.name = recipe.name;
		clip.length = recipe.length;
		if(rate > 0)
		{
			RenderedSound sound = SoundSynth::Render(recipe, rate);
			// Invalid samples are only reported: the clip is still registered and does not make
			// the load fail.
			if(!sound.finite)
				Log::Warning(std::string(sourcePath) + ": /clips/" + recipe.name +
					": the recipe produced invalid samples (silenced)");
			clip.samples = std::move(sound.samples);
			++rendered;
			seconds += recipe.length;
		}
		// The id is the clip's index in clips, so entries must never be removed or reordered. The
		// map entry is made first because the move below empties clip.name.
		const int id = static_cast<int>(clips.size());
		clipIds.emplace(clip.name, id);
		clips.push_back(std::move(clip));
		// The backend gets views of the stored clip, not of the local one. When clips grows, each
		// Clip is moved and its sample buffer keeps its address, so the mixer's pointers stay
		// good.
		const Clip &stored = clips.back();
		backend->AddClip(id, {stored.name, stored.length, stored.samples});
	}
	if(rendered > 0)
	{
		const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
		char line[160];
		std::snprintf(line, sizeof(line), "Audio: rendered %d clips (%.1f s of sound) at %d Hz in %.0f ms", rendered,
			seconds, rate, elapsed);
		if(elapsed > kRenderBudgetMilliseconds)
			Log::Warning(std::string(line) + ", over the start-up budget");
		else
			Log::Info(line);
	}
	return set.errors == 0;
}

bool AudioSystem::LoadRecipeFile(const std::string &path)
{
	std::ifstream file(path, std::ios::binary);
	if(!file)
	{
		Log::Error(path + ": the sound recipes cannot be read");
		return false;
	}
	std::ostringstream text;
	text << file.rdbuf();
	return LoadRecipes(text.str(), path);
}

bool AudioSystem::HasClip(std::string_view name) const { return clipIds.find(name) != clipIds.end(); }

float AudioSystem::ClipLength(std::string_view name) const
{
	const auto it = clipIds.find(name);
	return it == clipIds.end() ? 0.f : clips[static_cast<size_t>(it->second)].length;
}

int AudioSystem::Lookup(std::string_view name) const
{
	const auto it = clipIds.find(name);
	if(it != clipIds.end())
		return it->second;
	Log::Once("audio.missing." + std::string(name), LogLevel::Warning,
		"Audio: no clip named \"" + std::string(name) + "\"");
	return -1;
}

void AudioSystem::Update(float realDelta)
{
	// Written as a negated comparison so that NaN is rejected along with zero and negative deltas.
	if(!(realDelta > 0.f) || !std::isfinite(realDelta))
		return;
	backend->Update(realDelta);
	if(paused)
		return;
	// Share of a full fade covered this frame: a delta of 0.1 s gives 0.2, so a fade from 0 to 1
	// takes five such frames.
	const float step = realDelta / kMusicFadeSeconds;
	for(int slot = 0; slot < kMusicChannelCount; ++slot)
	{
		MusicSlot &state = music[static_cast<size_t>(slot)];
		if(state.clip < 0 || state.fade == state.target)
			continue;
		state.fade = MoveTowards(state.fade, state.target, step);
		const int channel = kFirstMusicChannel + slot;
		// Testing the target as well spares a track that is only starting its fade-in. A finished
		// fade-out frees the slot by resetting clip to -1.
		if(state.fade <= 0.f && state.target <= 0.f)
		{
			backend->Stop(channel);
			state = MusicSlot{};
		}
		else
			backend->SetVolume(channel, EffectiveMusicVolume() * state.fade);
	}
}

bool AudioSystem::IsSlotPlaying(int slot) const
{
	return music[static_cast<size_t>(slot)].clip >= 0 && backend->IsPlaying(kFirstMusicChannel + slot);
}

void AudioSystem::PlayMusic(std::string_view name)
{
	const int clip = Lookup(name);
	if(clip < 0)
		return;
	// A current track whose channel has gone idle does not count, so asking for it again starts it
	// afresh.
	const bool alreadyCurrent = currentMusicSlot >= 0 && music[static_cast<size_t>(currentMusicSlot)].clip == clip &&
		IsSlotPlaying(currentMusicSlot);
	if(alreadyCurrent)
		return;
	// The two slots alternate. With A in slot 0, asking for B fades slot 0 out and starts B in
	// slot 1; asking for A again within the fade finds it still in slot 0 and only turns its
	// target back to 1. A third track instead takes over the slot that was fading out.
	const int incoming = currentMusicSlot >= 0 ? 1 - currentMusicSlot : ChooseIdleMusicSlot(clip);
	if(currentMusicSlot >= 0)
		music[static_cast<size_t>(currentMusicSlot)].target = 0.f;
	MusicSlot &state = music[static_cast<size_t>(incoming)];
	const int channel = kFirstMusicChannel + incoming;
	if(state.clip == clip && IsSlotPlaying(incoming))
		state.target = 1.f;   // it was fading out: turn it round where it is
	else
	{
		state = MusicSlot{clip, 0.f, 1.f};
		StartOnChannel(channel, clip, AudioEventKind::Music, true, 0.f);
	}
	currentMusicSlot = incoming;
}

int AudioSystem::ChooseIdleMusicSlot(int clip) const
{
	// After StopMusic both sides may still be fading out: reuse the one holding the
	// track, else a silent one, else the quieter one.
	for(int slot = 0; slot < kMusicChannelCount; ++slot)
		if(music[static_cast<size_t>(slot)].clip == clip && IsSlotPlaying(slot))
			return slot;
	for(int slot = 0; slot < kMusicChannelCount; ++slot)
		if(!IsSlotPlaying(slot))
			return slot;
	return music[0].fade <= music[1].fade ? 0 : 1;
}

void AudioSystem::StopMusic()
{
	// The tracks keep sounding until Update has faded them out, but CurrentMusic is empty from now
	// on.
	for(MusicSlot &state : music)
		state.target = 0.f;
	currentMusicSlot = -1;
}

std::string_view AudioSystem::CurrentMusic() const
{
	if(currentMusicSlot < 0 || !IsSlotPlaying(currentMusicSlot))
		return {};
	return clips[static_cast<size_t>(music[static_cast<size_t>(currentMusicSlot)].clip)].name;
}

int AudioSystem::PlayEffect(std::string_view name, float volume) { return StartEffect(name, volume, false); }

int AudioSystem::PlayLoop(std::string_view name, float volume) { return StartEffect(name, volume, true); }

// Play ids grow with every start, so the lowest id is the oldest sound. If all channels are busy
// and the lowest ids are 5 (a loop), 7 and 9 (one-shots), the channel of 7 is taken.
int AudioSystem::ChooseEffectChannel() const
{
	int oldestShot = -1;
	int oldestAny = 0;
	for(int channel = 0; channel < kEffectChannelCount; ++channel)
	{
		if(!backend->IsPlaying(channel))
			return channel;
		const EffectChannel &state = effects[static_cast<size_t>(channel)];
		if(state.playId < effects[static_cast<size_t>(oldestAny)].playId)
			oldestAny = channel;
		if(!state.loop && (oldestShot < 0 || state.playId < effects[static_cast<size_t>(oldestShot)].playId))
			oldestShot = channel;
	}
	// A one-shot is nearly over anyway; a loop belongs to an object that expects it to go on.
	return oldestShot >= 0 ? oldestShot : oldestAny;
}

int AudioSystem::StartEffect(std::string_view name, float volume, bool loop)
{
	const int clip = Lookup(name);
	if(clip < 0)
		return -1;
	const int channel = ChooseEffectChannel();
	if(backend->IsPlaying(channel))
		backend->Stop(channel);
	EffectChannel &state = effects[static_cast<size_t>(channel)];
	// The sound's own volume is stored without the group volumes, so ApplyVolumes can recompute
	// the product later. Ids start at 1, which leaves 0 to mean idle.
	state = EffectChannel{clip, Clamp01(volume), loop, nextPlayId++};
	StartOnChannel(channel, clip, loop ? AudioEventKind::Loop : AudioEventKind::Effect, loop,
		state.volume * EffectiveEffectsVolume());
	return channel;
}

void AudioSystem::StartOnChannel(int channel, int clip, AudioEventKind kind, bool loop, float volume)
{
	backend->Play(channel, clip, kind, loop, volume);
	// The hold has to follow Play, since it acts on the sound just started.
	if(paused)
		backend->SetPaused(channel, true);
}

void AudioSystem::StopChannel(int channel)
{
	// Music channels and the -1 of a failed start are ignored, so callers can pass a returned
	// channel back unchecked.
	if(!IsEffectChannel(channel))
		return;
	backend->Stop(channel);
	effects[static_cast<size_t>(channel)] = EffectChannel{};
}

bool AudioSystem::IsChannelPlaying(int channel) const
{
	return IsEffectChannel(channel) && backend->IsPlaying(channel);
}

void AudioSystem::SetChannelVolume(int channel, float volume)
{
	if(!IsChannelPlaying(channel))
		return;
	EffectChannel &state = effects[static_cast<size_t>(channel)];
	state.volume = Clamp01(volume);
	backend->SetVolume(channel, state.volume * EffectiveEffectsVolume());
}

uint64_t AudioSystem::ChannelPlayId(int channel) const
{
	// The record keeps its id when a sound ends by itself, so the backend is asked first.
	return IsChannelPlaying(channel) ? effects[static_cast<size_t>(channel)].playId : 0;
}

float AudioSystem::EffectiveMusicVolume() const
{
	// Switching off or muting yields volume 0 rather than a stop, so tracks run on silently and
	// are heard again later. Master 0.5 with music 0.8 gives 0.4.
	return musicEnabled && !muted ? masterVolume * musicVolume : 0.f;
}

float AudioSystem::EffectiveEffectsVolume() const
{
	return effectsEnabled && !muted ? masterVolume * effectsVolume : 0.f;
}

// Idle channels are skipped because the next start computes its own volume. Music is scaled by its
// current fade, so a change in mid-fade causes no jump: 0.4 at fade 0.5 sets 0.2.
void AudioSystem::ApplyVolumes()
{
	for(int channel = 0; channel < kEffectChannelCount; ++channel)
		if(backend->IsPlaying(channel))
			backend->SetVolume(channel, effects[static_cast<size_t>(channel)].volume * EffectiveEffectsVolume());
	for(int slot = 0; slot < kMusicChannelCount; ++slot)
		if(IsSlotPlaying(slot))
			backend->SetVolume(kFirstMusicChannel + slot, EffectiveMusicVolume() * music[static_cast<size_t>(slot)].fade);
}

void AudioSystem::SetMasterVolume(float volume)
{
	masterVolume = Clamp01(volume);
	ApplyVolumes();
}

void AudioSystem::SetMusicVolume(float volume)
{
	musicVolume = Clamp01(volume);
	ApplyVolumes();
}

void AudioSystem::SetEffectsVolume(float volume)
{
	effectsVolume = Clamp01(volume);
	ApplyVolumes();
}

void AudioSystem::SetMusicEnabled(bool enabled)
{
	musicEnabled = enabled;
	ApplyVolumes();
}

void AudioSystem::SetEffectsEnabled(bool enabled)
{
	effectsEnabled = enabled;
	ApplyVolumes();
}

void AudioSystem::SetMuted(bool mute)
{
	muted = mute;
	ApplyVolumes();
}

void AudioSystem::PauseAll()
{
	if(paused)
		return;
	paused = true;
	for(int channel = 0; channel < kAudioChannelCount; ++channel)
		if(backend->IsPlaying(channel))
			backend->SetPaused(channel, true);
}

void AudioSystem::ResumeAll()
{
	if(!paused)
		return;
	paused = false;
	// Relies on the backend reporting a held channel as playing; otherwise it would never be
	// released.
	for(int channel = 0; channel < kAudioChannelCount; ++channel)
		if(backend->IsPlaying(channel))
			backend->SetPaused(channel, false);
}

} // namespace engine
