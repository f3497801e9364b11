/*
 * Builds the character popup, the new-character offer and the HUD's roster strip in code, from
 * boxes, painted shapes and labels. Register ties the two popup builders to their template names,
 * and BuildHudRoster adds its parts straight to a HUD face. A builder adds the controlling
 * component first and then stores pointers to the created objects in its fields, so that component
 * can fill in texts and switch groups later. Several groups share one place on purpose and depend
 * on being switched on and off.
 */
#include "game/roster/RosterTemplates.h"

#include "game/data/GameConfig.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/level/GamePlayUI.h"
#include "game/level/HudScaler.h"
#include "game/level/PopupFit.h"
#include "game/rewards/RewardTemplates.h"
#include "game/rewards/TextData.h"
#include "game/roster/CharacterPopup.h"
#include "game/roster/CharacterPortrait.h"
#include "game/roster/CharacterPreview.h"
#include "game/roster/CharacterRoster.h"
#include "game/roster/ItemCharacterUI.h"
#include "game/roster/ItemSkinCharacterUi.h"
#include "game/roster/NewSkinPopup.h"
#include "game/roster/UpgradeCharacter.h"
#include "game/squad/CharacterState.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <string>

namespace game {

namespace {

using engine::Colour;
using engine::GameObject;
using engine::ShapeKind;
using engine::Vec2;

const Colour kCard = Colour::Rgb(0x1e, 0x24, 0x35);
const Colour kRibbon = Colour::Rgb(0x2b, 0x33, 0x50);
const Colour kPrimary = Colour::Rgb(0x3d, 0x8b, 0xff);
// Also the disc colour of CheckIcon, so changing it recolours the "selected" marks along with the
// green buttons.
const Colour kBuy = Colour::Rgb(0x3c, 0xc4, 0x6b);
const Colour kAd = Colour::Rgb(0xff, 0x9f, 0x1c);
const Colour kGold = Colour::Rgb(0xff, 0xc8, 0x3d);
const Colour kHeart = Colour::Rgb(0xf0, 0x4a, 0x4a);
const Colour kPortal = Colour::Rgb(0x9b, 0x59, 0xff);
const Colour kLock = Colour::Rgb(0xc9, 0xcf, 0xdc);
// Anchors run from 0 at the left or top to 1 at the right or bottom, and a positive y offset moves
// down. That is why parts hung from a bottom or right edge carry negative offsets.
const Vec2 kTopLeft{0.f, 0.f};
const Vec2 kTop{0.5f, 0.f};
const Vec2 kCentre{0.5f, 0.5f};

// The active flag goes into Create, so a part meant to start hidden is made inactive instead of
// being switched off afterwards.
engine::RectTransform &Box(GameObject &parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
	bool active = true)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name), active);
	rect.Place(anchor, position, size);
	return rect;
}

// Painted shapes let taps through by default, so decoration cannot swallow a press meant for the
// button under it. A shape that is itself the tap surface has to call SetRaycastTarget(true) on
// the returned image, as the strip slots and arrows do.
engine::Image &Paint(GameObject &object, ShapeKind shape, Colour colour, float corner = 0.f)
{
	engine::Image &image = object.AddComponent<engine::Image>();
	image.SetShape(shape, corner);
	image.SetColour(colour);
	image.SetRaycastTarget(false);
	return image;
}

engine::Text &Label(GameObject &parent, std::string name, std::string text, float size, Vec2 anchor, Vec2 position,
	Vec2 box, Colour colour = Colour::White(), bool bold = false)
{
	engine::Text &label = PopupBody::AddText(parent, std::move(name), std::move(text), size, anchor, position, box);
	label.SetColour(colour);
	label.SetBold(bold);
	return label;
}

// [Icons, drawn from shapes]

void PlayIcon(GameObject &parent, Vec2 anchor, Vec2 position, float size)
{
	engine::RectTransform &icon = Box(parent, "play", anchor, position, {size, size});
	// The same quarter turn that the popup's next arrow uses, so both triangles point the same
	// way.
	icon.SetLocalRotation(-90.f);
	Paint(icon.Owner(), ShapeKind::Triangle, Colour::White());
}

// The proportions follow size. At 120 the shackle ring takes the top 74.4 units and the body the
// bottom 72, so they overlap by 26.4 and the body, created later, hides the lower part of the
// ring. The returned object is the parent of the whole icon, so one SetActive shows or hides the
// lock.
GameObject &LockIcon(GameObject &parent, std::string name, Vec2 anchor, Vec2 position, float size, bool active = true)
{
	engine::RectTransform &lock = Box(parent, std::move(name), anchor, position, {size, size}, active);
	engine::RectTransform &shackle = Box(lock.Owner(), "shackle", kTop, {0.f, 0.f}, {size * 0.62f, size * 0.62f});
	Paint(shackle.Owner(), ShapeKind::Ring, kLock).SetRingThickness(size * 0.11f);
	engine::RectTransform &body = Box(lock.Owner(), "body", {0.5f, 1.f}, {0.f, 0.f}, {size * 0.86f, size * 0.6f});
	Paint(body.Owner(), ShapeKind::RoundedRect, kLock, size * 0.1f);
	engine::RectTransform &hole = Box(body.Owner(), "hole", kCentre, {}, {size * 0.14f, size * 0.22f});
	Paint(hole.Owner(), ShapeKind::Capsule, Colour::Rgb(0x3a, 0x40, 0x50));
	return lock.Owner();
}

