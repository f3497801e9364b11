/*
 * Detonate plays the burst, hurts the squad members found by one circle query and sounds the
 * explosion. It neither hides nor releases the object; that is left to the caller, who can wait
 * for GetDurationParticle. The damage is read during the blast, so SetDame has to come first.
 */
#include "game/items/DynamiteController.h"

#include "game/items/ItemLevelLinks.h"
#include "game/squad/CharacterAudioController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace game {

namespace {

constexpr float kDefaultStay = 1.f;

} // namespace

void DynamiteController::OnCreate()
{
	if(dectectLayermask.IsEmpty())
		dectectLayermask = engine::LayerMask::Of({"CharacterMain"});
}

void DynamiteController::Detonate()
{
	if(mainParticle)
		mainParticle->Play();
	if(auto *physics = GetEngine().FindSystem<engine::PhysicsWorld>())
	{
		const engine::Vec2 at = Owner().GetTransform().Position().XY();
		const std::vector<engine::Collider2D *> inRange = physics->OverlapCircle(at, radius, dectectLayermask, false);
		for(engine::Collider2D *collider : inRange)
			if(CharacterZombieBase *member = ItemLevelLinks::MemberOf(collider))
				ItemLevelLinks::HitMember(*member, dame);
	}
	if(characterAudioController)
		characterAudioController->ShotAudioClip("DynamicExplosion");
}

float DynamiteController::GetDurationParticle() const
{
	// Without a particle system the caller still gets a wait of 1 second.
	return mainParticle ? mainParticle->Duration() : kDefaultStay;
}

void DynamiteController::SetDame(int64_t value)
{
	dame = value;
}

} // namespace game
