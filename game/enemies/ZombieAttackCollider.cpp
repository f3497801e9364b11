#include "game/enemies/ZombieAttackCollider.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/squad/CharacterZombieBase.h"

namespace game {

engine::Collider2D *ZombieAttackCollider::Box() const { return Owner().GetComponent<engine::Collider2D>(); }

void ZombieAttackCollider::OnCreate()
{
	if(engine::Collider2D *box = Box())
		box->SetTrigger(true);
	// Its timed close is first asked for in the zombie's first attack, mid-fight.
	PrepareOwnedWork();
}

void ZombieAttackCollider::OnEnable()
{
	// A pooled zombie starts its life with the box shut.
	hitCount = 0;
	CloseHit();
}

void ZombieAttackCollider::OpenHit(float seconds)
{
	open = true;
	// Switching the box on over a member that already stands in reach counts as a touch.
	if(engine::Collider2D *box = Box())
		box->SetEnabled(true);
	CancelInvoke("CloseHit");
	if(seconds > 0.f)
		Invoke("CloseHit", seconds, [this] { CloseHit(); });
}

void ZombieAttackCollider::CloseHit()
{
	open = false;
	CancelInvoke("CloseHit");
	if(engine::Collider2D *box = Box())
		box->SetEnabled(false);
}

void ZombieAttackCollider::OnTriggerEnter(const engine::Contact &contact)
{
	if(!open || !contact.otherObject || !contact.otherObject->CompareTag("Player"))
		return;
	CharacterZombieBase *member = contact.otherObject->GetComponentInParent<CharacterZombieBase>();
	if(!member)
		return;
	++hitCount;
	member->Hit(dame, nullptr);
}

} // namespace game