// Two rounded strokes turned to opposite sides meet in a tick. At size 50 they are 7 wide and 18
// and 30 long. The disc is the parent, so switching the returned object takes the strokes with it.
GameObject &CheckIcon(GameObject &parent, std::string name, Vec2 anchor, Vec2 position, float size, bool active = true)
{
	engine::RectTransform &badge = Box(parent, std::move(name), anchor, position, {size, size}, active);
	Paint(badge.Owner(), ShapeKind::Disc, kBuy);
	engine::RectTransform &shortStroke = Box(badge.Owner(), "a", kCentre, {-size * 0.13f, size * 0.08f},
		{size * 0.14f, size * 0.36f});
	shortStroke.SetLocalRotation(-45.f);
	Paint(shortStroke.Owner(), ShapeKind::RoundedRect, Colour::White(), size * 0.05f);
	engine::RectTransform &longStroke = Box(badge.Owner(), "b", kCentre, {size * 0.08f, -size * 0.02f},
		{size * 0.14f, size * 0.6f});
	longStroke.SetLocalRotation(40.f);
	Paint(longStroke.Owner(), ShapeKind::RoundedRect, Colour::White(), size * 0.05f);
	return badge.Owner();
}

// Two discs form the lobes and a square turned by 45 degrees forms the point. At size 56 the
// square is 31.4 wide and sits 6.7 below the centre, so its lowest corner lands about 28.9 down,
// close to the box's edge at 28.
void HeartIcon(GameObject &parent, Vec2 anchor, Vec2 position, float size)
{
	engine::RectTransform &heart = Box(parent, "heart", anchor, position, {size, size});
	for(float side : {-1.f, 1.f})
	{
		engine::RectTransform &lobe = Box(heart.Owner(), "lobe", kCentre, {side * size * 0.2f, -size * 0.14f},
			{size * 0.52f, size * 0.52f});
		Paint(lobe.Owner(), ShapeKind::Disc, kHeart);
	}
	engine::RectTransform &tip = Box(heart.Owner(), "tip", kCentre, {0.f, size * 0.12f}, {size * 0.56f, size * 0.56f});
	tip.SetLocalRotation(45.f);
	Paint(tip.Owner(), ShapeKind::Rect, kHeart);
}

void SwordIcon(GameObject &parent, Vec2 anchor, Vec2 position, float size)
{
	engine::RectTransform &slot = Box(parent, "sword", anchor, position, {size, size});
	// The tilt sits on an inner box centred in the slot. The slot keeps its anchored place
	// unrotated, and blade, guard and grip can be laid out as if the sword stood upright.
	engine::RectTransform &sword = Box(slot.Owner(), "tilted", kCentre, {}, {size, size});
	sword.SetLocalRotation(45.f);
	Paint(Box(sword.Owner(), "blade", kCentre, {0.f, -size * 0.12f}, {size * 0.16f, size * 0.74f}).Owner(),
		ShapeKind::RoundedRect, Colour::Rgb(0xdf, 0xe6, 0xf0), size * 0.06f);
	Paint(Box(sword.Owner(), "guard", kCentre, {0.f, size * 0.25f}, {size * 0.5f, size * 0.1f}).Owner(),
		ShapeKind::RoundedRect, kGold, size * 0.04f);
	Paint(Box(sword.Owner(), "grip", kCentre, {0.f, size * 0.38f}, {size * 0.12f, size * 0.2f}).Owner(),
		ShapeKind::Rect, Colour::Rgb(0x8d, 0x5a, 0x2b));
}

void ClockIcon(GameObject &parent, Vec2 anchor, Vec2 position, float size)
{
	engine::RectTransform &clock = Box(parent, "clock", anchor, position, {size, size});
	Paint(clock.Owner(), ShapeKind::Ring, Colour::Rgb(0x4d, 0xd9, 0xff)).SetRingThickness(size * 0.1f);
	// The hand is 0.3 of the size long and its middle is raised by 0.14, so its lower end lies
	// almost on the clock's centre.
	Paint(Box(clock.Owner(), "hour", kCentre, {0.f, -size * 0.14f}, {size * 0.09f, size * 0.3f}).Owner(),
		ShapeKind::RoundedRect, Colour::White(), size * 0.04f);
	engine::RectTransform &minute = Box(clock.Owner(), "minute", kCentre, {size * 0.1f, size * 0.06f},
		{size * 0.09f, size * 0.26f});
	minute.SetLocalRotation(-60.f);
	Paint(minute.Owner(), ShapeKind::RoundedRect, Colour::White(), size * 0.04f);
}

// [Buttons: a caption over an icon and a price, or an icon and a label]

enum class Face { None, Coin, Diamond, Play };

// Pointers into objects owned by the scene. The price label is what a popup rewrites when the cost
// changes; on a button without an icon it holds the caption instead.
struct PriceButton {
	engine::Button *button = nullptr;
	engine::Text *price = nullptr;
};

