/*
 * Presents the level's state on the HUD: score, bars, boss banner, kill text, item slots, timer,
 * mission button and tutorial hints. OnCreate puts the pieces into their resting state, and
 * OnEnable subscribes to events and refreshes from the saved data and the level manager. Between
 * those, callers push changes through the setters, while OnUpdate fits the floating stick and
 * glides the zombie progress bar. The pieces are pointers that may be null, so a HUD lacking one
 * skips that step. Tween ids are kept so that a new animation can stop the one before it on the
 * same object.
 */
#include "game/missions/AchievementManager.h"
#include "game/level/GamePlayUI.h"

#include "game/data/BossConfig.h"
#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/items/UseItemIngameSlotController.h"
#include "game/level/CountdownContinue.h"
#include "game/framework/HudScaler.h"
#include "game/level/LevelContext.h"
#include "game/level/MapLook.h"
#include "game/level/ZombieModeManager.h"
#include "game/roster/NewSkinPopup.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

void SetActive(engine::GameObject *object, bool active)
{
	if(object)
		object->SetActive(active);
}

bool IsActive(const engine::GameObject *object) { return object && object->ActiveSelf(); }

// A text on the object itself wins over one in its children, so a banner may carry its label
// either way.
engine::Text *TextOn(engine::GameObject *object)
{
	if(!object)
		return nullptr;
	if(auto *text = object->GetComponent<engine::Text>())
		return text;
	return object->GetComponentInChildren<engine::Text>(true);
}

} // namespace

void GamePlayUI::OnCreate()
{
	LevelContext::Attach(GetScene());
	// LookUpItem searches this catalogue, so the default one stands in when no items were
	// supplied.
	if(itemIngameData.listItemIngame.empty())
		itemIngameData = ItemIngameData::Default();
	if(missionIngameButton)
		missionIngameButton->AddListener([this] {
			if(missionAction)
			{
				// The action may replace itself (a mission that moves on), so it runs from a copy.
				const std::function<void()> action = missionAction;
				action();
			}
		});
	// The mission button starts dimmed and unclickable until ActiveMissionIngame gives it an
	// action.
	DisableMissionIngame();
	SetActive(bossNotification, false);
	SetActive(killTextEffect, false);
	SetActive(countdownPanel, false);
	if(timeText)
		timeText->Owner().SetActive(false);
	if(zombieProgressValue)
		zombieProgressValue->SetFillAmount(0.f);
	if(characterPowerValue)
		characterPowerValue->SetFillAmount(0.f);
}

void GamePlayUI::OnEnable()
{
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenWhileEnabled(*this, EventID::UpdateBoom, [this](const void *, const std::any &) { UpdateBoom(); });
	bus.ListenWhileEnabled(*this, EventID::UpdateData,
		[this](const void *, const std::any &) { SetAchievementNotifications(); });
	// The calls from here on read the current state directly, so the HUD is up to date on being
	// enabled without waiting for an event.
	SetItemUseIngame();
	UpdateBoom();
	if(bestScoreTxt && GameData::IsInstanceValid())
		bestScoreTxt->SetText("BEST " + std::to_string(GameData::I().BestScore()));
	// A character rescued in the last play is offered once the HUD has settled.
	InvokeAfter(NewSkinPopup::kHudOfferDelaySeconds, [] { NewSkinPopup::OfferPending(); });
	SetNotificationButtons();
	CheckTutorial();
}

void GamePlayUI::OnDisable()
{
	// A banner cut short by the HUD going away must not block the next one.
	textKillShowing = false;
}

void GamePlayUI::FitFloatingJoystick()
{
	if(!floatingJoystick)
		return;
	const engine::Canvas *canvas = floatingJoystick->GetRectTransform().RootCanvas();
	// Called each frame, but goes on only when the canvas size differs from the one last fitted.
	if(!canvas || canvas->CanvasSize() == fittedCanvas)
		return;
	fittedCanvas = canvas->CanvasSize();
	// The first fit records the stick's original radii, and each scale is applied to those, not to
	// the current size. Repeated resizes therefore don't build up: a radius of 100 becomes 80 at
	// scale 0.8 and is 100 again at scale 1.
	if(floatingRadius <= 0.f)
	{
		floatingRadius = floatingJoystick->Radius();
		floatingKnobRadius = floatingJoystick->KnobRadius();
	}
	// The floating stick's zone spans the screen, so the HUD's scaling never reaches it:
	// sized as the other pieces are, it stays a thumb's size on a short, wide window.
	const float scale = HudScaler::ScaleFor(fittedCanvas);
	floatingJoystick->SetRadius(floatingRadius * scale);
	floatingJoystick->SetKnobRadius(floatingKnobRadius * scale);
}

