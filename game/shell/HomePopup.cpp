/*
 * Builds the home screen's widgets once and refreshes them each time the home is enabled. Building
 * creates the objects, stores pointers to them in the controller and wires the clicks, most of
 * which lead to a screen pushed on the canvas manager when its template is registered. Enabling
 * then reads the save and the clock to decide what shows: the screen buttons first, then the skin
 * hint, the world selector, the daily prompt and the pack offer. Later steps depend on earlier
 * ones, so that order matters. The pack countdown re-arms itself every second and is cancelled
 * when the home is disabled.
 */
#include "game/shell/HomePopup.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/GamePlayUI.h"
#include "game/framework/HudScaler.h"
#include "game/level/LevelSequence.h"
#include "game/shell/SceneLoadManager.h"
#include "game/shell/ShellArt.h"
#include "game/store/API.h"

#include "engine/platform/PlatformServices.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <algorithm>

namespace game {

namespace {

using engine::Colour;
using engine::Vec2;

// Anchors are fractions of the parent with y growing downward, so 0 is the top and 1 the bottom.
// Offsets from kBottom are therefore negative to move up.
const Vec2 kLeftMiddle{0.f, 0.5f};
const Vec2 kRightMiddle{1.f, 0.5f};
const Vec2 kTop{0.5f, 0.f};
const Vec2 kBottom{0.5f, 1.f};

std::string ScreenPath(std::string_view identifier)
{
	// The same path and identifier joined together form the key a screen's template is registered
	// under, so a mismatch in either part makes the screen count as absent.
	return std::string(GlobalUIInfo::UIDefaultPath) + std::string(identifier);
}

void SetActive(engine::GameObject *object, bool active)
{
	if(object)
		object->SetActive(active);
}

// An arrow of the world selector: a triangle pointing left or right on a round button.
engine::Button &Arrow(engine::GameObject &parent, const char *name, bool right, Vec2 at, const engine::Theme &theme,
	engine::Image *&glyph)
{
	// The glyph is handed back through the reference parameter because the selector later
	// recolours it separately from the button that holds it.
	engine::RectTransform &rect = engine::RectTransform::Create(parent, name);
	rect.Place({0.5f, 0.5f}, at, {120.f, 120.f});
	ShellArt::Fill(rect.Owner(), engine::ShapeKind::Disc, theme.panel.WithAlpha(0.85f));
	engine::Button &button = rect.Owner().AddComponent<engine::Button>();
	engine::RectTransform &icon = engine::RectTransform::Create(rect.Owner(), "arrow");
	// The triangle sits 6 units off centre towards the side it points to: +6 for the right arrow,
	// -6 for the left.
	icon.Place({0.5f, 0.5f}, {right ? 6.f : -6.f, 0.f}, {56.f, 56.f});
	// A screen triangle points down; turned a quarter either way it points along the row.
	icon.SetLocalRotation(right ? -90.f : 90.f);
	glyph = &ShellArt::Fill(icon.Owner(), engine::ShapeKind::Triangle, theme.highlight);
	return button;
}

} // namespace

// The order inside matters: the buttons are collected in screenButtons and characterButton is set
// before the listeners are attached and before the skin hint gives that button its canvas. A null
// hud is allowed and leaves the side buttons without badges.
HomePopup &HomePopup::Build(engine::GameObject &face, HudScaler &scaler, const engine::Theme &theme, GamePlayUI *hud)
{
	HomePopup &home = face.AddComponent<HomePopup>();

	// The world selector under the title.
	engine::RectTransform &world = engine::RectTransform::Create(face, "worldObject");
	scaler.Add(world, kTop, {0.f, 470.f}, {760.f, 130.f});
	home.worldObject = &world.Owner();
	home.preWorldBtn = &Arrow(world.Owner(), "preWorldBtn", false, {-300.f, 0.f}, theme, home.preWorldDisplayImage);
	home.nextWorldBtn = &Arrow(world.Owner(), "nextWorldBtn", true, {300.f, 0.f}, theme, home.nextWorldDisplayImage);
	home.worldText = &ShellArt::Label(world.Owner(), "worldText", "", {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 110.f},
		theme.fontLarge, theme.highlight);
	home.worldText->SetBold(true);
	HomePopup *self = &home;
	home.preWorldBtn->AddListener([self] { self->SelectWorld(false); });
	home.nextWorldBtn->AddListener([self] { self->SelectWorld(true); });

	// Side buttons, each shown only while its screen exists. Left: the reward screens,
	// with the badges the HUD lights; right: the shops and the collections.
	const struct Side {
		const char *name;
		const char *label;
		std::string_view identifier;
		ShellArt::Icon icon;
		// Picks the column: true goes to the left one (index 0), false to the right one (index 1).
		bool left;
		// Slot in the HUD's buttonNotifications that receives this button's badge, or -1 for a
		// button without one. The slots in this table must stay distinct, or a later badge
		// replaces an earlier one.
		int badge;
	} sides[] = {
		{"spinButton", "SPIN", GlobalUIInfo::SpinPopup, ShellArt::Icon::Wheel, true, 0},
		{"dailyButton", "DAILY", GlobalUIInfo::DailyRewardPopup, ShellArt::Icon::Calendar, true, 1},
		{"goalsButton", "GOALS", GlobalUIInfo::AchievementPopup, ShellArt::Icon::Flag, true, 2},
		{"trophyButton", "TROPHY", GlobalUIInfo::AchievementPopup, ShellArt::Icon::Trophy, true, 3},
		{"shopButton", "SHOP", GlobalUIInfo::IAPShopPopup, ShellArt::Icon::Gem, false, -1},
		{"starterPackBtn", "OFFER", GlobalUIInfo::StarterPackPopup, ShellArt::Icon::Gift, false, -1},
		{"itemShopButton", "ITEMS", GlobalUIInfo::ShopItemIngamePopup, ShellArt::Icon::Potion, false, -1},
		{"bossListButton", "BOSSES", GlobalUIInfo::BossListPopup, ShellArt::Icon::Skull, false, -1},
		{"decorButton", "DECOR", GlobalUIInfo::DecorPopup, ShellArt::Icon::Lamp, false, -1},
	};
	// Each column stacks the buttons that are shown, from its top.
	engine::GameObject *columns[2] = {nullptr, nullptr};
	for(int i = 0; i < 2; ++i)
	{
		engine::RectTransform &column = engine::RectTransform::Create(face, i == 0 ? "leftButtons" : "rightButtons");
		// The two columns mirror each other: 30 units in from the left edge, or -30 from the right
		// edge.
		scaler.Add(column, i == 0 ? kLeftMiddle : kRightMiddle, {i == 0 ? 30.f : -30.f, 20.f}, {150.f, 860.f});
		engine::LayoutGroup &layout = column.Owner().AddComponent<engine::LayoutGroup>();
		layout.SetKind(engine::LayoutKind::Column);
		layout.SetSpacing({0.f, 16.f});
		layout.SetAlignment({0.5f, 0.f});
		columns[i] = &column.Owner();
	}
	for(const Side &side : sides)
	{
		engine::RectTransform &rect = engine::RectTransform::Create(*columns[side.left ? 0 : 1], side.name);
		rect.Place({0.5f, 0.f}, {0.f, 0.f}, {150.f, 160.f});
		engine::Button &button = ShellArt::IconButton(rect.Owner(), side.icon, side.label, theme);
		// The identifier is copied into a string, so the entry doesn't depend on the local table,
		// which is gone once building ends.
		home.screenButtons.push_back({&button, std::string(side.identifier)});
		if(side.badge >= 0 && hud)
		{
			engine::RectTransform &badge = engine::RectTransform::Create(rect.Owner(), "badge", false);
			badge.Place({1.f, 0.f}, {8.f, -8.f}, {44.f, 44.f});
			ShellArt::Fill(badge.Owner(), engine::ShapeKind::Disc, Colour::Rgb(0xe8, 0x45, 0x3c));
			// The HUD keeps only a pointer: the badge belongs to the button's object, and the HUD
			// turns it on and off.
			hud->buttonNotifications[static_cast<size_t>(side.badge)] = &badge.Owner();
		}
		if(side.identifier == GlobalUIInfo::StarterPackPopup)
		{
			// The offer button is remembered apart from the list because its visibility also
			// depends on the save and the countdown, not only on its screen being registered.
			home.starterPackBtn = &button;
			engine::RectTransform &timer = engine::RectTransform::Create(rect.Owner(), "timer");
			timer.Place({0.5f, 1.f}, {0.f, 26.f}, {200.f, 44.f});
			ShellArt::Fill(timer.Owner(), engine::ShapeKind::RoundedRect, Colour::Rgb(0xe8, 0x45, 0x3c), 18.f);
			home.starterPackText = &ShellArt::Label(timer.Owner(), "text", "", {0.5f, 0.5f}, {0.f, 0.f},
				{200.f, 44.f}, theme.fontSmall * 0.8f, Colour::White());
		}
	}

	// The level list and the squad, side by side above Play.
	const struct Wide {
		const char *name;
		const char *label;
		std::string_view identifier;
		ShellArt::Icon icon;
	} wides[] = {
		{"levelListButton", "LEVELS", GlobalUIInfo::SelectLevelPopup, ShellArt::Icon::Map},
		{"squadButton", "SQUAD", GlobalUIInfo::CharacterPopup, ShellArt::Icon::Helmet},
	};
	engine::RectTransform &row = engine::RectTransform::Create(face, "wideButtons");
	scaler.Add(row, kBottom, {0.f, -430.f}, {700.f, 130.f});
	engine::LayoutGroup &rowLayout = row.Owner().AddComponent<engine::LayoutGroup>();
	rowLayout.SetKind(engine::LayoutKind::Row);
	rowLayout.SetSpacing({30.f, 0.f});
	rowLayout.SetAlignment({0.5f, 0.5f});
	for(const Wide &wide : wides)
	{
		engine::RectTransform &rect = engine::RectTransform::Create(row.Owner(), wide.name);
		rect.Place({0.f, 0.5f}, {0.f, 0.f}, {310.f, 130.f});
		engine::Button &button = ShellArt::WideButton(rect.Owner(), wide.icon, wide.label, theme);
		home.screenButtons.push_back({&button, std::string(wide.identifier)});
		if(wide.identifier == GlobalUIInfo::CharacterPopup)
			home.characterButton = &button;
	}
	// One line on how to play from a keyboard, a mouse or a game pad.
	engine::RectTransform &hint = engine::RectTransform::Create(face, "controlsHint");
	scaler.Add(hint, kBottom, {0.f, -40.f}, {1040.f, 50.f});
	ShellArt::Label(hint.Owner(), "text", "Move: drag, WASD, arrows or left stick   Back: Esc   Full screen: F11",
		{0.5f, 0.5f}, {0.f, 0.f}, {1040.f, 50.f}, theme.fontSmall * 0.8f, theme.textDim);

	// The back key on the home asks before the game closes.
	engine::RectTransform &back = engine::RectTransform::Create(face, "quitKey");
	// The button has zero size, so it offers nothing to tap; the back-button component beside it
	// is what triggers it.
	back.Place({0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
	engine::Button &quit = back.Owner().AddComponent<engine::Button>();
	back.Owner().AddComponent<engine::AndroidBackButton>();
	quit.AddListener([self] { self->Open(GlobalUIInfo::QuitPopup); });
	for(const ScreenButton &entry : home.screenButtons)
	{
		// The lambda takes its own copy of the identifier, since the click comes long after this
		// loop has ended.
		const std::string identifier = entry.identifier;
		if(entry.button == home.characterButton)
			entry.button->AddListener([self] { self->CharacterBtnClick(); });
		else
			entry.button->AddListener([self, identifier] { self->Open(identifier); });
	}

	// The skin hint dims the home on its own canvas; the squad button's own canvas lifts
	// it above the dim while the hint shows.
	engine::RectTransform &skinHint = engine::RectTransform::Create(face, "tutSelectSkin", false);
	skinHint.Stretch();
	engine::Canvas &hintCanvas = skinHint.Owner().AddComponent<engine::Canvas>();
	hintCanvas.SetOverrideSorting(true);
	hintCanvas.SetSortingLayer("UI");
	// The hint canvas sorts at 65 and the squad button's own canvas at 70, both in the UI layer.
	// Keep the second number higher, or the dim covers the one button the hint asks the player to
	// tap.
	hintCanvas.SetSortingOrder(65);
	hintCanvas.SetInputCatcher(true);
	skinHint.Owner().AddComponent<engine::InputBlocker>().SetDimColour(theme.dim);
	engine::RectTransform &bubble = engine::RectTransform::Create(skinHint.Owner(), "bubble");
	scaler.Add(bubble, kBottom, {0.f, -560.f}, {760.f, 130.f});
	ShellArt::Fill(bubble.Owner(), engine::ShapeKind::RoundedRect, theme.panel, theme.cornerRadius);
	ShellArt::Label(bubble.Owner(), "text", "A new look is waiting: tap SQUAD to put it on", {0.5f, 0.5f}, {0.f, 0.f},
		{720.f, 110.f}, theme.fontNormal, theme.highlight).SetWrap(true);
	home.tutSelectSkinObject = &skinHint.Owner();
	if(home.characterButton)
	{
		home.characterLift = &home.characterButton->Owner().AddComponent<engine::Canvas>();
		home.characterLift->SetSortingLayer("UI");
		home.characterLift->SetSortingOrder(70);
		home.characterLift->SetInputCatcher(true);
		// The lift starts switched off, so the squad button sorts with the rest of the home until
		// ShowSelectSkinHint turns it on.
		home.characterLift->SetOverrideSorting(false);
	}
	return home;
}

bool HomePopup::HasScreen(std::string_view identifier)
{
	return GetEngine().GetTemplates().HasTemplate(ScreenPath(identifier));
}

void HomePopup::Open(std::string_view identifier)
{
	// An unregistered screen or an absent canvas manager makes the click do nothing, so callers
	// don't need to check first.
	if(!HasScreen(identifier) || !CanvasManager::Exists())
		return;
	CanvasManager::Instance().Push(identifier);
}

// ShowScreenButtons must run before CheckPackOffer: it turns on every button whose screen is
// registered, the offer button included, and the pack check then hides that one if its offer is
// bought or over. The skin hint must be decided before the daily prompt, which is skipped while
// the hint shows.
void HomePopup::OnEnable()
{
	// Re-arms the world arrows, which SelectWorld locks after one press.
	canChangeWorld = true;
	ShowScreenButtons();
	CheckSelectSkinHint();
	ShowWorldSelector();
	if(!isShowSelectSkinHome)
		CheckDailyPrompt();
	CheckPackOffer();
	// Buying any of the four packs runs the whole offer check again, which hides the button or
	// restarts the countdown as the save now requires.
	for(EventID id : {EventID::BuyStarterPack, EventID::BuyRamboPack, EventID::BuyWeaponPack, EventID::BuyBillionarePack})
		EventDispatcher::I().ListenWhileEnabled(*this, id, [this](const void *, const std::any &) { CheckPackOffer(); });
}

// The countdown can stop here without losing time, because the next enable works out the remaining
// seconds from the saved start stamp.
void HomePopup::OnDisable() { CancelInvoke("PackCountdown"); }

void HomePopup::ShowScreenButtons()
{
	for(const ScreenButton &entry : screenButtons)
		SetActive(&entry.button->Owner(), HasScreen(entry.identifier));
}

void HomePopup::CheckSelectSkinHint()
{
	// The hint is first taken down, so each early return below leaves it hidden and the squad
	// button unlifted.
	ShowSelectSkinHint(false);
	if(!HasScreen(GlobalUIInfo::CharacterPopup) || !GameData::IsInstanceValid())
		return;
	GameData &data = GameData::I();
	// Only once the upgrade lesson is done: before it the squad button cannot be used.
	if(data.SelectSkinTut() || data.IdSelectSkinTut() == -1 || !data.UpgradeTut())
		return;
	// Character 0 already wears the suggested skin, so the lesson is recorded as done and its id
	// cleared to -1; later calls then stop at the check above.
	if(data.GetSkinByIdCharacter(0) == data.IdSelectSkinTut())
	{
		data.SetSelectSkinTut(true);
		data.SetIdSelectSkinTut(-1);
		return;
	}
	ShowSelectSkinHint(true);
}

void HomePopup::ShowSelectSkinHint(bool shown)
{
	// The flag, the dim and the lift change together here; setting one alone would leave the
	// button under the dim or raised without it.
	isShowSelectSkinHome = shown;
	SetActive(tutSelectSkinObject, shown);
	if(characterLift)
		characterLift->SetOverrideSorting(shown);
}

void HomePopup::CharacterBtnClick()
{
	if(isShowSelectSkinHome)
	{
		ShowSelectSkinHint(false);
		// Character 0 is the one whose skin the hint checks, so it is selected before the squad
		// screen opens.
		if(GameData::IsInstanceValid())
			GameData::I().SetCharacterType(0);
	}
	Open(GlobalUIInfo::CharacterPopup);
}

std::string HomePopup::WorldTitle(int32_t currentLevel)
{
	// Even levels from 2 up are bonus levels; the others are numbered by halving. Level 1 gives 1
	// / 2 + 1 = WORLD 1, level 2 is the bonus, level 3 gives WORLD 2 and level 5 WORLD 3.
	if(currentLevel >= 2 && currentLevel % 2 == 0)
		return "WORLD BONUS";
	return "WORLD " + std::to_string(currentLevel / 2 + 1);
}

std::array<bool, 2> HomePopup::WorldArrows(int32_t c, int32_t u, int32_t bonusPlayed)
{
	// On the last unlocked level there is nothing ahead, and back needs a level above 1.
	if(c == u)
		return {c > 1, false};
	if(c < u)
	{
		if(c <= 1)
			return {false, true};
		// Next closes only within two levels of the frontier when the bonus played has reached it.
		// With u = 6 and bonusPlayed = 6, c = 4 gives {true, false}, while c = 3 still gives
		// {true, true}; with bonusPlayed = 5, c = 4 may go on too.
		return {true, !(c >= u - 2 && bonusPlayed >= u)};
	}
	// Past the unlocked frontier (a level chosen directly): only back.
	return {c > 1, false};
}

void HomePopup::ShowWorldSelector()
{
	if(!GameData::IsInstanceValid())
		return;
	const GameData &data = GameData::I();
	const int32_t current = data.CurrentLevel();
	// At level 0 the selector is hidden altogether, so its title and arrows are left as they were.
	SetActive(worldObject, current > 0);
	if(current <= 0)
		return;
	if(worldText)
		worldText->SetText(WorldTitle(current));
	const engine::Theme theme;
	const std::array<bool, 2> arrows = WorldArrows(current, data.LevelUnlocked(), data.LevelBonusPlayed());
	const struct {
		engine::Button *button;
		engine::Image *image;
		bool on;
	} both[2] = {{preWorldBtn, preWorldDisplayImage, arrows[0]}, {nextWorldBtn, nextWorldDisplayImage, arrows[1]}};
	for(const auto &arrow : both)
	{
		if(arrow.button)
			arrow.button->SetInteractable(arrow.on);
		if(arrow.image)
			arrow.image->SetColour(arrow.on ? theme.highlight : theme.buttonDisabled.WithAlpha(0.6f));
	}
}

void HomePopup::SelectWorld(bool isNext)
{
	if(!canChangeWorld || !GameData::IsInstanceValid())
		return;
	// Locked before the save moves, so a second press while the home reloads can't skip another
	// level. The next OnEnable unlocks it.
	canChangeWorld = false;
	if(isNext)
		LevelSequence::WorldForward(GameData::I());
	else
		LevelSequence::WorldBack(GameData::I());
	// The new level is already in the save at this point; reloading the home is what makes the
	// screen show it.
	if(SceneLoadManager *loader = SceneLoadManager::TryGet())
		loader->LoadSceneHome();
}

void HomePopup::CheckDailyPrompt()
{
	if(!HasScreen(GlobalUIInfo::DailyRewardPopup) || !GameData::IsInstanceValid())
		return;
	engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine());
	if(!platform)
		return;
	const GameData &data = GameData::I();
	const int32_t today = platform->Clock().LocalNow().dayOfYear;
	// A reward series under way (day 1 to 6) is due when the day of the year differs from that of
	// the last claim. Day 0 is handled apart: the series starts only after the boss of level 2 is
	// beaten.
	const bool stepDue = data.Day() > 0 && data.Day() < 7 && today != data.DayClamReward();
	const bool firstStep = data.Day() == 0 && data.IsBossInLevelDefeated(2);
	if(!stepDue && !firstStep)
		return;
	if(API *api = API::TryGet())
		api->HideBanner();
	// The half second runs on real time, so a changed game speed doesn't affect it. Whether a
	// popup is showing is asked when the delay ends, so the prompt doesn't cover one opened
	// meanwhile.
	Invoke("DailyPrompt", 0.5f, [this] {
		if(CanvasManager::Exists() && !CanvasManager::Instance().IsPopupShow())
			Open(GlobalUIInfo::DailyRewardPopup);
	}, engine::TimeKind::Real);
}

void HomePopup::CheckPackOffer()
{
	// Any running countdown is dropped first, because this method runs on enable and after each
	// purchase; two chains would take off two seconds per second.
	CancelInvoke("PackCountdown");
	if(!starterPackBtn || !GameData::IsInstanceValid())
		return;
	engine::GameObject &button = starterPackBtn->Owner();
	if(!HasScreen(GlobalUIInfo::StarterPackPopup))
	{
		button.SetActive(false);
		return;
	}
	GameData &data = GameData::I();
	if(data.RemoveStartPack())
		button.SetActive(false);
	// The countdown stops only when all four packs are bought. With just the starter pack bought
	// its button stays hidden, but the time keeps running and can be read through TimeRemaining.
	if(data.RemoveStartPack() && data.RemoveRamboPack() && data.RemoveWeaponSupportPack() && data.RemoveBillionarePack())
		return;
	engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine());
	if(!platform)
		return;
	const engine::WallClock &clock = platform->Clock();
	// The offer's length comes from the remote settings in hours. Without them it is 0, so the
	// offer counts as over and its button is hidden.
	const float hours = FirebaseRemote::Exists() ? static_cast<float>(FirebaseRemote::Instance().iAPConfig.TimeResetEvent) : 0.f;
	const float period = hours * 3600.f;
	const std::optional<engine::LocalDateTime> started = clock.ParseDateTime(data.TimeEvent());
	if(!started)
	{
		// No offer yet (or a stamp that does not read): it starts now.
		data.SetTimeEvent(engine::FormatDateTime(clock.LocalNow()));
		// The full period is left. The event tells listeners that the save has changed.
		timeRemaining = period;
		EventDispatcher::I().PostEvent(this, EventID::UpdateData);
	}
	else
		timeRemaining = std::clamp(period - static_cast<float>(engine::SecondsBetween(*started, clock.LocalNow())), 0.f, period);
	// Elapsed time is taken off the period and held between 0 and the period. With 2 hours (7200
	// s) and 1800 s gone, 5400 remain; a clock set back before the start gives at most 7200.
	if(timeRemaining <= 0.f)
	{
		button.SetActive(false);
		return;
	}
	button.SetActive(!data.RemoveStartPack());
	CountDown();
}

// Shows the time, takes off one second and schedules itself again. From 2 it shows 2, then 1, and
// the third call finds 0, writes the closing text and hides the button.
void HomePopup::CountDown()
{
	if(timeRemaining <= 0.f)
	{
		if(starterPackText)
			starterPackText->SetText("Closed");
		if(starterPackBtn)
			starterPackBtn->Owner().SetActive(false);
		// Returning without a new Invoke is what ends the chain.
		return;
	}
	if(starterPackText)
		starterPackText->SetText(AbbrevationUtility::AbbrevationTimeHMS(timeRemaining));
	// Taken off after the text is written, so between ticks TimeRemaining reads one second less
	// than the label.
	timeRemaining -= 1.f;
	// Real time keeps the countdown in step with the wall clock behind the offer, even when game
	// time is paused. The name must match the one OnDisable and CheckPackOffer cancel.
	Invoke("PackCountdown", 1.f, [this] { CountDown(); }, engine::TimeKind::Real);
}

} // namespace game