// With an icon and a caption, the caption goes on top and the price beside the icon below it.
// Without an icon, the caption fills the single line and the price argument is ignored.
PriceButton AddPriceButton(GameObject &parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Colour colour,
	Face face, std::string caption, std::string price = "")
{
	engine::RectTransform &rect = Box(parent, std::move(name), anchor, position, size);
	// The image is added directly and not through Paint, which would turn off its raycast target
	// and with it the button's tap surface.
	engine::Image &image = rect.Owner().AddComponent<engine::Image>();
	image.SetShape(ShapeKind::RoundedRect, 24.f);
	image.SetColour(colour);
	PriceButton made;
	made.button = &rect.Owner().AddComponent<engine::Button>();
	const bool twoLines = !caption.empty() && face != Face::None;
	// In the two-line form the icon and price move down by a fifth of the height, 28 units on a
	// button 140 high, to clear the caption.
	const float lineY = twoLines ? size.y * 0.2f : 0.f;
	if(twoLines)
		Label(rect.Owner(), "caption", caption, 30.f, kTop, {0.f, 8.f}, {size.x - 24.f, 44.f}, Colour::White(), true);
	// The cap keeps icons alike on tall buttons: a height of 140 would give 58.8 and is held to
	// 56, while the HUD card's 120 gives 50.4.
	const float iconSize = std::min(56.f, size.y * 0.42f);
	const Vec2 iconAt{-size.x * 0.5f + 26.f + iconSize * 0.5f, lineY};
	if(face == Face::Coin || face == Face::Diamond)
	{
		engine::RectTransform &slot = Box(rect.Owner(), "iconSlot", kCentre, iconAt, {iconSize, iconSize});
		RewardTemplates::AddIcon(slot.Owner(), "icon", face == Face::Coin ? ItemResourceType::Coin
			: ItemResourceType::Diamond, iconSize);
	}
	else if(face == Face::Play)
		PlayIcon(rect.Owner(), kCentre, iconAt, iconSize * 0.8f);
	// Left edge of the text: a margin of 26, the icon and a gap of 8. On a 450 wide button with a
	// 56 icon that is 90, which leaves a label 348 wide centred at +39, so it runs from 90 to 438
	// and keeps 12 free on the right.
	const float textLeft = face == Face::None ? 12.f : 26.f + iconSize + 8.f;
	// A two-line button made without a price starts with an empty label, which the owning
	// component fills through the returned pointer.
	const std::string text = face == Face::None ? caption : (twoLines ? price : caption);
	made.price = &Label(rect.Owner(), "label", text, twoLines ? 44.f : 44.f, kCentre,
		{(textLeft - 12.f) * 0.5f, lineY}, {size.x - textLeft - 12.f, size.y * (twoLines ? 0.5f : 0.8f)},
		Colour::White(), true);
	return made;
}

// [The character popup]

engine::SkeletonGraphic &AddPortrait(GameObject &parent, float inset)
{
	// The inset is taken off on each side: 12 in a skin slot of 150 leaves a portrait of 126.
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "icon");
	rect.Stretch(inset);
	return CharacterPortrait::AddTo(rect.Owner());
}

// Creation order is back to front: glow, portal, shadow and burst come before the figure, and the
// fade and the lock after it. Moving a block changes what covers what.
void BuildPreview(CharacterPopup &popup, GameObject &panel)
{
	engine::RectTransform &area = Box(panel, "preview", kTop, {0.f, 230.f}, {640.f, 570.f});
	CharacterPreview &preview = area.Owner().AddComponent<CharacterPreview>();
	popup.preview = &preview;
	GameObject &root = area.Owner();
	// Starts hidden, like the burst, the hat and the fade below; the preview component gets the
	// pointers to switch them on.
	engine::RectTransform &glow = Box(root, "witchMask", kCentre, {0.f, -10.f}, {520.f, 520.f}, false);
	Paint(glow.Owner(), ShapeKind::Disc, kPortal.WithAlpha(0.22f));
	preview.witchMask = &glow.Owner();
	engine::RectTransform &portal = Box(root, "portalEffect", kCentre, {0.f, -10.f}, {500.f, 500.f});
	Paint(portal.Owner(), ShapeKind::Ring, kPortal.WithAlpha(0.85f)).SetRingThickness(18.f);
	// The portal ring and the ground portal are active but scaled to zero, so they stay invisible
	// until something scales them up.
	portal.SetLocalScale({0.f, 0.f});
	preview.portalEffect = &portal.Owner();
	Paint(Box(root, "shadow", {0.5f, 1.f}, {0.f, -26.f}, {300.f, 54.f}).Owner(), ShapeKind::Ellipse,
		Colour::Rgb(0, 0, 0, 0x70));
	engine::RectTransform &ground = Box(root, "groundPortal", {0.5f, 1.f}, {0.f, -14.f}, {460.f, 110.f});
	Paint(ground.Owner(), ShapeKind::Ellipse, kPortal.WithAlpha(0.7f));
	ground.SetLocalScale({0.f, 0.f});
	preview.groundPortal = &ground.Owner();
	engine::RectTransform &burst = Box(root, "upgradeEffect", kCentre, {0.f, 0.f}, {520.f, 520.f}, false);
	Paint(burst.Owner(), ShapeKind::Ring, kGold.WithAlpha(0.8f)).SetRingThickness(14.f);
	preview.upgradeEffect = &burst.Owner();

	engine::RectTransform &figure = Box(root, "skeleton", kCentre, {0.f, -10.f}, {600.f, 540.f});
	preview.skeletonGraphic = &CharacterPortrait::AddTo(figure.Owner());
	preview.audioSource = &figure.Owner().AddComponent<engine::AudioSource>();
	// A child of the figure and not of the preview area, so it moves and scales together with the
	// skeleton's object.
	engine::RectTransform &hat = Box(figure.Owner(), "headPiece", kCentre, {}, {170.f, 54.f}, false);
	Paint(hat.Owner(), ShapeKind::Capsule, Colour::Rgb(0x3a, 0x2a, 0x1e));
	preview.headPiece = &hat.Owner();
	engine::RectTransform &fade = Box(root, "fadeImage", kCentre, {}, {560.f, 560.f}, false);
	Paint(fade.Owner(), ShapeKind::Disc, Colour::White().WithAlpha(0.25f));
	preview.fadeImage = &fade.Owner();
	popup.lockedPanel = &LockIcon(root, "lockedPanel", {0.5f, 1.f}, {0.f, -60.f}, 120.f);
}