void GamePlayUI::OnUpdate(const engine::FrameTime &time)
{
	FitFloatingJoystick();
	// The bar moves at a fixed rate and stops at the target without overshooting; once they are
	// equal nothing more is written.
	if(zombieProgressValue && zombieProgressValue->FillAmount() != zombieProgressTarget)
		zombieProgressValue->SetFillAmount(engine::MoveTowards(zombieProgressValue->FillAmount(), zombieProgressTarget,
			kZombieProgressFillPerSecond * time.delta));
}

void GamePlayUI::SetScore(int32_t score)
{
	if(scoreTxt)
		scoreTxt->SetText(std::to_string(score));
	if(!scoreTxtDoAnim || !scoreTxtDoAnim->ActiveInHierarchy())
		return;
	engine::Tweens::Kill(*scoreTxtDoAnim, scoreTween);
	// A punch stopped halfway can leave the object enlarged, so the scale goes back to 1 first;
	// otherwise quick scores would add up.
	scoreTxtDoAnim->GetTransform().SetLocalScale({1.f, 1.f});
	scoreTween = engine::Tweens::PunchScale(*scoreTxtDoAnim, {0.3f, 0.3f, 0.f}, 0.3f, 6, 1.f);
}

void GamePlayUI::CheckPowTime(float count, float total)
{
	// A hidden bar takes the new value at once. A visible one glides there from the fill the
	// stopped tween left, so quick changes don't make it jump.
	powerTarget = engine::Ratio01(count, total);
	if(!characterPowerValue || !characterPowerValue->Owner().ActiveInHierarchy())
	{
		if(characterPowerValue)
			characterPowerValue->SetFillAmount(powerTarget);
		return;
	}
	engine::Image *bar = characterPowerValue;
	engine::Tweens::Kill(bar->Owner(), powerTween);
	powerTween = engine::Tweens::Float(bar->Owner(), [bar] { return bar->FillAmount(); },
		[bar](float v) { bar->SetFillAmount(v); }, powerTarget, kPowerFillSeconds);
}

// None means an empty slot and gives null quietly. A kind the catalogue lacks also gives null,
// with a warning keyed by its number so that each kind is reported separately.
const ItemIngameInfo *GamePlayUI::LookUpItem(ItemIngameType type)
{
	if(type == ItemIngameType::None)
		return nullptr;
	const ItemIngameInfo *info = itemIngameData.Find(type);
	if(!info)
		engine::Log::Once("hud-item-missing-" + std::to_string(static_cast<int>(type)), engine::LogLevel::Warning,
			"the item catalogue has no entry for item kind " + std::to_string(static_cast<int>(type)) +
				"; its button stays empty");
	return info;
}

void GamePlayUI::SetItemUseSlot3(ItemIngameType type)
{
	if(listUseItemIngameSlot.size() > 2 && listUseItemIngameSlot[2])
		listUseItemIngameSlot[2]->SetupStart(LookUpItem(type));
}

void GamePlayUI::SetItemUseIngame()
{
	// The third kind is read from the level manager, so a pickup recorded there returns to its
	// button when the HUD is enabled again.
	const ItemIngameType slot3 =
		ZombieModeManager::Exists() ? ZombieModeManager::Instance().itemCollectTypeSlot3 : ItemIngameType::None;
	const ItemIngameType kinds[3] = {ItemIngameType::Heal, ItemIngameType::RocketRain, slot3};
	for(size_t i = 0; i < listUseItemIngameSlot.size() && i < 3; ++i)
		if(listUseItemIngameSlot[i])
			listUseItemIngameSlot[i]->SetupStart(LookUpItem(kinds[i]));
}

void GamePlayUI::CheckZombieProgress(int64_t current, int64_t total)
{
	// A count above the total is ignored and the old target stays. Otherwise 30 of 120 sets the
	// target to 0.25, and OnUpdate moves the bar there.
	if(current > total)
		return;
	zombieProgressTarget = engine::Ratio01(static_cast<double>(current), static_cast<double>(total));
}

