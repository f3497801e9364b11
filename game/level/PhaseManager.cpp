/*
 * Runs a level's flow around its rooms: it places the squad, starts rooms as they are entered, and
 * times teammate drops, the crate, coins, idle zombies and the bonus countdown. OnStart prepares
 * the area grid, SpawnCharacter brings in the squad, and StartGame opens play once by starting
 * routines that wait, choose a point and take an object from the pool. The grid ties zombie
 * spawning to the part of the map where the squad's centre is. Squad, win and loss state is read
 * from ZombieModeManager through small helpers that cope with its absence.
 */
#include "game/level/PhaseManager.h"

#include "game/level/LevelContext.h"

#include "engine/camera/Camera2D.h"
#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/items/SmallCoinIngameController.h"
#include "game/level/CameraController.h"
#include "game/level/GamePlayUI.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/level/GroundPosSpawnZombieController.h"
#include "game/level/RoomController.h"
#include "game/level/TriggerPlayerMoveNextRoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/squad/AirDrop.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/PlaneController.h"
#include "game/squad/TeamateIngameController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// A null transform reads as the origin, so a caller that must tell the two apart has to test the
// pointer itself.
engine::Vec2 PointOf(const engine::Transform *t)
{
	return t ? t->Position().XY() : engine::Vec2{};
}

bool Contains(const std::vector<engine::Transform *> &list, const engine::Transform *t)
{
	return std::find(list.begin(), list.end(), t) != list.end();
}

} // namespace

void PhaseManager::SetFrom(const PhaseSettings &s)
{
	spawnZombieOnStart = s.spawnZombieOnStart;
	isLevelBonus = s.isLevelBonus;
	hasTutorial = s.hasTutorial;
	maxCountCharacterTeamate = s.maxCountCharacterTeamate;
	countTeamateChangeTime = s.countTeamateChangeTime;
	timeSpawnTeamateWithCountSmaller = s.timeSpawnTeamateWithCountSmaller;
	timeSpawnTeamateWithCountBigger = s.timeSpawnTeamateWithCountBigger;
	widthArea = s.widthArea;
	heightArea = s.heightArea;
	delayTimeSpawnSmallCoin = s.delayTimeSpawnSmallCoin;
	delayTimeSpawnBigCoin = s.delayTimeSpawnBigCoin;
	delayTimeSpawnAirDrop = s.delayTimeSpawnAirDrop;
	listZombieInfoHomeIdle = s.listZombieInfoHomeIdle;
	maxTimePlayLevelBonus = s.maxTimePlayLevelBonus;
	// The remaining time starts full. StartGame fills it again when play begins.
	currentTimePlayLevelBonus = s.maxTimePlayLevelBonus;
}

void PhaseManager::OnCreate()
{
	LevelContext::Attach(GetScene());
	// Room for the capped number of idle zombies and the usual number of rooms, so these lists
	// need not reallocate during play.
	idleZombies.reserve(kMaxIdleZombies);
	spawnedRoom.reserve(kReservedRooms);
}

void PhaseManager::OnStart()
{
	// The rooms are marked before StartGame can start any of them, so their spawning can already
	// see the flag.
	if(IsLoseSetEasyLevel())
		for(RoomController *room : listRoomOfMap)
			if(room)
				room->isEasyRoom = true;
	// PickSpawnPoint looks up its candidates in this grid. Without it the choice would fall back
	// to the nearest point each time.
	BuildAreaGrid();
	// A batch's candidate points are at most all of them: the list never grows in play.
	candidates.reserve(listGroundSpawnZombie.size());
	// Idle zombies are kept away from a player who has not finished the joystick tutorial.
	if(TutorialFinished())
		StartRoutine("Idle", IdleZombieRoutine());
	StartRoutine("Rescan", RescanRoutine(kRescanDelay));
}

bool PhaseManager::TutorialFinished() const
{
	// Without game data the tutorial counts as finished, so a level run by itself starts normally.
	return !GameData::IsInstanceValid() || GameData::I().JoystickTut();
}

// ---- rooms ----

RoomController *PhaseManager::CurrentRoom() const
{
	// The index may lie outside the list, as it does on a map without rooms. Callers take null to
	// mean that there is nothing to do.
	if(indexCurrentRoom < 0 || indexCurrentRoom >= static_cast<int32_t>(listRoomOfMap.size()))
		return nullptr;
	return listRoomOfMap[static_cast<size_t>(indexCurrentRoom)];
}

