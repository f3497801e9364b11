#include "game/level/ZombieModeManager.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Joystick.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"

#include <algorithm>
#include <cmath>

namespace game {

int64_t ZombieModeManager::coinCollectEndGame() const
{
	const float boost = percentIncreaseCoinEndgame * static_cast<float>(coinCollect);
	return engine::SaturatingAdd(coinCollect, engine::TruncToInt64(boost));
}

engine::Vec2 ZombieModeManager::PosCentralCharacter() const
{
	if(!centralPosCharacter)
		return {};
	const engine::Vec3 p = centralPosCharacter->Position();
	return {p.x, p.y};
}

void ZombieModeManager::SetPosCentralCharacter(engine::Vec2 position)
{
	if(centralPosCharacter)
		centralPosCharacter->SetPosition(engine::Vec3(position.x, position.y, 0.f));
}

void ZombieModeManager::PlayGame()
{
	if(isPlayGame)
		return;
	isPlayGame = true;
	isJoystickMove = true;
}

void ZombieModeManager::SetStartPosCentral(float x, float y)
{
	currentPosCentralMove = engine::Vec3(x, y, 0.f);
	SetPosCentralCharacter({x, y});
}

void ZombieModeManager::AddPlayerToList(CharacterZombieBase *character)
{
	if(!character)
		return;
	if(std::find(listPlayer.begin(), listPlayer.end(), character) == listPlayer.end())
		listPlayer.push_back(character);
	if(std::find(listPlayerAlive.begin(), listPlayerAlive.end(), character) == listPlayerAlive.end())
		listPlayerAlive.push_back(character);
	AfterSquadChanged();
}

void ZombieModeManager::RemovePlayerToList(CharacterZombieBase *character)
{
	if(!character)
		return;
	std::erase(listPlayer, character);
	std::erase(listPlayerAlive, character);
	AfterSquadChanged();
}

engine::Vec2 ZombieModeManager::DirectionMoveJoystick() const
{
	if(!isJoystickMove || !joystick)
		return {};
	return engine::SafeNormalize(joystick->Direction());
}

engine::Transform *ZombieModeManager::GetClosestEnemy(const std::vector<engine::Transform *> &list) const
{
	engine::Transform *best = nullptr;
	float bestDistance = 0.f;
	const engine::Vec3 centre = centralPosCharacter ? centralPosCharacter->Position() : engine::Vec3();
	for(engine::Transform *t : list)
	{
		if(!t)
			continue;
		const engine::Vec3 p = t->Position();
		const float dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
		const float d = dx * dx + dy * dy + dz * dz;
		if(!best || d < bestDistance)
		{
			best = t;
			bestDistance = d;
		}
	}
	return best;
}

engine::Transform *ZombieModeManager::EnemyFinded() { return nullptr; }

void ZombieModeManager::SetPlayerCanMove(bool) {}
void ZombieModeManager::SetPlayerCanShoot(bool) {}
void ZombieModeManager::SetPlayerLayer(std::string_view) {}

void ZombieModeManager::ActiveJoystick(bool active)
{
	if(!joystick)
		return;
	if(active)
		joystick->Show();
	else
		joystick->Hide();
}

void ZombieModeManager::CheckCharacterDead()
{
	if(!isLose && listPlayerAlive.empty())
		EventDispatcher::I().PostEvent(this, EventID::Lose);
}

void ZombieModeManager::CollectCoin(int64_t value) { coinCollect = engine::SaturatingAdd(coinCollect, value); }

void ZombieModeManager::CollectBoom(int64_t value)
{
	boomCollect = engine::SaturatingAdd(boomCollect, value);
	EventDispatcher::I().PostEvent(this, EventID::UpdateBoom);
}

void ZombieModeManager::InscreaseScore(int32_t value) { score += value; }

void ZombieModeManager::CollectItemSlot3(ItemIngameType type)
{
	if(itemCollectTypeSlot3 != ItemIngameType::None)
		return;
	itemCollectTypeSlot3 = type;
}

bool ZombieModeManager::CheckItemSlot3Available() const { return itemCollectTypeSlot3 != ItemIngameType::None; }

void ZombieModeManager::UseItemIngame(ItemIngameType type)
{
	++usedItemCount;
	if(type != ItemIngameType::Heal && type != ItemIngameType::RocketRain)
		itemCollectTypeSlot3 = ItemIngameType::None;
}

bool ZombieModeManager::AllCharacterFullHealth() const { return true; }

bool ZombieModeManager::HasCharacterStartSpawn(int32_t) const { return false; }

void ZombieModeManager::Revive()
{
	isWin = false;
	isLose = false;
	EventDispatcher::I().PostEvent(this, EventID::PlayerRevive);
}

void ZombieModeManager::CheckCountLose()
{
	if(GameData::IsInstanceValid() && lastLevelPlay == GameData::I().CurrentLevel())
		++totalCountLoseWithLevel;
}

void ZombieModeManager::ResetCountLose() { totalCountLoseWithLevel = 0; }

bool ZombieModeManager::IsLoseSetEasyLevel() const { return false; }

void ZombieModeManager::SetNewSkinUnlock(int32_t characterId, int32_t skinId)
{
	idCharForSkin = characterId;
	idNewSkinUnlock = skinId;
	isNewHaveSkinUnlock = true;
}

void ZombieModeManager::SetPercentIncreaseCoinEndgame() { percentIncreaseCoinEndgame = PercentIncreaseCoinEndgame; }

void ZombieModeManager::SetPercentIncreaseTotalDamageTeamate()
{
	percentIncreaseTotalDamageTeamate = PercentIncreaseTotalDamageTeamate;
}

void ZombieModeManager::SetPercentIncreaseHPTeamate() { percentIncreaseHPTeamate = PercentIncreaseHPTeamate; }

void ZombieModeManager::CheckPopupCloseEnableAudio()
{
	if(CanvasManager::Exists())
	{
		const CanvasManager &stack = CanvasManager::Instance();
		if(stack.IsPopupShow(GlobalUIInfo::CharacterPopup) || stack.IsPopupShow(GlobalUIInfo::IAPShopPopup))
			return;
	}
	isMuteAudioShowPopup = false;
	EventDispatcher::I().PostEvent(this, EventID::ChangeAudioFollowPopup);
}

void ZombieModeManager::Win()
{
	if(isWin || isLose)
		return;
	isWin = true;
}

void ZombieModeManager::Lose()
{
	if(isWin || isLose)
		return;
	isLose = true;
	listPlayer.clear();
}

void ZombieModeManager::ChooseJoystick() {}
void ZombieModeManager::BeNormal() {}
void ZombieModeManager::DelayPow() {}

float ZombieModeManager::CameraSizeForMembers(size_t n)
{
	float extra = 0.f;
	if(n >= 16)
		extra = 5.f;
	else if(n >= 13)
		extra = 4.f;
	else if(n >= 11)
		extra = 3.f;
	else if(n >= 9)
		extra = 2.f;
	else if(n >= 6)
		extra = 1.f;
	return GameConfig::OriginalOrthorSizeCamera + extra;
}

void ZombieModeManager::OnCreate() {}
void ZombieModeManager::OnStart() {}
void ZombieModeManager::OnFixedUpdate(float step) { UpdateCentralPoint(step); }
void ZombieModeManager::OnDestroy() {}

engine::Routine ZombieModeManager::PowerCycle(bool) { co_return; }
engine::Routine ZombieModeManager::RocketRain() { co_return; }

void ZombieModeManager::ShowPowTime(int32_t count, int32_t total)
{
	shownPowCount = count;
	shownPowTotal = total;
}

void ZombieModeManager::UpdateCentralPoint(float) {}

void ZombieModeManager::CheckCameraSize()
{
	const float wanted = CameraSizeForMembers(listPlayerAlive.size());
	if(wanted == requestedCameraSize)
		return;
	requestedCameraSize = wanted;
}

void ZombieModeManager::AfterSquadChanged() { CheckCameraSize(); }

void ZombieModeManager::ShowEndPopup(bool) {}
void ZombieModeManager::FireRocket(engine::Vec3) {}

} // namespace game
