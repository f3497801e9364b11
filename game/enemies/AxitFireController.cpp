/*
 * Switches a pooled fire ball between three child objects: the flying ball, the burst and the pool
 * left behind. OnEnable resets it to the flying look, Boom shows the impact and starts a timer,
 * and DelayHide ends the pool and hands the object back.
 */
#include "game/enemies/AxitFireController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/items/DebuffHeathItemController.h"
#include "game/framework/PoolingManager.h"

namespace game {

void AxitFireController::OnCreate()
{
	engine::GameObject &self = Owner();
	if(!fireBallMissile)
		fireBallMissile = self.FindChild("FireBall");
	if(!exploxion)
		exploxion = self.FindChild("Explosion");
	// Must come before the two lookups below, which search under axit. References that are already
	// set are kept.
	if(!axit)
		axit = self.FindChild("Axit");
	if(axit && !axitParticle)
		axitParticle = axit->GetComponentInChildren<engine::ParticleSystem>(true);
	if(axit && !debuffHeathItemController)
		debuffHeathItemController = axit->GetComponentInChildren<DebuffHeathItemController>(true);
}

void AxitFireController::OnEnable()
{
	if(fireBallMissile)
		fireBallMissile->SetActive(true);
	if(exploxion)
		exploxion->SetActive(false);
	if(axit)
		axit->SetActive(false);
	if(axitParticle)
		axitParticle->Stop();
}

// True only while the object and its parents are active too.
bool AxitFireController::IsPoolOpen() const { return axit && axit->ActiveInHierarchy(); }

void AxitFireController::Boom(int64_t value)
{
	// The tick value is set before axit is switched on below.
	if(debuffHeathItemController)
		debuffHeathItemController->SetTickHealth(value);
	if(fireBallMissile)
		fireBallMissile->SetActive(false);
	if(exploxion)
	{
		exploxion->SetActive(true);
		// The splash plays on every impact, also when the burst was still showing.
		if(auto *splash = exploxion->GetComponent<engine::ParticleSystem>())
		{
			splash->Stop();
			splash->Play();
		}
	}
	if(axit)
		axit->SetActive(true);
	if(axitParticle)
		axitParticle->Play();
	// Dropping the pending call makes a second impact start the full delay again; the older timer
	// would otherwise hide the pool early.
	CancelInvoke("DelayHide");
	Invoke("DelayHide", delayHide, [this] { DelayHide(); });
}

void AxitFireController::DelayHide()
{
	if(axit)
		axit->SetActive(false);
	if(axitParticle)
		axitParticle->Stop();
	// Without a pooling manager the object is merely deactivated after the same wait.
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&Owner(), kReleaseAfterHide);
	else
		InvokeAfter(kReleaseAfterHide, [this] { Owner().SetActive(false); });
}

} // namespace game
