/*
 * Shows one message page of the tutorial and waits for a tap. Build creates all the pages, and
 * Init activates the one asked for, so changing page means a new Init. The mission page also stops
 * game time, which Close starts again. Close tells GamePlayTutorial to resume before it pops the
 * popup, and the shared showingPopup flag runs from Init to OnMenuDisable.
 */
#include "game/missions/TutorialPopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupBody.h"
#include "game/missions/GamePlayTutorial.h"

#include <algorithm>

namespace game {

namespace {

using engine::Colour;

// The position is the page number, so the order is tied to the kPage constants: entry 5, for
// instance, is the text for kPageMission.
constexpr const char *kPages[TutorialPopup::kPageCount] = {
	"Drag anywhere to move your squad.\nWalk to the glowing spot!",
	"Zombies! Your squad aims and fires by itself.\nKeep moving and stay out of their reach.",
	"Tap the heart to heal your squad.",
	"Tap the rocket to rain fire on the horde.",
	"Pick up coins: they pay for upgrades.",
	"A new teammate joined you!\nStand in the ring and press the mission button.",
	"Well done! Now clear the room:\nkill the zombies and beat the boss.",
};

} // namespace

void TutorialPopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<TutorialPopup>();
	menu._UILayer = eUILayer::Popup;
	engine::RectTransform *rect = root.GetComponent<engine::RectTransform>();
	if(!rect)
		rect = &root.AddComponent<engine::RectTransform>();
	rect->Stretch();
	// A light dim: the level stays readable under the message.
	PopupBody::AddBlocker(root, "dim", Colour(0.f, 0.f, 0.f, 0.45f));
	for(int i = 0; i < kPageCount; ++i)
	{
		engine::RectTransform &page = engine::RectTransform::Create(root, "page" + std::to_string(i), false);
		page.Place({0.5f, 0.72f}, {0.f, 0.f}, {940.f, 300.f});
		engine::Image &card = page.Owner().AddComponent<engine::Image>();
		card.SetShape(engine::ShapeKind::RoundedRect, 36.f);
		card.SetColour(Colour::Rgb(0x1e, 0x24, 0x35).WithAlpha(0.94f));
		card.SetRaycastTarget(false);
		engine::Text &text = PopupBody::AddText(page.Owner(), "text", kPages[i], 48.f, {0.5f, 0.5f}, {0.f, 0.f}, {860.f, 260.f});
		text.SetBold(true);
		menu.tutMessages[static_cast<size_t>(i)] = &page.Owner();
	}
	// The joystick hint: a pad and its knob, low on the screen where the thumb goes.
	engine::RectTransform &pad = engine::RectTransform::Create(root, "joyStick", false);
	pad.Place({0.5f, 0.86f}, {0.f, 0.f}, {260.f, 260.f});
	engine::Image &ring = pad.Owner().AddComponent<engine::Image>();
	ring.SetShape(engine::ShapeKind::Ring);
	ring.SetRingThickness(14.f);
	ring.SetColour(Colour::White().WithAlpha(0.8f));
	ring.SetRaycastTarget(false);
	engine::RectTransform &knob = engine::RectTransform::Create(pad.Owner(), "knob");
	knob.Place({0.5f, 0.5f}, {60.f, -30.f}, {110.f, 110.f});
	engine::Image &dot = knob.Owner().AddComponent<engine::Image>();
	dot.SetShape(engine::ShapeKind::Disc);
	dot.SetColour(Colour::Rgb(0x3d, 0x8b, 0xff));
	dot.SetRaycastTarget(false);
	menu.joyStick = &pad.Owner();
	// Tap anywhere to go on: the whole screen is the button, the hint sits at the bottom.
	engine::RectTransform &tap = engine::RectTransform::Create(root, "tapToContinue");
	tap.Stretch();
	// The image is invisible but still catches the touch for the button. Pages, ring and knob have
	// their raycasts off, so a tap on them counts as well.
	engine::Image &catcher = tap.Owner().AddComponent<engine::Image>();
	catcher.SetColour(Colour(0.f, 0.f, 0.f, 0.f));
	catcher.SetRaycastTarget(true);
	TutorialPopup *self = &menu;
	tap.Owner().AddComponent<engine::Button>().AddListener([self] { self->Close(); });
	engine::Text &hint = PopupBody::AddText(tap.Owner(), "hint", "Tap to continue", 40.f, {0.5f, 0.95f}, {0.f, 0.f}, {700.f, 70.f});
	hint.SetColour(Colour::White().WithAlpha(0.85f));
	menu.tapToContinue = &tap.Owner();
}

// A missing or wrongly typed parameter gives page 0.
void TutorialPopup::Init(const std::vector<std::any> &params)
{
	int32_t page = 0;
	if(!params.empty())
		if(const int32_t *value = std::any_cast<int32_t>(&params[0]))
			page = *value;
	// Keeps the index inside tutMessages: 9 becomes 6 and -2 becomes 0.
	currenIndex = std::clamp(page, 0, kPageCount - 1);
	showingPopup = true;
	// This page stops game time while it is read; the others leave the time scale alone.
	if(currenIndex == kPageMission)
		GetEngine().Time().SetTimeScale(0.f);
	for(int i = 0; i < kPageCount; ++i)
		tutMessages[static_cast<size_t>(i)]->SetActive(i == currenIndex);
	joyStick->SetActive(currenIndex == kPageStart);
	if(GamePlayTutorial *tutorial = GamePlayTutorial::TryGet())
		tutorial->SetLineRendererLayer("AboveUI");
	// The hint comes a frame later, so a tap that opened a page does not close it.
	tapToContinue->SetActive(false);
	StartRoutine("Tap", ShowTapLater());
}

// Waits on frames, not on game time, so the hint also appears on the page that sets the time scale
// to 0.
engine::Routine TutorialPopup::ShowTapLater()
{
	co_await engine::NextFrame();
	tapToContinue->SetActive(true);
}

// Can be reached more than once for one page, for example by a tap and a joystick touch together.
// The guard lets the first call through and ignores later ones once the popup is closing or
// hidden.
void TutorialPopup::Close()
{
	if(!showingPopup || IsClosing())
		return;
	if(GamePlayTutorial *tutorial = GamePlayTutorial::TryGet())
		tutorial->ResumeAfterPage();
	// Set on every page, though only the mission page stops time; elsewhere this simply leaves
	// normal speed.
	GetEngine().Time().SetTimeScale(1.f);
	Pop();
}

// Stops the pending hint, so a popup hidden within its first frame does not switch the tap area on
// afterwards.
void TutorialPopup::OnMenuDisable()
{
	StopRoutine("Tap");
	showingPopup = false;
}

} // namespace game
