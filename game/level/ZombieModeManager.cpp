/*
 * Ties the level's systems together through the event bus: OnCreate subscribes, and the reactions
 * change the flags and squad lists that the rest of the code reads. PlayGame opens play, after
 * which fixed steps move the central point that the camera follows and item use aims from. Joining
 * and leaving go through AddPlayerToList and RemovePlayerToList, which keep listPlayerAlive and
 * listCharacterAliveTrans in matching order. An empty living list leads to Lose and a delayed
 * popup; Revive then refills the lists and clears the end flags so that play goes on.
 */
#include "game/level/ZombieModeManager.h"

#include "game/level/LevelContext.h"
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
#include "game/framework/PoolingManager.h"
#include "game/data/FirebaseRemote.h"
#include "game/enemies/ZombieBase.h"
#include "game/level/CameraController.h"
#include "game/level/DarkModeControl.h"
#include "game/level/GamePlayUI.h"
#include "game/level/PhaseManager.h"
#include "game/items/BlackHoleItemController.h"
#include "game/items/FreezeAreaItemController.h"
#include "game/items/RocketItemIngameController.h"
#include "game/items/ShockwareController.h"
#include "game/rewards/HapticPulse.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/missions/MissionIngameManager.h"
#include "game/store/API.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// Drops z, since the squad's spacing is judged in the x-y plane.
engine::Vec2 Flat(const engine::Transform &t)
{
	const engine::Vec3 p = t.Position();
	return {p.x, p.y};
}

float Distance2D(engine::Vec2 a, engine::Vec2 b)
{
	const float dx = a.x - b.x, dy = a.y - b.y;
	return std::sqrt(dx * dx + dy * dy);
}

// The centre of the axis-aligned box around the points (not their average).
engine::Vec2 BoxCentre(const std::vector<engine::Vec2> &points)
{
	// Reads the first point, so the list must not be empty; callers test that beforehand. For x
	// values 0, 1 and 10 the centre is 5, where the average would be about 3.67, so a crowd on one
	// side does not pull it over.
	engine::Vec2 lo = points.front(), hi = points.front();
	for(const engine::Vec2 &p : points)
	{
		lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
		hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
	}
	return {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
}

} // namespace

int64_t ZombieModeManager::coinCollectEndGame() const
{
	const float boost = percentIncreaseCoinEndgame * static_cast<float>(coinCollect);
	// The fraction of the boost is dropped: 7 coins with a boost of 0.25 give 1.75, cut to 1, so 8
	// in total. The sum saturates instead of wrapping round.
	return engine::SaturatingAdd(coinCollect, engine::TruncToInt64(boost));
}