void GamePlayUI::SetUpBossProgress(std::span<const BossType> bosses)
{
	for(size_t i = 0; i < bossProgressImages.size(); ++i)
	{
		engine::Image *icon = bossProgressImages[i];
		if(!icon)
			continue;
		// Without bosses the first icon alone stays, in the neutral colour.
		if(bosses.empty())
		{
			icon->Owner().SetActive(i == 0);
			icon->SetColour(zombieDefaultSprite);
			continue;
		}
		// An authored track with fewer icons than bosses shows the first ones only.
		icon->Owner().SetActive(i < bosses.size());
		if(i < bosses.size())
			icon->SetColour(BossColour(bosses[i]));
	}
}

engine::Colour GamePlayUI::BossColour(BossType boss) const
{
	// Each boss kind gets its own hue around the wheel, by its position in the list.
	const int index = static_cast<int>(boss);
	// Steps of 5 around 12 hues share no factor, so twelve kinds in a row get different colours,
	// and the thirteenth repeats the first. Negative values count as 0. Kind 1 has hue 5/12, which
	// falls in sector 2 with f at 0.5 and gives about (0.27, 0.9, 0.585).
	const float hue = static_cast<float>(((index < 0 ? 0 : index) * 5) % 12) / 12.f;
	const float h6 = hue * 6.f;
	const int sector = engine::TruncToInt32(h6) % 6;
	const float f = h6 - static_cast<float>(engine::TruncToInt32(h6));
	const float v = 0.9f, s = 0.7f;
	const float p = v * (1.f - s), q = v * (1.f - s * f), t = v * (1.f - s * (1.f - f));
	switch(sector)
	{
	case 0: return {v, t, p, 1.f};
	case 1: return {q, v, p, 1.f};
	case 2: return {p, v, t, 1.f};
	case 3: return {p, q, v, 1.f};
	case 4: return {t, p, v, 1.f};
	default: return {v, p, q, 1.f};
	}
}

void GamePlayUI::StopBossTween()
{
	if(bossNotification)
		engine::Tweens::Kill(*bossNotification, bossTween);
	bossTween = engine::TweenId::None;
}

void GamePlayUI::ActiveBossNotifi(bool active, BossType boss)
{
	if(!bossNotification)
		return;
	if(active)
	{
		if(bossFillImage)
			bossFillImage->SetFillAmount(0.f);
		if(bossImage)
			bossImage->SetColour(BossColour(boss));
		if(engine::Text *name = TextOn(bossNotification))
		{
			// A table set on the HUD wins over the one in the game data; with neither, the banner
			// falls back to the general name.
			const BossConfig *table = bossConfig;
			if(!table && GameData::IsInstanceValid())
				table = GameData::I().bossConfig.get();
			const BossInfoConfig *config = table ? table->ByType(boss) : nullptr;
			// A boss without a configured name is announced as a boss, never by its number.
			name->SetText(config && !config->nameBoss.empty() ? config->nameBoss : "BOSS");
		}
		// A closing tween still running has to stop here, or its completion would later hide the
		// banner that is being shown again.
		StopBossTween();
		bossNotification->SetActive(true);
		// The banner opens at double size and settles to 1, taking the zombie progress bar's place
		// meanwhile.
		bossNotification->GetTransform().SetLocalScale({2.f, 2.f});
		engine::TweenOptions options;
		options.ease = engine::Ease::InOutBack;
		bossTween = engine::Tweens::Scale(*bossNotification, {1.f, 1.f}, kBossBannerSeconds, options);
		SetActive(zombieProgressObject, false);
		return;
	}
	// Closing a banner that is already hidden ends here, so it doesn't bring the progress bar back
	// on its own.
	if(!bossNotification->ActiveSelf())
		return;
	StopBossTween();
	// A banner closed while still opening is set to normal size first, so the shrink starts from
	// 1.
	bossNotification->GetTransform().SetLocalScale({1.f, 1.f});
	engine::TweenOptions options;
	options.ease = engine::Ease::InOutBack;
	// The swap waits for the end of the shrink, so the progress bar and the banner are not shown
	// together.
	options.onComplete = [this] {
		SetActive(zombieProgressObject, true);
		SetActive(bossNotification, false);
	};
	bossTween = engine::Tweens::Scale(*bossNotification, {0.f, 0.f}, kBossBannerSeconds, options);
}

