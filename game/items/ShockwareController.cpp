/*
 * Plays the shockwave's burst and damages what its growing trigger circle touches. The collider is
 * off and tiny until Active, which enlarges it through the animator's state or, lacking that,
 * through a tween.
 */
#include "game/items/ShockwareController.h"

#include "game/items/ItemLevelLinks.h"

#include "engine/core/MathUtil.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Animator.h"

namespace game {

void ShockwareController::OnEnable()
{
	// Enabling overwrites the damage, so SetDame has to come after it.
	dame = engine::TruncToInt64(kShockwareItemDamePercent * static_cast<float>(ItemLevelLinks::SquadDamageTotal()));
	if(waveCollider)
	{
		waveCollider->SetEnabled(false);
		waveCollider->SetRadius(kRestRadius);
	}
}

void ShockwareController::OnDisable()
{
	if(waveCollider)
		waveCollider->SetEnabled(false);
}

void ShockwareController::Active()
{
	ItemLevelLinks::PlaySound("ShockwareImpact");
	if(mainParticle)
		mainParticle->Play();
	if(waveCollider)
	{
		// Growth must start from the small radius, since the tween begins at whatever radius the
		// collider has and takes it from 0.05 to maxRadius in half a second.
		waveCollider->SetRadius(kRestRadius);
		waveCollider->SetEnabled(true);
	}
	// "Active" grows the ring over the area; a growing trigger reports each zombie once.
	if(animator && animator->HasState("Active"))
	{
		animator->Play("Active");
		return;
	}
	if(!waveCollider)
		return;
	engine::CircleCollider2D *ring = waveCollider;
	engine::TweenOptions grow;
	grow.ease = engine::Ease::OutQuad;
	engine::Tweens::Float(
		Owner(), [ring] { return ring->Radius(); }, [ring](float r) { ring->SetRadius(r); }, maxRadius, kGrowSeconds,
		std::move(grow));
}

void ShockwareController::SetDame(int64_t value)
{
	dame = value;
}

void ShockwareController::OnTriggerEnter(const engine::Contact &contact)
{
	// Contacts of other colliders on this object deal no damage.
	if(contact.self != waveCollider)
		return;
	ItemLevelLinks::BlastCollider(contact.other, dame, isCritical, false);
}

} // namespace game