engine::Vec2 ZombieModeManager::PosCentralCharacter() const
{
	// Without a marker the centre reads as the origin; code that must tell the two apart tests
	// centralPosCharacter itself, as MoveCentralPoint does.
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

void ZombieModeManager::OnCreate()
{
	LevelContext::Attach(GetScene());
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenForLife(*this, EventID::PlayerDead, [this](const void *, const std::any &param) {
		// Remembered for Revive, which brings back the last member named here. A parameter of
		// another type leaves the earlier value in place.
		if(CharacterZombieBase *const *dead = ParamAs<CharacterZombieBase *>(param))
			characterDeadFinal = *dead;
		// The check only reads listPlayerAlive and removes nobody, so the fallen member must have
		// left that list before this event for the last death to count.
		CheckCharacterDead();
	});
	bus.ListenForLife(*this, EventID::Win, [this](const void *, const std::any &) { Win(); });
	bus.ListenForLife(*this, EventID::Lose, [this](const void *, const std::any &) { Lose(); });
	bus.ListenForLife(*this, EventID::UpdateSetting, [this](const void *, const std::any &) { ChooseJoystick(); });
	bus.ListenForLife(*this, EventID::StartGame, [this](const void *, const std::any &) { DelayPow(); });
	bus.ListenForLife(*this, EventID::PlayerRevive, [this](const void *, const std::any &) {
		// The stop in Lose can cut the power cycle between Pow and DePow, so the members go back
		// to their base numbers before a new cycle starts.
		BeNormal();
		DelayPow();
	});
	bus.ListenForLife(*this, EventID::ShowPopupMuteAudioGameplay, [this](const void *, const std::any &) {
		isMuteAudioShowPopup = true;
		EventDispatcher::I().PostEvent(this, EventID::ChangeAudioFollowPopup);
	});
	bus.ListenForLife(*this, EventID::ClosePopupUnMuteAudioGameplay,
		[this](const void *, const std::any &) { CheckPopupCloseEnableAudio(); });

	if(CanvasManager *stack = CanvasManager::TryGet())
		stack->Init(std::string(GlobalUIInfo::UIDefaultPath), GlobalUIInfo::GameplayMenu);
	if(AudioManager *audio = AudioManager::TryGet())
		audio->PlayMusic("BGMenu");
}

void ZombieModeManager::OnStart()
{
	if(API *api = API::TryGet())
		api->HideBanner();
	if(GamePlayUI *hud = GamePlayUI::TryGet())
	{
		// A joystick that is already set wins over the one from the HUD. Both have to be filled in
		// before ChooseJoystick below, which picks between them.
		if(!floatingJoystick)
			floatingJoystick = hud->floatingJoystick;
		if(!fixedJoystick)
			fixedJoystick = hud->fixedJoystick;
	}
	ChooseJoystick();
	if(centralPosCharacter)
	{
		if(CameraController *camera = CameraController::TryGet())
			camera->SetFollowPlayer(*centralPosCharacter);
		if(DarkModeControl *dark = DarkModeControl::TryGet())
			dark->FollowCharacter(*centralPosCharacter);
	}
	if(FirebaseRemote *remote = FirebaseRemote::TryGet())
	{
		// Fractions are cut because the cycle counts whole seconds: 5.9 becomes 5 ticks. Without
		// the remote settings the limits keep their defaults.
		limitTimeBuff = engine::TruncToInt32(remote->powerIngame.countTimePower);
		limitTimeDeBuff = engine::TruncToInt32(remote->powerIngame.countTimeNormal);
	}
	// These counters are static and survive a reload, so replaying a level keeps its lose count
	// and only a different level starts again from zero.
	if(GameData::IsInstanceValid() && lastLevelPlay != GameData::I().CurrentLevel())
	{
		lastLevelPlay = GameData::I().CurrentLevel();
		totalCountLoseWithLevel = 0;
	}
}

void ZombieModeManager::OnFixedUpdate(float step) { UpdateCentralPoint(step); }

void ZombieModeManager::OnDestroy()
{
	// The lists point at members without owning them, so clearing them destroys nobody.
	listPlayer.clear();
	listPlayerAlive.clear();
	listCharacterAliveTrans.clear();
}

void ZombieModeManager::PlayGame()
{
	// A repeated call must not move startPlayTime, from which the survival time is measured.
	if(isPlayGame)
		return;
	isPlayGame = true;
	startPlayTime = engine::MicrosToSeconds(Time().GameMicros());
	// Members added before play reserved nothing, because AddPlayerToList does so only once
	// isPlayGame is set; this call covers the whole squad together.
	ReserveShots();
	if(MissionIngameManager *missions = MissionIngameManager::TryGet())
		missions->StartFindMission();
	for(CharacterZombieBase *member : listPlayer)
	{
		if(!member)
			continue;
		member->CharacterCanMove(true);
		member->CharacterCanShoot(true);
		member->SetCanAim(true);
	}
	isJoystickMove = true;
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->SetScore(score);
}

void ZombieModeManager::SetStartPosCentral(float x, float y)
{
	// Goal and marker are set together. With the goal left at its old place, a step of
	// MoveCentralPoint that keeps its last goal would pull the marker back there.
	currentPosCentralMove = engine::Vec3(x, y, 0.f);
	SetPosCentralCharacter({x, y});
}

void ZombieModeManager::AddPlayerToList(CharacterZombieBase *character)
{
	if(!character)
		return;
	// Each list is searched on its own, so adding a member again makes no duplicates and fills
	// just the lists it is missing from. Revive relies on this, as Lose empties listPlayer alone.
	if(std::find(listPlayer.begin(), listPlayer.end(), character) == listPlayer.end())
		listPlayer.push_back(character);
	if(std::find(listPlayerAlive.begin(), listPlayerAlive.end(), character) == listPlayerAlive.end())
		listPlayerAlive.push_back(character);
	// Member and transform are appended in the same call, so index i means the same member in both
	// living lists; MoveCentralPoint pairs them by that index.
	engine::Transform *t = &character->Owner().GetTransform();
	if(std::find(listCharacterAliveTrans.begin(), listCharacterAliveTrans.end(), t) == listCharacterAliveTrans.end())
		listCharacterAliveTrans.push_back(t);
	// One who joins in the middle of the fight (a rescue) brings shots of its own.
	if(isPlayGame)
		ReserveShots();
	AfterSquadChanged();
}

void ZombieModeManager::ReserveShots()
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	// Shots, their hits and muzzle flashes are taken from the pool many times a second and
	// given back within one: room for what a member has out at once, so that a long fight
	// never has to grow the pool in the middle of play.
	constexpr int kShots = 8, kHits = 12, kFlashes = 4, kSmoke = 8;
	// One total for each pool kind, summed over the whole squad before anything is reserved: two
	// members who share a bullet kind ask for 2 * 8 = 16 of it in one call. A kind used in several
	// roles adds up the same way.
	std::array<int, EnumCount<NamePrefabPool>()> wanted{};
	const auto add = [&wanted](NamePrefabPool kind, int count) {
		if(kind != NamePrefabPool::None && static_cast<size_t>(kind) < wanted.size())
			wanted[static_cast<size_t>(kind)] += count;
	};
	for(const CharacterZombieBase *member : listPlayer)
	{
		if(!member)
			continue;
		add(member->bulletNamePrefab, kShots);
		add(member->bulletHitNamePrefab, kHits);
		add(member->flashBulletNamePrefab, kFlashes);
		add(NamePrefabPool::SmokePuffFlash, kSmoke);
	}
	for(size_t kind = 0; kind < wanted.size(); ++kind)
		if(wanted[kind] > 0)
			pool->Reserve(static_cast<NamePrefabPool>(kind), wanted[kind]);
}

