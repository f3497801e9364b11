/*
 * Contact with an object tagged Player hands idRoom to the PhaseManager; the marker is switched by
 * separate calls and may be null.
 */
#include "game/level/TriggerPlayerMoveNextRoomController.h"

#include "engine/scene/GameObject.h"
#include "game/level/PhaseManager.h"

namespace game {

void TriggerPlayerMoveNextRoomController::SetRoomIfTriggerPlayer()
{
	// Hidden before the lookup, so the doorway goes away even when no PhaseManager exists.
	Owner().SetActive(false);
	PhaseManager *phase = PhaseManager::TryGet();
	if(!phase)
		return;
	if(!phase->RoomStartedWithId(idRoom))
		phase->SetNextRoom(idRoom);
}

void TriggerPlayerMoveNextRoomController::ShowWayPoint(bool show)
{
	if(wayPoint)
		wayPoint->SetActive(show);
}

bool TriggerPlayerMoveNextRoomController::IsWayPointShown() const
{
	return wayPoint && wayPoint->ActiveInHierarchy();
}

void TriggerPlayerMoveNextRoomController::OnTriggerEnter(const engine::Contact &contact)
{
	if(contact.otherObject && contact.otherObject->CompareTag("Player"))
		SetRoomIfTriggerPlayer();
}

} // namespace game
