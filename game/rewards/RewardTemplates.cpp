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

namespace game {

namespace {

const engine::Colour kCoinColour = engine::Colour::Rgb(0xf5, 0xc2, 0x2b);
const engine::Colour kCoinRim = engine::Colour::Rgb(0xc8, 0x8a, 0x12);
const engine::Colour kDiamondColour = engine::Colour::Rgb(0x5c, 0xd6, 0xf2);
const engine::Colour kTokenColour = engine::Colour::Rgb(0x9b, 0x7c, 0xf0);

// The colour of an item kind's token, so that each item reads apart at a glance.
engine::Colour TokenColour(ItemResourceType kind)
{
	switch(kind)
	{
	case ItemResourceType::Heal: return engine::Colour::Rgb(0x4c, 0xd9, 0x64);
	case ItemResourceType::Shockware: return engine::Colour::Rgb(0xff, 0x8a, 0x3d);
	case ItemResourceType::BlackHole: return engine::Colour::Rgb(0x6a, 0x3d, 0xc8);
	case ItemResourceType::FreezeArea: return engine::Colour::Rgb(0x8e, 0xe3, 0xff);
	case ItemResourceType::Shield: return engine::Colour::Rgb(0x3a, 0x7b, 0xd5);
	case ItemResourceType::RocketRain: return engine::Colour::Rgb(0xe7, 0x4c, 0x3c);
	case ItemResourceType::BigPowerUp: return engine::Colour::Rgb(0xff, 0xb3, 0x00);
	case ItemResourceType::BigHpUp: return engine::Colour::Rgb(0xec, 0x40, 0x7a);
	case ItemResourceType::ExtraIncome: return engine::Colour::Rgb(0x2e, 0xcc, 0x71);
	default: return kTokenColour;
	}
}

} // namespace

engine::GameObject &RewardTemplates::AddIcon(engine::GameObject &parent, std::string name, ItemResourceType kind,
	float size)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Place({0.5f, 0.5f}, {}, {size, size});
	engine::Image &image = rect.Owner().AddComponent<engine::Image>();
	image.SetRaycastTarget(false);
	if(kind == ItemResourceType::Diamond)
	{
		image.SetShape(engine::ShapeKind::Rect);
		image.SetColour(kDiamondColour);
		rect.SetSizeDelta({size * 0.72f, size * 0.72f});
		rect.SetLocalRotation(45.f);
		return rect.Owner();
	}
	image.SetShape(engine::ShapeKind::Disc);
	image.SetColour(kind == ItemResourceType::Coin ? kCoinColour : TokenColour(kind));
	engine::RectTransform &rim = engine::RectTransform::Create(rect.Owner(), "rim");
	rim.Stretch(size * 0.12f);
	engine::Image &ring = rim.Owner().AddComponent<engine::Image>();
	ring.SetShape(engine::ShapeKind::Ring);
	ring.SetRingThickness(size * 0.06f);
	ring.SetColour(kind == ItemResourceType::Coin ? kCoinRim : engine::Colour::White().WithAlpha(0.6f));
	ring.SetRaycastTarget(false);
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
			AddIcon(slot.Owner(), "Other", ItemResourceType::None, 140.f).SetActive(false);
			engine::Text &amount = PopupBody::AddText(root, "amount", "", theme.fontLarge, {0.5f, 1.f},
				{0.f, -60.f}, {380.f, 90.f});
			amount.SetColour(theme.highlight);
			amount.SetBold(true);
		},
		static_cast<int>(NamePrefabPool::ItemRewardUIShow));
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
		const char *shown = kind == ItemResourceType::Coin ? "Coin" : kind == ItemResourceType::Diamond ? "Diamond" : "Other";
		for(engine::Transform *child : slot->GetTransform().Children())
			child->Owner().SetActive(child->Owner().Name() == shown);
	}
	if(engine::GameObject *text = panel.FindChild("amount"))
		if(auto *label = text->GetComponent<engine::Text>())
			label->SetText(std::move(amount));
}

} // namespace game
