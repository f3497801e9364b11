/*
 * Shows one of three scenes when a mission is done and holds the player there until the continue
 * button is tapped. Init picks the scene from the mission type and from whether a character config
 * came along, and starts it as the routine named "Show", so that a new Init or a disable can stop
 * it. The scenes wait on real time because Init posts PauseGame. Each reveals the button that Init
 * hid; a tap then runs Continue and CloseAndMoveOn, and OnMenuDisable posts the matching
 * ContinueGame.
 */
#include "game/missions/MissionIngamePopup.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/level/PhaseManager.h"
#include "game/level/PopupFit.h"
#include "game/squad/LoadIconByID.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/CharacterState.h"
#include "game/squad/MixSkinManager.h"
#include "game/store/API.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr engine::Vec2 kPanel{860.f, 1040.f};
const engine::Colour kLight = engine::Colour::Rgb(0xff, 0xe0, 0x7a);
const engine::Colour kFixed = engine::Colour::Rgb(0x3c, 0xc4, 0x6b);
const engine::Colour kBroken = engine::Colour::Rgb(0x5a, 0x5f, 0x6e);

// Copies params[index] into out if it exists and holds exactly a T; otherwise out keeps its value,
// so callers set the default first. any_cast converts nothing: a long in the list does not fill an
// int.
template<class T>
void ReadParam(const std::vector<std::any> &params, size_t index, T &out)
{
	if(index < params.size())
		if(const T *value = std::any_cast<T>(&params[index]))
			out = *value;
}

float RealDelta(engine::Engine &engine) { return engine::MicrosToSeconds(engine.Time().RealDeltaMicros()); }

void Play(std::string_view clip)
{
	if(AudioManager::Exists())
		AudioManager::Instance().Shot(clip);
}

} // namespace

// Builds both the rescue group and the fixer group, because the mission type is not known until
// Init; Init and the scene routines then switch them on and off.
void MissionIngamePopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<MissionIngamePopup>();
	menu._UILayer = eUILayer::Popup;
	const PopupParts parts = PopupBody::Build(root, "Mission complete", kPanel, nullptr, false);
	menu.titleMissionText = parts.title;
	engine::GameObject &panel = parts.panel->Owner();
	// The light behind the reward: a soft glow that shows once the reward is revealed.
	engine::RectTransform &light = engine::RectTransform::Create(panel, "light");
	light.Place({0.5f, 0.f}, {0.f, 160.f}, {620.f, 620.f});
	light.Owner().AddComponent<engine::Image>().SetShape(engine::ShapeKind::Disc);
	light.Owner().GetComponent<engine::Image>()->SetColour(kLight.WithAlpha(0.35f));
	light.Owner().GetComponent<engine::Image>()->SetRaycastTarget(false);
	menu.lightObject = &light.Owner();

	engine::RectTransform &rescue = engine::RectTransform::Create(panel, "rescueObject");
	rescue.Place({0.5f, 0.f}, {0.f, 180.f}, {560.f, 640.f});
	engine::RectTransform &stage = engine::RectTransform::Create(rescue.Owner(), "characterSkeleton");
	stage.Place({0.5f, 0.f}, {0.f, 0.f}, {460.f, 460.f});
	menu.characterSkeleton = &LoadIconByID::AddFigure(stage.Owner(), "figure");
	// The fade group sits on the stage, not on the whole rescue group, so infoRescueText stands at
	// full opacity while the figure beside it is still fading in.
	menu.characterFade = &stage.Owner().AddComponent<engine::CanvasGroup>();
	menu.infoRescueText = &PopupBody::AddText(rescue.Owner(), "infoRescueText", "", 60.f, {0.5f, 0.f}, {0.f, 500.f}, {560.f, 90.f});
	menu.infoRescueText->SetBold(true);
	menu.infoRescueText->SetColour(kLight);
	menu.rescueObject = &rescue.Owner();

	engine::RectTransform &fixer = engine::RectTransform::Create(panel, "normalFixerObject");
	fixer.Place({0.5f, 0.f}, {0.f, 260.f}, {360.f, 360.f});
	menu.normalMissionFixerImage = &fixer.Owner().AddComponent<engine::Image>();
	menu.normalMissionFixerImage->SetShape(engine::ShapeKind::RoundedRect, 40.f);
	menu.normalMissionFixerImage->SetRaycastTarget(false);
	engine::Text &done = PopupBody::AddText(fixer.Owner(), "check", "\u2713", 160.f, {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 360.f});
	done.SetBold(true);
	menu.normalFixerObject = &fixer.Owner();

	menu.continuesButton = &PopupBody::AddButton(panel, "continuesButton", "Continue", {0.5f, 1.f}, {0.f, -130.f}, {460.f, 140.f});
	MissionIngamePopup *self = &menu;
	menu.continuesButton->AddListener([self] { self->Continue(); });
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = kPanel;
}

