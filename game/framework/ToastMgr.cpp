#include "game/framework/ToastMgr.h"

#include "game/framework/PopupBody.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <utility>

namespace game {

namespace {

constexpr const char *kHideCall = "toast-hide";

} // namespace

ToastMgr &ToastMgr::Create(engine::GameObject &parent)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "ToastMgr");
	rect.Stretch();
	return rect.Owner().AddComponent<ToastMgr>();
}

void ToastMgr::Show(std::string newMessage, std::function<void()> newCallback)
{
	engine::GameObject *object = panel.Get();
	if(!object || !Owner().ActiveInHierarchy())
	{
		engine::Log::Warning("toast not shown (its panel is not up): " + newMessage);
		return;
	}
	std::function<void()> replaced = std::exchange(callback, std::move(newCallback));
	message = std::move(newMessage);
	text->SetText(message);
	object->GetTransform().SetAsLastSibling();
	object->SetActive(true);
	Invoke(kHideCall, kShowSeconds, [this] { Hide(); }, engine::TimeKind::Real);
	// After the new toast is up, so that a toast shown from the old callback replaces it in turn.
	if(replaced)
		replaced();
}

bool ToastMgr::IsShowing() const
{
	const engine::GameObject *object = panel.Get();
	return object && object->ActiveInHierarchy();
}

void ToastMgr::OnCreate()
{
	const engine::Theme &theme = PopupBody::ThemeOf(Owner());
	engine::RectTransform &box = engine::RectTransform::Create(Owner(), "panel", false);
	// In the lower part of the screen, clear of the HUD's top bar and the joystick's usual spot.
	box.Place({0.5f, 0.7f}, {}, {860.f, theme.fontNormal * 2.f + 2.f * theme.padding});
	engine::Image &background = box.Owner().AddComponent<engine::Image>();
	background.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
	background.SetColour(theme.panel.WithAlpha(0.92f));
	background.SetRaycastTarget(false);
	text = &PopupBody::AddText(box.Owner(), "text", {}, theme.fontNormal, {0.5f, 0.5f}, {},
		{860.f - 2.f * theme.padding, theme.fontNormal * 2.f});
	panel = box.Owner().GetHandle();
}

void ToastMgr::OnDisable()
{
	// A toast cut short by its layer going away does not report as shown.
	callback = {};
	if(engine::GameObject *object = panel.Get())
		object->SetActive(false);
}

void ToastMgr::Hide()
{
	if(engine::GameObject *object = panel.Get())
		object->SetActive(false);
	std::function<void()> done = std::move(callback);
	callback = {};
	if(done)
		done();
}

} // namespace game
