/*
 * Drops a pooled fireball onto the rocket's position and deals area damage when the fall ends.
 * Active starts the fall and Detonate finishes it, either from the tween's completion or at once
 * when there is no fireball or no tween. Detonate reads the damage only then, so a SetData call
 * during the fall still counts.
 */
#include "game/items/RocketItemIngameController.h"

#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

namespace {

constexpr float kDropHeight = 20.f;
constexpr float kDropSpread = 10.f;
constexpr float kLinger = 2.f;

} // namespace

void RocketItemIngameController::OnCreate()
{
	if(dectectLayermask.IsEmpty())
		dectectLayermask = engine::LayerMask::Of({"Character"});
}

void RocketItemIngameController::OnEnable()
{
	// Recomputed on every enable, so a value given through SetData lasts only until the next one
	// and must be set after enabling.
	dame = engine::TruncToInt64(kRocketItemDamePercent * static_cast<float>(ItemLevelLinks::SquadDamageTotal()));
}

void RocketItemIngameController::Active()
{
	const engine::Vec3 aim = Owner().GetTransform().Position();
	PoolingManager *pool = PoolingManager::TryGet();
	engine::GameObject *fireball = nullptr;
	if(pool)
	{
		// The start lies 20 above the aim and up to 10 to either side, so the path is 20 to about
		// 22.4 units long, or roughly 0.4 to 0.45 s at speed 50.
		const float u = GetEngine().Random(engine::RandomStreamId::Gameplay).Range(-kDropSpread, kDropSpread);
		fireball = pool->GetObject(NamePrefabPool::Fireball, engine::Vec3(aim.x + u, aim.y + kDropHeight, aim.z));
	}
	if(!fireball)
	{
		Detonate();
		return;
	}
	// The fireball's flight belongs to the fireball; the landing acts only on the
	// rocket's life that sent it.
	engine::Handle<RocketItemIngameController> self = HandleAs<RocketItemIngameController>();
	engine::Handle<engine::GameObject> ball = fireball->GetHandle();
	engine::TweenOptions fall;
	fall.ease = engine::Ease::InOutQuart;
	fall.speedBased = true;
	// Handles are captured instead of pointers because either object may be gone by the time the
	// fall ends; each is checked separately.
	fall.onComplete = [self, ball] {
		if(PoolingManager *p = PoolingManager::TryGet())
			if(engine::GameObject *b = ball.Live())
				p->DisableObject(b, kLinger);
		if(RocketItemIngameController *rocket = self.Live())
			rocket->Detonate();
	};
	// Without a tween the completion callback would not run, so the blast happens here.
	if(engine::Tweens::Move(*fireball, aim, kFallSpeed, std::move(fall)) == engine::TweenId::None)
		Detonate();
}

void RocketItemIngameController::SetData(int64_t value)
{
	dame = value;
}

void RocketItemIngameController::Detonate()
{
	++detonations;
	ItemLevelLinks::PlaySound("RocketRainExplosion");
	const engine::Vec3 at = Owner().GetTransform().Position();
	if(auto *physics = GetEngine().FindSystem<engine::PhysicsWorld>())
	{
		// An owned list: a barrel hit here runs a blast query of its own.
		const std::vector<engine::Collider2D *> inRange = physics->OverlapCircle(at.XY(), radius, dectectLayermask, false);
		for(engine::Collider2D *collider : inRange)
			ItemLevelLinks::BlastCollider(collider, dame, false, false);
	}
	if(PoolingManager *pool = PoolingManager::TryGet())
	{
		if(engine::GameObject *burst = pool->GetObject(NamePrefabPool::FireballExplosion, at))
			pool->DisableObject(burst, kLinger);
		pool->DisableObject(&Owner(), kLinger);
	}
}

} // namespace game
