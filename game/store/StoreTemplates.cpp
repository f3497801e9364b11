/*
 * Builds the shop, the starter-pack offer and the item shop out of rects, images, texts and
 * buttons, and hands the live parts to the popup components that drive them. Register stores one
 * builder per template name; when a template is made, its builder adds the popup component to the
 * root, has PopupBody build the frame, then fills the panel. Small helpers stack up: Rect and
 * Paint make shapes, Card and AddRaisedButton combine them, and AddBuy, AddPack and AddOffer make
 * whole offers. The data flows one way, from the builders into the pointer fields of the popups,
 * of BuyIAP and of the slot components. Texts that start empty or as "..." are placeholders
 * reached through those fields.
 */
#include "game/store/StoreTemplates.h"

#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/items/ItemIngameBuySlotController.h"
#include "game/items/ItemIngameEquipSlotController.h"
#include "game/items/ShopItemIngamePopup.h"
#include "game/rewards/RewardTemplates.h"
#include "game/store/BuyIAP.h"
#include "game/store/ContentShopItem.h"
#include "game/store/IAPShopPopup.h"
#include "game/store/StarterPackPopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <array>
#include <string>
#include <vector>

namespace game {

namespace {

using engine::Colour;
using engine::GameObject;
using engine::Vec2;

// Anchors are fractions of the parent, with y running downwards: 0 is the top edge and 1 the
// bottom. Offsets in this code therefore go positive to move down or right, and rects hung from
// the bottom or the right edge take negative ones.
const Vec2 kTopLeft{0.f, 0.f};
const Vec2 kTop{0.5f, 0.f};
const Vec2 kTopRight{1.f, 0.f};
const Vec2 kLeft{0.f, 0.5f};
const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kBottom{0.5f, 1.f};
const Vec2 kBottomRight{1.f, 1.f};

// Button and card colours come in pairs, a face and the darker base that shows beneath it. Change
// both of a pair together or the raised look is lost.
const Colour kCard = Colour::Rgb(0x2b, 0x33, 0x50);
const Colour kCardEdge = Colour::Rgb(0x3a, 0x45, 0x6a);
const Colour kBuy = Colour::Rgb(0x3c, 0xc4, 0x6b);
const Colour kBuyBase = Colour::Rgb(0x25, 0x8a, 0x47);
const Colour kAd = Colour::Rgb(0xff, 0x9f, 0x1c);
const Colour kAdBase = Colour::Rgb(0xc2, 0x72, 0x0c);
const Colour kPrimary = Colour::Rgb(0x3d, 0x8b, 0xff);
const Colour kPrimaryBase = Colour::Rgb(0x2f, 0x6f, 0xd0);
const Colour kTabIdle = Colour::Rgb(0x3a, 0x42, 0x5c);
const Colour kGold = Colour::Rgb(0xff, 0xc8, 0x3d);
const Colour kDiamond = Colour::Rgb(0x4d, 0xd9, 0xff);

// The page is 60 px narrower than the shop panel, which leaves 30 px on either side when it is
// centred.
constexpr float kPanelWidth = 1000.f;
constexpr float kPageWidth = 940.f;
// The page builders place their cards by fixed numbers that must end within this height. The
// lowest pack ends at 918 + 290 = 1208, the third offer row at 816 + 392 = 1208, and the item
// cards at 846 + 380 = 1226. The page view starts 440 down a 1720 panel, so it ends at 1670.
constexpr float kPageHeight = 1230.f;

// The returned reference is to a component in the scene, not to a local, which is why callers can
// go on using it and keep pointers to what they add on its Owner.
engine::RectTransform &Rect(GameObject &parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Place(anchor, position, size);
	return rect;
}

// The colour and shape go on a new Image component, so call it once per object. The Image is
// returned for extra settings such as ring thickness.
engine::Image &Paint(GameObject &object, engine::ShapeKind shape, Colour colour, float corner = 0.f)
{
	engine::Image &image = object.AddComponent<engine::Image>();
	image.SetShape(shape, corner);
	image.SetColour(colour);
	// Decoration must not catch taps meant for the button under it, so images are deaf to them
	// unless the caller turns this back on, as AddRaisedButton does for its base.
	image.SetRaycastTarget(false);
	return image;
}

// With the defaults a label is centred, regular and white. Wrapping is left as PopupBody::AddText
// sets it, so callers with long or one-line texts set it themselves.
engine::Text &Label(GameObject &parent, std::string name, std::string text, float size, Vec2 anchor, Vec2 position,
	Vec2 box, engine::TextAlign align = engine::TextAlign::Centre, bool bold = false, Colour colour = Colour::White())
{
	engine::Text &label = PopupBody::AddText(parent, std::move(name), std::move(text), size, anchor, position, box);
	label.SetAlignment(align);
	label.SetBold(bold);
	label.SetColour(colour);
	return label;
}

// A raised card: a darker edge under a rounded face.
GameObject &Card(GameObject &parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size)
{
	engine::RectTransform &card = Rect(parent, std::move(name), anchor, position, size);
	Paint(card.Owner(), engine::ShapeKind::RoundedRect, kCardEdge, 24.f);
	// The face hangs from the top and is 6 px shorter than the card, so the edge colour shows as a
	// strip along the bottom: a 290 px card has a 284 px face. It is made before the caller adds
	// anything, so the contents come after it among the card's children.
	engine::RectTransform &face = Rect(card.Owner(), "face", kTop, {}, {size.x, size.y - 6.f});
	Paint(face.Owner(), engine::ShapeKind::RoundedRect, kCard, 24.f);
	return card.Owner();
}

// Picks the icon of a raised button. None also changes the layout: the label is then centred and
// gets the full width.
enum class Mark { None, Coin, Diamond, Play };

// Pointers to parts that live in the scene; the struct owns nothing and can be copied or dropped.
// After AddRaisedButton both are set, even when the text is empty.
struct RaisedButton {
	engine::Button *button = nullptr;
	engine::Text *label = nullptr;
};

// A rounded button on a 6 px darker base, with an icon left of its label when it has one.
RaisedButton AddRaisedButton(GameObject &parent, std::string name, std::string text, Vec2 anchor, Vec2 position,
	Vec2 size, Colour face, Colour base, Mark mark = Mark::None)
{
	engine::RectTransform &rect = Rect(parent, std::move(name), anchor, position, size);
	// The base is the one image of the button that takes taps. It spans the full size, including
	// the 6 px strip below the face.
	Paint(rect.Owner(), engine::ShapeKind::RoundedRect, base, 24.f).SetRaycastTarget(true);
	engine::RectTransform &top = Rect(rect.Owner(), "face", kTop, {}, {size.x, size.y - 6.f});
	engine::Image &faceImage = Paint(top.Owner(), engine::ShapeKind::RoundedRect, face, 24.f);
	// The whole button takes the tap and hides as one; the face shows the press.
	RaisedButton made;
	made.button = &rect.Owner().AddComponent<engine::Button>();
	made.button->SetTargetGraphic(&faceImage);
	const float iconSize = 56.f;
	// The label moves right by this much and loses twice as much width, so its right margin stays
	// 24 px while the left side makes room for the icon. With a mark the shift is 33.6: on a 300
	// px button the label is 184.8 wide and runs from 91.2 to 276, clear of the icon, which ends
	// at 28 + 56 = 84.
	const float shift = mark == Mark::None ? 0.f : iconSize * 0.6f;
	made.label = &Label(top.Owner(), "label", std::move(text), 44.f, kCentre, {shift, 0.f}, {size.x - 48.f - 2.f * shift,
		size.y - 12.f}, engine::TextAlign::Centre, true);
	// A price never breaks over two lines: it shrinks to fit.
	made.label->SetWrap(false);
	if(mark != Mark::None)
	{
		engine::RectTransform &slot = Rect(top.Owner(), "icon", kLeft, {28.f, 0.f}, {iconSize, iconSize});
		if(mark == Mark::Play)
		{
			Paint(slot.Owner(), engine::ShapeKind::Disc, Colour::White());
			engine::RectTransform &triangle = Rect(slot.Owner(), "triangle", kCentre, {3.f, 0.f}, {26.f, 28.f});
			triangle.SetLocalRotation(-90.f);
			// The triangle has the colour of the ad face, so it looks cut out of the white disc.
			// The play mark is used on kAd buttons here; on another face colour the triangle would
			// stand out.
			Paint(triangle.Owner(), engine::ShapeKind::Triangle, kAd);
		}
		else
			RewardTemplates::AddIcon(slot.Owner(), "currency", mark == Mark::Coin ? ItemResourceType::Coin
				: ItemResourceType::Diamond, iconSize);
	}
	return made;
}

// The buy button of an offer, with its BuyIAP.
BuyIAP &AddBuy(GameObject &parent, ItemType type, Vec2 anchor, Vec2 position, Vec2 size)
{
	// The two free types are paid for by watching an ad, so they get the orange face, the play
	// mark and a fixed "Free" label instead of a price.
	const bool ad = type == ItemType::coinFree || type == ItemType::diamonFree;
	// These three coin offers are exchanges priced in diamonds, so their price carries the diamond
	// icon. buyCoin is not among them and gets a plain label like the other paid offers.
	const bool gold = type == ItemType::buyBoxOfGoldPack || type == ItemType::buyBigBoxOfGoldPack
		|| type == ItemType::buyLargeBoxOfGoldPack;
	// A paid offer starts with "..." as its label. The same Text is handed to BuyIAP as priceText
	// below, which is how the real price can replace it.
	const RaisedButton made = AddRaisedButton(parent, "buyBtn", ad ? "Free" : "...", anchor, position, size,
		ad ? kAd : kBuy, ad ? kAdBase : kBuyBase, ad ? Mark::Play : gold ? Mark::Diamond : Mark::None);
	// BuyIAP sits on the button's own object and lives as long as it does. A caller that drops the
	// returned reference still leaves a complete buy button behind, since the type, the button and
	// the price text are set here.
	BuyIAP &buy = made.button->Owner().AddComponent<BuyIAP>();
	buy.itemType = type;
	buy.button = made.button;
	buy.priceText = made.label;
	return buy;
}

// An amount with its currency icon before it ("[coin] +1.2K").
engine::Text &AddAmount(GameObject &parent, std::string name, ItemResourceType kind, Vec2 anchor, Vec2 position,
	float width, float size = 40.f)
{
	// The row is 16 px taller than the text size. Callers get back the number's Text and not the
	// row, and it starts empty, so the currency icon stands alone until an amount is written.
	engine::RectTransform &row = Rect(parent, std::move(name), anchor, position, {width, size + 16.f});
	engine::RectTransform &slot = Rect(row.Owner(), "icon", kLeft, {size * 0.6f, 0.f}, {size, size});
	RewardTemplates::AddIcon(slot.Owner(), "currency", kind, size);
	// Coins are written in gold and any other kind in the diamond colour, so a third currency
	// would need its own case here.
	return Label(row.Owner(), "amount", "", size, kLeft, {size * 1.5f, 0.f}, {width - size * 1.5f, size + 12.f},
		engine::TextAlign::Left, true, kind == ItemResourceType::Coin ? kGold : kDiamond);
}

engine::RectTransform &Page(GameObject &content, int index)
{
	// The index only goes into the name. A page's place in the view follows from the order in
	// which pages are created under the content.
	engine::RectTransform &page = engine::RectTransform::Create(content, "Page" + std::to_string(index));
	// Only the size is set: the row layout of the content decides the position.
	page.SetSizeDelta({kPageWidth, kPageHeight});
	return page;
}

// A paged view of pageHeight under parent with its pages in a row; the pages are its
// content's children.
engine::PagedScrollView &PagedView(GameObject &parent, std::string name, Vec2 position, float pageHeight,
	engine::RectTransform *&content)
{
	engine::RectTransform &view = Rect(parent, std::move(name), kTop, position, {kPageWidth, pageHeight});
	// Neighbouring pages lie side by side in the same row, so the view clips its children to show
	// one at a time.
	view.Owner().AddComponent<engine::RectMask>();
	engine::PagedScrollView &pages = view.Owner().AddComponent<engine::PagedScrollView>();
	pages.SetAxes(true, false);
	// The content is handed back through the reference parameter, so it is set once this returns,
	// and the caller then creates the pages under it.
	content = &engine::RectTransform::Create(view.Owner(), "Content");
	// The width starts at zero because the row layout fits the content to its children. Four pages
	// of 940 px make it 3760 px wide, apart from any spacing.
	content->Place(kTopLeft, {}, {0.f, pageHeight});
	engine::LayoutGroup &row = content->Owner().AddComponent<engine::LayoutGroup>();
	row.SetKind(engine::LayoutKind::Row);
	row.SetFitContent(true);
	pages.SetContent(content);
	return pages;
}

// One limited pack: title, two lines of contents, its time text and its buy button.
struct PackParts {
	engine::Text *line1 = nullptr;
	engine::Text *line2 = nullptr;
	engine::Text *time = nullptr;
	engine::Button *buy = nullptr;
};

PackParts AddPack(GameObject &page, std::string name, std::string title, ItemType type, float y, Colour accent)
{
	// The caller spaces packs 306 px apart, this height plus a 16 px gap, so a new height means
	// new y values there.
	const Vec2 size{kPageWidth, 290.f};
	GameObject &card = Card(page, std::move(name), kTop, {0.f, y}, size);
	engine::RectTransform &stripe = Rect(card, "accent", kTopLeft, {0.f, 0.f}, {18.f, size.y - 6.f});
	Paint(stripe.Owner(), engine::ShapeKind::RoundedRect, accent, 9.f);
	Label(card, "title", std::move(title), 48.f, kTopLeft, {44.f, 22.f}, {560.f, 64.f}, engine::TextAlign::Left, true);
	PackParts parts;
	parts.line1 = &Label(card, "line1", "", 40.f, kTopLeft, {44.f, 100.f}, {560.f, 70.f}, engine::TextAlign::Left,
		false, accent);
	// The first line stays on one line in its 70 px box, while the second may wrap in its taller
	// one.
	parts.line1->SetWrap(false);
	parts.line2 = &Label(card, "line2", "", 36.f, kTopLeft, {44.f, 172.f}, {560.f, 100.f}, engine::TextAlign::Left);
	parts.line2->SetWrap(true);
	// The clock of the offer: a ring with its time beside.
	engine::RectTransform &clock = Rect(card, "clock", kTopRight, {-272.f, 36.f}, {40.f, 40.f});
	Paint(clock.Owner(), engine::ShapeKind::Ring, Colour::White()).SetRingThickness(5.f);
	engine::RectTransform &hand = Rect(clock.Owner(), "hand", kCentre, {0.f, -6.f}, {5.f, 16.f});
	Paint(hand.Owner(), engine::ShapeKind::Rect, Colour::White());
	parts.time = &Label(card, "time", "", 36.f, kTopRight, {-32.f, 28.f}, {220.f, 56.f}, engine::TextAlign::Left,
		true, kGold);
	// AddBuy has already put a BuyIAP on this button. The pointer kept here is the same button,
	// for the popup's own use.
	parts.buy = AddBuy(card, type, kBottomRight, {-32.f, -32.f}, {300.f, 124.f}).button;
	return parts;
}

// info is the amount under the picture and buy the component on the button. Both point into the
// scene and are set when AddOffer returns.
struct OfferParts {
	engine::Text *info = nullptr;
	BuyIAP *buy = nullptr;
};

// A store or exchange offer in the grid of the diamonds and coins pages.
OfferParts AddOffer(GameObject &page, std::string name, std::string title, ItemResourceType kind, int index,
	ItemType type, float iconSize)
{
	const Vec2 size{462.f, 392.f};
	// Even indexes go left and odd ones right. The offset is half a card plus half the gap, (462 +
	// 16) / 2 = 239, and two cards with their gap fill the 940 px page exactly.
	const float x = index % 2 == 0 ? -(size.x + 16.f) / 2.f : (size.x + 16.f) / 2.f;
	// Whole-number division gives the row: index 3 is in row 1, at y = 408, and index 4 opens row
	// 2 on the left, at y = 816. A seventh offer would fall below the page.
	const float y = static_cast<float>(index / 2) * (size.y + 16.f);
	GameObject &card = Card(page, std::move(name), kTop, {x, y}, size);
	Label(card, "title", std::move(title), 40.f, kTop, {0.f, 18.f}, {size.x - 32.f, 56.f}, engine::TextAlign::Centre, true);
	engine::RectTransform &art = Rect(card, "art", kTop, {0.f, 84.f}, {170.f, 130.f});
	// A small heap: the bigger the offer, the more icons.
	const int heap = iconSize > 110.f ? 3 : iconSize > 90.f ? 2 : 1;
	for(int i = 0; i < heap; ++i)
	{
		// The icons are spread evenly about the centre, 44 px apart: -44, 0 and 44 for three, -22
		// and 22 for two, 0 for one. They overlap, being 90 px wide, and the second is raised by
		// 18 px.
		engine::RectTransform &slot = Rect(art.Owner(), "icon" + std::to_string(i), kCentre,
			{(static_cast<float>(i) - static_cast<float>(heap - 1) / 2.f) * 44.f, i == 1 ? -10.f : 8.f}, {90.f, 90.f});
		RewardTemplates::AddIcon(slot.Owner(), "currency", kind, 90.f);
	}
	OfferParts parts;
	parts.info = &Label(card, "info", "", 40.f, kTop, {0.f, 222.f}, {size.x - 32.f, 56.f},
		engine::TextAlign::Centre, true, kind == ItemResourceType::Coin ? kGold : kDiamond);
	parts.buy = &AddBuy(card, type, kBottom, {0.f, -24.f}, {360.f, 100.f});
	return parts;
}

// The white sign on an item's disc: a cross for a heal, a rocket for a rocket rain.
void AddItemSymbol(GameObject &icon, ItemIngameType item)
{
	// Heal is the one item tested for; any other value gets the rocket, so a new item needs its
	// own branch before that.
	if(item == ItemIngameType::Heal)
	{
		Paint(Rect(icon, "upright", kCentre, {}, {26.f, 70.f}).Owner(), engine::ShapeKind::Rect, Colour::White());
		Paint(Rect(icon, "across", kCentre, {}, {70.f, 26.f}).Owner(), engine::ShapeKind::Rect, Colour::White());
		return;
	}
	engine::RectTransform &body = Rect(icon, "rocket", kCentre, {0.f, 12.f}, {30.f, 56.f});
	Paint(body.Owner(), engine::ShapeKind::Capsule, Colour::White());
	// The body spans -16 to 40 and the nose -37 to -11, so they overlap by 5 px and no gap shows
	// at the joint.
	engine::RectTransform &nose = Rect(icon, "nose", kCentre, {0.f, -24.f}, {30.f, 26.f});
	nose.SetLocalRotation(180.f);
	Paint(nose.Owner(), engine::ShapeKind::Triangle, Colour::Rgb(0xf0, 0x4a, 0x4a));
}

ContentShopItem &AddItemCard(GameObject &page, std::string name, ItemIngameType item, ItemResourceType resource,
	float x, float y)
{
	const Vec2 size{462.f, 380.f};
	GameObject &card = Card(page, std::move(name), kTop, {x, y}, size);
	// The component sits on the card itself and receives every text and button the card needs to
	// update. No listener is added here: the two buttons are only handed over.
	ContentShopItem &content = card.AddComponent<ContentShopItem>();
	content.itemType = item;
	content.itemResourceType = resource;
	engine::RectTransform &icon = Rect(card, "icon", kTopLeft, {24.f, 24.f}, {110.f, 110.f});
	content.iconItemSelected = &Paint(icon.Owner(), engine::ShapeKind::Disc, Colour::White());
	AddItemSymbol(icon.Owner(), item);
	content.nameText = &Label(card, "name", "", 36.f, kTopLeft, {150.f, 22.f}, {290.f, 50.f}, engine::TextAlign::Left, true);
	content.txtAmountItem = &Label(card, "amount", "", 32.f, kTopLeft, {150.f, 76.f}, {290.f, 44.f},
		engine::TextAlign::Left, false, kGold);
	content.detailText = &Label(card, "detail", "", 28.f, kTopLeft, {24.f, 146.f}, {414.f, 108.f}, engine::TextAlign::Left,
		false, Colour::Rgb(0xc8, 0xd0, 0xe0));
	content.detailText->SetWrap(true);
	// The pair is 112 px either side of the middle and each is 200 wide, which leaves 24 px
	// between them. The price label starts empty beside its diamond icon.
	const RaisedButton diamond = AddRaisedButton(card, "buyDiamond", "", kBottom, {-112.f, -20.f}, {200.f, 100.f}, kBuy,
		kBuyBase, Mark::Diamond);
	content.buyDiamondBtn = diamond.button;
	content.txtPriceDiamond = diamond.label;
	content.buyAdsBtn = AddRaisedButton(card, "buyAds", "Free", kBottom, {112.f, -20.f}, {200.f, 100.f}, kAd, kAdBase,
		Mark::Play).button;
	return content;
}

void BuildPackPage(IAPShopPopup &shop, GameObject &page)
{
	// Each pack's two lines land in shop fields of different meaning: here diamonds and items, in
	// the last pack diamonds and coins. Keep the pairing when moving packs, as the fields are all
	// plain Text pointers and a swap would still compile.
	const PackParts starter = AddPack(page, "starterPack", "STARTER PACK", ItemType::buyStarterPack, 0.f, kDiamond);
	shop.diamondStarterPackText = starter.line1;
	shop.itemStarterPackText = starter.line2;
	shop.timeStarterPackText = starter.time;
	shop.buyStarterPackButton = starter.buy;
	const PackParts rambo = AddPack(page, "ramboPack", "HERO RECRUIT", ItemType::buyRamboRecruit, 306.f,
		Colour::Rgb(0xf0, 0x4a, 0x4a));
	shop.unlockHeroRamboPackText = rambo.line1;
	shop.itemRamboPackText = rambo.line2;
	shop.timeRamboPackText = rambo.time;
	shop.buyRamboPackButton = rambo.buy;
	const PackParts weapon = AddPack(page, "weaponPack", "WEAPON SUPPORT", ItemType::buyWeaponSupport, 612.f,
		Colour::Rgb(0xff, 0x8a, 0x3d));
	shop.item1WeaponPackText = weapon.line1;
	shop.item2WeaponPackText = weapon.line2;
	shop.timeWeaponPackText = weapon.time;
	shop.buyWeaponPackButton = weapon.buy;
	const PackParts billionaire = AddPack(page, "billionairePack", "BILLIONAIRE PACK", ItemType::buyBillionarePack,
		918.f, kGold);
	shop.diamondBillionarePackText = billionaire.line1;
	shop.coinBillionarePackText = billionaire.line2;
	shop.timeBillionarePackText = billionaire.time;
	shop.buyBillionarePackButton = billionaire.buy;
}

void BuildMemberPage(IAPShopPopup &shop, GameObject &page)
{
	// Cards on this page are stacked with 14 px between them: 280 + 14 = 294, then 294 + 150 + 14
	// = 458, then 652 and 846. Changing one height moves all the y values below it.
	GameObject &vip = Card(page, "vip", kTop, {0.f, 0.f}, {kPageWidth, 280.f});
	Label(vip, "title", "VIP MEMBERSHIP", 48.f, kTopLeft, {32.f, 20.f}, {600.f, 64.f}, engine::TextAlign::Left, true, kGold);
	shop.vipmemberInfoText = &Label(vip, "info", "", 36.f, kTopLeft, {32.f, 88.f}, {560.f, 176.f}, engine::TextAlign::Left);
	shop.vipmemberInfoText->SetWrap(true);
	// The buy button is not stored in the shop. Its BuyIAP carries the item type, and the same
	// goes for the other offers on this page.
	AddBuy(vip, ItemType::buySub, kBottomRight, {-32.f, -32.f}, {320.f, 124.f});
	const RaisedButton info = AddRaisedButton(vip, "infoBtn", "?", kTopRight, {-32.f, 14.f}, {100.f, 100.f}, kPrimary,
		kPrimaryBase);
	// The listener keeps a reference to the shop component. That component is on the root above
	// this button, so the two belong to the same popup.
	info.button->AddListener([&shop] { shop.OpenSubPopup(); });

	GameObject &ads = Card(page, "removeAds", kTop, {0.f, 294.f}, {kPageWidth, 150.f});
	Label(ads, "title", "REMOVE ADS", 44.f, kTopLeft, {32.f, 16.f}, {560.f, 60.f}, engine::TextAlign::Left, true);
	Label(ads, "info", "No more ads between levels", 32.f, kTopLeft, {32.f, 80.f}, {560.f, 50.f}, engine::TextAlign::Left);
	AddBuy(ads, ItemType::buyRemoveAds, kBottomRight, {-32.f, -18.f}, {300.f, 114.f});

	GameObject &bundle = Card(page, "removeAdsPack", kTop, {0.f, 458.f}, {kPageWidth, 180.f});
	Label(bundle, "title", "NO ADS BUNDLE", 44.f, kTopLeft, {32.f, 20.f}, {560.f, 60.f}, engine::TextAlign::Left, true);
	BuyIAP &bundleBuy = AddBuy(bundle, ItemType::buyRemoveAdsPack, kBottomRight, {-32.f, -30.f}, {300.f, 114.f});
	// The bundle's amounts are given to its BuyIAP and not to the shop, unlike the info texts of
	// the cards around it.
	bundleBuy.txtAmountCoin = &AddAmount(bundle, "coins", ItemResourceType::Coin, kTopLeft, {32.f, 90.f}, 260.f);
	bundleBuy.txtAmountDiamon = &AddAmount(bundle, "diamonds", ItemResourceType::Diamond, kTopLeft, {300.f, 90.f}, 260.f);

	GameObject &items = Card(page, "itemPack", kTop, {0.f, 652.f}, {kPageWidth, 180.f});
	Label(items, "title", "ITEM PACK", 44.f, kTopLeft, {32.f, 16.f}, {560.f, 60.f}, engine::TextAlign::Left, true);
	shop.itemPackText = &Label(items, "info", "", 34.f, kTopLeft, {32.f, 78.f}, {560.f, 90.f}, engine::TextAlign::Left);
	shop.itemPackText->SetWrap(true);
	AddBuy(items, ItemType::buyItemPack, kBottomRight, {-32.f, -30.f}, {300.f, 114.f});

	// The two item cards share the last row at the same x offsets as the offer grid, 239 px either
	// side of the centre. The returned components are not needed here, as they stay on their
	// cards.
	AddItemCard(page, "heal", ItemIngameType::Heal, ItemResourceType::Heal, -239.f, 846.f);
	AddItemCard(page, "rocketRain", ItemIngameType::RocketRain, ItemResourceType::RocketRain, 239.f, 846.f);
}

void BuildDiamondPage(IAPShopPopup &shop, GameObject &page)
{
	const ItemResourceType d = ItemResourceType::Diamond;
	// The first offer has the free type, so AddBuy makes it an ad button. The last argument grows
	// by row, so each row shows a bigger heap than the one above.
	shop.handfulOfDiamondInfoText = AddOffer(page, "handful", "HANDFUL", d, 0, ItemType::diamonFree, 80.f).info;
	shop.bagOfDiamondInfoText = AddOffer(page, "bag", "BAG", d, 1, ItemType::buyBagOfDiamondPack, 80.f).info;
	shop.pileOfDiamondInfoText = AddOffer(page, "pile", "PILE", d, 2, ItemType::buyPileOfDiamondPack, 100.f).info;
	shop.boxOfDiamondInfoText = AddOffer(page, "box", "BOX", d, 3, ItemType::buyBoxOfDiamondPack, 100.f).info;
	shop.fineBoxOfDiamondInfoText = AddOffer(page, "fineBox", "FINE BOX", d, 4, ItemType::buyFineBoxOfDiamondPack, 120.f).info;
	shop.epicBoxOfDiamondInfoText = AddOffer(page, "epicBox", "EPIC BOX", d, 5, ItemType::buyEpicBoxOfDiamondPack, 120.f).info;
}

void BuildCoinPage(IAPShopPopup &shop, GameObject &page)
{
	const ItemResourceType c = ItemResourceType::Coin;
	shop.bagOfGoldInfoText = AddOffer(page, "bagOfGold", "BAG OF GOLD", c, 0, ItemType::coinFree, 80.f).info;
	const OfferParts pack = AddOffer(page, "coinPack", "COIN PACK", c, 1, ItemType::buyCoin, 100.f);
	// The coin pack has no info field in the shop: its amount text goes to its own BuyIAP instead.
	pack.buy->txtAmountCoin = pack.info;
	shop.boxOfGoldInfoText = AddOffer(page, "boxOfGold", "BOX OF GOLD", c, 2, ItemType::buyBoxOfGoldPack, 80.f).info;
	shop.bigBoxOfGoldInfoText = AddOffer(page, "bigBoxOfGold", "BIG BOX", c, 3, ItemType::buyBigBoxOfGoldPack, 100.f).info;
	shop.largeBoxOfGoldInfoText = AddOffer(page, "largeBoxOfGold", "LARGE BOX", c, 4, ItemType::buyLargeBoxOfGoldPack,
		120.f).info;
}

// The membership's details over the shop, closed by its button.
void BuildSubInfo(IAPShopPopup &shop, GameObject &panel, const engine::Theme &theme)
{
	// The layer is a child of the panel, like the tabs and pages, and is built after them so that
	// it can lie over them.
	engine::RectTransform &layer = engine::RectTransform::Create(panel, "subInfo", false);
	layer.Stretch();
	PopupBody::AddBlocker(layer.Owner(), "dim", theme.dim);
	GameObject &card = Card(layer.Owner(), "card", kCentre, {}, {820.f, 620.f});
	Label(card, "title", "VIP MEMBERSHIP", 56.f, kTop, {0.f, 36.f}, {740.f, 80.f}, engine::TextAlign::Centre, true, kGold);
	shop.subInforTxt = &Label(card, "info", "", 40.f, kTop, {0.f, 150.f}, {720.f, 240.f});
	shop.subInforTxt->SetWrap(true);
	const RaisedButton ok = AddRaisedButton(card, "okBtn", "OK", kBottom, {0.f, -40.f}, {300.f, 124.f}, kPrimary,
		kPrimaryBase);
	ok.button->AddListener([&shop] { shop.CloseSubPopup(); });
	// The shop keeps the whole layer, dim and card together, so the details can be treated as one
	// object.
	shop.subInfo = &layer.Owner();
}

void BuildShop(GameObject &root)
{
	IAPShopPopup &shop = root.AddComponent<IAPShopPopup>();
	shop._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	// No popup is passed to Build here, and the close button is tied to CloseShop below.
	// BuildItemShop passes its popup instead and adds no listener.
	const PopupParts parts = PopupBody::Build(root, "SHOP", {kPanelWidth, 1720.f}, nullptr);
	parts.title->SetWrap(false);
	shop.closeButton = parts.closeButton;
	shop.closeButton->AddListener([&shop] { shop.CloseShop(); });
	GameObject &panel = parts.panel->Owner();

	// The titles, tabs and banner colours are matched by position with the pages built further
	// down, so a change of page order has to be made in all of them. Each array needs an entry for
	// every page, as a missing name would be a null pointer.
	static const std::array<const char *, IAPShopPopup::kPageCount> titles{"LIMITED PACKS", "VIP & ITEMS", "DIAMONDS",
		"COINS"};
	static const std::array<const char *, IAPShopPopup::kPageCount> tabs{"PACKS", "VIP", "GEMS", "COINS"};
	const std::array<Colour, IAPShopPopup::kPageCount> banners{Colour::Rgb(0x6a, 0x3d, 0xc8),
		Colour::Rgb(0xb8, 0x86, 0x1c), Colour::Rgb(0x1f, 0x8f, 0xc0), Colour::Rgb(0xc8, 0x8a, 0x12)};

	// The banner view: one banner per page, kept on the content's page.
	engine::RectTransform *bannerContent = nullptr;
	shop.scrollSnapRect_SP = &PagedView(panel, "banner", {0.f, 150.f}, 130.f, bannerContent);
	for(int i = 0; i < IAPShopPopup::kPageCount; ++i)
	{
		engine::RectTransform &banner = engine::RectTransform::Create(bannerContent->Owner(), "Banner" + std::to_string(i));
		// Banners are as wide as pages, so the same sideways offset shows the banner and the page
		// with the same index.
		banner.SetSizeDelta({kPageWidth, 130.f});
		Paint(banner.Owner(), engine::ShapeKind::RoundedRect, banners[static_cast<size_t>(i)], 24.f);
		// The title is moved 60 px right to clear the icon: its box starts at 180, and the icon
		// ends at 160.
		Label(banner.Owner(), "title", titles[static_cast<size_t>(i)], 60.f, kCentre, {60.f, 0.f}, {700.f, 90.f},
			engine::TextAlign::Centre, true);
		engine::RectTransform &slot = Rect(banner.Owner(), "icon", kLeft, {70.f, 0.f}, {90.f, 90.f});
		if(i == IAPShopPopup::kPackPage || i == IAPShopPopup::kMemberPage)
		{
			// A gift box: a square with a ribbon across.
			Paint(slot.Owner(), engine::ShapeKind::RoundedRect, Colour::Rgb(0xf0, 0x4a, 0x4a), 12.f);
			engine::RectTransform &ribbon = Rect(slot.Owner(), "ribbon", kCentre, {}, {18.f, 90.f});
			Paint(ribbon.Owner(), engine::ShapeKind::Rect, kGold);
			engine::RectTransform &band = Rect(slot.Owner(), "band", kCentre, {}, {90.f, 18.f});
			Paint(band.Owner(), engine::ShapeKind::Rect, kGold);
		}
		else
			RewardTemplates::AddIcon(slot.Owner(), "currency",
				i == IAPShopPopup::kDiamondPage ? ItemResourceType::Diamond : ItemResourceType::Coin, 84.f);
	}
	// The banner is not to be paged on its own; it is tied to the page view by LinkView once the
	// pages exist.
	shop.scrollSnapRect_SP->SetFrozen(true);

	// Tabs that glide to their page; the one shown is lit.
	std::vector<engine::Image *> tabFaces;
	// Four tabs and three gaps of 16 px fill the page width: (940 - 48) / 4 = 223. The 3 and 4 are
	// written out, so they must be changed along with the page count.
	const float tabWidth = (kPageWidth - 3.f * 16.f) / 4.f;
	for(int i = 0; i < IAPShopPopup::kPageCount; ++i)
	{
		// Tabs are centred on their x, counted from the middle of the panel: -358.5, -119.5, 119.5
		// and 358.5.
		const float x = -kPageWidth / 2.f + tabWidth / 2.f + static_cast<float>(i) * (tabWidth + 16.f);
		const RaisedButton tab = AddRaisedButton(panel, std::string("tab") + tabs[static_cast<size_t>(i)],
			tabs[static_cast<size_t>(i)], kTop, {x, 296.f}, {tabWidth, 120.f}, kTabIdle, Colour::Rgb(0x26, 0x2c, 0x3f));
		// i is captured by value because the loop has ended by the time a tab is tapped, while the
		// shop is captured by reference.
		tab.button->AddListener([&shop, i] { shop.SelectPageLerp(i); });
		// The cast holds because AddRaisedButton makes the Image of the face the target graphic.
		// With another kind of graphic there it would be invalid, and nothing checks it.
		tabFaces.push_back(static_cast<engine::Image *>(tab.button->TargetGraphic()));
	}

	engine::RectTransform *content = nullptr;
	shop.scrollSnapRect = &PagedView(panel, "pages", {0.f, 440.f}, kPageHeight, content);
	// Creation order is page order, so these four calls must follow the order of the tabs and
	// banners.
	BuildPackPage(shop, Page(content->Owner(), 0).Owner());
	BuildMemberPage(shop, Page(content->Owner(), 1).Owner());
	BuildDiamondPage(shop, Page(content->Owner(), 2).Owner());
	BuildCoinPage(shop, Page(content->Owner(), 3).Owner());
	shop.scrollSnapRect->LinkView(*shop.scrollSnapRect_SP);
	// The vector is captured by copy because this function is stored as a callback and outlives
	// the local list. A page number outside the tabs leaves them all idle.
	const auto light = [tabFaces](int page) {
		for(size_t i = 0; i < tabFaces.size(); ++i)
			tabFaces[i]->SetColour(static_cast<int>(i) == page ? kPrimary : kTabIdle);
	};
	// Every tab is made in the idle colour, so the first one is lit by hand instead of waiting for
	// a page change.
	light(0);
	shop.scrollSnapRect->SetOnPageChanged(light);
	BuildSubInfo(shop, panel, theme);
}

// The item shop: the selected item, the two stocked items to pick, the two equip slots
// and the two ways to buy one more.
void BuildItemShop(GameObject &root)
{
	ShopItemIngamePopup &shop = root.AddComponent<ShopItemIngamePopup>();
	shop._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "ITEMS", {960.f, 1400.f}, &shop);
	shop.closeButton = parts.closeButton;
	GameObject &panel = parts.panel->Owner();

