/*
 * Assembles popup screens out of small child objects, each with a RectTransform and the components
 * that draw it or take its input. Build is the main path: it takes the theme, stretches the root,
 * then adds the dim, the panel, the title and the close button through AddBlocker, AddText and
 * AddButton, which also serve screens that lay themselves out. Creation order matters, since later
 * siblings are drawn over earlier ones. The pointers and references handed back do not own
 * anything and are valid only while the built objects live.
 */
#include "game/framework/PopupBody.h"

#include "game/framework/BaseUIMenu.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

namespace game {

const engine::Theme &PopupBody::ThemeOf(const engine::GameObject &object)
{
	// Static because the function returns a reference, which must stay valid after the call when
	// there is no UI system.
	static const engine::Theme defaults;
	const engine::UiSystem *ui = object.GetScene().GetEngine().FindSystem<engine::UiSystem>();
	return ui ? ui->GetTheme() : defaults;
}

PopupParts PopupBody::Build(engine::GameObject &root, std::string title, engine::Vec2 panelSize, BaseUIMenu *closes,
	bool withCloseButton)
{
	const engine::Theme &theme = ThemeOf(root);
	// Reuses a RectTransform the root already has, so callers may pass a bare object or one that
	// is already laid out.
	engine::RectTransform *rootRect = root.GetComponent<engine::RectTransform>();
	if(!rootRect)
		rootRect = &root.AddComponent<engine::RectTransform>();
	rootRect->Stretch();

	PopupParts parts;
	// Has to come before the panel: added later, the dim would cover the panel and take the taps
	// meant for its buttons.
	parts.dim = &AddBlocker(root, "dim", theme.dim);

	engine::RectTransform &panel = engine::RectTransform::Create(root, "panel");
	panel.Place({0.5f, 0.5f}, {}, panelSize);
	engine::Image &panelImage = panel.Owner().AddComponent<engine::Image>();
	panelImage.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
	panelImage.SetColour(theme.popupBackground);
	parts.panel = &panel;

	const float titleHeight = theme.fontTitle + 2.f * theme.padding;
	// The width leaves a title height plus one padding free on both sides, so the text stays
	// centred and clear of the close button. With a title font of 40 and a padding of 20 the
	// height is 80, and a 900 wide panel gets a title 700 wide.
	parts.title = &AddText(panel.Owner(), "title", std::move(title), theme.fontTitle, {0.5f, 0.f}, {},
		{panelSize.x - 2.f * (titleHeight + theme.padding), titleHeight});
	parts.title->SetBold(true);

	if(!withCloseButton)
		return parts;
	const float closeSize = theme.buttonHeight * 0.7f;
	// The anchor is the top-right corner and y grows downwards, so a negative x and a positive y
	// move the button into the panel.
	parts.closeButton = &AddButton(panel.Owner(), "closeBtn", "X", {1.f, 0.f}, {-theme.padding, theme.padding},
		{closeSize, closeSize});
	parts.closeButton->Owner().AddComponent<engine::AndroidBackButton>();
	if(closes)
	{
		// The listener keeps a handle, not the raw pointer, and looks the menu up at each click;
		// if the menu is gone by then, the click does nothing.
		const engine::Handle<BaseUIMenu> menu = closes->HandleAs<BaseUIMenu>();
		parts.closeButton->AddListener([menu] {
			if(BaseUIMenu *live = menu.Get())
				live->Close();
		});
	}
	return parts;
}

engine::Text &PopupBody::AddText(engine::GameObject &parent, std::string name, std::string text, float fontSize,
	engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size)
{
	const engine::Theme &theme = ThemeOf(parent);
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Place(anchor, position, size);
	engine::Text &label = rect.Owner().AddComponent<engine::Text>();
	label.SetText(std::move(text));
	label.SetFontSize(fontSize);
	label.SetColour(theme.text);
	label.SetWrap(true);
	label.SetAutoSize(theme.fontSmall * 0.75f);
	return label;
}

engine::Button &PopupBody::AddButton(engine::GameObject &parent, std::string name, std::string label,
	engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size)
{
	const engine::Theme &theme = ThemeOf(parent);
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Place(anchor, position, size);
	engine::Image &image = rect.Owner().AddComponent<engine::Image>();
	image.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadiusSmall);
	image.SetColour(theme.buttonNormal);
	engine::Button &button = rect.Owner().AddComponent<engine::Button>();
	// The label is one padding narrower than the button, which leaves half a padding free at
	// either end.
	engine::Text &text = AddText(rect.Owner(), "label", std::move(label), theme.fontNormal, {0.5f, 0.5f}, {},
		{size.x - theme.padding, size.y});
	text.SetColour(theme.buttonText);
	return button;
}

engine::Canvas &PopupBody::AddOverlayCanvas(engine::Scene &scene, std::string name, int order,
	engine::GameObject *parent)
{
	engine::RectTransform &rect = engine::RectTransform::Create(scene, std::move(name), parent);
	engine::Canvas &canvas = rect.Owner().AddComponent<engine::Canvas>();
	canvas.SetMode(engine::CanvasMode::ScreenSpace);
	canvas.SetSortingLayer("Overlay");
	canvas.SetSortingOrder(order);
	canvas.SetInputCatcher(true);
	return canvas;
}

engine::InputBlocker &PopupBody::AddBlocker(engine::GameObject &parent, std::string name,
	std::optional<engine::Colour> dim)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Stretch();
	engine::InputBlocker &blocker = rect.Owner().AddComponent<engine::InputBlocker>();
	blocker.SetDimColour(dim);
	return blocker;
}

void PopupBody::Lift(engine::GameObject &object, bool lifted)
{
	// The canvas is added on the first lift and kept afterwards. Lowering only switches off its
	// sorting override and input, so a later lift reuses it, and lowering an object without a
	// canvas changes nothing.
	engine::Canvas *canvas = object.GetComponent<engine::Canvas>();
	if(lifted)
	{
		if(!canvas)
			canvas = &object.AddComponent<engine::Canvas>();
		canvas->SetOverrideSorting(true);
		canvas->SetSortingLayer("UI");
		canvas->SetSortingOrder(70);
		canvas->SetInputCatcher(true);
	}
	else if(canvas)
	{
		canvas->SetOverrideSorting(false);
		canvas->SetInputCatcher(false);
	}
}

} // namespace game