void MissionIngamePopup::Init(const std::vector<std::any> &params)
{
	// Cleared first because a caller may leave these parameters out, and the popup would then run
	// an earlier mission's callback or show its character. missionType and missionIngameName keep
	// their former values when absent.
	closeEvent = {};
	charConfig = nullptr;
	isRescueAndOwner = false;
	ReadParam(params, 0, missionType);
	ReadParam(params, 1, missionIngameName);
	ReadParam(params, 2, closeEvent);
	ReadParam(params, 3, charConfig);
	ReadParam(params, 4, isRescueAndOwner);
	if(API *api = API::TryGet())
		api->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	continuesButton->Owner().SetActive(false);
	lightObject->SetActive(false);
	EventDispatcher::I().PostEvent(this, EventID::PauseGame);
	PlayOpen();
	const bool rescue = missionType == MissionType::Rescue;
	// Off for every type at this point: the two rescue routines switch the group on themselves
	// once the figure is dressed.
	rescueObject->SetActive(false);
	normalFixerObject->SetActive(!rescue);
	// A scene left from an earlier Init would go on changing the same texts, scale and alpha as
	// the new one.
	StopRoutine("Show");
	// A rescue with a config fades that character in, a rescue with a null config shows the
	// stranger, and any other type shows the mended object.
	if(rescue && charConfig)
		StartRoutine("Show", ShowRescue());
	else if(rescue)
		StartRoutine("Show", ShowRescueOwned());
	else
		StartRoutine("Show", ShowFixed());
}

// Shows the light alone for a second, then brings in the figure. Dressing and the zero alpha come
// before the group is activated, so no undressed or fully opaque figure flashes up.
engine::Routine MissionIngamePopup::ShowRescue()
{
	titleMissionText->SetText("Rescued!");
	const SkinIcon icon{charConfig->type, std::string(CharacterSkinPath::CharacterPath) + "0"};
	if(LoadIconByID::Dress(GetEngine(), *characterSkeleton, icon))
		MixSkinManager::SetAnimation(*characterSkeleton, CharacterState::Idle, true, 1.f);
	characterFade->SetAlpha(0.f);
	infoRescueText->SetText(isRescueAndOwner ? "NEW UNLOCKED" : "NEW AVAILABLE");
	lightObject->SetActive(true);
	co_await engine::WaitRealSeconds(1.f);
	rescueObject->SetActive(true);
	ShowContinue();
	Play("YeahBonus");
	// The fade counts real time: the level behind is paused.
	float alpha = 0.f;
	// Each frame closes a share of the remaining gap: with 0.1 s frames alpha goes 0.2, 0.36,
	// 0.488. This nears 1 without arriving, so the snap ends the loop once the gap is 0.05 or
	// less, after about 1.5 s. The cap at 1 stops a long frame from overshooting: 0.8 s would
	// otherwise give 1.6.
	while(alpha < 1.f)
	{
		co_await engine::NextFrame();
		alpha += (1.f - alpha) * std::min(1.f, 2.f * RealDelta(GetEngine()));
		if(1.f - alpha <= kFadeSnap)
			alpha = 1.f;
		characterFade->SetAlpha(alpha);
	}
}

// The rescue without a config: always the Pistol figure, in a random dance, at full alpha from the
// start. The continue button follows after two seconds.
engine::Routine MissionIngamePopup::ShowRescueOwned()
{
	titleMissionText->SetText("Rescued!");
	const SkinIcon icon{CharacterNameType::Pistol, std::string(CharacterSkinPath::CharacterPath) + "0"};
	if(LoadIconByID::Dress(GetEngine(), *characterSkeleton, icon))
	{
		const size_t dance = static_cast<size_t>(GetEngine().Random(engine::RandomStreamId::Visual).Range(0, static_cast<int32_t>(CharacterState::Dances.size())));
		MixSkinManager::SetAnimation(*characterSkeleton, CharacterState::Dances[dance], true, 1.f);
	}
	// Set outright, since a fade stopped partway by a newer Init would leave the figure half
	// transparent.
	characterFade->SetAlpha(1.f);
	infoRescueText->SetText("RESCUE");
	lightObject->SetActive(true);
	rescueObject->SetActive(true);
	Play("MissionNormalSuccess");
	co_await engine::WaitRealSeconds(2.f);
	ShowContinue();
}