void ZombieModeManager::RemovePlayerToList(CharacterZombieBase *character)
{
	if(!character)
		return;
	// The transform leaves together with the member, which keeps the two living lists paired by
	// index. characterDeadFinal is left alone, so a member removed on its death can still be
	// revived.
	std::erase(listPlayer, character);
	std::erase(listPlayerAlive, character);
	std::erase(listCharacterAliveTrans, &character->Owner().GetTransform());
	AfterSquadChanged();
}

engine::Vec2 ZombieModeManager::DirectionMoveJoystick() const
{
	// The zero vector is what MoveCentralPoint takes for a released stick, so switching the
	// joystick off lets the point settle on the squad.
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
		// Squared distances sort in the same order as true ones, so no root is needed.
		const float d = dx * dx + dy * dy + dz * dz;
		if(!best || d < bestDistance)
		{
			best = t;
			bestDistance = d;
		}
	}
	return best;
}

engine::Transform *ZombieModeManager::EnemyFinded()
{
	engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!physics)
		return nullptr;
	// The buffers are members reused from call to call, so the results of the last search must go
	// first.
	enemyBuffer.clear();
	physics->OverlapCircle(PosCentralCharacter(), rangeFindEnemy, characterLayerMask, true, enemyBuffer);
	enemyTransforms.clear();
	for(engine::Collider2D *collider : enemyBuffer)
	{
		if(!collider)
			continue;
		engine::GameObject &object = collider->Owner();
		// A collider may sit on a child object, hence the search up through the parents. The
		// transform kept is that of the collider's own object, and a zombie with two colliders is
		// listed twice, which does not alter which one is nearest.
		if(object.GetComponentInParent<ZombieBase>())
			enemyTransforms.push_back(&object.GetTransform());
	}
	return GetClosestEnemy(enemyTransforms);
}

