/*
 * Builds the gameplay menu, the buy-item popup and the level's dark mask wholly in code, as trees
 * of rect transforms with images, labels and buttons on them. Registering only stores a builder
 * under a path; the objects come into being when the template is made. Each builder hands the
 * pointers it creates to the component that drives them, so the layout lives here and the
 * behaviour lives in GameplayMenu, GamePlayUI and BuyItemPopup. Creation order matters twice:
 * later siblings draw over earlier ones, and the home face is given the HUD that the HUD face made
 * before it.
 */
#include "game/level/HudTemplates.h"

#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/items/BuyItemPopup.h"
#include "game/items/UseItemIngameSlotController.h"
#include "game/roster/RosterTemplates.h"
#include "game/level/CountdownContinue.h"
#include "game/level/DarkModeControl.h"
#include "game/level/GamePlayUI.h"
#include "game/level/GameplayMenu.h"
#include "game/framework/HudScaler.h"
#include "game/level/MapLook.h"
#include "game/rewards/CurrencyUIManager.h"
#include "game/framework/RewardIconGraphic.h"
#include "game/rewards/TextData.h"
#include "game/shell/HomePopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <string>

namespace game {

namespace {

using engine::Colour;
using engine::Vec2;

// Anchors are fractions of the parent, with x running right and y running down, so {1, 1} is the
// bottom-right corner. Offsets follow the same directions: things hung from the top use a positive
// y to move down, those at the bottom or right edge use negative values to move inward.
const Vec2 kTopLeft{0.f, 0.f};
const Vec2 kTop{0.5f, 0.f};
const Vec2 kTopRight{1.f, 0.f};
const Vec2 kRight{1.f, 0.5f};
const Vec2 kBottomRight{1.f, 1.f};
const Vec2 kBottom{0.5f, 1.f};
const Vec2 kCentre{0.5f, 0.5f};

// Parts passed active = false stay hidden until the component that owns their pointer switches
// them on, so a part with no such owner must be left active.
engine::RectTransform &Child(engine::GameObject &parent, std::string name, bool active = true)
{
	return engine::RectTransform::Create(parent, std::move(name), active);
}

// The corner radius is passed for each shape but given only for rounded rectangles; discs, rings
// and triangles leave it at 0.
engine::Image &AddImage(engine::GameObject &object, engine::ShapeKind shape, Colour colour, float corner = 0.f)
{
	engine::Image &image = object.AddComponent<engine::Image>();
	image.SetShape(shape, corner);
	image.SetColour(colour);
	return image;
}

// Puts the text on the given object itself, so the object may already carry an image as its
// background, as the room title does.
engine::Text &AddLabel(engine::GameObject &object, std::string text, float size, Colour colour = Colour::White())
{
	engine::Text &label = object.AddComponent<engine::Text>();
	label.SetText(std::move(text));
	label.SetFontSize(size);
	label.SetColour(colour);
	label.SetAlignment(engine::TextAlign::Centre);
	return label;
}

// Puts the text on a child stretched over the parent, so a button's caption follows the button's
// size without being placed by hand.
engine::Text &FullLabel(engine::GameObject &parent, std::string name, std::string text, float size)
{
	engine::RectTransform &rect = Child(parent, std::move(name));
	rect.Stretch();
	return AddLabel(rect.Owner(), std::move(text), size);
}

// A horizontal bar: a dark track with a fill image of the given colour over it.
engine::Image &AddBar(engine::GameObject &bar, Colour fillColour)
{
	// The track goes on the bar object and the fill on its child, so that hiding the bar hides
	// both and the fill is drawn over the track. Alpha 0xc0 is 192 of 255, about 75 percent.
	AddImage(bar, engine::ShapeKind::RoundedRect, Colour::Rgb(0x10, 0x14, 0x1c, 0xc0), 14.f);
	engine::RectTransform &fillRect = Child(bar, "fill");
	fillRect.Stretch(6.f);
	engine::Image &fill = AddImage(fillRect.Owner(), engine::ShapeKind::RoundedRect, fillColour, 10.f);
	fill.SetFill(engine::FillMethod::Horizontal);
	// The bar starts empty. The returned image is the fill, not the track, because its fill amount
	// is what the HUD changes.
	fill.SetFillAmount(0.f);
	return fill;
}

// Builds one round item button and fills its controller's pointers. The children are made from
// back to front: inside disc, icons, cooldown fill, countdown, amount, plus badge. Moving one
// changes what it covers.
UseItemIngameSlotController &BuildItemSlot(HudScaler &scaler, engine::GameObject &face, int index,
	const engine::Theme &theme)
{
	// Names count from 1 while index counts from 0. The offsets step up by 210: index 0 sits at y
	// -60, index 1 at -270 and index 2 at -480, which leaves 30 between buttons 180 high.
	engine::RectTransform &rect = Child(face, "itemSlot" + std::to_string(index + 1));
	// Three buttons up the right edge above the bottom corner, within the thumb's reach.
	scaler.Add(rect, kBottomRight, {-40.f, -60.f - 210.f * static_cast<float>(index)}, {180.f, 180.f});
	engine::GameObject &root = rect.Owner();
	UseItemIngameSlotController &slot = root.AddComponent<UseItemIngameSlotController>();
	slot.circleFrameImage = &AddImage(root, engine::ShapeKind::Disc, Colour::Rgb(255, 255, 255, 204));
	slot.useButton = &root.AddComponent<engine::Button>();
	engine::RectTransform &inside = Child(root, "inside");
	inside.Stretch(12.f);
	slot.circleInsideImage = &AddImage(inside.Owner(), engine::ShapeKind::Disc, theme.panel);
	engine::RectTransform &icon = Child(root, "icon");
	icon.Stretch(44.f);
	// Starts fully transparent, so nothing shows here until the controller gives the icon a
	// colour.
	slot.iconImage = &AddImage(icon.Owner(), engine::ShapeKind::RoundedRect, Colour::Clear(), 18.f);
	// A second icon, drawn by RewardIconGraphic over the same centre as the plain one; it starts
	// hidden.
	engine::RectTransform &drawn = Child(root, "kindIcon", false);
	drawn.Stretch(30.f);
	slot.kindIcon = &drawn.Owner().AddComponent<RewardIconGraphic>();
	engine::RectTransform &fill = Child(root, "fill", false);
	fill.Stretch(12.f);
	slot.fillImage = &AddImage(fill.Owner(), engine::ShapeKind::Disc, Colour::Rgb(0, 0, 0, 0x90));
	// A radial fill lets the dark disc uncover the button like a clock hand while its amount
	// changes.
	slot.fillImage->SetFill(engine::FillMethod::Radial, 0, true);
	engine::RectTransform &countdown = Child(root, "countdown", false);
	countdown.Stretch();
	slot.countdownText = &AddLabel(countdown.Owner(), "", theme.fontLarge);
	engine::RectTransform &amount = Child(root, "amount");
	amount.Place({1.f, 1.f}, {-10.f, -10.f}, {90.f, 56.f});
	slot.amountText = &AddLabel(amount.Owner(), "", theme.fontNormal, theme.highlight);
	engine::RectTransform &plus = Child(root, "plus", false);
	plus.Place({1.f, 0.f}, {-6.f, 6.f}, {60.f, 60.f});
	slot.plusIconImage = &AddImage(plus.Owner(), engine::ShapeKind::Disc, theme.toggleOn);
	// The sign is a child of the badge, so switching the badge object off takes both away.
	FullLabel(plus.Owner(), "label", "+", theme.fontNormal);
	return slot;
}

// Builds the play face and fills GamePlayUI as well as the few pointers that belong to the menu.
// The face is created inactive and nothing here turns it on; GameplayMenu::ShowFaces does that, by
// which time the pointers are set.
void BuildHudFace(GameplayMenu &menu, engine::GameObject &root, const engine::Theme &theme)
{
	engine::RectTransform &faceRect = Child(root, "GamePlayContent", false);
	faceRect.Stretch();
	engine::GameObject &face = faceRect.Owner();
	menu.gamePlayContent = &face;
	// Parts added through the scaler are resized with the canvas. Children inside such a part use
	// Place or Stretch relative to it, so they are not added a second time.
	HudScaler &scaler = face.AddComponent<HudScaler>();
	GamePlayUI &hud = face.AddComponent<GamePlayUI>();

	// Joysticks first, so every button drawn later sits above their touch zones.
	engine::RectTransform &floatingZone = Child(face, "floatingJoystick");
	// The zone is set by anchors alone: the left 70 percent of the width and the lower 60 percent
	// of the height. On a 1080 x 1920 canvas that is 756 x 1152. The size delta must stay zero, or
	// the zone would grow past those fractions.
	floatingZone.SetAnchors({0.f, 0.4f}, {0.7f, 1.f});
	floatingZone.SetSizeDelta({0.f, 0.f});
	hud.floatingJoystick = &floatingZone.Owner().AddComponent<engine::Joystick>();
	hud.floatingJoystick->SetMode(engine::JoystickMode::Floating);
	engine::RectTransform &fixedZone = Child(face, "fixedJoystick");
	// Both sticks are built whatever the settings say; GamePlayUI::ActiveJoystick picks between
	// them.
	scaler.Add(fixedZone, {0.f, 1.f}, {60.f, -80.f}, {420.f, 420.f});
	hud.fixedJoystick = &fixedZone.Owner().AddComponent<engine::Joystick>();
	hud.fixedJoystick->SetMode(engine::JoystickMode::Fixed);

	// Score and best score in the top-left corner, the power bar under them.
	engine::RectTransform &score = Child(face, "score");
	scaler.Add(score, kTopLeft, {30.f, 40.f}, {270.f, 150.f});
	AddImage(score.Owner(), engine::ShapeKind::RoundedRect, theme.panel.WithAlpha(0.75f), theme.cornerRadius);
	engine::RectTransform &scoreValue = Child(score.Owner(), "value");
	scoreValue.Place({0.5f, 0.f}, {0.f, 10.f}, {250.f, 80.f});
	hud.scoreTxt = &AddLabel(scoreValue.Owner(), "0", theme.fontLarge);
	// The animated object is the digits' own, not the panel's, so the punch leaves the background
	// and the best score still.
	hud.scoreTxtDoAnim = &scoreValue.Owner();
	engine::RectTransform &best = Child(score.Owner(), "best");
	best.Place({0.5f, 1.f}, {0.f, -10.f}, {250.f, 50.f});
	hud.bestScoreTxt = &AddLabel(best.Owner(), "BEST 0", theme.fontSmall, theme.textDim);
	// Starts hidden and is switched by the menu, not by the HUD: CheckPlayCloseBooster shows it
	// when the remote powerIngame.canPower flag is set. The score panel ends at y 40 + 150 = 190
	// and this bar starts at 210.
	engine::RectTransform &power = Child(face, "characterPower", false);
	scaler.Add(power, kTopLeft, {30.f, 210.f}, {270.f, 44.f});
	hud.characterPowerValue = &AddBar(power.Owner(), Colour::Rgb(0xff, 0xc8, 0x3c));
	menu.characterPowerObject = &power.Owner();

	// The kill bar across the top with the boss track under it.
	engine::RectTransform &progress = Child(face, "zombieProgress");
	scaler.Add(progress, kTop, {0.f, 60.f}, {420.f, 56.f});
	hud.zombieProgressObject = &progress.Owner();
	hud.zombieProgressValue = &AddBar(progress.Owner(), Colour::Rgb(0xe8, 0x45, 0x3c));
	FullLabel(progress.Owner(), "label", "ZOMBIES", theme.fontSmall).SetBold(true);
	// Icons start at x 40, 150, 260 and 370, each 80 wide with 30 between. Only the first starts
	// active, which suits a room without bosses, where the zombie icon takes the first place. The
	// order of the pushes is the order along the track.
	for(int i = 0; i < 4; ++i)
	{
		engine::RectTransform &icon = Child(progress.Owner(), "boss" + std::to_string(i), i == 0);
		icon.Place({0.f, 1.f}, {40.f + 110.f * static_cast<float>(i), 80.f}, {80.f, 80.f});
		hud.bossProgressImages.push_back(&AddImage(icon.Owner(), engine::ShapeKind::Disc, Colour::White()));
	}
	// Despite its name this is a colour, and it replaces the white default from the header.
	hud.zombieDefaultSprite = Colour::Rgb(0x7b, 0xc0, 0x5a);

	// The boss banner, the bonus-level time and the kill banner.
	engine::RectTransform &banner = Child(face, "bossNotification", false);
	// Narrow enough to clear the score panel on the left and the pause button on the right.
	scaler.Add(banner, kTop, {0.f, 60.f}, {440.f, 170.f});
	// The banner hangs from the same point as the kill bar, top centre at y 60, so the two would
	// overlap if shown together; ActiveBossNotifi hides the bar while the banner is up.
	hud.bossNotification = &banner.Owner();
	AddImage(banner.Owner(), engine::ShapeKind::RoundedRect, theme.popupBackground.WithAlpha(0.9f), theme.cornerRadius);
	engine::RectTransform &bossPicture = Child(banner.Owner(), "picture");
	bossPicture.Place({0.f, 0.5f}, {16.f, 0.f}, {110.f, 110.f});
	hud.bossImage = &AddImage(bossPicture.Owner(), engine::ShapeKind::Disc, Colour::White());
	engine::RectTransform &bossName = Child(banner.Owner(), "name");
	// Name and health bar both start at x 140, right of the picture that ends at 16 + 110 = 126,
	// and end at 424, which leaves 16 of the 440 width as a margin.
	bossName.Place({0.f, 0.f}, {140.f, 16.f}, {284.f, 64.f});
	AddLabel(bossName.Owner(), "BOSS", theme.fontNormal, theme.highlight);
	engine::RectTransform &bossBar = Child(banner.Owner(), "health");
	bossBar.Place({0.f, 1.f}, {140.f, -30.f}, {284.f, 44.f});
	hud.bossFillImage = &AddBar(bossBar.Owner(), Colour::Rgb(0xe8, 0x45, 0x3c));
	engine::RectTransform &time = Child(face, "timeText", false);
	scaler.Add(time, kTop, {0.f, 50.f}, {360.f, 110.f});
	// The 30 is only a first text; SetTimeText replaces it.
	hud.timeText = &AddLabel(time.Owner(), "30", theme.fontTitle);
	time.Owner().AddComponent<engine::Animator>();
	engine::RectTransform &kill = Child(face, "killTextEffect", false);
	scaler.Add(kill, {0.5f, 0.28f}, {0.f, 0.f}, {900.f, 140.f});
	kill.Owner().AddComponent<engine::CanvasGroup>();
	kill.Owner().AddComponent<engine::Animator>();
	AddLabel(kill.Owner(), "", theme.fontTitle, theme.highlight);
	// The HUD keeps just the object, so its text, canvas group and animator have to be reached
	// through it. Removing one of them here breaks nothing at compile time.
	hud.killTextEffect = &kill.Owner();
	// The room's name as the squad walks in: a ribbon across the middle of the view.
	engine::RectTransform &roomTitle = Child(face, "roomTitle", false);
	scaler.Add(roomTitle, {0.5f, 0.34f}, {0.f, 0.f}, {760.f, 110.f});
	AddImage(roomTitle.Owner(), engine::ShapeKind::RoundedRect, theme.panel.WithAlpha(0.7f), theme.cornerRadius);
	AddLabel(roomTitle.Owner(), "", theme.fontLarge).SetBold(true);
	hud.roomTitleObject = &roomTitle.Owner();

	// Settings and the bomb count in the top-right corner.
	engine::RectTransform &settings = Child(face, "settingButton");
	scaler.Add(settings, kTopRight, {-30.f, 40.f}, {120.f, 120.f});
	AddImage(settings.Owner(), engine::ShapeKind::RoundedRect, theme.buttonNormal, theme.cornerRadiusSmall);
	// GameplayMenu::OnMenuEnable clears this button's listeners before adding its own, so a
	// listener added here would be lost when the menu shows.
	menu.settingButton = &settings.Owner().AddComponent<engine::Button>();
	// In play the back key pauses, as the pause button does; in the popup it closes it again.
	settings.Owner().AddComponent<engine::AndroidBackButton>();
	FullLabel(settings.Owner(), "label", "II", theme.fontLarge);
	// Hidden at first; SetBoomValue shows it only for a count above 0. It starts at y 190, 30
	// below the pause button's lower edge at 160.
	engine::RectTransform &boom = Child(face, "iconBoom", false);
	scaler.Add(boom, kTopRight, {-30.f, 190.f}, {200.f, 80.f});
	engine::RectTransform &boomIcon = Child(boom.Owner(), "icon");
	boomIcon.Place({0.f, 0.5f}, {0.f, 0.f}, {70.f, 70.f});
	AddImage(boomIcon.Owner(), engine::ShapeKind::Disc, Colour::Rgb(0x30, 0x30, 0x30));
	engine::RectTransform &boomText = Child(boom.Owner(), "value");
	boomText.Place({1.f, 0.5f}, {0.f, 0.f}, {120.f, 70.f});
	hud.txt_ValueBoom = &AddLabel(boomText.Owner(), "", theme.fontNormal);
	hud.iconBoom = &boom.Owner();

	// The mission button on the right edge, with the pointing hand beside it.
	engine::RectTransform &mission = Child(face, "missionIngameButton");
	scaler.Add(mission, kRight, {-40.f, -120.f}, {160.f, 160.f});
	AddImage(mission.Owner(), engine::ShapeKind::Disc, theme.highlight);
	hud.missionIngameButton = &mission.Owner().AddComponent<engine::Button>();
	FullLabel(mission.Owner(), "label", "!", theme.fontTitle);
	engine::RectTransform &hand = Child(face, "handMissionTutorial", false);
	// The button spans 40 to 200 from the right edge, so at -200 the hand touches its left side,
	// and the shared y of -120 keeps the two level.
	scaler.Add(hand, kRight, {-200.f, -120.f}, {100.f, 100.f});
	AddImage(hand.Owner(), engine::ShapeKind::Triangle, Colour::White());
	hand.Owner().AddComponent<engine::Animator>();
	hud.handMissionTutorial = &hand.Owner();

	engine::RectTransform &tutorial = Child(face, "tutorialInfor", false);
	scaler.Add(tutorial, {0.5f, 0.2f}, {0.f, 0.f}, {900.f, 120.f});
	hud.tutorialInforObject = &tutorial.Owner();
	hud.tutorialInforText = &AddLabel(tutorial.Owner(), "", theme.fontNormal);
	// Called at this point so that the roster is drawn over the parts above and under the item
	// buttons and the countdown.
	RosterTemplates::BuildHudRoster(scaler, face, hud);
	engine::RectTransform &upgrade = Child(face, "tutUpgrade", false);
	scaler.Add(upgrade, kTop, {0.f, 540.f}, {800.f, 110.f});
	AddLabel(upgrade.Owner(), "UPGRADE YOUR SQUAD!", theme.fontNormal, theme.highlight);
	hud.tutUpgradeObject = &upgrade.Owner();

	// The list order is a contract with SetItemUseIngame: first heal, then rocket rain, then the
	// held kind that SetItemUseSlot3 also changes.
	for(int i = 0; i < 3; ++i)
		hud.listUseItemIngameSlot.push_back(&BuildItemSlot(scaler, face, i, theme));

	// The pause countdown over everything: a dim and a big digit.
	engine::RectTransform &countdown = Child(face, "countdownPanel", false);
	// Made last on this face and stretched over it, so the dim covers the sticks and buttons while
	// time stands still.
	countdown.Stretch();
	PopupBody::AddBlocker(countdown.Owner(), "dim", theme.dim);
	engine::RectTransform &digit = Child(countdown.Owner(), "number");
	scaler.Add(digit, kCentre, {0.f, 0.f}, {300.f, 300.f});
	engine::Animator &countdownAnimator = countdown.Owner().AddComponent<engine::Animator>();
	// The panel is still inactive here, so the animator has its countdown state, and the component
	// its animator and digit, before StartCountdown first shows it.
	CountdownContinue::AddState(countdownAnimator);
	CountdownContinue &resume = countdown.Owner().AddComponent<CountdownContinue>();
	resume.animator = &countdownAnimator;
	resume.numberText = &AddLabel(digit.Owner(), "3", theme.fontTitle * 2.f);
	hud.countdownPanel = &countdown.Owner();
}

// Builds the face shown before play. It has a scaler of its own because the HUD's sits on the
// other face, which is inactive while this one shows. The hud pointer is only handed on to
// HomePopup.
void BuildHomeFace(GameplayMenu &menu, engine::GameObject &root, const engine::Theme &theme, GamePlayUI *hud)
{
	engine::RectTransform &faceRect = Child(root, "MenuContent", false);
	faceRect.Stretch();
	engine::GameObject &face = faceRect.Owner();
	menu.menuContent = &face;
	HudScaler &scaler = face.AddComponent<HudScaler>();

	engine::RectTransform &title = Child(face, "title");
	scaler.Add(title, kTop, {0.f, 180.f}, {900.f, 160.f});
	AddLabel(title.Owner(), "SQUADFALL", theme.fontTitle * 1.4f, theme.highlight);
	// The level Play starts (the menu names the level the scene built), and the balances
	// the player plays for.
	engine::RectTransform &level = Child(face, "levelText");
	scaler.Add(level, kTop, {0.f, 340.f}, {700.f, 100.f});
	// Left empty on purpose: GameplayMenu::ShowLevelText writes the number when the menu is
	// enabled and again after the level is built.
	menu.levelText = &AddLabel(level.Owner(), "", theme.fontLarge);
	// One row per balance. The first pill spans x 30 to 310 and the second starts at 330, so a
	// wider pill needs a new x in the second row.
	const struct {
		const char *name;
		TextType type;
		Colour colour;
		float x;
	} balances[2] = {{"coinText", TextType::Coin, Colour::Rgb(0xf5, 0xc5, 0x1e), 30.f},
		{"diamondText", TextType::Diamond, Colour::Rgb(0x5c, 0xd6, 0xf2), 330.f}};
	for(const auto &balance : balances)
	{
		engine::RectTransform &pill = Child(face, balance.name);
		scaler.Add(pill, kTopLeft, {balance.x, 40.f}, {280.f, 100.f});
		AddImage(pill.Owner(), engine::ShapeKind::RoundedRect, theme.panel.WithAlpha(0.75f), theme.cornerRadius);
		engine::RectTransform &icon = Child(pill.Owner(), "icon");
		icon.Place({0.f, 0.5f}, {15.f, 0.f}, {60.f, 60.f});
		AddImage(icon.Owner(), engine::ShapeKind::Disc, balance.colour);
		engine::RectTransform &value = Child(pill.Owner(), "value");
		value.Place({1.f, 0.5f}, {-15.f, 0.f}, {190.f, 80.f});
		AddLabel(value.Owner(), "0", theme.fontLarge);
		// The type tells TextData which balance the label stands for; the "0" is only its first
		// text.
		value.Owner().AddComponent<TextData>().textType = balance.type;
	}
	CurrencyUIManager &currency = face.AddComponent<CurrencyUIManager>();
	// Looks the pills up by the names in the table above and uses the result without a null check,
	// so a renamed row must be renamed here too. The whole pill becomes the button, not just its
	// icon.
	currency.coinButton = &face.FindChild("coinText")->AddComponent<engine::Button>();
	currency.diamondButton = &face.FindChild("diamondText")->AddComponent<engine::Button>();

	engine::RectTransform &play = Child(face, "playButton");
	scaler.Add(play, kBottom, {0.f, -220.f}, {560.f, 180.f});
	AddImage(play.Owner(), engine::ShapeKind::RoundedRect, theme.toggleOn, theme.cornerRadius);
	// GameplayMenu::OnMenuCreate attaches Play to this button and skips it when the pointer is
	// null, so the pointer has to be set before then.
	menu.playButton = &play.Owner().AddComponent<engine::Button>();
	play.Owner().AddComponent<engine::ConfirmButton>();
	FullLabel(play.Owner(), "label", "PLAY", theme.fontTitle);

	engine::RectTransform &settings = Child(face, "settingHomeButton");
	// Takes the same corner and size as the pause button on the HUD face. They do not meet, since
	// ShowFaces is never asked to show both faces.
	scaler.Add(settings, kTopRight, {-30.f, 40.f}, {120.f, 120.f});
	AddImage(settings.Owner(), engine::ShapeKind::RoundedRect, theme.buttonNormal, theme.cornerRadiusSmall);
	// Opens the same popup as the pause button, but with isPlayingGame false.
	menu.settingHomeButton = &settings.Owner().AddComponent<engine::Button>();
	FullLabel(settings.Owner(), "label", "=", theme.fontLarge);

	// The home screen's own buttons: world selector, level list, side screens.
	HomePopup::Build(face, scaler, theme, hud);
}

void RegisterGameplayMenu(engine::Engine &engine)
{
	// The key is the default path plus the menu's name and has to equal the path the canvas
	// manager asks for when it pushes the menu.
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::GameplayMenu),
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			GameplayMenu &menu = root.AddComponent<GameplayMenu>();
			menu._UILayer = eUILayer::Menu;
			// Keeps the menu alive when it is closed, so that the stack can show the cached one
			// again.
			menu._canDestroy = false;
			// The root may already have a rect transform, so it is reused when present and added
			// only when missing.
			engine::RectTransform *rootRect = root.GetComponent<engine::RectTransform>();
			if(!rootRect)
				rootRect = &root.AddComponent<engine::RectTransform>();
			rootRect->Stretch();
			const engine::Theme &theme = PopupBody::ThemeOf(root);
			// The HUD face must come first: it sets menu.gamePlayContent, which the next call
			// reads at once to find the GamePlayUI.
			BuildHudFace(menu, root, theme);
			BuildHomeFace(menu, root, theme, menu.gamePlayContent->GetComponent<GamePlayUI>());
			// Added after both faces so that it lies over their buttons. It gets no dim colour,
			// unlike the countdown's blocker. OnMenuEnable switches it on and hides it a second
			// later, which swallows touches while the menu settles.
			engine::InputBlocker &block = PopupBody::AddBlocker(root, "blockClick", std::nullopt);
			block.Owner().SetActive(false);
			menu.blockClickObj = &block.Owner();
		});
}