void PhaseManager::StartGame()
{
	// Once per scene: a second booster close or start request must not double the chains.
	if(gameStarted)
		return;
	gameStarted = true;
	// Done at once as well as after the delay in OnStart, so the path grid is current even when
	// play begins before that delay has run out.
	RescanNav();
	startSurvivalTime = engine::MicrosToSeconds(GetEngine().Time().GameMicros());
	const bool tutorialFinished = TutorialFinished();
	RoomController *room = CurrentRoom();
	// The first room opens if the level asks for it or the tutorial is done. Its zombies come
	// after kRoomStartDelay, while its time countdown starts right now.
	if((spawnZombieOnStart || tutorialFinished) && room)
	{
		StartRoutine("StartRoom", StartRoomRoutine());
		room->StartGameTimeCountDown();
		if(!isLevelBonus)
			room->ActiveNextMission(false);
	}
	// With a tutorial object, an unfinished tutorial takes the place of the timed teammate drops.
	// Without one, ordinary levels get the drops and bonus levels do not.
	if(gamePlayTutorial)
	{
		if(tutorialFinished)
			SpawnTeamate(false);
		else
			StartTutorial();
	}
	else if(!isLevelBonus)
		SpawnTeamate(false);
	if(!isLevelBonus)
		SpawnAirDrop();
	for(engine::Transform *point : listPosSpawnSmallCoin)
		PlaceSmallCoin(point);
	SpawnBigCoin();
	CameraPlayGame();
	if(AudioManager *audio = AudioManager::TryGet())
		audio->PlayMusic("BGGameplay");
	if(isLevelBonus)
	{
		// Set before HudBonusStart, which prints this value as the first time on the clock.
		currentTimePlayLevelBonus = maxTimePlayLevelBonus;
		HudBonusStart();
		StartRoutine("BonusCountdown", BonusCountdownRoutine());
	}
	// Comes last, after the room, drops and coins have been set going. Members that join before
	// play is on have their aim switched off in JoinSquad.
	PlayGame();
}

engine::Routine PhaseManager::StartRoomRoutine()
{
	co_await engine::WaitSeconds(kRoomStartDelay);
	if(RoomController *room = CurrentRoom())
		StartRoom(*room);
}

// Both the delayed first start and SetNextRoom come through here, so the title and the choice
// between bonus and ordinary spawning stay the same for both.
void PhaseManager::StartRoom(RoomController &room)
{
	if(GamePlayUI::Exists())
		GamePlayUI::Instance().ShowRoomTitle(room.titleRoom);
	if(isLevelBonus)
		room.SpawZombieLevelBonus();
	else
		room.SpawZombie(0);
}

// Ignores an index outside the list, an empty slot and a room already entered, so walking through
// the same doorway again does not spawn its zombies twice.
void PhaseManager::SetNextRoom(int32_t index)
{
	if(index < 0 || index >= static_cast<int32_t>(listRoomOfMap.size()) || !listRoomOfMap[static_cast<size_t>(index)])
		return;
	if(std::find(spawnedRoom.begin(), spawnedRoom.end(), index) != spawnedRoom.end())
		return;
	spawnedRoom.push_back(index);
	// Moved on before the room starts, so code that asks for the current room during the start
	// gets the new one.
	indexCurrentRoom = index;
	RoomController &room = *listRoomOfMap[static_cast<size_t>(index)];
	if(!isLevelBonus)
		room.ShowProgressOnHud();
	StartRoom(room);
}

bool PhaseManager::RoomStartedWithId(int32_t index) const
{
	// A room that does not exist reads as started, so nothing tries to start it.
	if(index < 0 || index >= static_cast<int32_t>(listRoomOfMap.size()) || !listRoomOfMap[static_cast<size_t>(index)])
		return true;
	return listRoomOfMap[static_cast<size_t>(index)]->roomStarted;
}

bool PhaseManager::IsLastRoom(const RoomController &room) const
{
	// Compares addresses, not contents. A map without rooms has no last room.
	return !listRoomOfMap.empty() && listRoomOfMap.back() == &room;
}

// Takes the lowest room, from index 1 up, that is neither entered nor started and has an active
// doorway. If room 2 is open to entry but its doorway is inactive, the search goes on to room 3.
// False means that no way-point was shown.
bool PhaseManager::ShowWayToNextRoom()
{
	for(int32_t index = 1; index < static_cast<int32_t>(listRoomOfMap.size()); ++index)
	{
		const bool entered = std::find(spawnedRoom.begin(), spawnedRoom.end(), index) != spawnedRoom.end();
		if(entered || RoomStartedWithId(index))
			continue;
		for(TriggerPlayerMoveNextRoomController *doorway : listRoomTrigger)
			if(doorway && doorway->idRoom == index && doorway->Owner().ActiveInHierarchy())
			{
				doorway->ShowWayPoint(true);
				return true;
			}
	}
	return false;
}

void PhaseManager::RoomCheckWin()
{
	if(isLevelBonus)
	{
		// A bonus level whose time ran out during the revive popup ends now.
		if(isLevelBonusTimeup)
			EventDispatcher::I().PostEvent(this, EventID::Win);
		return;
	}
	if(RoomController *room = CurrentRoom())
		room->WinChecking();
	// The level is won in its last room: one cleared while the squad was down (its Win
	// came while the level stood lost) wins now, whichever room the squad stands in.
	RoomController *last = listRoomOfMap.empty() ? nullptr : listRoomOfMap.back();
	// The comparison keeps the last room from being checked twice when the squad is standing in
	// it.
	if(last && last != CurrentRoom())
		last->WinChecking();
}

void PhaseManager::ActiveNextMission()
{
	// Passes true where StartGame passes false for the first mission of the level.
	if(RoomController *room = CurrentRoom())
		room->ActiveNextMission(true);
}