	GameObject &selected = Card(panel, "selected", kTop, {0.f, 160.f}, {880.f, 300.f});
	engine::RectTransform &icon = Rect(selected, "iconSelected", kLeft, {40.f, 0.f}, {200.f, 200.f});
	shop.iconItemSelected = &Paint(icon.Owner(), engine::ShapeKind::Disc, Colour::White());
	engine::RectTransform &shine = Rect(icon.Owner(), "shine", kCentre, {}, {150.f, 150.f});
	Paint(shine.Owner(), engine::ShapeKind::Ring, Colour::White().WithAlpha(0.7f)).SetRingThickness(10.f);
	shop.txtItemName = &Label(selected, "name", "", 56.f, kTopLeft, {280.f, 70.f}, {560.f, 80.f}, engine::TextAlign::Left,
		true);
	shop.txtItemName->SetWrap(false);
	shop.txtAmount = &Label(selected, "amount", "", 44.f, kTopLeft, {280.f, 160.f}, {560.f, 64.f}, engine::TextAlign::Left,
		true, kGold);

	Label(panel, "pickTitle", "CHOOSE", 36.f, kTop, {0.f, 490.f}, {880.f, 50.f}, engine::TextAlign::Centre, true,
		Colour::Rgb(0xc8, 0xd0, 0xe0));
	const ItemIngameType kinds[2] = {ItemIngameType::Heal, ItemIngameType::RocketRain};
	for(int i = 0; i < 2; ++i)
	{
		const RaisedButton pick = AddRaisedButton(panel, "buy" + std::to_string(i), "", kTop,
			{-220.f + 440.f * static_cast<float>(i), 550.f}, {400.f, 200.f}, kCard, kCardEdge);
		// These buttons show a picture and an amount of their own, so the label that
		// AddRaisedButton makes is hidden.
		pick.label->Owner().SetActive(false);
		ItemIngameBuySlotController &slot = pick.button->Owner().AddComponent<ItemIngameBuySlotController>();
		// The same array entry sets the slot's item and its symbol, so the two cannot differ.
		// Slots are added to the popup's list in this order, heal first.
		slot.itemType = kinds[i];
		slot.btnSelect = pick.button;
		// The face is 6 px shorter than the button and sits at its top, so its centre is 3 px
		// above the button's. The -3 centres the icon and the amount on the face.
		engine::RectTransform &slotIcon = Rect(pick.button->Owner(), "icon", kLeft, {30.f, -3.f}, {130.f, 130.f});
		slot.iconImage = &Paint(slotIcon.Owner(), engine::ShapeKind::Disc, Colour::White());
		AddItemSymbol(slotIcon.Owner(), kinds[i]);
		slot.txtAmountItem = &Label(pick.button->Owner(), "amount", "0", 56.f, kLeft, {190.f, -3.f}, {180.f, 80.f},
			engine::TextAlign::Left, true);
		shop.listItemIngameBuySlot.push_back(&slot);
	}