void BuildStats(CharacterPopup &popup, GameObject &panel)
{
	engine::RectTransform &level = Box(panel, "levelChip", kTopLeft, {40.f, 950.f}, {240.f, 110.f});
	Paint(level.Owner(), ShapeKind::RoundedRect, kRibbon, 24.f);
	popup.levelText = &Label(level.Owner(), "value", "Level 1", 44.f, kCentre, {}, {220.f, 90.f}, kGold, true);
	// Ties a box name to its icon function and to the address of the popup field that receives the
	// label, so one loop can build three different stats.
	struct Stat {
		const char *name;
		void (*icon)(GameObject &, Vec2, Vec2, float);
		engine::Text **text;
	};
	const Stat stats[3] = {{"health", &HeartIcon, &popup.healthText}, {"damage", &SwordIcon, &popup.damageText},
		{"speed", &ClockIcon, &popup.speedText}};
	for(int i = 0; i < 3; ++i)
	{
		// The boxes start at x 300, 526 and 752. Each is 210 wide, which leaves gaps of 16 and
		// ends the row at 962.
		engine::RectTransform &box = Box(panel, stats[i].name, kTopLeft, {300.f + 226.f * static_cast<float>(i), 950.f},
			{210.f, 110.f});
		Paint(box.Owner(), ShapeKind::RoundedRect, kRibbon, 24.f);
		stats[i].icon(box.Owner(), {0.f, 0.5f}, {16.f, 0.f}, 56.f);
		*stats[i].text = &Label(box.Owner(), "value", "?", 44.f, {1.f, 0.5f}, {-12.f, 0.f}, {120.f, 80.f},
			Colour::White(), true);
	}
}

void BuildSkinStrip(CharacterPopup &popup, GameObject &panel, const engine::Theme &theme)
{
	constexpr int kSlots = 4;
	constexpr float kSize = 150.f, kGap = 24.f;
	// Centres the row in the 1000 wide panel: four slots of 150 and three gaps of 24 make 672, so
	// it starts at 164 and ends at 836. The 1000 has to follow the panel's width.
	const float start = (1000.f - (kSize * kSlots + kGap * (kSlots - 1))) * 0.5f;
	for(int i = 0; i < kSlots; ++i)
	{
		engine::RectTransform &rect = Box(panel, "skin" + std::to_string(i), kTopLeft,
			{start + (kSize + kGap) * static_cast<float>(i), 1080.f}, {kSize, kSize});
		// The slot's background is its tap surface, so it takes back the raycast that Paint
		// switches off.
		Paint(rect.Owner(), ShapeKind::RoundedRect, kRibbon, 24.f).SetRaycastTarget(true);
		rect.Owner().AddComponent<engine::Button>();
		ItemSkinCharacterUi &slot = rect.Owner().AddComponent<ItemSkinCharacterUi>();
		// The slot number is the skin index. The strip has four slots whatever the character's
		// skin count, and SetData darkens those past the end.
		slot.indexskin = i;
		engine::RectTransform &frame = engine::RectTransform::Create(rect.Owner(), "select");
		// The negative inset lets the frame stand out 4 units beyond the slot on each side. It
		// marks the previewed skin, while the check mark below stands for the worn one.
		frame.Stretch(-4.f);
		Paint(frame.Owner(), ShapeKind::Ring, theme.highlight).SetRingThickness(8.f);
		slot.select = &frame.Owner();
		slot.icon = &AddPortrait(rect.Owner(), 12.f);
		slot.locked = &LockIcon(rect.Owner(), "locked", {1.f, 1.f}, {-8.f, -8.f}, 52.f);
		slot.selected = &CheckIcon(rect.Owner(), "selected", {1.f, 0.f}, {-6.f, 6.f}, 50.f);
		// Pushed in index order, so a position in listItemSkin equals the slot's skin index.
		popup.listItemSkin.push_back(&slot);
	}
}