// ---- the area grid and spawn points ----

void PhaseManager::BuildAreaGrid()
{
	// Rebuilt from nothing, so a repeated call does not list points twice.
	listPartAreaMap.clear();
	const engine::Rect rect = PlayfieldBounds().AsRect();
	// At least one column and one row, which keeps the divisions below valid for a width or height
	// of zero.
	const int32_t columns = std::max(1, widthArea);
	const int32_t rows = std::max(1, heightArea);
	const float w = rect.Width() / static_cast<float>(columns);
	const float h = rect.Height() / static_cast<float>(rows);
	listPartAreaMap.resize(static_cast<size_t>(columns * rows));
	for(int32_t i = 0; i < columns * rows; ++i)
	{
		PartOfMapInfo &part = listPartAreaMap[static_cast<size_t>(i)];
		// Parts are numbered along a row first, starting at the minimum corner. With 4 columns,
		// index 6 is column 2 (6 % 4) of row 1 (6 / 4).
		const float x = rect.min.x + w * static_cast<float>(i % columns);
		const float y = rect.min.y + h * static_cast<float>(i / columns);
		part.minPosOfPart = {x, y};
		part.maxPosOfPart = {x + w, y + h};
	}
	for(GroundPosSpawnZombieController *point : listGroundSpawnZombie)
		if(point)
			for(PartOfMapInfo &part : listPartAreaMap)
				if(part.Contains(point->Position()))
				{
					part.listPosSpawnZombieOfPart.push_back(point);
					// Stops at the first part that holds the point, so one lying on a shared
					// border is not listed in two parts. A point outside the grid joins no part
					// and can only be reached through NearestSpawnPoint.
					break;
				}
}

CameraBounds PhaseManager::PlayfieldBounds() const
{
	return bounds;
}

// Null means the position lies outside the grid, and PickSpawnPoint then uses the nearest point
// instead.
const PartOfMapInfo *PhaseManager::AreaOf(engine::Vec2 p) const
{
	for(const PartOfMapInfo &part : listPartAreaMap)
		if(part.Contains(p))
			return &part;
	return nullptr;
}

// Compares squared distances, which gives the same order without a root: offsets (3, 4) and (0, 6)
// give 25 and 36, so the first wins. A tie keeps the earlier point. It does not ask CanSpawn, and
// it returns null only when the list holds no point.
GroundPosSpawnZombieController *PhaseManager::NearestSpawnPoint(engine::Vec2 centre) const
{
	GroundPosSpawnZombieController *best = nullptr;
	float bestDistance = 0.f;
	for(GroundPosSpawnZombieController *point : listGroundSpawnZombie)
	{
		if(!point)
			continue;
		const engine::Vec2 d = point->Position() - centre;
		const float distance = d.x * d.x + d.y * d.y;
		if(!best || distance < bestDistance)
		{
			best = point;
			bestDistance = distance;
		}
	}
	return best;
}

GroundPosSpawnZombieController *PhaseManager::GetPosSpawnZombieRandom()
{
	return PickSpawnPoint(false);
}

// Draws at random among the usable points in the part of the map that holds the squad's centre.
// With upperHalfOnly, points below the middle of the view are left out. When none remain, the
// nearest point is returned without either test, so callers must not rely on those conditions.
GroundPosSpawnZombieController *PhaseManager::PickSpawnPoint(bool upperHalfOnly)
{
	const engine::Vec2 centre = CentralPoint();
	const float centreLine = ViewRect().Centre().y;
	// A shared working list: each call overwrites it, so its contents mean nothing after the
	// return.
	candidates.clear();
	if(const PartOfMapInfo *area = AreaOf(centre))
		for(GroundPosSpawnZombieController *point : area->listPosSpawnZombieOfPart)
			if(point && point->CanSpawn() && (!upperHalfOnly || point->Position().y >= centreLine))
				candidates.push_back(point);
	if(const std::optional<size_t> index = GetEngine().Random(engine::RandomStreamId::Gameplay).PickIndex(candidates.size()))
		return candidates[*index];
	return NearestSpawnPoint(centre);
}

// ---- squad ----

void PhaseManager::SpawnCharacter()
{
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	// An empty list leaves posSpawPlayer as it was. If that is null too, the squad starts at this
	// object's own position.
	if(const std::optional<size_t> index = random.PickIndex(listPosSpawPlayer.size()))
		posSpawPlayer = listPosSpawPlayer[*index];
	const engine::Vec2 start = posSpawPlayer ? PointOf(posSpawPlayer) : PointOf(&Owner().GetTransform());
	// The centre is placed before anyone joins, so it already stands at the start point when the
	// first member arrives.
	SetStartPosCentral(start);
	if(!GameData::IsInstanceValid())
		return;
	const std::vector<CharacterData> characters = GameData::I().ListCharacterData();
	// Recorded before the unlock hook is installed, because the hook uses this list to tell
	// newcomers from members the level began with.
	startedWith.clear();
	for(const CharacterData &character : characters)
		startedWith.push_back(character.id);
	ListenForUnlocks();
	for(size_t i = 0; i < characters.size(); ++i)
	{
		// The first member stands exactly on the start point and the others at random places on a
		// ring around it. Two of them may come out close together, as the angles are drawn
		// independently.
		const engine::Vec2 at = i == 0 ? start : start + RingOffset();
		// The first member leads as a bot that waits at the central point.
		if(CharacterZombieBase *member = JoinSquad(characters[i].id, at, i == 0); member && i == 0)
			member->StopBotMoveCenter();
	}
}