void ZombieModeManager::SetPlayerCanMove(bool canMove)
{
	for(CharacterZombieBase *member : listPlayerAlive)
		if(member)
			member->CharacterCanMove(canMove);
}

void ZombieModeManager::SetPlayerCanShoot(bool canShoot)
{
	for(CharacterZombieBase *member : listPlayerAlive)
		if(member)
			member->CharacterCanShoot(canShoot);
}

void ZombieModeManager::SetPlayerLayer(std::string_view sortingLayer)
{
	for(CharacterZombieBase *member : listPlayerAlive)
		if(member)
			member->SetSortingLayer(sortingLayer);
}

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
	// Goes over the bus, so that other listeners for Lose can react as well as this class. The
	// isLose test keeps further deaths from announcing the same loss again.
	if(!isLose && listPlayerAlive.empty())
		EventDispatcher::I().PostEvent(this, EventID::Lose);
}

void ZombieModeManager::CollectCoin(int64_t value) { coinCollect = engine::SaturatingAdd(coinCollect, value); }

void ZombieModeManager::CollectBoom(int64_t value)
{
	boomCollect = engine::SaturatingAdd(boomCollect, value);
	EventDispatcher::I().PostEvent(this, EventID::UpdateBoom);
}

void ZombieModeManager::InscreaseScore(int32_t value)
{
	score += value;
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->SetScore(score);
}

void ZombieModeManager::CollectItemSlot3(ItemIngameType type)
{
	// The first item keeps the slot: a later pick-up is ignored until the slot is emptied.
	if(itemCollectTypeSlot3 != ItemIngameType::None)
		return;
	itemCollectTypeSlot3 = type;
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->SetItemUseSlot3(type);
}

bool ZombieModeManager::CheckItemSlot3Available() const { return itemCollectTypeSlot3 != ItemIngameType::None; }

void ZombieModeManager::UseItemIngame(ItemIngameType type)
{
	// Counts each call, whatever the type and whether or not an effect could be spawned.
	++usedItemCount;
	const engine::Vec2 centre = PosCentralCharacter();
	PoolingManager *pool = PoolingManager::TryGet();
	switch(type)
	{
	case ItemIngameType::Heal:
		for(CharacterZombieBase *member : listPlayerAlive)
		{
			if(!member)
				continue;
			member->InscreaseCurrentHealthWithPercent(HealNormalItemPercent);
			if(pool)
			{
				const engine::Vec3 at = member->Owner().GetTransform().Position();
				pool->DisableObject(pool->GetObject(NamePrefabPool::BuffHealthOnceVFX, engine::Vec3(at.x, at.y + 1.f, 0.f)),
					kEffectSeconds);
			}
		}
		if(AudioManager *audio = AudioManager::TryGet())
			audio->Shot("HealItem");
		return;
	case ItemIngameType::RocketRain: StartRoutine(RocketRain()); return;
	case ItemIngameType::Shockware:
		// Without a pool there is no wave, but the shake and the haptic pulse still run. Inside
		// the branch pool cannot be null, since the wave came from it.
		if(engine::GameObject *wave =
				pool ? pool->GetObject(NamePrefabPool::Shockware, engine::Vec3(centre.x, centre.y + 1.f, 0.f)) : nullptr)
		{
			if(auto *controller = wave->GetComponent<ShockwareController>())
				controller->Active();
			pool->DisableObject(wave, kEffectSeconds);
		}
		if(CameraController *camera = CameraController::TryGet())
			camera->ShakeCamera();
		HapticPulse::Play(GetEngine(), HapticType::MediumImpact);
		break;
	case ItemIngameType::BlackHole:
	{
		engine::Transform *enemy = EnemyFinded();
		// With no zombie in range the hole opens one unit below the squad's centre, while the
		// freeze area falls back on the centre itself. Both force z to 0 when spawning.
		const engine::Vec3 at = enemy ? enemy->Position() : engine::Vec3(centre.x, centre.y - 1.f, 0.f);
		if(engine::GameObject *hole = pool ? pool->GetObject(NamePrefabPool::BlackHole, engine::Vec3(at.x, at.y, 0.f)) : nullptr)
			if(auto *controller = hole->GetComponent<BlackHoleItemController>())
				controller->ActiveBlackHole();
		break;
	}
	case ItemIngameType::FreezeArea:
	{
		engine::Transform *enemy = EnemyFinded();
		const engine::Vec3 at = enemy ? enemy->Position() : engine::Vec3(centre.x, centre.y, 0.f);
		if(engine::GameObject *area =
				pool ? pool->GetObject(NamePrefabPool::FreezeAreaItem, engine::Vec3(at.x, at.y, 0.f)) : nullptr)
			if(auto *controller = area->GetComponent<FreezeAreaItemController>())
				controller->ActiveFreeze();
		break;
	}
	case ItemIngameType::Shield:
		for(CharacterZombieBase *member : listPlayer)
			if(member)
				member->ActiveShieldTime(false);
		break;
	default: break;
	}
	itemCollectTypeSlot3 = ItemIngameType::None;
}

