#include "game/level/GameplayMenu.h"

namespace game {

void GameplayMenu::OnMenuCreate() { isGamePlay = false; }
void GameplayMenu::OnMenuEnable() {}
void GameplayMenu::Init(const std::vector<std::any> &) {}
void GameplayMenu::Play() {}
void GameplayMenu::CheckPlayCloseBooster() {}
void GameplayMenu::OpenSettting(bool) {}
bool GameplayMenu::IsHudFaceShown() const { return false; }
bool GameplayMenu::IsHomeFaceShown() const { return false; }
void GameplayMenu::ShowFaces(bool, bool) {}
void GameplayMenu::StartPlay() {}

} // namespace game