void PhaseManager::ListenForUnlocks()
{
	// A character unlocked while this level runs joins the squad, unless the level
	// started with it. The store outlives the level, so the hook goes with the spawner.
	if(!GameData::IsInstanceValid() || listeningForUnlocks)
		return;
	// Keeps a second call from installing the hook and its cleanup again.
	listeningForUnlocks = true;
	// A handle, so an unlock arriving after this object is gone does nothing.
	const engine::Handle<PhaseManager> self = HandleAs<PhaseManager>();
	GameData::I().spawnCharacterInLevel = [self](int32_t id) {
		PhaseManager *phase = self.Live();
		if(phase && std::find(phase->startedWith.begin(), phase->startedWith.end(), id) == phase->startedWith.end())
			phase->SpawnNewCharacter(id);
	};
	OnDestroyCleanup([] {
		if(GameData::IsInstanceValid())
			GameData::I().spawnCharacterInLevel = nullptr;
	});
}

void PhaseManager::SpawnNewCharacter(int32_t id)
{
	// One member per weapon kind: a character already standing does not join twice.
	if(HasCharacterStartSpawn(id))
		return;
	// Newcomers appear around the original start point, not around the moving squad, which serves
	// only when no start point was chosen.
	const engine::Vec2 start = posSpawPlayer ? PointOf(posSpawPlayer) : CentralPoint();
	JoinSquad(id, start + RingOffset(), true);
}

engine::Vec2 PhaseManager::RingOffset()
{
	const float degrees = GetEngine().Random(engine::RandomStreamId::Gameplay).Range(0.f, 360.f);
	// Sine goes to x and cosine to y, so 0 degrees points along positive y and 90 degrees along
	// positive x. The distance is kTeamateRing whatever the angle.
	const float theta = degrees * std::numbers::pi_v<float> / 180.f;
	return {kTeamateRing * std::sin(theta), kTeamateRing * std::cos(theta)};
}

void PhaseManager::CheckMaxCountSpawnCharacterTeamate()
{
	const int32_t unlocked = GameData::IsInstanceValid() ? GameData::I().NumberCharaterUnlock() : 0;
	// Three more than the unlocked characters, but at least 5: one unlocked gives max(4, 5) = 5,
	// and four give 7.
	maxCountCharacterTeamate = std::max(unlocked + 3, 5);
	currentCountCharacterTeamate = AliveSquadCount();
}

// ---- teammate drops ----

void PhaseManager::SpawnTeamate(bool spawnForTut)
{
	if(listPosSpawnTeamate.empty())
		return;
	StartRoutine(TeamateRoutine(spawnForTut));
}

// Performs a single drop. The tutorial drop uses the first point at once, while an ordinary one
// waits, then picks a free point and sends a plane.
engine::Routine PhaseManager::TeamateRoutine(bool spawnForTut)
{
	// Chosen once from the squad's size at this moment. If countTeamateChangeTime is 3, two
	// members alive give the time for the smaller count and three give the other. Changes during
	// the wait do not alter it.
	delayTimeSpawnTeamate = AliveSquadCount() < countTeamateChangeTime ? timeSpawnTeamateWithCountSmaller : timeSpawnTeamateWithCountBigger;
	engine::Transform *point = nullptr;
	if(spawnForTut)
		point = listPosSpawnTeamate.front();
	else
	{
		co_await engine::WaitSeconds(delayTimeSpawnTeamate);
		// Has no time limit: a full squad or an ended level holds the drop until a place opens or
		// the squad is revived.
		co_await engine::WaitUntil([this] { return !LevelEnded() && AliveSquadCount() < maxCountCharacterTeamate; });
		// The free drop points are counted and the chosen one found by its place among
		// them, so that a drop in the middle of a fight makes no list.
		const auto isFree = [this](const engine::Transform *p) {
			// The point used last is left out even when it has been freed, so two drops in a row
			// do not land in the same place.
			return p && p != lateTransCollectTeamate && !Contains(listPosSpawnHasTeamate, p);
		};
		const size_t freeCount = static_cast<size_t>(std::count_if(listPosSpawnTeamate.begin(), listPosSpawnTeamate.end(), isFree));
		const std::optional<size_t> index = GetEngine().Random(engine::RandomStreamId::Gameplay).PickIndex(freeCount);
		if(!index)
			co_return;
		size_t seen = 0;
		for(engine::Transform *p : listPosSpawnTeamate)
			if(isFree(p) && seen++ == *index)
			{
				point = p;
				break;
			}
	}
	if(!point)
		co_return;
	// Taken before the plane sets off, so another drop cannot choose the point during the flight.
	// RemoveHasPosSpawnTeamateTrans gives it back.
	listPosSpawnHasTeamate.push_back(point);
	lateTransCollectTeamate = point;
	if(spawnForTut)
	{
		if(GameData::IsInstanceValid())
		{
			GameData::I().SetCharacterAvailable(kTutorialTeamateId);
			GameData::I().UnlockCharacter(kTutorialTeamateId);
		}
		DropTeamate(point, kTutorialTeamateId);
		co_return;
	}
	co_await FlyPlane(point);
}