bool GamePlayUI::IsBossNotificationShown() const { return IsActive(bossNotification); }

// As with the zombie count, a value above the total leaves the bar as it was.
void GamePlayUI::CheckBossProgress(float current, float total)
{
	if(bossFillImage && current <= total)
		bossFillImage->SetFillAmount(engine::Ratio01(current, total));
}

void GamePlayUI::ActiveKillTextEffect(const std::string &text)
{
	// One kill text shows at a time: calls made while it is up are dropped, not queued.
	if(textKillShowing || !killTextEffect)
		return;
	std::string shown = text;
	if(shown.empty())
	{
		engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Visual);
		shown = killTextStrings[static_cast<size_t>(random.Range(0, static_cast<int32_t>(killTextStrings.size())))];
	}
	textKillShowing = true;
	killTextEffect->SetActive(true);
	if(engine::Text *label = TextOn(killTextEffect))
		label->SetText(shown);
	if(auto *animator = killTextEffect->GetComponent<engine::Animator>())
		animator->Play("TextKillFX");
	// Counted in real time, so the text still goes away while the time scale is 0, as it is after
	// StartCountdown.
	Invoke("HideKillText", kKillTextRealSeconds, [this] {
		textKillShowing = false;
		SetActive(killTextEffect, false);
	}, engine::TimeKind::Real);
}

void GamePlayUI::ShowRoomTitle(const std::string &title)
{
	if(!roomTitleObject || title.empty())
		return;
	if(engine::Text *label = TextOn(roomTitleObject))
		label->SetText(MapLook::RoomTitle(title));
	roomTitleObject->SetActive(true);
	Invoke("HideRoomTitle", kRoomTitleSeconds, [this] { SetActive(roomTitleObject, false); });
}

void GamePlayUI::ActiveUILevelBonus()
{
	// The clock replaces the zombie progress bar; its text is filled through SetTimeText.
	SetActive(zombieProgressObject, false);
	if(timeText)
		timeText->Owner().SetActive(true);
}

void GamePlayUI::SetTimeText(const std::string &text)
{
	if(timeText)
		timeText->SetText(text);
}

void GamePlayUI::EffectTimeTextTimeup()
{
	if(!timeText || !timeText->Owner().ActiveInHierarchy())
		return;
	engine::GameObject &object = timeText->Owner();
	engine::Text *text = timeText;
	// A tick that arrives during the last one starts it over from red at normal size. It then
	// takes 0.4 s up to 1.2 and 0.4 s back, and turns white after 0.8 s.
	engine::Tweens::Kill(object, timeTween);
	text->SetColour(engine::Colour::Rgb(0xff, 0x3b, 0x30));
	object.GetTransform().SetLocalScale({1.f, 1.f});
	engine::Sequence sequence = engine::Tweens::MakeSequence(object);
	sequence.Append(engine::Tweens::Scale(object, {1.2f, 1.2f}, 0.4f))
		.Append(engine::Tweens::Scale(object, {1.f, 1.f}, 0.4f))
		.AppendCallback([text] { text->SetColour(engine::Colour::White()); });
	timeTween = sequence.Id();
	if(auto *animator = object.GetComponent<engine::Animator>())
		animator->Play("TimeupTick");
}

void GamePlayUI::StartCountdown()
{
	GetEngine().Time().SetTimeScale(0.f);
	if(!countdownPanel)
		return;
	// The panel has to be active before Begin starts its clip. The time scale set to 0 above is
	// put back to 1 by the countdown's Continue.
	countdownPanel->SetActive(true);
	if(auto *countdown = countdownPanel->GetComponent<CountdownContinue>())
		countdown->Begin();
}

void GamePlayUI::ActiveMissionIngame(std::function<void()> action)
{
	missionAction = std::move(action);
	if(missionIngameButton)
	{
		// An empty action still shows the button but leaves it unclickable. Full alpha undoes the
		// dimming of DisableMissionIngame.
		missionIngameButton->SetInteractable(static_cast<bool>(missionAction));
		missionIngameButton->Owner().SetActive(true);
		if(auto *group = missionIngameButton->Owner().GetComponent<engine::Image>())
			group->SetColour(group->GetColour().WithAlpha(1.f));
	}
	// The pointing hand appears just for players whose joystick tutorial isn't finished yet.
	const bool tutorial = GameData::IsInstanceValid() && !GameData::I().JoystickTut();
	if(tutorial)
		ActiveHandTutorialMission(true);
}

