/*
 * Builds the no-internet panel in code when the service is created, then switches it on and off on
 * request. Nothing here tests the connection: a press on the retry button hides the panel and
 * hands over to the hook, if one is set.
 */
#include "game/data/NetworkManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {

// Returns the new text so that the caller can style it further, as the title does with SetBold.
engine::Text &Label(engine::GameObject &parent, const char *name, const char *text, engine::Vec2 at, engine::Vec2 size,
	float fontSize)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, name);
	rect.Place({0.5f, 0.5f}, at, size);
	auto &label = rect.Owner().AddComponent<engine::Text>();
	label.SetText(text);
	label.SetFontSize(fontSize);
	label.SetWrap(true);
	return label;
}

} // namespace

void NetworkManager::OnCreate()
{
	// Without a UI system the default theme is used and the panel is still built.
	engine::Theme theme;
	if(engine::UiSystem *ui = GetEngine().FindSystem<engine::UiSystem>())
		theme = ui->GetTheme();

	// Its own canvas above the start-up screen; it covers everything while shown.
	auto &canvas = Owner().AddComponent<engine::Canvas>();
	canvas.SetSortingLayer("UI");
	canvas.SetSortingOrder(90);
	canvas.SetMatchWidthOrHeight(1.f);

	engine::RectTransform &root = engine::RectTransform::Create(Owner(), "NoInternetPanel", false);
	root.Stretch();
	// Showing, hiding and the shown test all work on this one object, which carries the input
	// blocker and is the parent of the box.
	panel = &root.Owner();
	root.Owner().AddComponent<engine::InputBlocker>().SetDimColour(theme.dim);

	engine::RectTransform &box = engine::RectTransform::Create(root.Owner(), "box");
	box.Place({0.5f, 0.5f}, {0.f, 0.f}, {860.f, 620.f});
	auto &boxImage = box.Owner().AddComponent<engine::Image>();
	boxImage.SetShape(engine::ShapeKind::RoundedRect, 36.f);
	boxImage.SetColour(theme.panel);
	Label(box.Owner(), "title", "No Internet", {0.f, -200.f}, {760.f, 90.f}, theme.fontTitle).SetBold(true);
	Label(box.Owner(), "message", "Please check your connection and try again.", {0.f, -40.f}, {760.f, 160.f},
		theme.fontNormal);

	engine::RectTransform &button = engine::RectTransform::Create(box.Owner(), "retryBtn");
	button.Place({0.5f, 0.5f}, {0.f, 180.f}, {420.f, 130.f});
	auto &buttonImage = button.Owner().AddComponent<engine::Image>();
	buttonImage.SetShape(engine::ShapeKind::RoundedRect, 30.f);
	buttonImage.SetColour(theme.buttonNormal);
	retryButton = &button.Owner().AddComponent<engine::Button>();
	// The listener holds a plain this pointer, so it must not run once this service is gone.
	retryButton->AddListener([this] { Retry(); });
	button.Owner().AddComponent<engine::ConfirmButton>();
	Label(button.Owner(), "label", "Retry", {0.f, 0.f}, {400.f, 110.f}, theme.fontLarge).SetBold(true);
}

void NetworkManager::ShowPanel()
{
	// The pointer is null until OnCreate has run; a call before that does nothing and is not
	// remembered.
	if(panel)
		panel->SetActive(true);
}

void NetworkManager::HidePanel()
{
	if(panel)
		panel->SetActive(false);
}

bool NetworkManager::IsPanelShown() const { return panel && panel->ActiveInHierarchy(); }

void NetworkManager::Retry()
{
	// Hiding comes before the hook, because a hook that finds the network still down may show the
	// panel again at once, and hiding afterwards would undo that. The test on the hook matters
	// too, since calling an empty std::function throws.
	HidePanel();
	if(retryHook)
		retryHook();
}

} // namespace game