engine::Routine PhaseManager::FlyPlane(engine::Transform *point)
{
	const engine::Vec2 target = PointOf(point);
	const CameraBounds limits = PlayfieldBounds();
	// The plane crosses the map on a straight line through the target's x, from beyond the top
	// edge to beyond the bottom one.
	const engine::Vec2 entry{target.x, limits.top + kPlaneMargin};
	const engine::Vec2 exit{target.x, limits.bottom - kPlaneMargin};
	PoolingManager *pool = PoolingManager::TryGet();
	// Asks first whether a pool exists or could be made from a template, so a level without a
	// plane takes the simple path below.
	const bool hasPlane = pool && (pool->FindPool(NamePrefabPool::Plane) || GetEngine().GetTemplates().HasPoolKind(static_cast<int>(NamePrefabPool::Plane)));
	engine::GameObject *object = hasPlane ? pool->GetObject(NamePrefabPool::Plane, engine::Vec3(entry, 0.f)) : nullptr;
	PlaneController *plane = object ? object->GetComponent<PlaneController>() : nullptr;
	if(!plane)
	{
		// Without a plane the teammate is simply set down.
		if(object)
			pool->DisableObject(object);
		DropTeamate(point, DrawTeamateId());
		co_return;
	}
	plane->SetPosMove(engine::Vec3(target, 0.f), engine::Vec3(exit, 0.f));
	// The drop happens over the point; a spawner gone by then drops nothing.
	const engine::Handle<PhaseManager> self = HandleAs<PhaseManager>();
	// The routine ends once the plane is moving, and the drop comes from this callback. The
	// character is drawn at that moment, not at take-off, so one unlocked during the flight can be
	// among the choices.
	plane->StartMove([self, point] {
		if(PhaseManager *phase = self.Live())
			phase->DropTeamate(point, phase->DrawTeamateId());
	});
}

// Draws evenly from the list without looking at who is already in the squad. Without data, or with
// an empty list, it answers 0.
int32_t PhaseManager::DrawTeamateId()
{
	if(!GameData::IsInstanceValid())
		return 0;
	const std::vector<CharacterData> &characters = GameData::I().ListCharacterData();
	const std::optional<size_t> index = GetEngine().Random(engine::RandomStreamId::Gameplay).PickIndex(characters.size());
	return index ? characters[*index].id : 0;
}

void PhaseManager::RemoveHasPosSpawnTeamateTrans(engine::Transform *point)
{
	// Removes all entries for the point and does nothing if it is not listed.
	listPosSpawnHasTeamate.erase(std::remove(listPosSpawnHasTeamate.begin(), listPosSpawnHasTeamate.end(), point), listPosSpawnHasTeamate.end());
}

// ---- crate and coins ----

void PhaseManager::SpawnAirDrop()
{
	if(listPosSpawnAirdrop.empty())
		return;
	StartRoutine("AirDrop", AirDropRoutine());
}

engine::Routine PhaseManager::AirDropRoutine()
{
	// The place is drawn after the delay, and a level without a pool gets no crate.
	co_await engine::WaitSeconds(delayTimeSpawnAirDrop);
	const std::optional<size_t> index = GetEngine().Random(engine::RandomStreamId::Gameplay).PickIndex(listPosSpawnAirdrop.size());
	if(!index)
		co_return;
	if(PoolingManager *pool = PoolingManager::TryGet())
		if(engine::GameObject *crate = pool->GetObject(NamePrefabPool::Airdrop, engine::Vec3(PointOf(listPosSpawnAirdrop[*index]), 0.f)))
			SetUpAirDrop(*crate);
}

void PhaseManager::SpawnBigCoin()
{
	if(listPosSpawnBigCoin.empty())
		return;
	StartRoutine("BigCoin", BigCoinRoutine());
}

engine::Routine PhaseManager::BigCoinRoutine()
{
	co_await engine::WaitSeconds(delayTimeSpawnBigCoin);
	// Read after the delay, so the choice goes by where the camera is when the coin appears.
	const engine::Rect view = ViewRect();
	std::vector<engine::Transform *> outside;
	for(engine::Transform *point : listPosSpawnBigCoin)
	{
		const engine::Vec2 p = PointOf(point);
		const bool outX = p.x < view.min.x - kCoinViewMargin || p.x > view.max.x + kCoinViewMargin;
		const bool outY = p.y < view.min.y - kCoinViewMargin || p.y > view.max.y + kCoinViewMargin;
		if(point && outX && outY)
			outside.push_back(point);
	}
	// When no point qualifies as out of view, the whole list is used, so a big coin may appear on
	// screen rather than not at all.
	const std::vector<engine::Transform *> &from = outside.empty() ? listPosSpawnBigCoin : outside;
	const std::optional<size_t> index = GetEngine().Random(engine::RandomStreamId::Gameplay).PickIndex(from.size());
	if(!index)
		co_return;
	if(PoolingManager *pool = PoolingManager::TryGet())
		if(engine::GameObject *coin = pool->GetObject(NamePrefabPool::BigCoin, engine::Vec3(PointOf(from[*index]), 0.f)))
			SetUpCoin(*coin, from[*index]);
}

