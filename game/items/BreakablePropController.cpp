/*
 * Keeps a prop's health behind two gates: canAim, open until the prop breaks, and canAimStay, shut
 * briefly after each accepted HitWithStay. Hit lowers the health and calls DestroyChest at 0,
 * while OnEnable restores both gates and the pieces for a new life.
 */
#include "game/items/BreakablePropController.h"

#include "game/framework/EventDispatcher.h"
#include "game/items/CanvasItemController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"

namespace game {

void BreakablePropController::OnEnable()
{
	SetupStart();
	SetColliders(false);
	// Solid and targetable once play starts; the registration ends with this life.
	EventDispatcher::I().ListenWhileEnabled(*this, EventID::StartGame, [this](const void *, const std::any &) {
		// A prop already broken when play starts must not get its colliders back.
		if(canAim)
			SetColliders(true);
	});
}

void BreakablePropController::SetupStart()
{
	currentHealth = maxHealth;
	canAim = true;
	canAimStay = true;
	for(engine::GameObject *piece : listObjShow)
		if(piece)
			piece->SetActive(true);
}

void BreakablePropController::OnBecameVisible()
{
	onBecamVisible = true;
}

void BreakablePropController::OnBecameInvisible()
{
	onBecamVisible = false;
}

void BreakablePropController::Hit(int64_t dame)
{
	if(!canAim)
		return;
	if(dame < 0)
		dame = 0;
	// Comparing first keeps health from going below 0: with 30 left, a hit of 45 gives 0, not -15.
	currentHealth = dame >= currentHealth ? 0 : currentHealth - dame;
	if(canvasItemControl)
		canvasItemControl->UpdateDisplayHealth(static_cast<float>(currentHealth), static_cast<float>(maxHealth));
	if(boxAnimation)
		boxAnimation->Play("shake");
	if(currentHealth == 0)
		DestroyChest();
}

void BreakablePropController::HitWithStay(int64_t dame, bool)
{
	if(!canAimStay)
		return;
	// All sources share this gate, so two lasting hits within timeCanAimStay count once.
	SetCanAimStay();
	Hit(dame);
}

void BreakablePropController::SetCanAimStay()
{
	canAimStay = false;
	Invoke("SetCanAimStay", timeCanAimStay, [this] { canAimStay = true; });
}

void BreakablePropController::DestroyChest()
{
	if(!canAim)
		return;
	// Cleared before OnBreak, so damage reaching this prop during its own break is ignored.
	canAim = false;
	SetColliders(false);
	OnBreak();
	for(engine::GameObject *piece : listObjShow)
		if(piece)
			piece->SetActive(false);
}

void BreakablePropController::SetColliders(bool on)
{
	if(myCollider)
		myCollider->SetEnabled(on);
	if(myCollider2)
		myCollider2->SetEnabled(on);
}

} // namespace game