void BuildActions(CharacterPopup &popup, GameObject &panel)
{
	// The first row: upgrading an owned character, or buying one.
	engine::RectTransform &upgrade = Box(panel, "upgradeGroup", kTopLeft, {0.f, 1250.f}, {1000.f, 140.f});
	// The group pointer lets the popup switch a whole row with one call. The upgrade, purchase and
	// not-available groups fill the same rectangle at y 1250, so two of them shown together would
	// cover each other.
	popup.upgradeGroup = &upgrade.Owner();
	PriceButton coin = AddPriceButton(upgrade.Owner(), "coinUpgradeBtn", kTopLeft, {40.f, 0.f}, {450.f, 140.f},
		kBuy, Face::Coin, "UPGRADE");
	popup.coinUpgradeBtn = coin.button;
	popup.coinUpgradeText = coin.price;
	// Lies exactly over the coin button, so the two are alternatives: a visible ad button hides
	// the coin price. Its "Free" label is fixed, which is why no text pointer is kept.
	PriceButton ad = AddPriceButton(upgrade.Owner(), "adsUpgradeBtn", kTopLeft, {40.f, 0.f}, {450.f, 140.f}, kAd,
		Face::Play, "UPGRADE", "Free");
	popup.adsUpgradeBtn = ad.button;
	PriceButton diamond = AddPriceButton(upgrade.Owner(), "diamondUpgradeBtn", kTopLeft, {510.f, 0.f}, {450.f, 140.f},
		kPrimary, Face::Diamond, "UPGRADE");
	popup.diamondUpgradeBtn = diamond.button;
	popup.diamondUpgradeText = diamond.price;

	engine::RectTransform &buyCharacter = Box(panel, "buyCharacterGroup", kTopLeft, {0.f, 1250.f}, {1000.f, 140.f});
	popup.buyCharacterGroup = &buyCharacter.Owner();
	PriceButton unlock = AddPriceButton(buyCharacter.Owner(), "diamondBuyCharacterBtn", kTop, {0.f, 0.f},
		{560.f, 140.f}, kBuy, Face::Diamond, "UNLOCK");
	popup.diamondBuyCharacterBtn = unlock.button;
	popup.diamondBuyCharacterText = unlock.price;

	// The one group of this row that starts hidden; the other two start active.
	engine::RectTransform &missing = Box(panel, "notAvailablePanel", kTopLeft, {0.f, 1250.f}, {1000.f, 140.f}, false);
	Label(missing.Owner(), "text", "Not available yet", 44.f, kCentre, {}, {900.f, 120.f},
		Colour::Rgb(0xa8, 0xb0, 0xc0), true);
	popup.notAvailablePanel = &missing.Owner();

	// The second row: the previewed skin, or what unlocking the character takes.
	engine::RectTransform &buySkin = Box(panel, "buySkinGroup", kTopLeft, {0.f, 1410.f}, {1000.f, 140.f});
	popup.buySkinGroup = &buySkin.Owner();
	// The coin, diamond and ad buttons for a skin are centred in one place, so one payment way can
	// be shown at a time. Their labels start empty and are reached through the stored text
	// pointers.
	PriceButton skinCoin = AddPriceButton(buySkin.Owner(), "coinBuySkinBtn", kTop, {0.f, 0.f}, {560.f, 140.f}, kBuy,
		Face::Coin, "BUY SKIN");
	popup.coinBuySkinBtn = skinCoin.button;
	popup.coinBuySkinText = skinCoin.price;
	PriceButton skinDiamond = AddPriceButton(buySkin.Owner(), "diamondBuySkinBtn", kTop, {0.f, 0.f}, {560.f, 140.f},
		kPrimary, Face::Diamond, "BUY SKIN");
	popup.diamondBuySkinBtn = skinDiamond.button;
	popup.diamondBuySkinText = skinDiamond.price;
	PriceButton skinAd = AddPriceButton(buySkin.Owner(), "adsBuySkinBtn", kTop, {0.f, 0.f}, {560.f, 140.f}, kAd,
		Face::Play, "GET SKIN");
	popup.adsBuySkinBtn = skinAd.button;
	popup.adsBuySkinText = skinAd.price;

	engine::RectTransform &selectSkin = Box(panel, "selectSkinGroup", kTopLeft, {0.f, 1410.f}, {1000.f, 140.f});
	popup.selectSkinGroup = &selectSkin.Owner();
	popup.selectSkinBtn = AddPriceButton(selectSkin.Owner(), "selectSkinBtn", kTop, {0.f, 0.f}, {560.f, 140.f},
		kPrimary, Face::None, "SELECT").button;
	// Takes the place of the select button once the skin is worn. It has no button component, so
	// it is a plain mark.
	engine::RectTransform &worn = Box(selectSkin.Owner(), "selectedSkinMark", kTop, {0.f, 0.f}, {560.f, 140.f});
	Paint(worn.Owner(), ShapeKind::RoundedRect, kRibbon, 24.f);
	CheckIcon(worn.Owner(), "check", {0.f, 0.5f}, {40.f, 0.f}, 64.f);
	Label(worn.Owner(), "label", "SELECTED", 44.f, kCentre, {40.f, 0.f}, {400.f, 100.f}, Colour::White(), true);
	popup.selectedSkinMark = &worn.Owner();

	// Shares the second row with the skin groups, but is taller: it starts 10 units higher, at
	// 1400, and ends at 1560 to hold two lines of text. The character strip below starts at 1580.
	engine::RectTransform &info = Box(panel, "infoPanel", kTopLeft, {0.f, 1400.f}, {1000.f, 160.f});
	popup.infoPanel = &info.Owner();
	popup.infoText = &Label(info.Owner(), "infoText", "", 44.f, kTop, {0.f, 0.f}, {900.f, 60.f}, kGold, true);
	popup.unlockText = &Label(info.Owner(), "unlockText", "", 34.f, kTop, {0.f, 64.f}, {900.f, 90.f},
		Colour::Rgb(0xa8, 0xb0, 0xc0));
}

void BuildCharacterStrip(CharacterPopup &popup, GameObject &panel, const engine::Theme &theme)
{
	engine::RectTransform &view = Box(panel, "characterStrip", kTopLeft, {40.f, 1580.f}, {920.f, 156.f});
	// The background accepts taps so that a drag that begins between two icons still lands on the
	// scroll view.
	Paint(view.Owner(), ShapeKind::RoundedRect, Colour::Rgb(0x14, 0x18, 0x24), 24.f).SetRaycastTarget(true);
	view.Owner().AddComponent<engine::RectMask>();
	engine::ScrollView &scroll = view.Owner().AddComponent<engine::ScrollView>();
	scroll.SetAxes(true, false);
	engine::RectTransform &content = engine::RectTransform::Create(view.Owner(), "content");
	// Anchored to the left edge, so the row begins with the first character. The 920 by 156 is a
	// starting size; the fitted layout widens it with the items.
	content.Place({0.f, 0.5f}, {0.f, 0.f}, {920.f, 156.f});
	engine::LayoutGroup &row = content.Owner().AddComponent<engine::LayoutGroup>();
	row.SetKind(engine::LayoutKind::Row);
	row.SetSpacing({16.f, 0.f});
	// The 8 above and below plus an icon of 140 make up the strip's height of 156. Across, five
	// icons need 788 and fit the 920, while six need 944 and have to scroll.
	row.SetPadding({12.f, 12.f, 8.f, 8.f});
	row.SetAlignment({0.f, 0.5f});
	row.SetFitContent(true);
	scroll.SetContent(&content);
	popup.characterScroll = &scroll;
	for(int i = 0; i < static_cast<int>(GameConfig::listIDCharacter.size()); ++i)
	{
		engine::RectTransform &rect = engine::RectTransform::Create(content.Owner(), "character" + std::to_string(i));
		rect.SetSizeDelta({140.f, 140.f});
		Paint(rect.Owner(), ShapeKind::RoundedRect, kRibbon, 20.f).SetRaycastTarget(true);
		rect.Owner().AddComponent<engine::Button>();
		ItemCharacterUI &item = rect.Owner().AddComponent<ItemCharacterUI>();
		// Holds the position in the roster order, not the character id; the item looks the id up
		// itself in OnCreate.
		item.indexCharacter = i;
		engine::RectTransform &frame = engine::RectTransform::Create(rect.Owner(), "selected");
		frame.Stretch(-2.f);
		Paint(frame.Owner(), ShapeKind::Ring, theme.highlight).SetRingThickness(8.f);
		item.selected = &frame.Owner();
		item.icon = &AddPortrait(rect.Owner(), 10.f);
		item.locked = &LockIcon(rect.Owner(), "locked", {1.f, 1.f}, {-6.f, -6.f}, 46.f);
		// Has the same order as listIDCharacter, so a roster position also indexes this list.
		popup.listItemCharacter.push_back(&item);
	}
}