void PhaseManager::PlaceSmallCoin(engine::Transform *point)
{
	// StartGame passes its list entries unchecked, so an empty one is dropped here.
	if(!point)
		return;
	if(PoolingManager *pool = PoolingManager::TryGet())
		if(engine::GameObject *coin = pool->GetObject(NamePrefabPool::SmallCoin, engine::Vec3(PointOf(point), 0.f)))
			SetUpCoin(*coin, point);
}

void PhaseManager::RespawnSmallCoin(engine::Transform *point)
{
	if(!point)
		return;
	// Each call starts its own routine, so several collected coins can be waiting to return at the
	// same time.
	StartRoutine(SmallCoinRoutine(point));
}

engine::Routine PhaseManager::SmallCoinRoutine(engine::Transform *point)
{
	co_await engine::WaitSeconds(delayTimeSpawnSmallCoin);
	// A coin never pops up in plain view: it waits until the camera has moved away.
	co_await engine::WaitWhile([this, point] {
		// The view is read again at each check and grown on all sides. A view from -5 to 5 with a
		// margin of 1 blocks points from -6 to 6, so a coin does not appear right at the edge
		// either.
		engine::Rect view = ViewRect();
		view.min = view.min - engine::Vec2{kCoinViewMargin, kCoinViewMargin};
		view.max = view.max + engine::Vec2{kCoinViewMargin, kCoinViewMargin};
		return view.Contains(PointOf(point));
	});
	PlaceSmallCoin(point);
}

engine::Rect PhaseManager::ViewRect() const
{
	if(const engine::Camera2D *camera = engine::Camera2D::Main(GetEngine()))
		return camera->ViewRect();
	// Without a main camera the whole playfield counts as visible.
	return PlayfieldBounds().AsRect();
}

// ---- idle zombies of the home screen ----

void PhaseManager::StopSpawnZombieIdleInHome()
{
	// Ends further batches. Zombies already on the map stay there.
	StopRoutine("Idle");
}

int32_t PhaseManager::IdleZombiesAlive() const
{
	int32_t alive = 0;
	// Counts live handles only, so a zombie that has gone frees its place under the cap before the
	// list is tidied.
	for(const engine::Handle<engine::GameObject> &zombie : idleZombies)
		alive += zombie.Live() ? 1 : 0;
	return alive;
}

engine::Routine PhaseManager::IdleZombieRoutine()
{
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	// Runs until StopSpawnZombieIdleInHome stops it by name, or its owner goes.
	for(;;)
	{
		co_await engine::WaitSeconds(kRoomStartDelay);
		// Dropping dead handles before each batch keeps the list from growing past the room
		// reserved for it.
		std::erase_if(idleZombies, [](const engine::Handle<engine::GameObject> &z) { return !z.Live(); });
		GroundPosSpawnZombieController *point = listZombieInfoHomeIdle.empty() ? nullptr : PickSpawnPoint(true);
		if(point)
		{
			const int32_t count = random.RangeInclusive(5, 9);
			// The cap is checked before each spawn, not once for the batch: with two places left,
			// a batch of 7 stops after two.
			for(int32_t i = 0; i < count && IdleZombiesAlive() < kMaxIdleZombies; ++i)
			{
				const std::optional<size_t> index = RoomController::DrawIndex(listZombieInfoHomeIdle, random.Value());
				if(index)
					if(engine::GameObject *zombie = SpawnIdleZombie(listZombieInfoHomeIdle[*index], *point))
					{
						idleZombies.push_back(zombie->GetHandle());
						point->PlaySpawnAnim();
					}
				// The pause follows a failed draw as well, so the batch keeps its rhythm and the
				// loop always gives way to other work.
				co_await engine::WaitSeconds(RoomController::kSpawnSpacing);
			}
		}
		co_await engine::WaitSeconds(random.Range(5.f, 10.f));
	}
}

engine::GameObject *PhaseManager::SpawnIdleZombie(const ZombieInfo &info, GroundPosSpawnZombieController &point)
{
	// Bosses do not walk about as idle zombies. The null result makes the caller skip that place
	// in the batch.
	if(info.zombieType == ZombieType::Boss)
		return nullptr;
	PoolingManager *pool = PoolingManager::TryGet();
	engine::GameObject *object = pool ? pool->GetObject(GetNameZombiePooling(info.zombieType), engine::Vec3(point.Position(), 0.f)) : nullptr;
	if(object)
		HandIdleZombie(*object, info.levelZombie, point);
	return object;
}

NamePrefabPool PhaseManager::GetNameZombiePooling(ZombieType type)
{
	return RoomController::GetNameZombiePooling(type);
}