void RegisterBuyItem(engine::Engine &engine)
{
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::BuyItemPopup),
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			BuyItemPopup &popup = root.AddComponent<BuyItemPopup>();
			popup._UILayer = eUILayer::Popup;
			const engine::Theme &theme = PopupBody::ThemeOf(root);
			// The shared popup body supplies the panel and the close button; what follows only
			// adds to the panel.
			const PopupParts parts = PopupBody::Build(root, "GET ONE MORE", {860.f, 900.f}, nullptr);
			popup.closeBtn = parts.closeButton;
			engine::GameObject &panel = parts.panel->Owner();
			engine::RectTransform &heal = Child(panel, "heal");
			heal.Place({0.5f, 0.f}, {0.f, 200.f}, {220.f, 220.f});
			AddImage(heal.Owner(), engine::ShapeKind::RoundedRect, Colour::Rgb(0x4c, 0xd9, 0x64), 30.f);
			popup.healContent = &heal.Owner();
			// Lies exactly over the heal picture, so only one of the two may be active at a time;
			// heal is the one shown at first.
			engine::RectTransform &rocket = Child(panel, "rocket", false);
			rocket.Place({0.5f, 0.f}, {0.f, 200.f}, {220.f, 220.f});
			AddImage(rocket.Owner(), engine::ShapeKind::RoundedRect, Colour::Rgb(0xff, 0x8a, 0x3d), 30.f);
			// The field is called shieldContent, but what it holds is the rocket picture.
			popup.shieldContent = &rocket.Owner();
			popup.amountItemTxt = &PopupBody::AddText(panel, "amount", "1", theme.fontLarge, {0.5f, 0.f}, {0.f, 460.f}, {400.f, 80.f});
			// The three buttons are 240 wide and centred at x -260, 0 and 260, leaving 20 between
			// them. The row is 760 wide and fits the 860 panel.
			popup.priceBtn = &PopupBody::AddButton(panel, "priceBtn", "", {0.5f, 1.f}, {-260.f, -90.f}, {240.f, 140.f});
			// The button is made with an empty caption, and its text component is fetched here so
			// that the popup can write the price into it.
			popup.priceTxt = popup.priceBtn->Owner().GetComponentInChildren<engine::Text>(true);
			popup.coinBtn = &PopupBody::AddButton(panel, "coinBtn", "", {0.5f, 1.f}, {0.f, -90.f}, {240.f, 140.f});
			popup.coinPriceTxt = popup.coinBtn->Owner().GetComponentInChildren<engine::Text>(true);
			popup.adsBtn = &PopupBody::AddButton(panel, "adsBtn", "AD", {0.5f, 1.f}, {260.f, -90.f}, {240.f, 140.f});
		});
}

} // namespace

