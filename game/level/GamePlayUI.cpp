#include "game/level/GamePlayUI.h"

#include "game/items/UseItemIngameSlotController.h"

namespace game {

void GamePlayUI::OnCreate() {}
void GamePlayUI::OnEnable() {}
void GamePlayUI::OnDisable() {}
void GamePlayUI::OnUpdate(const engine::FrameTime &) {}
void GamePlayUI::SetScore(int32_t) {}
void GamePlayUI::CheckPowTime(float, float) {}
void GamePlayUI::SetItemUseSlot3(ItemIngameType) {}
void GamePlayUI::SetItemUseIngame() {}
void GamePlayUI::CheckZombieProgress(int64_t, int64_t) {}
void GamePlayUI::SetUpBossProgress(const std::vector<BossType> &) {}
void GamePlayUI::ActiveBossNotifi(bool, BossType) {}
void GamePlayUI::CheckBossProgress(float, float) {}
void GamePlayUI::ActiveKillTextEffect(const std::string &) {}
void GamePlayUI::ActiveUILevelBonus() {}
void GamePlayUI::SetTimeText(const std::string &) {}
void GamePlayUI::EffectTimeTextTimeup() {}
void GamePlayUI::StartCountdown() {}
void GamePlayUI::ActiveMissionIngame(std::function<void()> action) { missionAction = std::move(action); }
void GamePlayUI::DisableMissionIngame() { missionAction = {}; }
void GamePlayUI::ActiveHandTutorialMission(bool) {}
void GamePlayUI::ActiveZombieProgress(bool) {}
void GamePlayUI::SetTutUpgradeItem(bool) {}
void GamePlayUI::SetBoomValue(int64_t) {}
void GamePlayUI::UpdateBoom() {}
void GamePlayUI::SetNotificationButtons() {}
void GamePlayUI::SetAchievementNotifications() {}
engine::Joystick *GamePlayUI::ActiveJoystick() const { return floatingJoystick; }
bool GamePlayUI::IsBossNotificationShown() const { return false; }
void GamePlayUI::CheckTutorial() {}
void GamePlayUI::StopBossTween() {}

} // namespace game