// ---- bonus countdown ----

engine::Routine PhaseManager::WaitPlaySeconds(float seconds)
{
	// The clock of the bonus time stands while the level is won or lost: the squad down
	// behind the revive or lose popup loses no time, and a revive carries on with what
	// was left. A second begun before the fall is finished after the revive.
	engine::Micros left = engine::DurationMicros(seconds);
	for(;;)
	{
		// Also after the last wait: a second that ran out in the frame of the fall counts
		// only once the squad is back.
		if(LevelEnded())
			co_await engine::WaitWhile([this] { return LevelEnded(); });
		if(left <= 0)
			co_return;
		const engine::Micros from = GetEngine().Time().GameMicros();
		// Two words of capture: the condition is stored in the wait without the heap.
		const engine::Micros until = from + left;
		co_await engine::WaitUntil([this, until] { return LevelEnded() || GetEngine().Time().GameMicros() >= until; });
		// The time that really passed is taken off, whichever condition ended the wait. A fall 0.4
		// seconds into a second leaves 0.6 to run after the revive. A late frame can take the rest
		// below zero, which also counts as finished.
		left -= GetEngine().Time().GameMicros() - from;
	}
}

// Counts in steps of one second of play. Starting from 7, the warning effect first runs after the
// second step, with 5 left, and again on each step down to zero.
engine::Routine PhaseManager::BonusCountdownRoutine()
{
	for(;;)
	{
		co_await WaitPlaySeconds(1.f);
		currentTimePlayLevelBonus -= 1.f;
		// Held at zero for display, since a time that is not a whole number overshoots: 2.5 goes
		// to 1.5, 0.5 and then -0.5.
		HudBonusTime(AbbrevationUtility::AbbrevationTimeAuto(std::max(0.f, currentTimePlayLevelBonus)));
		if(currentTimePlayLevelBonus <= 5.f)
			HudTimeUpEffect();
		if(currentTimePlayLevelBonus <= 0.f)
		{
			// Set before the events are posted, so listeners already see it. RoomCheckWin reads it
			// later to post the win again after a revive.
			isLevelBonusTimeup = true;
			EventDispatcher::I().PostEvent(this, EventID::LevelBonusTimeup);
			EventDispatcher::I().PostEvent(this, EventID::Win);
			co_await engine::WaitSeconds(1.f);
			HudBonusTime("TIME UP!");
			co_return;
		}
	}
}

// ---- path grid ----

engine::Routine PhaseManager::RescanRoutine(float delay)
{
	co_await engine::WaitSeconds(delay);
	RescanNav();
}

void PhaseManager::RescanNav()
{
	// A scene without a navigation system is left as it is.
	if(engine::NavSystem *nav = GetEngine().FindSystem<engine::NavSystem>())
		nav->Rescan();
}

} // namespace game

