/*
 * Drives the popup's large figure on one shared skeleton graphic. Show compares its arguments with
 * the last shown position and skin, and on a change starts either the idle chain or the portal
 * coroutine. Clip callbacks report back through clipDone, which the coroutine waits on, and
 * through OnDanceLoop, which counts danceLoops up from 0; -1 means no dance. Whatever starts a new
 * entrance first stops the coroutine and clears that count, since both would otherwise keep
 * changing the same graphic.
 */
#include "game/roster/CharacterPreview.h"

#include "game/data/CharConfig.h"
#include "game/framework/AudioManager.h"
#include "game/roster/CharacterPortrait.h"
#include "game/squad/CharacterState.h"
#include "game/squad/MixSkinManager.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char *kIdle = "idle";
constexpr const char *kIdle2 = "idle2";
constexpr const char *kIdle2Fake = "idle2_fake";
constexpr int32_t kHatCharacter = 1;
constexpr int32_t kHatSkin = 3;

void SetActive(engine::GameObject *object, bool active)
{
	if(object)
		object->SetActive(active);
}

void SetScale(engine::GameObject *object, float scale)
{
	if(object)
		if(auto *rect = object->GetComponent<engine::RectTransform>())
			rect->SetLocalScale({scale, scale});
}

} // namespace

void CharacterPreview::ResetPreview()
{
	// No roster position is -1, so the next Show takes the changed path even for the character
	// shown before.
	previousIdCharPreview = -1;
	previousIdSkinPreview = -1;
	StopAllRoutines();
	danceLoops = -1;
	SetActive(upgradeEffect, false);
	SetActive(witchMask, false);
	SetActive(fadeImage, false);
	SetScale(portalEffect, 0.f);
	SetScale(groundPortal, 0.f);
}

// PortalIntro leaves the mask on when it ends, so this stays true after the entrance, until
// another character is shown or the preview is reset.
bool CharacterPreview::IsPortalShown() const { return witchMask && witchMask->ActiveSelf(); }

void CharacterPreview::Show(int32_t index, const CharConfig *config, int32_t skin, engine::Colour tint)
{
	if(!skeletonGraphic)
		return;
	const bool characterChanged = index != previousIdCharPreview;
	if(characterChanged)
	{
		previousIdCharPreview = index;
		// Two characters can share a skin index: going from position 2, skin 0 to position 3, skin
		// 0 must still load the new rig, and -1 forces that.
		previousIdSkinPreview = -1;
		SetActive(witchMask, false);
	}
	const bool skinChanged = skin != previousIdSkinPreview;
	if(skinChanged)
	{
		previousIdSkinPreview = skin;
		SetActive(headPiece, false);
		CharacterPortrait::Show(*skeletonGraphic, config, config ? skin : 0, tint);
		SetActive(headPiece, config && config->id == kHatCharacter && skin == kHatSkin);
	}
	// Applied on unchanged calls too, so a switch from the lock colour to white shows without
	// restarting the entrance.
	skeletonGraphic->State().SetColour(tint);
	if(headPiece)
		if(auto *hat = headPiece->GetComponent<engine::Image>())
			hat->SetColour(engine::Colour::Rgb(0x3a, 0x2a, 0x1e) * tint);
	if(!config || !(characterChanged || skinChanged))
		return;
	// A portal coroutine still waiting would otherwise resume later and put its own clips over the
	// new figure.
	StopAllRoutines();
	danceLoops = -1;
	if(config->type == CharacterNameType::Witch)
		StartRoutine(PortalIntro());
	else
	{
		SetActive(witchMask, false);
		SetScale(portalEffect, 0.f);
		SetScale(groundPortal, 0.f);
		PlayIdle(*config);
	}
	// Played on a skin change as well as a character change; id 4 asks for "CharIdleShow4", and a
	// character without such a clip stays silent.
	const std::string voice = "CharIdleShow" + std::to_string(config->id);
	if(audioSource && AudioManager::Exists() && AudioManager::Instance().GetAudioClip(voice))
		audioSource->PlayOneShot(voice);
}

void CharacterPreview::PlayIdle(const CharConfig &)
{
	engine::SkeletonGraphic &graphic = *skeletonGraphic;
	if(MixSkinManager::HasAnimation(graphic, kIdle2))
	{
		// The one-shot clip plays first and the looping idle is queued behind it on track 0; a rig
		// lacking the first goes straight to the loop.
		MixSkinManager::SetAnimation(graphic, kIdle2, false, 1.f);
		graphic.State().AddAnimation(0, kIdle, true);
	}
	else
		MixSkinManager::SetAnimation(graphic, kIdle, true, 1.f);
}