	Label(panel, "equipTitle", "EQUIPPED FOR THE NEXT LEVEL", 36.f, kTop, {0.f, 780.f}, {880.f, 50.f},
		engine::TextAlign::Centre, true, Colour::Rgb(0xc8, 0xd0, 0xe0));
	for(int i = 0; i < 2; ++i)
	{
		const RaisedButton equip = AddRaisedButton(panel, "equip" + std::to_string(i), "", kTop,
			{-150.f + 300.f * static_cast<float>(i), 840.f}, {200.f, 200.f}, kTabIdle, Colour::Rgb(0x26, 0x2c, 0x3f));
		equip.label->Owner().SetActive(false);
		GameObject &button = equip.button->Owner();
		ItemIngameEquipSlotController &slot = button.AddComponent<ItemIngameEquipSlotController>();
		// The ID equals the slot's position in listItemIngameEquipSlot, since the slots are pushed
		// in the same loop.
		slot.slotID = i;
		slot.equipButton = equip.button;
		engine::RectTransform &mark = engine::RectTransform::Create(button, "highlight", false);
		mark.Stretch(-10.f);
		// The highlight is a child of the button, so it is see-through to leave the slot visible
		// under it.
		Paint(mark.Owner(), engine::ShapeKind::RoundedRect, theme.highlight.WithAlpha(0.45f), 30.f);
		slot.eqObject = &mark.Owner();
		engine::RectTransform &slotIcon = engine::RectTransform::Create(button, "icon", false);
		// The icon is moved up 16 px to make room for the amount: on the 200 px button it ends at
		// 139 and the amount box starts at 144.
		slotIcon.Place(kCentre, {0.f, -16.f}, {110.f, 110.f});
		slot.iconImage = &Paint(slotIcon.Owner(), engine::ShapeKind::Disc, Colour::White());
		slot.amountItemText = &Label(button, "amount", "", 32.f, kBottom, {0.f, -12.f}, {180.f, 44.f},
			engine::TextAlign::Centre, true);
		shop.listItemIngameEquipSlot.push_back(&slot);
	}

