/*
 * Builds and fills the popup that describes one reward kind. Build lays out the parts with empty
 * texts; an opening then runs Init with the parameter list, which picks the kind, lets the other
 * Init fill title, description and icon, and starts the opening animation. Close plays the closing
 * animation and pops the menu from the callback handed to it.
 */
#include "game/rewards/DetailItemPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "game/data/GameData.h"
#include "game/data/ItemResourceData.h"
#include "game/framework/PopupBody.h"
#include "game/rewards/RewardTemplates.h"

namespace game {

namespace {

constexpr float kIconSize = 220.f;

} // namespace

void DetailItemPopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<DetailItemPopup>();
	menu._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "", {820.f, 900.f}, nullptr);
	menu.titleText = parts.title;
	menu.closeButton = parts.closeButton;
	engine::GameObject &panel = parts.panel->Owner();
	engine::RectTransform &icon = engine::RectTransform::Create(panel, "iconItemImage");
	icon.Place({0.5f, 0.f}, {0.f, 170.f}, {kIconSize, kIconSize});
	menu.iconItemImage = &icon.Owner();
	menu.detailText = &PopupBody::AddText(panel, "detailText", "", theme.fontNormal, {0.5f, 0.f}, {0.f, 420.f},
		{700.f, 220.f});
	engine::Button &ok = PopupBody::AddButton(panel, "okButton", "OK", {0.5f, 1.f}, {0.f, -80.f}, {360.f, 130.f});
	DetailItemPopup *self = &menu;
	ok.AddListener([self] { self->Close(); });
	if(menu.closeButton)
		menu.closeButton->AddListener([self] { self->Close(); });
}

void DetailItemPopup::Init(const std::vector<std::any> &params)
{
	ItemResourceType kind = itemResourceType;
	// The pointer form of any_cast yields null for another type, so a parameter of the wrong type
	// keeps the last kind instead of throwing.
	if(!params.empty())
		if(const auto *given = std::any_cast<ItemResourceType>(&params[0]))
			kind = *given;
	Init(kind);
	PlayOpen();
}

void DetailItemPopup::Init(ItemResourceType kind)
{
	itemResourceType = kind;
	// Without game data or an entry for the kind, info stays null and both texts are emptied, so
	// nothing of the kind shown before is left.
	const ItemResourceData *data = GameData::IsInstanceValid() ? GameData::I().itemResourceData.get() : nullptr;
	const ItemResourceInfo *info = data ? data->ByType(kind) : nullptr;
	if(titleText)
		titleText->SetText(info ? info->nameItem : std::string());
	if(detailText)
		detailText->SetText(info ? info->detail : std::string());
	if(!iconItemImage)
		return;
	// Icons of an earlier opening are hidden and destroyed first, or they would show together with
	// the one added below.
	for(engine::Transform *child : iconItemImage->GetTransform().Children())
	{
		child->Owner().SetActive(false);
		child->Owner().Destroy();
	}
	RewardTemplates::AddIcon(*iconItemImage, "icon", kind, kIconSize);
}

void DetailItemPopup::Close()
{
	// A second press during the closing animation must not start it again and pop twice.
	if(IsClosing())
		return;
	PlayClose([this] { Pop(); });
}

} // namespace game