void GamePlayUI::DisableMissionIngame()
{
	// Clearing the action as well as the button means a click that still gets through finds
	// nothing to run. The button stays on screen, dimmed to 0.3.
	missionAction = {};
	if(missionIngameButton)
	{
		missionIngameButton->SetInteractable(false);
		if(auto *image = missionIngameButton->Owner().GetComponent<engine::Image>())
			image->SetColour(image->GetColour().WithAlpha(0.3f));
	}
	ActiveHandTutorialMission(false);
}

void GamePlayUI::ActiveHandTutorialMission(bool active)
{
	SetActive(handMissionTutorial, active);
	if(active && handMissionTutorial)
		if(auto *animator = handMissionTutorial->GetComponent<engine::Animator>())
			animator->Play("Hand_Click");
}

void GamePlayUI::ActiveZombieProgress(bool active) { SetActive(zombieProgressObject, active); }

void GamePlayUI::SetTutUpgradeItem(bool active)
{
	SetActive(tutUpgradeObject, active);
	// The list is frozen while its first item is lifted, so the item can't scroll away from the
	// hint; passing false undoes all three changes.
	if(scrollRect)
		scrollRect->SetFrozen(active);
	if(firstUpgradeItem)
		PopupBody::Lift(*firstUpgradeItem, active);
}

void GamePlayUI::SetBoomValue(int64_t count)
{
	// At zero or below, both the icon and its text disappear; 3 reads as "x3".
	SetActive(iconBoom, count > 0);
	if(txt_ValueBoom)
		txt_ValueBoom->SetText(count > 0 ? "x" + std::to_string(count) : "");
}

void GamePlayUI::UpdateBoom()
{
	// Outside a level there is no manager, and the count shown is 0.
	SetBoomValue(ZombieModeManager::Exists() ? ZombieModeManager::Instance().boomCollect : 0);
}

void GamePlayUI::SetNotificationButtons()
{
	// One draw from the four equally likely cases: neither, first, second, both.
	const int32_t draw = GetEngine().Random(engine::RandomStreamId::Visual).Range(0, 4);
	// Bit 0 lights the first mark and bit 1 the second, so a draw of 2 lights the second alone.
	SetActive(buttonNotifications[0], (draw & 1) != 0);
	SetActive(buttonNotifications[1], (draw & 2) != 0);
	SetAchievementNotifications();
}

void GamePlayUI::SetAchievementNotifications()
{
	// Both marks go off first and stay off when there is no source to ask.
	SetActive(buttonNotifications[2], false);
	SetActive(buttonNotifications[3], false);
	// A source that is already set is kept; otherwise one is made as soon as the achievement
	// manager exists. It splits the achievements at kFirstAchievementGroup, each part driving its
	// own mark.
	if(!achievementState && AchievementManager::IsInstanceValid())
		achievementState = [] {
			const AchievementManager &achievements = AchievementManager::I();
			return std::pair<bool, bool>{achievements.HasClaimable(0, kFirstAchievementGroup),
				achievements.HasClaimable(kFirstAchievementGroup, achievements.States.size())};
		};
	if(achievementState)
	{
		const std::pair<bool, bool> ready = achievementState();
		SetActive(buttonNotifications[2], ready.first);
		SetActive(buttonNotifications[3], ready.second);
	}
}

engine::Joystick *GamePlayUI::ActiveJoystick() const
{
	// Without game data the floating stick is chosen. The result may be null if that stick was not
	// supplied.
	const bool fixed = GameData::IsInstanceValid() && GameData::I().FixedJoystick();
	return fixed ? fixedJoystick : floatingJoystick;
}

void GamePlayUI::CheckTutorial()
{
	const bool joystickDone = GameData::IsInstanceValid() && GameData::I().JoystickTut();
	// The progress bar stays hidden until the joystick tutorial is done, and the upgrade hint
	// isn't considered before then either.
	SetActive(zombieProgressObject, joystickDone);
	if(!joystickDone)
		return;
	// The hint is for level 1 alone and stops being offered once the upgrade tutorial is recorded
	// as done.
	const bool upgradeHint =
		GameData::IsInstanceValid() && GameData::I().CurrentLevel() == 1 && !GameData::I().UpgradeTut();
	if(upgradeHint)
		SetTutUpgradeItem(true);
}

} // namespace game