// Has to run before either screen is pushed, since it is what makes their paths known to the
// engine.
void HudTemplates::Register(engine::Engine &engine)
{
	RegisterGameplayMenu(engine);
	RegisterBuyItem(engine);
}

// Builds the darkness that surrounds the squad in world space. The controller sits on the active
// holder and the mask is an inactive child, so the controller stays enabled while the mask is off.
// The scene owns the objects; the caller only gets a reference.
DarkModeControl &HudTemplates::CreateDarkMask(engine::Scene &scene)
{
	engine::GameObject &holder = scene.CreateObject("DarkMode");
	DarkModeControl &dark = holder.AddComponent<DarkModeControl>();
	engine::RectTransform &mask = engine::RectTransform::Create(holder, "DarkMask", false);
	engine::Canvas &canvas = mask.Owner().AddComponent<engine::Canvas>();
	canvas.SetMode(engine::CanvasMode::WorldSpace);
	canvas.SetSortingLayer("AboveWall");
	// At 0.01 units per pixel the 6000 pixel mask is 60 world units across. Changing either number
	// also changes the size of the lit hole.
	canvas.SetWorldUnitsPerPixel(0.01f);
	mask.SetSizeDelta({6000.f, 6000.f});
	engine::CanvasGroup &group = mask.Owner().AddComponent<engine::CanvasGroup>();
	// Starts invisible, so switching the mask on does not flash the dark. The light is a child, so
	// one alpha fades ring and light together.
	group.SetAlpha(0.f);
	// A wide ring: dark everywhere but the disc around the squad, where a soft-edged
	// light fills the hole so the dark fades in instead of starting at a hard circle.
	engine::Image &ring = mask.Owner().AddComponent<engine::Image>();
	ring.SetShape(engine::ShapeKind::Ring);
	// The outer radius is 6000 / 2 = 3000, and 2200 of ring leaves a hole of radius 800, which is
	// 8 world units.
	ring.SetRingThickness(2200.f);
	ring.SetColour(Colour::Rgb(4, 6, 14, 230));
	engine::RectTransform &light = engine::RectTransform::Create(mask.Owner(), "Light");
	// The hole is 1600 across, so 1640 overlaps the ring by 20 pixels on each side and no bright
	// seam shows between them. Keep this in step with the mask size and the ring thickness.
	light.SetSizeDelta({1640.f, 1640.f});
	engine::Image &glow = light.Owner().AddComponent<engine::Image>();
	glow.SetTexture(MapLook::DarkMaskTexture(scene.GetEngine()));
	dark.animator = &mask.Owner().AddComponent<engine::Animator>();
	dark.content = mask.Owner().GetHandle();
	return dark;
}

} // namespace game