// The overlay starts hidden and covers the whole popup. It is built after the panel, so its
// dimming blocker lies over the popup's own buttons.
void BuildTutorial(CharacterPopup &popup, GameObject &root)
{
	engine::RectTransform &overlay = engine::RectTransform::Create(root, "tutorialOverlay", false);
	overlay.Stretch();
	PopupBody::AddBlocker(overlay.Owner(), "dim", Colour::Rgb(0, 0, 0, 0x99));
	popup.tutorialOverlay = &overlay.Owner();
	// An invisible box with the panel's design size, centred in the same way, so the hands can be
	// placed with the panel's own coordinates. It has to change together with the popup's size.
	engine::RectTransform &panel = engine::RectTransform::Create(overlay.Owner(), "hands");
	panel.Place(kCentre, {}, {1000.f, 1760.f});
	auto hand = [&panel](const char *name, Vec2 at) {
		engine::RectTransform &rect = Box(panel.Owner(), name, kTopLeft, at, {90.f, 90.f}, false);
		Paint(rect.Owner(), ShapeKind::Triangle, kGold);
		return &rect.Owner();
	};
	// Both hands sit just above their targets. This one ends at y 1070 over the skin strip at
	// 1080; the next is centred at x 500 and ends at 1400, over the select button at 1410.
	popup.tutorialHandSkin = hand("handSkin", {0.f, 980.f});
	popup.tutorialHandSelect = hand("handSelect", {455.f, 1310.f});
	Label(overlay.Owner(), "hint", "Try on your new skin!", 52.f, kCentre, {0.f, -560.f}, {900.f, 80.f}, kGold, true);
}

void BuildCharacterPopup(GameObject &root)
{
	// Added before anything else because the builders below write their pointers into it.
	CharacterPopup &popup = root.AddComponent<CharacterPopup>();
	popup._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	// The rows are placed by hand within this height: preview 230 to 800, names to 934, stats 950
	// to 1060, skins 1080 to 1230, actions 1250 to 1550, characters 1580 to 1736. A taller row
	// means moving those below it.
	const Vec2 size{1000.f, 1760.f};
	const PopupParts parts = PopupBody::Build(root, "CHARACTERS", size, nullptr, true);
	GameObject &panel = parts.panel->Owner();
	const struct {
		const char *name;
		ItemResourceType kind;
		TextType text;
		float x;
	} balances[2] = {{"coins", ItemResourceType::Coin, TextType::Coin, 40.f},
		{"diamonds", ItemResourceType::Diamond, TextType::Diamond, 310.f}};
	for(const auto &balance : balances)
	{
		engine::RectTransform &pill = Box(panel, balance.name, kTopLeft, {balance.x, 140.f}, {250.f, 76.f});
		Paint(pill.Owner(), ShapeKind::RoundedRect, kRibbon, 38.f);
		engine::RectTransform &slot = Box(pill.Owner(), "iconSlot", {0.f, 0.5f}, {12.f, 0.f}, {54.f, 54.f});
		RewardTemplates::AddIcon(slot.Owner(), "icon", balance.kind, 54.f);
		engine::Text &value = Label(pill.Owner(), "value", "0", 40.f, {1.f, 0.5f}, {-16.f, 0.f}, {160.f, 60.f},
			Colour::White(), true);
		// The "0" is a placeholder; the TextData component is told which balance the label stands
		// for.
		value.Owner().AddComponent<TextData>().textType = balance.text;
	}
	BuildPreview(popup, panel);
	for(int side = 0; side < 2; ++side)
	{
		const bool next = side == 1;
		// The arrows flank the preview without touching it: they take x 30 to 150 and 850 to 970,
		// while the 640 wide preview lies between 180 and 820.
		engine::RectTransform &arrow = Box(panel, next ? "nextBtn" : "previousBtn", {next ? 1.f : 0.f, 0.f},
			{next ? -30.f : 30.f, 440.f}, {120.f, 120.f});
		Paint(arrow.Owner(), ShapeKind::Disc, kRibbon).SetRaycastTarget(true);
		engine::RectTransform &head = Box(arrow.Owner(), "arrow", kCentre, {next ? 6.f : -6.f, 0.f}, {60.f, 60.f});
		head.SetLocalRotation(next ? -90.f : 90.f);
		Paint(head.Owner(), ShapeKind::Triangle, Colour::White());
		engine::Button &button = arrow.Owner().AddComponent<engine::Button>();
		// Holds the popup by reference, which is sound because the button sits under the same root
		// as the component. The side is copied, since the loop variable is gone by the time of the
		// tap.
		button.AddListener([&popup, next] { next ? popup.NextCharater() : popup.PreCharater(); });
	}
	popup.nameCharacterText = &Label(panel, "nameCharacter", "", 60.f, kTop, {0.f, 808.f}, {860.f, 76.f},
		Colour::White(), true);
	popup.nameSkinText = &Label(panel, "nameSkin", "", 36.f, kTop, {0.f, 884.f}, {860.f, 50.f},
		Colour::Rgb(0xa8, 0xb0, 0xc0));
	BuildStats(popup, panel);
	BuildSkinStrip(popup, panel, theme);
	BuildActions(popup, panel);
	BuildCharacterStrip(popup, panel, theme);
	BuildTutorial(popup, root);
	// PopupFit gets the panel and the size it was designed for, the two values it needs to fit the
	// popup to other screens.
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = size;
}

