/*
 * Keeps track of which spots remain, which one the squad stands at and which one is being
 * performed. Spots report entry and exit here, the HUD button or the bot calls DoingMission, and a
 * finished spot's first callback returns through CompleteMission. StartFindMission has to run
 * after the rooms have their spots, or the lists stay empty. Everything is held by handle, so a
 * destroyed spot reads as null.
 */
#include "game/missions/MissionIngameManager.h"

#include "engine/scene/GameObject.h"
#include "game/level/GamePlayUI.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/missions/MissionInLevelController.h"
#include "game/store/TrackingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// The level's services the manager talks to, looked up here only.
GamePlayUI *Hud() { return GamePlayUI::TryGet(); }
ZombieModeManager *Level() { return ZombieModeManager::TryGet(); }

} // namespace

void MissionIngameManager::StartFindMission()
{
	totalListMissionInLevelControl.clear();
	listRestMissionInLevelControl.clear();
	if(PhaseManager *phase = PhaseManager::TryGet())
		for(RoomController *room : phase->listRoomOfMap)
			if(room)
				for(MissionInLevelController *spot : room->listMissionInRoom)
					if(spot)
						totalListMissionInLevelControl.push_back(spot->HandleAs<MissionInLevelController>());
	listRestMissionInLevelControl = totalListMissionInLevelControl;
	totalMissionLevel = static_cast<int32_t>(totalListMissionInLevelControl.size());
}

void MissionIngameManager::CheckActiveMission(MissionInLevelController &spot)
{
	if(TrackingManager::Exists())
		TrackingManager::Instance().TrackEvent("screen_follow", {{"UI_Play", std::string("Button_Mission")}});
	// The button's callback reads trigger when pressed, so the spot reported last is the one
	// performed.
	trigger = spot.HandleAs<MissionInLevelController>();
	if(GamePlayUI *hud = Hud())
		hud->ActiveMissionIngame([this] { DoingMission(); });
}

void MissionIngameManager::CheckDisableMission(MissionInLevelController &spot)
{
	// Entering B before leaving A makes B the trigger; A's late exit must not take the button away
	// from B.
	if(trigger.Live() != &spot)
		return;
	trigger = {};
	if(GamePlayUI *hud = Hud())
		hud->DisableMissionIngame();
}

bool MissionIngameManager::CanDoingMission() const
{
	const ZombieModeManager *level = Level();
	return !level || (!level->isWin && !level->isLose);
}

void MissionIngameManager::DoingMission()
{
	MissionInLevelController *spot = trigger.Live();
	if(!CanDoingMission() || !spot || !spot->CanDoingMission())
		return;
	// Only one mission runs at a time: starting another spot cancels the earlier one and its
	// progress is lost.
	if(MissionInLevelController *doing = currentDoing.Live(); doing && doing != spot)
		doing->CancelMission();
	currentDoing = trigger;
	spot->DoingMission();
	if(GamePlayUI *hud = Hud())
		hud->DisableMissionIngame();
}

void MissionIngameManager::RemoveCurrentMission()
{
	if(MissionInLevelController *doing = currentDoing.Live())
		doing->CancelMission();
	currentDoing = {};
}

void MissionIngameManager::CompleteMission()
{
	if(ZombieModeManager *level = Level())
		++level->usedMissionCount;
	MissionInLevelController *doing = currentDoing.Live();
	// With no current spot, doing is null and only dead handles are removed.
	std::erase_if(listRestMissionInLevelControl, [doing](const engine::Handle<MissionInLevelController> &h) {
		return !h.Live() || h.Live() == doing;
	});
	currentDoing = {};
}

bool MissionIngameManager::AllMissionCompleted() const
{
	// An empty list also counts as completed, including before StartFindMission has run.
	return std::none_of(listRestMissionInLevelControl.begin(), listRestMissionInLevelControl.end(),
		[](const engine::Handle<MissionInLevelController> &h) { return h.Live() != nullptr; });
}

MissionInLevelController *MissionIngameManager::GetMissonNearest(float x, float y) const
{
	MissionInLevelController *nearest = nullptr;
	float best = std::numeric_limits<float>::max();
	for(const engine::Handle<MissionInLevelController> &handle : listRestMissionInLevelControl)
	{
		MissionInLevelController *spot = handle.Live();
		if(!spot)
			continue;
		const float d = spot->GetDistance({x, y});
		// One remaining spot closer than 25 cancels the whole search. Distances 30 and 40 give the
		// spot at 30, while 30 and 20 give null.
		if(d < kNearestExclusion)
			return nullptr;
		if(d < best)
		{
			best = d;
			nearest = spot;
		}
	}
	return nearest;
}

bool MissionIngameManager::CheckBotPlayerMoveCenterPointMission()
{
	MissionInLevelController *spot = trigger.Live();
	// These are the same conditions DoingMission tests, so true means the mission was really
	// started.
	if(!spot || !spot->CanDoingMission() || !CanDoingMission())
		return false;
	DoingMission();
	return true;
}

} // namespace game