	const RaisedButton diamond = AddRaisedButton(panel, "buyDiamond", "", kBottom, {-210.f, -60.f}, {380.f, 150.f},
		kBuy, kBuyBase, Mark::Diamond);
	shop.buyDiamondBtn = diamond.button;
	shop.txtPriceDiamond = diamond.label;
	// Only the button is kept for the ad purchase, as its label stays "Free"; the diamond button
	// also gives up its label for the price.
	shop.buyAdsBtn = AddRaisedButton(panel, "buyAds", "Free", kBottom, {210.f, -60.f}, {380.f, 150.f}, kAd, kAdBase,
		Mark::Play).button;
}

void BuildStarterPack(GameObject &root)
{
	StarterPackPopup &popup = root.AddComponent<StarterPackPopup>();
	popup._UILayer = eUILayer::Popup;
	const PopupParts parts = PopupBody::Build(root, "STARTER PACK", {960.f, 1180.f}, nullptr);
	parts.title->SetWrap(false);
	// The close button is only handed to the popup: Build gets no popup and no listener is added
	// here.
	popup.closeBtn = parts.closeButton;
	GameObject &panel = parts.panel->Owner();

	// The pack's picture: diamonds over a gift box, with a rocket and a heart beside.
	engine::RectTransform &art = Rect(panel, "art", kTop, {0.f, 170.f}, {560.f, 300.f});
	engine::RectTransform &glow = Rect(art.Owner(), "glow", kCentre, {}, {300.f, 300.f});
	Paint(glow.Owner(), engine::ShapeKind::Disc, Colour::Rgb(0x4d, 0xd9, 0xff, 0x40));
	engine::RectTransform &box = Rect(art.Owner(), "box", kCentre, {0.f, 40.f}, {200.f, 160.f});
	Paint(box.Owner(), engine::ShapeKind::RoundedRect, Colour::Rgb(0xf0, 0x4a, 0x4a), 18.f);
	engine::RectTransform &ribbon = Rect(box.Owner(), "ribbon", kCentre, {}, {30.f, 160.f});
	Paint(ribbon.Owner(), engine::ShapeKind::Rect, kGold);
	for(int i = 0; i < 3; ++i)
	{
		// The diamonds stand at -70, 0 and 70, with the middle one 30 px higher than its
		// neighbours.
		engine::RectTransform &slot = Rect(art.Owner(), "diamond" + std::to_string(i), kCentre,
			{(static_cast<float>(i) - 1.f) * 70.f, i == 1 ? -90.f : -60.f}, {90.f, 90.f});
		RewardTemplates::AddIcon(slot.Owner(), "icon", ItemResourceType::Diamond, 90.f);
	}
	engine::RectTransform &rocket = Rect(art.Owner(), "rocket", kCentre, {-210.f, 40.f}, {46.f, 130.f});
	Paint(rocket.Owner(), engine::ShapeKind::Capsule, Colour::Rgb(0xff, 0x8a, 0x3d));
	// The nose is a child of the rocket and moves with it. The body's top is at -65 and the nose
	// spans -98 to -58, so they overlap by 7 px.
	engine::RectTransform &nose = Rect(rocket.Owner(), "nose", kCentre, {0.f, -78.f}, {46.f, 40.f});
	nose.SetLocalRotation(180.f);
	Paint(nose.Owner(), engine::ShapeKind::Triangle, Colour::Rgb(0xf0, 0x4a, 0x4a));
	engine::RectTransform &heart = Rect(art.Owner(), "heart", kCentre, {210.f, 40.f}, {110.f, 110.f});
	Paint(heart.Owner(), engine::ShapeKind::Disc, Colour::Rgb(0x58, 0xd6, 0x6a));
	engine::RectTransform &cross = Rect(heart.Owner(), "cross", kCentre, {}, {24.f, 70.f});
	Paint(cross.Owner(), engine::ShapeKind::Rect, Colour::White());
	engine::RectTransform &bar = Rect(heart.Owner(), "bar", kCentre, {}, {70.f, 24.f});
	Paint(bar.Owner(), engine::ShapeKind::Rect, Colour::White());

	popup.diamondText = &Label(panel, "diamonds", "", 56.f, kTop, {0.f, 500.f}, {800.f, 80.f}, engine::TextAlign::Centre,
		true, kDiamond);
	popup.itemText = &Label(panel, "items", "", 44.f, kTop, {0.f, 660.f}, {800.f, 120.f});
	popup.itemText->SetWrap(true);
	Label(panel, "endsIn", "Offer ends in", 36.f, kTop, {0.f, 800.f}, {800.f, 50.f}, engine::TextAlign::Centre, false,
		Colour::Rgb(0xc8, 0xd0, 0xe0));
	popup.timeText = &Label(panel, "time", "", 56.f, kTop, {0.f, 852.f}, {800.f, 80.f}, engine::TextAlign::Centre, true,
		kGold);
	// This is the same item type as the starter pack on the shop's first page, so both buttons
	// stand for one offer.
	BuyIAP &buy = AddBuy(panel, ItemType::buyStarterPack, kBottom, {0.f, -60.f}, {420.f, 150.f});
	popup.buyBtn = buy.button;
	// The pack's coins, shown on the offer and granted with it.
	engine::RectTransform &holder = Rect(panel, "coinsRow", kTop, {0.f, 586.f}, {300.f, 70.f});
	buy.txtAmountCoin = &AddAmount(holder.Owner(), "coins", ItemResourceType::Coin, kCentre, {}, 260.f, 48.f);
}

} // namespace

void StoreTemplates::Register(engine::Engine &engine)
{
	engine::Templates &templates = engine.GetTemplates();
	// Registering only stores the builder under the full path; the objects are made when the
	// template is. The name must be put together from the same two constants by whoever opens the
	// popup. The lambdas capture nothing and ignore the template arguments.
	templates.RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::IAPShopPopup),
		[](GameObject &root, const engine::TemplateArgs &) { BuildShop(root); });
	templates.RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::StarterPackPopup),
		[](GameObject &root, const engine::TemplateArgs &) { BuildStarterPack(root); });
	templates.RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::ShopItemIngamePopup),
		[](GameObject &root, const engine::TemplateArgs &) { BuildItemShop(root); });
}

} // namespace game
