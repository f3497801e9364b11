/*
 * Builds the two-button question over the home and carries out the answer. Build runs on the
 * popup's root, adds the component and wires both buttons to it; Init then just plays the opening,
 * as the content is fixed. STAY goes through the base menu's Close, while QUIT goes straight to
 * the engine.
 */
#include "game/shell/QuitPopup.h"

#include "game/framework/PopupBody.h"
#include "game/level/PopupFit.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

const engine::Vec2 kPanelSize{860.f, 560.f};

} // namespace

void QuitPopup::Build(engine::GameObject &root)
{
	QuitPopup &menu = root.AddComponent<QuitPopup>();
	menu._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "Leaving?", kPanelSize, &menu, false);
	engine::GameObject &panel = parts.panel->Owner();
	PopupBody::AddText(panel, "message", "Quit the game? Your progress is saved and the squad will be waiting.", theme.fontNormal,
		{0.5f, 0.f}, {0.f, 210.f}, {760.f, 130.f}).SetWrap(true);
	// The listeners run long after Build has returned, so they capture a pointer to the component
	// and not the local reference.
	QuitPopup *self = &menu;
	menu.stayButton = &PopupBody::AddButton(panel, "stayButton", "STAY", {0.5f, 1.f}, {-190.f, -80.f}, {330.f, 130.f});
	menu.stayButton->AddListener([self] { self->Close(); });
	// The back key again keeps the player in the game.
	menu.stayButton->Owner().AddComponent<engine::AndroidBackButton>();
	if(engine::Image *image = menu.stayButton->Owner().GetComponent<engine::Image>())
		image->SetColour(theme.toggleOn);
	menu.quitButton = &PopupBody::AddButton(panel, "quitButton", "QUIT", {0.5f, 1.f}, {190.f, -80.f}, {330.f, 130.f});
	menu.quitButton->AddListener([self] { self->Quit(); });
	if(engine::Image *image = menu.quitButton->Owner().GetComponent<engine::Image>())
		image->SetColour(engine::Colour::Rgb(0xc8, 0x3a, 0x32));
	// PopupFit gets the same size the panel was built with; both read kPanelSize, so a change
	// there keeps them in step.
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = kPanelSize;
}

void QuitPopup::Init(const std::vector<std::any> &) { PlayOpen(); }

void QuitPopup::Quit() { GetEngine().RequestQuit(); }

} // namespace game
