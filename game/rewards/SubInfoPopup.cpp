/*
 * Builds a hidden membership panel under a parent object: Build creates the tree and wires the
 * close button, Show activates it before the opening clip, and Close deactivates it when the
 * closing clip has ended.
 */
#include "game/rewards/SubInfoPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "game/framework/PopupBody.h"

namespace game {

SubInfoPopup &SubInfoPopup::Build(engine::GameObject &parent)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "SubInfoPopup", false);
	rect.Stretch();
	engine::GameObject &root = rect.Owner();
	auto &panel = root.AddComponent<SubInfoPopup>();
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "VIP membership", {820.f, 900.f}, nullptr);
	panel.infoText = &PopupBody::AddText(parts.panel->Owner(), "infoText", "", theme.fontNormal, {0.5f, 0.f},
		{0.f, 440.f}, {700.f, 480.f});
	SubInfoPopup *self = &panel;
	if(parts.closeButton)
		parts.closeButton->AddListener([self] { self->Close(); });
	return panel;
}

void SubInfoPopup::Show()
{
	Owner().SetActive(true);
	PlayOpen();
}

void SubInfoPopup::Close()
{
	// A second tap during the closing clip, or a call on a panel already hidden, does nothing.
	if(IsClosing() || !Owner().ActiveInHierarchy())
		return;
	PlayClose([this] { Owner().SetActive(false); });
}

} // namespace game