// Looks for a target anew before each rocket, since the nearest zombie may have moved or gone
// during the wait; no transform is kept across the co_await. With nobody in range a random point
// is used: the unit sphere offset times 3, with z dropped, stays within 3 units of the centre.
engine::Routine ZombieModeManager::RocketRain()
{
	for(int32_t i = 0; i < TotalRocketOneTime; ++i)
	{
		engine::Transform *enemy = EnemyFinded();
		engine::Vec3 target;
		if(enemy)
			target = enemy->Position();
		else
		{
			const engine::Vec3 offset = GetEngine().Random(engine::RandomStreamId::Gameplay).InsideUnitSphere();
			const engine::Vec2 centre = PosCentralCharacter();
			target = engine::Vec3(centre.x + offset.x * 3.f, centre.y + offset.y * 3.f, 0.f);
		}
		FireRocket(target);
		++rocketsFired;
		co_await engine::WaitSeconds(kRocketGap);
	}
}

void ZombieModeManager::FireRocket(engine::Vec3 target)
{
	PoolingManager *pool = PoolingManager::TryGet();
	engine::GameObject *rocket = pool ? pool->GetObject(NamePrefabPool::RocketIngame, engine::Vec3(target.x, target.y, 0.f)) : nullptr;
	// Past this check pool is not null either, because a rocket can only have come from it.
	if(!rocket)
		return;
	if(auto *controller = rocket->GetComponent<RocketItemIngameController>())
		controller->Active();
	pool->DisableObject(rocket, kEffectSeconds);
}

bool ZombieModeManager::AllCharacterFullHealth() const
{
	// Null entries are skipped and an empty squad counts as fully healthy.
	for(const CharacterZombieBase *member : listPlayer)
		if(member && !member->IsFullHealth())
			return false;
	return true;
}

bool ZombieModeManager::HasCharacterStartSpawn(int32_t characterId) const
{
	for(const CharacterZombieBase *member : listPlayerAlive)
		if(member && member->characterID == characterId)
			return true;
	return false;
}

// The order matters. The lists are refilled first, because the PlayerRevive reaction resets the
// stats of everyone in listPlayer. The end flags are cleared next, as Win and Lose ignore calls
// while one is set, and only then are the event posted and the room checked for a win. isPlayGame
// was never cleared, so the central point moves again at once.
void ZombieModeManager::Revive()
{
	if(characterDeadFinal)
	{
		characterDeadFinal->Revive();
		AddPlayerToList(characterDeadFinal);
	}
	// Copied: adding back never changes the living list, but the revive hooks may.
	reviveBuffer = listPlayerAlive;
	for(CharacterZombieBase *member : reviveBuffer)
	{
		if(!member || member == characterDeadFinal)
			continue;
		member->FollowNotDead();
		AddPlayerToList(member);
	}
	isWin = false;
	isLose = false;
	EventDispatcher::I().PostEvent(this, EventID::PlayerRevive);
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->RoomCheckWin();
}