// [The new-character offer]

void BuildNewCharacterPopup(GameObject &root)
{
	// Added first so that the pointers to the parts below can be stored in it as they are made.
	NewSkinPopup &popup = root.AddComponent<NewSkinPopup>();
	popup._UILayer = eUILayer::Popup;
	const Vec2 size{900.f, 1240.f};
	const PopupParts parts = PopupBody::Build(root, "NEW HERO!", size, nullptr, false);
	GameObject &panel = parts.panel->Owner();
	Label(panel, "subtitle", "Keep this fighter in your squad for good", 38.f, kTop, {0.f, 140.f}, {800.f, 60.f},
		Colour::Rgb(0xa8, 0xb0, 0xc0));
	engine::RectTransform &stage = Box(panel, "stage", kTop, {0.f, 220.f}, {600.f, 560.f});
	Paint(Box(stage.Owner(), "glow", kCentre, {}, {540.f, 540.f}).Owner(), ShapeKind::Disc, kGold.WithAlpha(0.14f));
	Paint(Box(stage.Owner(), "shadow", {0.5f, 1.f}, {0.f, -26.f}, {300.f, 54.f}).Owner(), ShapeKind::Ellipse,
		Colour::Rgb(0, 0, 0, 0x70));
	engine::RectTransform &figure = Box(stage.Owner(), "skeleton", kCentre, {0.f, -10.f}, {560.f, 520.f});
	// Left empty here, like the name and price labels; NewSkinPopup::Init fills them for the
	// offered character.
	popup.skeletonGraphic = &CharacterPortrait::AddTo(figure.Owner());
	popup.nameText = &Label(panel, "name", "", 60.f, kTop, {0.f, 790.f}, {800.f, 80.f}, Colour::White(), true);
	PriceButton buy = AddPriceButton(panel, "buyWithDiamondButton", kTop, {0.f, 900.f}, {600.f, 150.f}, kBuy,
		Face::Diamond, "GET IT");
	popup.buyWithDiamondButton = buy.button;
	popup.valueDiamondText = buy.price;
	// Occupies the same rectangle as the diamond button. NewSkinPopup::OnMenuCreate shows the
	// diamond one and hides this one, so they do not overlap on screen.
	popup.getFreeButton = AddPriceButton(panel, "getFreeButton", kTop, {0.f, 900.f}, {600.f, 150.f}, kAd, Face::Play,
		"GET IT", "Free").button;
	popup.nothanksButton = AddPriceButton(panel, "nothanksButton", kTop, {0.f, 1080.f}, {400.f, 120.f},
		Colour::Rgb(0x5a, 0x62, 0x75), Face::None, "No thanks").button;
	// Once it shows, the back key declines too.
	popup.nothanksButton->Owner().AddComponent<engine::AndroidBackButton>();
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = size;
}

// [The HUD's roster]

UpgradeCharacter &BuildCard(GameObject &parent, int position)
{
	// Only the size is set, since the row layout of the HUD strip decides the position.
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "upgradeCard" + std::to_string(position));
	rect.SetSizeDelta({250.f, 240.f});
	UpgradeCharacter &card = rect.Owner().AddComponent<UpgradeCharacter>();
	card.id = position;
	// The visible parts hang on this inner object, not on the card's root. It can be moved or
	// scaled for an effect without disturbing the place the row layout gave the card.
	engine::RectTransform &content = engine::RectTransform::Create(rect.Owner(), "content");
	content.Stretch();
	card.displayCharDoAnim = &content.Owner();
	GameObject &body = content.Owner();
	Paint(body, ShapeKind::RoundedRect, kCard.WithAlpha(0.92f), 24.f);
	engine::RectTransform &avatar = Box(body, "avatar", kTopLeft, {8.f, 6.f}, {100.f, 104.f});
	card.avatarImage = &CharacterPortrait::AddTo(avatar.Owner());
	card.nameSkinText = &Label(body, "name", "", 28.f, kTopLeft, {110.f, 8.f}, {132.f, 36.f}, Colour::White(), true);
	engine::RectTransform &stats = Box(body, "stats", kTopLeft, {110.f, 44.f}, {132.f, 66.f});
	card.stats = &stats.Owner();
	card.levelTxt = &Label(stats.Owner(), "level", "", 28.f, kTopLeft, {0.f, 0.f}, {132.f, 32.f}, kGold, true);
	SwordIcon(stats.Owner(), kTopLeft, {0.f, 34.f}, 30.f);
	card.currDmgTxt = &Label(stats.Owner(), "damage", "", 28.f, kTopLeft, {34.f, 34.f}, {98.f, 32.f});
	// Covers the same area as the stats, so one of the two is meant to show; this one starts
	// hidden.
	engine::RectTransform &soon = Box(body, "commingSoon", kTopLeft, {110.f, 44.f}, {132.f, 66.f}, false);
	LockIcon(soon.Owner(), "lock", kCentre, {}, 56.f);
	card.commingSoon = &soon.Owner();
	// The four buttons of a card share one place at its bottom edge. At 120 high with a margin of
	// 8 they start at y 112, just under the avatar, which ends at 110.
	PriceButton coin = AddPriceButton(body, "buyCoinBtn", {0.5f, 1.f}, {0.f, -8.f}, {234.f, 120.f}, kBuy, Face::Coin,
		"UPGRADE");
	card.buyCoinBtn = coin.button;
	card.priceCoinTxt = coin.price;
	PriceButton diamond = AddPriceButton(body, "buyDiamondBtn", {0.5f, 1.f}, {0.f, -8.f}, {234.f, 120.f}, kPrimary,
		Face::Diamond, "UPGRADE");
	card.buyDiamondBtn = diamond.button;
	card.priceDiamondTxt = diamond.price;
	// Hidden here so that the coin upgrade below it can be seen; the other buttons are left for
	// the card component to switch.
	diamond.button->Owner().SetActive(false);
	card.buyAdsBtn = AddPriceButton(body, "buyAdsBtn", {0.5f, 1.f}, {0.f, -8.f}, {234.f, 120.f}, kAd, Face::Play,
		"UPGRADE", "Free").button;
	PriceButton unlock = AddPriceButton(body, "getCharacterDiamondBtn", {0.5f, 1.f}, {0.f, -8.f}, {234.f, 120.f},
		kPrimary, Face::Diamond, "UNLOCK");
	card.getCharacterDiamondBtn = unlock.button;
	card.displayDiamondBuyCharBtnText = unlock.price;
	return card;
}

} // namespace

