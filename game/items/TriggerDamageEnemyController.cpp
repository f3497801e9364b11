#include "game/items/TriggerDamageEnemyController.h"

#include "engine/scene/GameObject.h"
#include "game/items/ZombieTarget.h"
#include "game/items/DynamiteBoxController.h"
#include "game/squad/CharacterZombieBase.h"

namespace game {

namespace {

constexpr const char *kStayGate = "WaitCanHitStay";

} // namespace

void TriggerDamageEnemyController::SetDame(int64_t value, bool valueCrit, CharacterZombieBase *shooter)
{
	dame = value;
	isCritical = valueCrit;
	charBase = shooter ? shooter->HandleAs<CharacterZombieBase>() : engine::Handle<CharacterZombieBase>();
}

int64_t TriggerDamageEnemyController::RollDame() const
{
	// The shooter's roll follows its power-up at once; a shooter that is gone leaves the stored damage.
	if(CharacterZombieBase *shooter = charBase.Get())
		return shooter->RandomDame();
	return dame;
}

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

void TriggerDamageEnemyController::Damage(engine::GameObject &other)
{
	if(other.CompareTag("Enemy"))
	{
		ZombieTarget *zombie = other.GetComponentInParent<ZombieTarget>();
		if(!zombie)
			return;
		++hitCount;
		zombie->Hit(RollDame(), isCritical);
		return;
	}
	if(other.CompareTag("DynamiteBox"))
		DamageBarrel(other);
}

void TriggerDamageEnemyController::DamageBarrel(engine::GameObject &barrel)
{
	if(DynamiteBoxController *box = barrel.GetComponentInParent<DynamiteBoxController>())
	{
		++hitCount;
		box->Hit(RollDame());
	}
}

} // namespace game