void ZombieModeManager::CheckCountLose()
{
	// Counts only while the level noted in OnStart is still the current one; if the stored level
	// has already moved on, the loss is not added.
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
	for(CharacterZombieBase *member : listPlayerAlive)
		if(member)
			member->InscreaseDameShootWithPercent(percentIncreaseTotalDamageTeamate);
}

void ZombieModeManager::SetPercentIncreaseHPTeamate()
{
	percentIncreaseHPTeamate = PercentIncreaseHPTeamate;
	for(CharacterZombieBase *member : listPlayerAlive)
		if(member)
			member->InscreaseMaxHealthWithPercent(percentIncreaseHPTeamate);
}

void ZombieModeManager::CheckPopupCloseEnableAudio()
{
	// The mute is shared by two popups, so closing one of them must not bring the sound back while
	// the other is still showing. Without a CanvasManager nothing can be showing and the mute ends
	// directly.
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
	// The first result stands: a win reported during the delay after a loss, or a loss after a
	// win, is dropped until Revive clears both flags.
	if(isWin || isLose)
		return;
	isWin = true;
	for(CharacterZombieBase *member : listPlayer)
		if(member)
			member->Win();
	// Routines stop first; the hand-over is a delayed call that the stop leaves alone.
	StopAllRoutines();
	Invoke("EndPopup", kWinPopupDelay, [this] { ShowEndPopup(true); });
}

void ZombieModeManager::Lose()
{
	if(isWin || isLose)
		return;
	isLose = true;
	// Only the full list is emptied. listPlayerAlive stays, so that members still standing get
	// their Lose call here and Revive can later find them and put them back in listPlayer.
	listPlayer.clear();
	for(CharacterZombieBase *member : listPlayerAlive)
		if(member)
			member->Lose();
	// Ends the power cycle and a rocket rain under way, so neither runs on behind the popup.
	StopAllRoutines();
	Invoke("EndPopup", kRevivePopupDelay, [this] { ShowEndPopup(false); });
}

void ZombieModeManager::ShowEndPopup(bool won)
{
	CanvasManager *stack = CanvasManager::TryGet();
	if(!stack)
		return;
	// Popups left open during the delay are closed first, so the end popup does not stack on top
	// of them.
	stack->PopAllLayer(eUILayer::Popup);
	if(!won)
	{
		stack->Push(GlobalUIInfo::RevivePopup);
		return;
	}
	// A newly unlocked skin takes the place of the win popup here. The parameters are positional:
	// character id, then skin id, then a flag.
	if(isNewHaveSkinUnlock)
		stack->Push(GlobalUIInfo::NewUnlockItemPopup, std::vector<std::any>{idCharForSkin, idNewSkinUnlock, true});
	else
		stack->Push(GlobalUIInfo::WinPopup);
}

void ZombieModeManager::ChooseJoystick()
{
	// The player's own setting decides; the remote flag of the same name is only carried.
	const bool fixed = GameData::IsInstanceValid() && GameData::I().FixedJoystick();
	joystick = fixed ? fixedJoystick : floatingJoystick;
	// If both pointers name the same joystick it must stay visible, which is why the other one is
	// compared with the chosen one before hiding.
	engine::Joystick *other = fixed ? floatingJoystick : fixedJoystick;
	if(other && other != joystick)
		other->Hide();
	if(joystick)
		joystick->Show();
}

void ZombieModeManager::BeNormal()
{
	// Back to each member's own base numbers (a bought booster is part of them).
	for(CharacterZombieBase *member : listPlayer)
	{
		if(!member)
			continue;
		member->ChangeDameShoot(member->originalDameShoot);
		member->ChangePercentCriticalDamage(member->originalPercentCriticalDamage);
		member->ChangeShootSpeed(member->originalShootSpeed);
	}
	engine::Log::Info("Normal State !!");
}

void ZombieModeManager::DelayPow() { StartRoutine("PowerCycle", PowerCycle(true)); }