// Has to run before either popup is pushed, because a push refers to the popup by name. The
// builders run later, when an object is made from the template, so nothing is created here.
void RosterTemplates::Register(engine::Engine &engine)
{
	engine::Templates &templates = engine.GetTemplates();
	// The key is the UI root path followed by the popup's name, whereas callers such as
	// NewSkinPopup::OfferPending push the bare name.
	const std::string root(GlobalUIInfo::UIDefaultPath);
	templates.RegisterTemplate(root + std::string(GlobalUIInfo::CharacterPopup),
		[](GameObject &object, const engine::TemplateArgs &) { BuildCharacterPopup(object); });
	templates.RegisterTemplate(root + std::string(GlobalUIInfo::NewCharacterPopup),
		[](GameObject &object, const engine::TemplateArgs &) { BuildNewCharacterPopup(object); });
}

// Adds the card strip and the roster button to the given face and leaves the scroll view and the
// first card in the HUD's fields.
void RosterTemplates::BuildHudRoster(HudScaler &scaler, GameObject &face, GamePlayUI &hud)
{
	// The strip of upgrade cards under the score, scrolled sideways.
	engine::RectTransform &view = engine::RectTransform::Create(face, "upgradeCards");
	// Placed through the HUD's scaler and not through Box, unlike the parts inside it, so the
	// scaler knows the strip's design rectangle.
	scaler.Add(view, kTopLeft, {20.f, 280.f}, {860.f, 250.f});
	view.Owner().AddComponent<engine::RectMask>();
	engine::ScrollView &scroll = view.Owner().AddComponent<engine::ScrollView>();
	scroll.SetAxes(true, false);
	engine::RectTransform &content = engine::RectTransform::Create(view.Owner(), "content");
	content.Place({0.f, 0.5f}, {}, {860.f, 250.f});
	engine::LayoutGroup &row = content.Owner().AddComponent<engine::LayoutGroup>();
	row.SetKind(engine::LayoutKind::Row);
	row.SetSpacing({12.f, 0.f});
	// The 5 above and below plus a card of 240 fill the strip's height of 250. Three cards need
	// 782 and fit the 860; a fourth makes it 1044 and the strip scrolls.
	row.SetPadding({4.f, 4.f, 5.f, 5.f});
	row.SetAlignment({0.f, 0.5f});
	row.SetFitContent(true);
	scroll.SetContent(&content);
	hud.scrollRect = &scroll;
	for(int i = 0; i < static_cast<int>(GameConfig::listIDCharacter.size()); ++i)
	{
		UpgradeCharacter &card = BuildCard(content.Owner(), i);
		// Not set when the roster is empty, so the field then keeps the value it had.
		if(i == 0)
			hud.firstUpgradeItem = &card.Owner();
	}

	// The roster itself, over the paused level.
	engine::RectTransform &open = engine::RectTransform::Create(face, "characterButton");
	scaler.Add(open, {1.f, 0.f}, {-30.f, 290.f}, {160.f, 160.f});
	// Tappable again after Paint, since this background is the button's surface.
	Paint(open.Owner(), ShapeKind::RoundedRect, kCard.WithAlpha(0.92f), 24.f).SetRaycastTarget(true);
	engine::RectTransform &figure = Box(open.Owner(), "figure", kTop, {0.f, 4.f}, {130.f, 112.f});
	engine::SkeletonGraphic &portrait = CharacterPortrait::AddTo(figure.Owner());
	Label(open.Owner(), "label", "SQUAD", 28.f, {0.5f, 1.f}, {0.f, -6.f}, {150.f, 40.f}, kGold, true);
	engine::Button &button = open.Owner().AddComponent<engine::Button>();
	button.AddListener([] {
		// Checked at the moment of the tap and not while building, because the canvas manager may
		// come and go independently of the HUD.
		if(CanvasManager::Exists())
			CanvasManager::Instance().Push(GlobalUIInfo::CharacterPopup, {std::any(true)});
	});
	// The button wears character 0 in skin 0. The picture is set once while building and does not
	// follow the player's choice of skin.
	CharacterPortrait::Show(portrait, CharacterRoster::Config(0), 0, Colour::White());
}

} // namespace game
