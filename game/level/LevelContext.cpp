/*
 * Answers the gameplay code's questions and requests by passing each one to a live service. Every
 * method looks its service up again at call time through TryGet, or through IsInstanceValid for
 * the progress store, and keeps no pointer between calls, so a service may come and go during a
 * scene. Queries fall back to a neutral value such as an empty span, null, false or zero, and
 * commands without a service are dropped silently. IsSquadMember is the exception, as it asks the
 * object itself.
 */
#include "game/level/LevelContext.h"

#include "game/data/GameData.h"
#include "game/level/CameraController.h"
#include "game/level/DamageNumbers.h"
#include "game/level/GamePlayUI.h"
#include "game/level/PhaseManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

// A context already on the scene is left in place, so repeated calls from several services are
// harmless and the first one set stays.
void LevelContext::Attach(engine::Scene &scene)
{
	// Static because the scene is handed its address, which must stay valid after this call
	// returns.
	static LevelContext level;
	if(!PlayContext::Of(scene))
		PlayContext::Set(scene, &level);
}

// ---- the squad ----

std::span<CharacterZombieBase *const> LevelContext::Squad() const
{
	// The span is a view of the controller's own list, not a copy. Don't hold it across a change
	// of the squad.
	if(const ZombieModeManager *level = ZombieModeManager::TryGet())
		return level->listPlayer;
	return {};
}

// Like Squad, this is a view, but of the separate list of living members' transforms.
std::span<engine::Transform *const> LevelContext::AliveSquad() const
{
	if(const ZombieModeManager *level = ZombieModeManager::TryGet())
		return level->listCharacterAliveTrans;
	return {};
}

void LevelContext::AddSquadMember(CharacterZombieBase &member)
{
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->AddPlayerToList(&member);
}

void LevelContext::RemoveSquadMember(CharacterZombieBase &member)
{
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->RemovePlayerToList(&member);
}

// Looks for the component on the object instead of searching the squad list, so it works without a
// level controller and also says yes for a character that was never added to the list.
bool LevelContext::IsSquadMember(const engine::GameObject &parent) const
{
	return parent.GetComponent<CharacterZombieBase>() != nullptr;
}

engine::Vec2 LevelContext::JoystickDirection() const
{
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level ? level->DirectionMoveJoystick() : engine::Vec2{};
}

// Null has two causes: no level controller, or a controller that has no centre transform yet.
// Callers must check before use.
engine::GameObject *LevelContext::SquadCentre() const
{
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	engine::Transform *centre = level ? level->TransPosCentralCharacter() : nullptr;
	return centre ? &centre->Owner() : nullptr;
}

bool LevelContext::IsPointFollowChange() const
{
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level && level->isPointFollowChange;
}

// False also when there is no controller, so it can't be read as proof that somebody is hurt.
bool LevelContext::AllCharacterFullHealth() const
{
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level && level->AllCharacterFullHealth();
}

// Zero means no increase, which is also the answer outside a level.
float LevelContext::TeamateDamagePercent() const
{
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level ? level->percentIncreaseTotalDamageTeamate : 0.f;
}

float LevelContext::TeamateHealthPercent() const
{
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level ? level->percentIncreaseHPTeamate : 0.f;
}

// ---- the level's state ----

bool LevelContext::IsLevelOver() const
{
	// Either outcome ends the level. Without a controller nothing counts as over.
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level && (level->isWin || level->isLose);
}

void LevelContext::CollectCoin(int64_t value)
{
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->CollectCoin(value);
}

void LevelContext::CollectBoom(int64_t delta)
{
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->CollectBoom(delta);
}

int64_t LevelContext::BoomCollect() const
{
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level ? level->boomCollect : 0;
}

bool LevelContext::IsItemSlot3Taken() const
{
	// The level controller answers "available" when the slot holds an item.
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	return level && level->CheckItemSlot3Available();
}

void LevelContext::CollectItemSlot3(ItemIngameType type)
{
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->CollectItemSlot3(type);
}

void LevelContext::UseItemIngame(ItemIngameType type)
{
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->UseItemIngame(type);
}

void LevelContext::SetNewSkinUnlock(int32_t characterId, int32_t skinId)
{
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->SetNewSkinUnlock(characterId, skinId);
}

// Read from the phase scheduler, not from the level controller that holds the win and lose flags.
bool LevelContext::IsLevelBonusTimeup() const
{
	const PhaseManager *phase = PhaseManager::TryGet();
	return phase && phase->isLevelBonusTimeup;
}

// ---- spawning ----

void LevelContext::RespawnSmallCoin(engine::Transform *point)
{
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->RespawnSmallCoin(point);
}

void LevelContext::SpawnBigCoin()
{
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->SpawnBigCoin();
}

void LevelContext::SpawnAirDrop()
{
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->SpawnAirDrop();
}

void LevelContext::SpawnTeamate(bool spawnForTut)
{
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->SpawnTeamate(spawnForTut);
}

void LevelContext::RemoveHasPosSpawnTeamateTrans(engine::Transform *point)
{
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->RemoveHasPosSpawnTeamateTrans(point);
}

// The parent is the object that carries the phase scheduler, so it is null while no scheduler
// exists.
engine::GameObject *LevelContext::SpawnParent() const
{
	PhaseManager *phase = PhaseManager::TryGet();
	return phase ? &phase->Owner() : nullptr;
}

// ---- notices ----

void LevelContext::ShakeCamera()
{
	if(CameraController *camera = CameraController::TryGet())
		camera->ShakeCamera();
}

void LevelContext::BossNotice(bool active, BossType boss)
{
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->ActiveBossNotifi(active, boss);
}

void LevelContext::BossProgress(double current, double max)
{
	// The HUD takes floats. Above 16777216 a float no longer holds every whole number, so very
	// large health values reach the bar slightly rounded.
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->CheckBossProgress(static_cast<float>(current), static_cast<float>(max));
}

void LevelContext::ShowDamageNumber(engine::Vec2 at, int64_t value, bool critical)
{
	if(DamageNumbers *numbers = DamageNumbers::TryGet())
		numbers->Show(at, value, critical);
}

void LevelContext::ShowMissionAction(std::function<void()> action)
{
	// The action is moved into the HUD. Without a HUD it is destroyed unrun, so the caller must
	// not count on it being called.
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->ActiveMissionIngame(std::move(action));
}

void LevelContext::HideMissionAction()
{
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->DisableMissionIngame();
}

void LevelContext::StartCountdown()
{
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->StartCountdown();
}

void LevelContext::AddAchievementProgress(std::string_view id, int32_t amount)
{
	// Validity is tested before I(), so progress reported while the store does not exist is lost,
	// not queued.
	if(GameData::IsInstanceValid())
		GameData::I().AddAchievementProgress(id, amount);
}

} // namespace game