namespace game {

// ---- the pieces the spawner talks to ----

engine::Vec2 PhaseManager::CentralPoint() const
{
	// The squad's own centre comes first, then the chosen start point, and at last the origin.
	// Spawn choices therefore work before the squad has been placed.
	if(ZombieModeManager::Exists() && ZombieModeManager::Instance().TransPosCentralCharacter())
		return ZombieModeManager::Instance().PosCentralCharacter();
	return posSpawPlayer ? PointOf(posSpawPlayer) : engine::Vec2{};
}

int32_t PhaseManager::AliveSquadCount() const
{
	// Without a level manager the squad counts as empty, which selects the teammate delay for
	// small squads whenever the change count is above zero.
	return ZombieModeManager::Exists() ? static_cast<int32_t>(ZombieModeManager::Instance().listPlayerAlive.size()) : 0;
}

bool PhaseManager::IsLoseSetEasyLevel() const
{
	return ZombieModeManager::Exists() && ZombieModeManager::Instance().IsLoseSetEasyLevel();
}

// A win and a loss both count as ended. Without a manager the answer is false, so the waits built
// on it do not hang.
bool PhaseManager::LevelEnded() const
{
	if(!ZombieModeManager::Exists())
		return false;
	const ZombieModeManager &level = ZombieModeManager::Instance();
	return level.isWin || level.isLose;
}

void PhaseManager::SetStartPosCentral(engine::Vec2 p)
{
	if(ZombieModeManager::Exists())
		ZombieModeManager::Instance().SetStartPosCentral(p.x, p.y);
}

bool PhaseManager::HasCharacterStartSpawn(int32_t id) const
{
	if(!ZombieModeManager::Exists())
		return false;
	// By kind, which a member has from its template on: one that joined this very frame
	// has not read its configuration yet.
	const CharConfig *wanted = GameData::IsInstanceValid() ? GameData::I().GetConfigCharaterById(id) : nullptr;
	// The dead do not count. A live member matches by id or by weapon kind, so a different
	// character of the same kind also keeps the newcomer out.
	for(const CharacterZombieBase *member : ZombieModeManager::Instance().listPlayerAlive)
		if(member && !member->isDead
			&& ((member->config && member->config->id == id) || (wanted && member->type == wanted->type)))
			return true;
	return false;
}

// Returns null when there is no game data, no configuration, no template name or no character
// component in the created object, so callers must test the result.
CharacterZombieBase *PhaseManager::JoinSquad(int32_t id, engine::Vec2 p, bool bot)
{
	if(!GameData::IsInstanceValid())
		return nullptr;
	const CharConfig *config = GameData::I().GetConfigCharaterById(id);
	if(!config || config->objCharater.empty())
		return nullptr;
	engine::SpawnArgs args;
	args.parent = &Owner();
	args.position = engine::Vec3(p, 0.f);
	engine::GameObject *object = GetEngine().GetTemplates().Instantiate(config->objCharater, args);
	CharacterZombieBase *member = object ? object->GetComponentInChildren<CharacterZombieBase>() : nullptr;
	if(!member)
		return nullptr;
	member->SetBot(bot);
	member->ActiveStatus();
	// Before play the squad stands still and holds its fire.
	const bool playing = ZombieModeManager::Exists() && ZombieModeManager::Instance().isPlayGame;
	if(!playing)
		member->SetCanAim(false);
	// AliveSquadCount and HasCharacterStartSpawn read the manager's list, so a member has to be
	// handed over here to take part in the squad limits.
	if(ZombieModeManager::Exists())
		ZombieModeManager::Instance().AddPlayerToList(member);
	return member;
}

void PhaseManager::DropTeamate(engine::Transform *point, int32_t characterId)
{
	if(!point)
		return;
	PoolingManager *pool = PoolingManager::TryGet();
	engine::GameObject *teamate = pool ? pool->GetObject(NamePrefabPool::TeamateIngame, engine::Vec3(PointOf(point), 0.f)) : nullptr;
	if(!teamate)
		return;
	// The pickup learns whom it carries and where it stands: collecting it makes that
	// character a member and frees the point for a later drop.
	const CharConfig *config = GameData::IsInstanceValid() ? GameData::I().GetConfigCharaterById(characterId) : nullptr;
	if(TeamateIngameController *waiting = teamate->GetComponent<TeamateIngameController>())
	{
		waiting->SetTransSpawnCharacter(point);
		// Without a configuration the pickup keeps the type it already has, although it is still
		// told its point.
		if(config)
			waiting->SetCharacterType(config->type);
	}
	lastDropCharacterId = characterId;
	// Kept as a handle because the pickup belongs to the pool and may be gone when someone asks
	// for it.
	lastDrop = teamate->GetHandle();
}

void PhaseManager::SetUpAirDrop(engine::GameObject &crate)
{
	if(AirDrop *airDrop = crate.GetComponent<AirDrop>())
		airDrop->SetUp();
}

// Serves both coin sizes. It acts only on objects that carry SmallCoinIngameController and leaves
// others as the pool delivered them.
void PhaseManager::SetUpCoin(engine::GameObject &coin, engine::Transform *point)
{
	if(SmallCoinIngameController *small = coin.GetComponent<SmallCoinIngameController>())
	{
		small->SetOrderLayer("Character");
		small->EnableCollider();
		// The coin is told which point it stands on, the same kind of point that RespawnSmallCoin
		// needs to bring one back.
		small->SetTranSpawn(point ? &point->Owner() : nullptr);
	}
}

void PhaseManager::HandIdleZombie(engine::GameObject &object, float level, GroundPosSpawnZombieController &point)
{
	ZombieBase *zombie = object.GetComponent<ZombieBase>();
	if(!zombie)
		return;
	// The null room marks a zombie that belongs to none of the level's rooms.
	zombie->SpawInRoom(nullptr, level, false, true, 0);
	zombie->SetPosGroundSpawn(point.Owner().GetHandle());
}

void PhaseManager::StartTutorial()
{
	if(!gamePlayTutorial)
		return;
	// The tutorial follows the squad's centre and gets its player only when that transform exists.
	if(engine::Transform *central = ZombieModeManager::Exists() ? ZombieModeManager::Instance().TransPosCentralCharacter() : nullptr)
		gamePlayTutorial->SetPlayer(*central);
}

void PhaseManager::CameraPlayGame()
{
	if(CameraController::Exists())
		CameraController::Instance().OnPlayGame();
}

void PhaseManager::PlayGame()
{
	if(ZombieModeManager::Exists())
		ZombieModeManager::Instance().PlayGame();
}

void PhaseManager::HudBonusStart()
{
	if(!GamePlayUI::Exists())
		return;
	// The bonus display is switched on before its first time is written. Later updates go through
	// HudBonusTime.
	GamePlayUI::Instance().ActiveUILevelBonus();
	GamePlayUI::Instance().SetTimeText(AbbrevationUtility::AbbrevationTimeAuto(currentTimePlayLevelBonus));
}

void PhaseManager::HudBonusTime(const std::string &text)
{
	if(GamePlayUI::Exists())
		GamePlayUI::Instance().SetTimeText(text);
}

void PhaseManager::HudTimeUpEffect()
{
	if(GamePlayUI::Exists())
		GamePlayUI::Instance().EffectTimeTextTimeup();
}

} // namespace game
