/*
 * Plays a character's sounds on one AudioSource and keeps its mute in step with three bus events.
 * Pause and continue set the mute outright, while a popup change asks the installed query; each
 * overwrites the last, so the latest event wins. Named clips are looked up in AudioManager first.
 */
#include "game/squad/CharacterAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"

#include <optional>
#include <string>

namespace game {

namespace {

// One query shared by all characters. Being a function-local static, it is built on first use and
// so is ready whenever the setter is called.
CharacterAudioController::PopupMuteQuery &PopupQuery()
{
	static CharacterAudioController::PopupMuteQuery query;
	return query;
}

} // namespace

void CharacterAudioController::SetMuteAudioShowPopupQuery(PopupMuteQuery query) { PopupQuery() = std::move(query); }

bool CharacterAudioController::isMuteAudioShowPopup() { return PopupQuery() && PopupQuery()(); }

void CharacterAudioController::OnCreate()
{
	source = Owner().GetComponent<engine::AudioSource>();
	if(!source)
		source = &Owner().AddComponent<engine::AudioSource>();
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenForLife(*this, EventID::PauseGame, [this](const void *, const std::any &) { SetMute(true); });
	bus.ListenForLife(*this, EventID::ContinueGame, [this](const void *, const std::any &) { SetMute(false); });
	bus.ListenForLife(*this, EventID::ChangeAudioFollowPopup,
		[this](const void *, const std::any &) { SetMute(isMuteAudioShowPopup()); });
}

void CharacterAudioController::SetMute(bool mute)
{
	// Recorded even without a source, so IsMuted reports the last request.
	muted = mute;
	if(source)
		source->SetMute(mute);
}

void CharacterAudioController::ShotAudioClip(std::string_view name)
{
	AudioManager *sound = AudioManager::TryGet();
	if(!source || !sound || !sound->IsSoundAllowed())
		return;
	if(std::optional<std::string_view> clip = sound->GetAudioClip(name))
		source->PlayOneShot(*clip);
}

// Makes neither the source check nor the IsSoundAllowed check of ShotAudioClip; the bare name goes
// to the service.
void CharacterAudioController::ShotAudioClipNoAdd(std::string_view name)
{
	if(AudioManager *sound = AudioManager::TryGet())
		sound->Shot(name);
}

void CharacterAudioController::SetLoop(bool loop)
{
	if(source)
		source->SetLoop(loop);
}

void CharacterAudioController::Play()
{
	if(source)
		source->Play();
}

void CharacterAudioController::StopAudioClip()
{
	if(source)
		source->Stop();
}

} // namespace game
