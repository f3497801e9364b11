/*
 * Registers the detail popup and the pooled pieces of the reward fly-in, and fills a reward panel
 * once it exists. Registration only stores builder functions; the objects are put together when a
 * builder runs on a new root. The panel builder and FillPanel work together through child names
 * alone ("iconSlot", "Coin", "Diamond", "Other", "amount"), so a renamed child must change in
 * both.
 */
#include "game/rewards/RewardTemplates.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/rewards/DetailItemPopup.h"
#include "game/framework/RewardIconGraphic.h"

namespace game {

engine::GameObject &RewardTemplates::AddIcon(engine::GameObject &parent, std::string name, ItemResourceType kind,
	float size)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Place({0.5f, 0.5f}, {}, {size, size});
	rect.Owner().AddComponent<RewardIconGraphic>().SetKind(kind);
	return rect.Owner();
}

void RewardTemplates::Register(engine::Engine &engine)
{
	engine::Templates &templates = engine.GetTemplates();
	templates.RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::DetailItemPopup),
		[](engine::GameObject &root, const engine::TemplateArgs &) { DetailItemPopup::Build(root); });
	templates.RegisterTemplate(kPanel,
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			const engine::Theme &theme = PopupBody::ThemeOf(root);
			engine::RectTransform &rect = root.AddComponent<engine::RectTransform>();
			rect.Place({0.5f, 0.5f}, {}, {420.f, 300.f});
			engine::Image &back = root.AddComponent<engine::Image>();
			back.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
			back.SetColour(theme.panel.WithAlpha(0.92f));
			back.SetRaycastTarget(false);
			engine::RectTransform &slot = engine::RectTransform::Create(root, "iconSlot");
			slot.Place({0.5f, 0.f}, {0.f, 40.f + 70.f}, {140.f, 140.f});
			AddIcon(slot.Owner(), "Coin", ItemResourceType::Coin, 140.f);
			AddIcon(slot.Owner(), "Diamond", ItemResourceType::Diamond, 140.f).SetActive(false);
			// Stands for every kind but coin and diamond. It starts as None and hidden, and
			// FillPanel gives it the real kind.
			AddIcon(slot.Owner(), "Other", ItemResourceType::None, 140.f).SetActive(false);
			engine::Text &amount = PopupBody::AddText(root, "amount", "", theme.fontLarge, {0.5f, 1.f},
				{0.f, -60.f}, {380.f, 90.f});
			amount.SetColour(theme.highlight);
			amount.SetBold(true);
		},
		static_cast<int>(NamePrefabPool::ItemRewardUIShow));
	// Makes a builder for one kind. The inner lambda holds kind by value because it is kept by the
	// template and runs long after this call has returned.
	auto icon = [](ItemResourceType kind) {
		return [kind](engine::GameObject &root, const engine::TemplateArgs &) {
			engine::RectTransform &rect = root.AddComponent<engine::RectTransform>();
			rect.Place({0.f, 0.f}, {}, {72.f, 72.f});
			AddIcon(root, "icon", kind, 72.f);
		};
	};
	templates.RegisterTemplate(kCoin, icon(ItemResourceType::Coin), static_cast<int>(NamePrefabPool::CoinPrefab));
	templates.RegisterTemplate(kDiamond, icon(ItemResourceType::Diamond),
		static_cast<int>(NamePrefabPool::DiamondPrefabs));
}

void RewardTemplates::FillPanel(engine::GameObject &panel, ItemResourceType kind, std::string amount)
{
	if(engine::GameObject *slot = panel.FindChild("iconSlot"))
	{
		// The chosen name must match a child made in Register: Heal, for example, gives "Other",
		// so the coin and diamond icons are hidden and the general icon is shown.
		const char *shown = kind == ItemResourceType::Coin ? "Coin" : kind == ItemResourceType::Diamond ? "Diamond" : "Other";
		// Every child is switched on or off, not just the chosen one, so a panel filled earlier
		// with another kind keeps no second icon.
		for(engine::Transform *child : slot->GetTransform().Children())
			child->Owner().SetActive(child->Owner().Name() == shown);
		if(engine::GameObject *other = slot->FindChild("Other"))
			if(auto *icon = other->GetComponent<RewardIconGraphic>())
				icon->SetKind(kind);
	}
	if(engine::GameObject *text = panel.FindChild("amount"))
		if(auto *label = text->GetComponent<engine::Text>())
			label->SetText(std::move(amount));
}

} // namespace game
