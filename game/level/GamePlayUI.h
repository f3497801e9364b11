#pragma once

#include "game/framework/Enums.h"
#include "game/items/ItemIngameData.h"

#include "engine/core/Vec.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"
#include "engine/tween/TweenOptions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <span>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class BossConfig;
class UseItemIngameSlotController;

// The in-level HUD on the gameplay menu's play face: joysticks, item buttons, score,
// power and kill bars, the boss track and banner, the kill banner, bonus-level time, the
// bomb count, notification badges, the mission button and the pause countdown. A scene
// service that lives with the gameplay menu's screen; its event registrations follow its
// enabled state. The pieces are filled by the HUD builder (or by a test).
class GamePlayUI : public engine::SceneService<GamePlayUI> {
public:
	static constexpr float kZombieProgressFillPerSecond = 30.f;
	// The first badge stands for the first 23 achievements, the second for the rest.
	static constexpr size_t kFirstAchievementGroup = 23;
	static constexpr float kBossBannerSeconds = 0.7f;
	static constexpr float kKillTextRealSeconds = 5.f;
	static constexpr float kPowerFillSeconds = 1.f;
	static constexpr float kRoomTitleSeconds = 2.2f;

	engine::Joystick *floatingJoystick = nullptr;
	engine::Joystick *fixedJoystick = nullptr;
	ItemIngameData itemIngameData;
	std::vector<UseItemIngameSlotController *> listUseItemIngameSlot;
	engine::GameObject *iconBoom = nullptr;
	engine::Text *txt_ValueBoom = nullptr;
	engine::GameObject *zombieProgressObject = nullptr;
	engine::Image *zombieProgressValue = nullptr;
	engine::Image *characterPowerValue = nullptr;
	engine::GameObject *tutorialInforObject = nullptr;
	engine::Text *tutorialInforText = nullptr;
	engine::Button *missionIngameButton = nullptr;
	engine::Text *scoreTxt = nullptr;
	engine::GameObject *scoreTxtDoAnim = nullptr;
	engine::Text *bestScoreTxt = nullptr;
	engine::GameObject *killTextEffect = nullptr;
	engine::GameObject *roomTitleObject = nullptr;
	engine::GameObject *countdownPanel = nullptr;
	engine::Button *useItemButton = nullptr;
	engine::GameObject *handMissionTutorial = nullptr;
	engine::Text *timeText = nullptr;
	engine::GameObject *bossNotification = nullptr;
	engine::Image *bossImage = nullptr;
	engine::Image *bossFillImage = nullptr;
	std::array<engine::GameObject *, 4> buttonNotifications{};
	std::vector<engine::Image *> bossProgressImages;
	engine::Colour zombieDefaultSprite = engine::Colour::White();
	const BossConfig *bossConfig = nullptr;
	std::function<void()> missionAction;
	// Whether an achievement of the first 23, and one of the later ones, waits to be
	// collected; none while the achievements are not in the scene.
	std::function<std::pair<bool, bool>()> achievementState;
	engine::GameObject *tutUpgradeObject = nullptr;
	engine::GameObject *firstUpgradeItem = nullptr;
	engine::ScrollView *scrollRect = nullptr;
	bool textKillShowing = false;
	std::array<std::string, 5> killTextStrings{"UNSTOPPABLE", "GODLIKE", "RAMPAGE", "KILLING SPREE", "MONSTER KILL"};

	// Score text set and its punch restarted.
	void SetScore(int32_t score);
	// Power bar fill animated to count / total over one second.
	void CheckPowTime(float count, float total);
	// Puts the picked-up kind into the third item button.
	void SetItemUseSlot3(ItemIngameType type);
	// Fills the three item buttons: heal, rocket rain, and the level controller's held
	// third-slot kind (none at scene start).
	void SetItemUseIngame();
	// Kill bar animated to current / total at 30 fill units per second; ignored when
	// current exceeds total.
	void CheckZombieProgress(int64_t current, int64_t total);
	// One icon per boss of the room; a room without bosses shows the zombie icon first.
	void SetUpBossProgress(std::span<const BossType> bosses);
	// Shows (scale 2 to 1) or hides (1 to 0) the boss banner over 0.7 s with an in-out-back
	// ease; the kill bar hides while it shows.
	void ActiveBossNotifi(bool active, BossType boss);
	void CheckBossProgress(float current, float total);
	// Drops the request while a banner shows; an empty text picks one of the five at random.
	void ActiveKillTextEffect(const std::string &text);
	// The room's name shown for a moment as the squad enters it ("Floor_MedBay" or
	// "MedBay" read "Med Bay"); an empty name shows nothing.
	void ShowRoomTitle(const std::string &title);
	void ActiveUILevelBonus();
	void SetTimeText(const std::string &text);
	void EffectTimeTextTimeup();
	// Time scale 0 and the countdown panel; its clip's end resumes through CountdownContinue.
	void StartCountdown();
	void ActiveMissionIngame(std::function<void()> action);
	void DisableMissionIngame();
	void ActiveHandTutorialMission(bool active);
	void ActiveZombieProgress(bool active);
	void SetTutUpgradeItem(bool active);
	// Bomb icon hidden at 0 or below, else "x{count}".
	void SetBoomValue(int64_t count);
	// Re-reads the level controller's bomb count.
	void UpdateBoom();
	void SetNotificationButtons();
	void SetAchievementNotifications();

	// The joystick the player chose in the settings (fixed or floating).
	engine::Joystick *ActiveJoystick() const;
	float ZombieProgressTarget() const { return zombieProgressTarget; }
	float PowerTarget() const { return powerTarget; }
	bool IsBossNotificationShown() const;
	bool IsMissionButtonActive() const { return static_cast<bool>(missionAction); }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void CheckTutorial();
	// The floating stick's radii follow the HUD's scale for the canvas's size.
	void FitFloatingJoystick();
	void StopBossTween();
	const ItemIngameInfo *LookUpItem(ItemIngameType type);
	engine::Colour BossColour(BossType boss) const;

	engine::Vec2 fittedCanvas{-1.f, -1.f};
	float floatingRadius = 0.f;       // as built, before any fitting
	float floatingKnobRadius = 0.f;
	float zombieProgressTarget = 0.f;
	float powerTarget = 0.f;
	engine::TweenId powerTween = engine::TweenId::None;
	engine::TweenId bossTween = engine::TweenId::None;
	engine::TweenId timeTween = engine::TweenId::None;
	engine::TweenId scoreTween = engine::TweenId::None;
};

} // namespace game