// Runs in four steps: 0.8 s in the broken colour, 0.5 s of growth, 0.5 s of hold in the fixed
// colour, 0.5 s of shrinking. The button appears at the colour change, so the player need not wait
// for the rest.
engine::Routine MissionIngamePopup::ShowFixed()
{
	titleMissionText->SetText(missionType == MissionType::Electronic ? "Power restored!" : "Fixed!");
	normalMissionFixerImage->SetColour(kBroken);
	// A routine stopped partway leaves the object enlarged, so the scale is put back before the
	// scene starts.
	if(auto *rect = normalFixerObject->GetComponent<engine::RectTransform>())
		rect->SetLocalScale({1.f, 1.f});
	co_await engine::WaitRealSeconds(0.8f);
	// The object grows, turns to its mended look and settles, on real time.
	auto *rect = normalFixerObject->GetComponent<engine::RectTransform>();
	for(float t = 0.f; t < 0.5f; t += RealDelta(GetEngine()))
	{
		// Scale runs from 1 towards 1.4; at t = 0.25 it is 1.2.
		if(rect)
			rect->SetLocalScale(engine::Vec2{1.f, 1.f} * (1.f + 0.4f * t / 0.5f));
		co_await engine::NextFrame();
	}
	normalMissionFixerImage->SetColour(kFixed);
	lightObject->SetActive(true);
	ShowContinue();
	Play("MissionNormalSuccess");
	co_await engine::WaitRealSeconds(0.5f);
	for(float t = 0.f; t < 0.5f; t += RealDelta(GetEngine()))
	{
		if(rect)
			rect->SetLocalScale(engine::Vec2{1.f, 1.f} * (1.4f - 0.4f * t / 0.5f));
		co_await engine::NextFrame();
	}
	// The loop ends on the first t at or past 0.5 without drawing it, so the exact final scale is
	// set here.
	if(rect)
		rect->SetLocalScale({1.f, 1.f});
}

void MissionIngamePopup::ShowContinue() { continuesButton->Owner().SetActive(true); }

float MissionIngamePopup::CharacterAlpha() const { return characterFade ? characterFade->Alpha() : 0.f; }

// Handles the tap. On level 0, without game data or without the API it closes at once; otherwise
// it closes from the ad's callback.
void MissionIngamePopup::Continue()
{
	if(IsClosing())
		return;
	const bool firstLevel = !GameData::IsInstanceValid() || GameData::I().CurrentLevel() <= 0;
	if(firstLevel || !API::Exists())
	{
		CloseAndMoveOn();
		return;
	}
	// Whatever the ad does, the popup closes after it.
	const engine::Handle<MissionIngamePopup> self = HandleAs<MissionIngamePopup>();
	// The ad may finish after the popup is gone, so the callback holds a handle and does nothing
	// if the popup is no longer live.
	API::Instance().ShowFull([self](bool) {
		if(MissionIngamePopup *popup = self.Live())
			popup->CloseAndMoveOn();
	}, InterPlaceID::TaskIngameCompleted);
}

// Runs its steps when the closing animation is over. The popup is popped before the callback, the
// next mission and the slot machine, so the new screen is pushed onto a stack this one has already
// left.
void MissionIngamePopup::CloseAndMoveOn()
{
	PlayClose([this] {
		// Moved to a local so that the callback runs once and does not depend on the member after
		// Pop; nothing below Pop reads a member.
		std::function<void()> completed = std::move(closeEvent);
		closeEvent = {};
		Pop();
		if(completed)
			completed();
		if(PhaseManager *phase = PhaseManager::TryGet())
			phase->ActiveNextMission();
		if(CanvasManager *stack = CanvasManager::TryGet())
			stack->Push(GlobalUIInfo::SlotMachineBoosterItemPopup);
	});
}

// Undoes what Init began, however the popup came to be hidden: the scene routine, the banner and
// the pause.
void MissionIngamePopup::OnMenuDisable()
{
	StopRoutine("Show");
	if(API *api = API::TryGet())
		api->HideBanner();
	EventDispatcher::I().PostEvent(this, EventID::ContinueGame);
}

} // namespace game