float ZombieModeManager::CameraSizeForMembers(size_t n)
{
	float extra = 0.f;
	// Tested from the largest squad down, so the first match is the right band: 5 members add
	// nothing, 10 add 2 and 12 add 3.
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

bool ZombieModeManager::CanPower() const
{
	return !FirebaseRemote::Exists() || FirebaseRemote::Instance().powerIngame.canPower;
}

// Runs until stopped: a normal phase, then round after round of one random member powered,
// followed by another normal phase. With both limits at 5, a round takes about 5 seconds powered,
// 5 normal and 1 more before the next pick, plus a frame. The bool argument is not used.
engine::Routine ZombieModeManager::PowerCycle(bool)
{
	// The off switch only hides the bar; the cycle goes on a frame later.
	if(!CanPower())
		co_await engine::NextFrame();
	// Despite its name this counts up, from 0 to limitTimeDeBuff, so the bar fills in the normal
	// phase and empties in the powered one. A limit of 0 skips the loop.
	countDownTimeDePow = 0;
	while(countDownTimeDePow < limitTimeDeBuff)
	{
		co_await engine::WaitSeconds(1.f);
		++countDownTimeDePow;
		ShowPowTime(countDownTimeDePow, limitTimeDeBuff);
	}
	co_await engine::WaitSeconds(1.f);
	for(;;)
	{
		if(!CanPower())
			co_await engine::NextFrame();
		const int32_t living = static_cast<int32_t>(listPlayerAlive.size());
		// Cleared before the pick so that a round with nobody living does not end by calling DePow
		// on the member of the round before.
		characterPowing = nullptr;
		if(living > 0)
		{
			const int32_t i = GetEngine().Random(engine::RandomStreamId::Gameplay).Range(0, living);
			if(i >= 0 && i < living && listPlayerAlive[static_cast<size_t>(i)])
			{
				characterPowing = listPlayerAlive[static_cast<size_t>(i)];
				characterPowing->Pow();
			}
		}
		countDownTimePow = limitTimeBuff;
		while(countDownTimePow > 0)
		{
			co_await engine::WaitSeconds(1.f);
			--countDownTimePow;
			ShowPowTime(countDownTimePow, limitTimeBuff);
		}
		co_await engine::NextFrame();
		// Seconds have passed since the pick, and the member may have fallen or left meanwhile.
		// The pointer is therefore only compared with the living list, and used once it is found
		// there.
		if(characterPowing
			&& std::find(listPlayerAlive.begin(), listPlayerAlive.end(), characterPowing) != listPlayerAlive.end())
			characterPowing->DePow();
		countDownTimeDePow = 0;
		while(countDownTimeDePow < limitTimeDeBuff)
		{
			co_await engine::WaitSeconds(1.f);
			++countDownTimeDePow;
			ShowPowTime(countDownTimeDePow, limitTimeDeBuff);
		}
		co_await engine::WaitSeconds(1.f);
	}
}

void ZombieModeManager::ShowPowTime(int32_t count, int32_t total)
{
	// Stored even when there is no HUD, so the last state can still be read through the getters.
	shownPowCount = count;
	shownPowTotal = total;
	if(GamePlayUI *hud = GamePlayUI::TryGet())
		hud->CheckPowTime(static_cast<float>(count), static_cast<float>(total));
}

void ZombieModeManager::UpdateCentralPoint(float step) { MoveCentralPoint(DirectionMoveJoystick(), step); }

// Works in three stages: gather the living positions, choose a goal from the stick state and the
// squad's spread, then move the marker towards it at limited speed. The goal is kept in
// currentPosCentralMove between steps.
void ZombieModeManager::MoveCentralPoint(engine::Vec2 direction, float step)
{
	if(!isPlayGame || isWin || isLose || !centralPosCharacter)
		return;
	const engine::Vec2 d = engine::SafeNormalize(direction);
	if(listCharacterAliveTrans.empty())
		return;
	const engine::Vec2 centre = PosCentralCharacter();

	alivePositions.clear();
	nearPositions.clear();
	bool anyStoppedAtCentre = false;
	engine::Vec2 nearest;
	// A negative distance means that nothing has been found yet, so the first valid transform is
	// always taken.
	float nearestDistance = -1.f;
	for(size_t i = 0; i < listCharacterAliveTrans.size(); ++i)
	{
		engine::Transform *t = listCharacterAliveTrans[i];
		if(!t)
			continue;
		const engine::Vec2 p = Flat(*t);
		alivePositions.push_back(p);
		const float distance = Distance2D(p, centre);
		if(nearestDistance < 0.f || distance < nearestDistance)
		{
			nearest = p;
			nearestDistance = distance;
		}
		// Pairs the lists by index; a transform without a matching member still counts for
		// position but not for the state flags.
		const CharacterZombieBase *member = i < listPlayerAlive.size() ? listPlayerAlive[i] : nullptr;
		if(!member)
			continue;
		anyStoppedAtCentre = anyStoppedAtCentre || member->isStopBotMoveCenter;
		// Only running, visible members close to the present centre steer the point, so stragglers
		// cannot drag it back while the squad moves.
		if(member->isRunning && member->onBecamVisible && distance <= rangeFindPointCharacter)
			nearPositions.push_back(p);
	}
	if(alivePositions.empty())
		return;

	// Starts from the last goal, which stays in force when the stick is released, the squad
	// numbers three or more and some member has stopped at the centre. The point then rests
	// instead of shifting as the others arrive.
	engine::Vec2 target(currentPosCentralMove.x, currentPosCentralMove.y);
	if(d.x * d.x + d.y * d.y < 1e-10f)
	{
		// With one or two living the point sits on the nearest member, not in the gap between
		// them.
		if(alivePositions.size() < 3)
		{
			target = nearest;
			isPointFollowChange = false;
		}
		else if(isPointFollowChange)
		{
			// Released this step: the point jumps to the squad and waits for the bots.
			target = BoxCentre(alivePositions);
			// This jump is not held to kCentralSpeed: the position read again below already equals
			// the target, so the gap is 0 and the limit has nothing to do.
			SetPosCentralCharacter(target);
			isPointFollowChange = false;
		}
		else if(!anyStoppedAtCentre)
			target = BoxCentre(alivePositions);
	}
	else
	{
		// When nobody qualifies as near, the nearest member is the goal, so the point returns to
		// the squad instead of being left behind. Setting the flag arms the single jump made on
		// release.
		target = nearPositions.empty() ? nearest : BoxCentre(nearPositions);
		isPointFollowChange = true;
	}
	currentPosCentralMove = engine::Vec3(target.x, target.y, 0.f);
	const engine::Vec2 now = PosCentralCharacter();
	// A step of 0.02 s allows 100 * 0.02 = 2 units. With a gap of 5 the marker covers 2/5 of the
	// way; with a gap of 2 or less it lands exactly on the target and does not overshoot.
	const float maxStep = kCentralSpeed * step;
	const float gap = Distance2D(now, target);
	engine::Vec2 next = target;
	if(gap > maxStep && gap > 0.f)
		next = now + (target - now) * (maxStep / gap);
	SetPosCentralCharacter(next);
}

void ZombieModeManager::CheckCameraSize()
{
	// Compared with the size last asked for, so a join and a drop in one step settle right.
	const float wanted = CameraSizeForMembers(listPlayerAlive.size());
	// Exact comparison of floats works here because equal bands give the very same value from
	// CameraSizeForMembers. It keeps the camera from being asked again on joins that stay within a
	// band.
	if(wanted == requestedCameraSize)
		return;
	requestedCameraSize = wanted;
	if(CameraController *camera = CameraController::TryGet())
		camera->ChangeSizeCameraSmooth(wanted);
}

void ZombieModeManager::AfterSquadChanged()
{
	// Called after the lists have been changed, since the camera size is taken from the new living
	// count.
	CheckCameraSize();
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->CheckMaxCountSpawnCharacterTeamate();
}

} // namespace game
