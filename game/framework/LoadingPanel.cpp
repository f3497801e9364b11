/*
 * Builds the loading overlay from a dimming blocker and a ring image, and turns the ring each
 * frame. Showing works through activation: Show activates the object, OnEnable starts the timed
 * hide, and Hide deactivates it again.
 */
#include "game/framework/LoadingPanel.h"

#include "game/framework/PopupBody.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <cmath>

namespace game {

namespace {

constexpr const char *kAutoHideCall = "loading-auto-hide";

} // namespace

LoadingPanel &LoadingPanel::Create(engine::GameObject &parent)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "LoadingPanel", false);
	rect.Stretch();
	return rect.Owner().AddComponent<LoadingPanel>();
}

void LoadingPanel::Show()
{
	// Moved behind its siblings in order, so that it draws over those added since the last time.
	Owner().GetTransform().SetAsLastSibling();
	// Activating an object that is already active would not run OnEnable again, so the timer is
	// restarted here directly.
	if(Owner().ActiveSelf())
		Invoke(kAutoHideCall, kAutoHideSeconds, [this] { Hide(); }, engine::TimeKind::Real);
	else
		Owner().SetActive(true);
}

void LoadingPanel::Hide() { Owner().SetActive(false); }

bool LoadingPanel::IsShown() const { return Owner().ActiveInHierarchy(); }

void LoadingPanel::OnCreate()
{
	const engine::Theme &theme = PopupBody::ThemeOf(Owner());
	PopupBody::AddBlocker(Owner(), "dim", theme.dim);
	engine::RectTransform &rect = engine::RectTransform::Create(Owner(), "spinner");
	rect.Place({0.5f, 0.5f}, {}, {160.f, 160.f});
	engine::Image &ring = rect.Owner().AddComponent<engine::Image>();
	ring.SetShape(engine::ShapeKind::Ring);
	ring.SetRingThickness(18.f);
	ring.SetColour(theme.highlight);
	ring.SetFill(engine::FillMethod::Radial);
	// Three quarters of a ring leave a gap; a full ring would look still while turning.
	ring.SetFillAmount(0.75f);
	spinner = rect.Owner().GetHandle();
}

void LoadingPanel::OnEnable()
{
	Invoke(kAutoHideCall, kAutoHideSeconds, [this] { Hide(); }, engine::TimeKind::Real);
}

void LoadingPanel::OnUpdate(const engine::FrameTime &time)
{
	engine::GameObject *object = spinner.Get();
	if(!object)
		return;
	engine::Transform &transform = object->GetTransform();
	// At 270 degrees per second a 0.02 s frame adds 5.4 degrees. The remainder keeps the angle
	// below 360, so float precision does not fade during a long load.
	transform.SetLocalRotation(std::fmod(transform.LocalRotation() + kSpinDegreesPerSecond * time.realDelta, 360.f));
}

} // namespace game