void CharacterPreview::ScalePortal(float end)
{
	engine::TweenOptions options;
	options.ease = engine::Ease::InOutQuad;
	options.realTime = true;
	for(engine::GameObject *piece : {portalEffect, groundPortal})
		if(piece && piece->ActiveInHierarchy())
			engine::Tweens::Scale(*piece, {end, end}, kPortalSeconds, options);
}

// Opens the portal while the first clip plays, runs the second under fadeImage if the rig has it,
// then settles into idle and shrinks the portal.
engine::Routine CharacterPreview::PortalIntro()
{
	SetActive(witchMask, true);
	SetScale(portalEffect, 0.f);
	SetScale(groundPortal, 0.f);
	ScalePortal(1.f);
	clipDone = false;
	MixSkinManager::SetAnimation(*skeletonGraphic, kIdle2Fake, false, 1.f, [this] { clipDone = true; });
	co_await engine::WaitUntil([this] { return clipDone; });
	if(MixSkinManager::HasAnimation(*skeletonGraphic, kIdle2))
	{
		SetActive(fadeImage, true);
		// The first clip left this true; without clearing it the second wait would pass at once
		// and idle would cut the clip short.
		clipDone = false;
		MixSkinManager::SetAnimation(*skeletonGraphic, kIdle2, false, 1.f, [this] { clipDone = true; });
		co_await engine::WaitUntil([this] { return clipDone; });
	}
	MixSkinManager::SetAnimation(*skeletonGraphic, kIdle, true, 1.f);
	SetActive(fadeImage, false);
	ScalePortal(0.f);
}

void CharacterPreview::CharacterDanceAnim()
{
	if(!skeletonGraphic || !skeletonGraphic->InstanceExists()
		|| MixSkinManager::IsCurrentAnimation(*skeletonGraphic, kIdle2))
		return;
	const size_t pick = GetEngine().Random(engine::RandomStreamId::Visual)
		.PickIndex(CharacterState::Dances.size()).value_or(0);
	danceLoops = 0;
	MixSkinManager::SetAnimation(*skeletonGraphic, CharacterState::Dances[pick], true, 1.f, [this] { OnDanceLoop(); });
	if(AudioManager::Exists())
		AudioManager::Instance().Shot("Yeah");
}

void CharacterPreview::OnDanceLoop()
{
	// With kDanceLoops at 3, the first two calls return at counts 1 and 2, and the third goes on
	// to idle. A negative count means the dance was cancelled, so a late callback changes nothing.
	if(danceLoops < 0 || ++danceLoops < kDanceLoops)
		return;
	danceLoops = -1;
	MixSkinManager::SetAnimation(*skeletonGraphic, kIdle, true, 1.f);
}

void CharacterPreview::PlayUpgradeEffect()
{
	if(!upgradeEffect || !Owner().ActiveInHierarchy())
		return;
	// The burst restarts from its start on every upgrade.
	upgradeEffect->SetActive(false);
	upgradeEffect->SetActive(true);
	SetScale(upgradeEffect, 0.4f);
	engine::TweenOptions options;
	options.ease = engine::Ease::OutQuad;
	options.realTime = true;
	engine::GameObject *effect = upgradeEffect;
	// Holding a handle instead of the pointer lets the callback do nothing if the effect object is
	// destroyed before the tween ends.
	options.onComplete = [handle = effect->GetHandle()] {
		if(engine::GameObject *live = handle.Get())
			live->SetActive(false);
	};
	engine::Tweens::Scale(*effect, {1.3f, 1.3f}, 0.6f, options);
}

void CharacterPreview::OnLateUpdate(const engine::FrameTime &)
{
	if(!headPiece || !headPiece->ActiveSelf() || !skeletonGraphic)
		return;
	const engine::SkeletonPose::Bone *head = skeletonGraphic->Pose().FindBone("head");
	auto *rect = headPiece->GetComponent<engine::RectTransform>();
	if(!head || !rect)
		return;
	// A band across the top of the head, in the figure's own pixels (the figure's frame
	// is the one it is drawn in).
	if(const auto *figure = skeletonGraphic->Owner().GetComponent<engine::RectTransform>())
		skeletonGraphic->SetRect(figure->LocalRect());
	const engine::Affine2D toCanvas = skeletonGraphic->SkeletonToCanvas();
	// The absolute value keeps the band's size positive when the figure is mirrored; a scale of
	// 200 gives a band 68 by 16.
	const float scale = std::abs(toCanvas.a);
	// The 0.27 offset is in the head bone's own space, so the band's position follows the head as
	// it tilts.
	rect->SetAnchoredPosition(toCanvas.Apply(head->world.Apply({0.f, 0.27f})));
	rect->SetSizeDelta({0.34f * scale, 0.08f * scale});
}

void CharacterPreview::OnDisable()
{
	// Makes IsDancing false while hidden and turns any later loop callback into a no-op.
	danceLoops = -1;
}

} // namespace game
