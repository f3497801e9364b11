#include "game/items/TriggerDamageEnemyController.h"

#include "engine/scene/GameObject.h"

namespace game {

namespace {

constexpr const char *kStayGate = "WaitCanHitStay";

} // namespace

void TriggerDamageEnemyController::SetDame(int64_t value, bool valueCrit, CharacterZombieBase *)
{
	dame = value;
	isCritical = valueCrit;
}

int64_t TriggerDamageEnemyController::RollDame() const { return dame; }

void TriggerDamageEnemyController::StartHitStay()
{
	if(!canHitStay)
		return;
	StartRoutine(kStayGate, WaitCanHitStay());
}

void TriggerDamageEnemyController::EndHitStay()
{
	if(canHitStay)
		return;
	StopRoutine(kStayGate);
	canHitStay = true;
}

engine::Routine TriggerDamageEnemyController::WaitCanHitStay()
{
	// The gate opens for one frame every timeCanHitStay seconds, so a zombie standing in
	// the flame is hurt at a steady pace rather than on every physics step.
	for(;;)
	{
		canHitStay = false;
		co_await engine::WaitSeconds(timeCanHitStay);
		canHitStay = true;
		co_await engine::NextFrame();
	}
}

void TriggerDamageEnemyController::OnTriggerEnter(const engine::Contact &contact)
{
	if(canHit && contact.otherObject)
		Damage(*contact.otherObject);
}

void TriggerDamageEnemyController::OnTriggerStay(const engine::Contact &contact)
{
	if(canHitStay && contact.otherObject)
		Damage(*contact.otherObject);
}

void TriggerDamageEnemyController::Damage(engine::GameObject &) {}

} // namespace game
