/*
 * Flies a pooled projectile and settles what it hits. A shot is armed with SetDame and launched
 * with MoveBullet; after that both the physics trigger and a line swept on each fixed step feed
 * HandleContact, which picks the damage by tag and layer. The flying flag ties these paths
 * together: whichever contact ends the flight clears it, and later ones are ignored. Every ending
 * goes through the virtual DestroyBullet, so derived kinds can add their own effects and their
 * return to the pool.
 */
#include "game/squad/BulletBase.h"

#include "engine/core/ArenaAllocator.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "game/items/DynamiteBoxController.h"
#include "game/items/WoodBoxBuffController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/FlameDebuff.h"
#include "game/squad/ShotTarget.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

// The walls' physics layer.
constexpr int kWallLayer = 6;

} // namespace

BulletBase::BulletBase() = default;

BulletBase::~BulletBase() = default;

void BulletBase::OnCreate()
{
	if(!rb)
		rb = Owner().GetComponent<engine::Rigidbody2D>();
	if(!myCollider)
		myCollider = Owner().GetComponent<engine::BoxCollider2D>();
	if(!characterAudioController)
		characterAudioController = Owner().GetComponentInChildren<CharacterAudioController>(true);
	if(listParticle.empty())
		Owner().GetComponentsInChildren(listParticle, true);
}

// Clears what the last life left behind. MoveBullet resets most of this again, but hitCount is
// reset only here, so it counts from enabling rather than from launch.
void BulletBase::OnEnable()
{
	flying = false;
	hitCount = 0;
	piercesLeft = 0;
	flightTime = 0.f;
	struck.clear();
}

// Call this before MoveBullet on each reuse: StopFlight left the trigger off and this switches it
// back on, while calling it after the launch would stop the trail that MoveBullet started.
void BulletBase::SetDame(int64_t value, bool valueCrit)
{
	dame = value;
	isCritical = valueCrit;
	if(myCollider)
		myCollider->SetEnabled(true);
	SetTrail(false);
}

void BulletBase::SetTrail(bool on)
{
	for(engine::ParticleSystem *particle : listParticle)
	{
		if(!particle)
			continue;
		// A trail on the projectile's own object is only played and stopped: switching
		// that object off would end the flight itself.
		const bool ownObject = &particle->Owner() == &Owner();
		if(on)
		{
			// The particle's object is activated before playing and, in the other branch,
			// deactivated after stopping, so Play does not act on an inactive object.
			if(setActiveParticle && !ownObject)
				particle->Owner().SetActive(true);
			particle->Play();
		}
		else
		{
			particle->Stop();
			if(setActiveParticle && !ownObject)
				particle->Owner().SetActive(false);
		}
	}
}

void BulletBase::SetStatusBullet() { SetTrail(true); }

void BulletBase::MoveBullet()
{
	SetStatusBullet();
	flying = true;
	flightTime = 0.f;
	piercesLeft = std::max(0, pierceCount);
	struck.clear();
	// The first sweep starts here; without this, it would run from where the previous flight ended
	// and could strike things far from the muzzle.
	lastPosition = Owner().GetTransform().Position().XY();
	// Without a body the shot still counts as flying, so it is retired by its lifetime.
	if(!rb)
		return;
	// The launch sets the velocity outright: a reused projectile never keeps speed from
	// its last life, and every shot leaves at the same speed.
	const engine::Vec2 facing = engine::SafeNormalize(Owner().GetTransform().Right(), engine::Vec2{1.f, 0.f});
	rb->SetVelocity(facing * speed);
}

void BulletBase::SetSlowEffectConfig(float slowPercentValue, float slowTimeValue)
{
	slowPercent = slowPercentValue;
	slowTime = slowTimeValue;
}

void BulletBase::SetFlameEffectConfig(float durationValue, int32_t totalTurnValue, int64_t tickDameValue)
{
	duration = durationValue;
	totalTurn = totalTurnValue;
	tickDame = tickDameValue;
}

void BulletBase::OnFixedUpdate(float step)
{
	if(!flying)
		return;
	flightTime += step;
	Sweep();
	// The sweep may just have ended the flight; checking again keeps DestroyBullet from running
	// twice when the lifetime runs out on the same step.
	if(!flying)
		return;
	// A shot that touched nothing (open space, or a wall it slipped past) is retired so it
	// never flies on for good and the pool stays small.
	if(flightTime >= lifeTime)
		DestroyBullet(TypeBulletTrigger::None);
}

// Checks the path covered since the last step, which the trigger alone can miss: at speed 50, a
// step of 0.02 seconds covers a whole unit.
void BulletBase::Sweep()
{
	const engine::Vec2 position = Owner().GetTransform().Position().XY();
	const engine::Vec2 from = lastPosition;
	// Moved forward before any return below, so the swept segments join up and no stretch is
	// tested twice.
	lastPosition = position;
	engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!physics)
		return;
	const std::optional<engine::RayHit> hit = physics->Linecast(from, position, sweepLayermask, false);
	// The line begins at the projectile's own position, so a hit on its own object is discarded.
	if(!hit || !hit->collider || &hit->collider->Owner() == &Owner())
		return;
	HandleContact(hit->collider->Owner());
	// A shot that ended on what the sweep found stops where it touched it.
	if(!flying)
		Owner().GetTransform().SetPosition(hit->point);
}

void BulletBase::OnTriggerEnter(const engine::Contact &contact)
{
	if(!flying || !contact.otherObject)
		return;
	HandleContact(*contact.otherObject);
}

// Returns true when the contact was acted on; false means it was ignored and the flight goes on.
// Zombies can be pierced, while crates, dynamite boxes and walls end the flight whatever pierces
// are left. With pierceCount 2, the first two zombies use up the pierces and the third ends the
// flight, making three hits.
bool BulletBase::HandleContact(engine::GameObject &other)
{
	if(!flying)
		return false;
	if(other.CompareTag("Enemy"))
	{
		engine::GameObject *zombie = ZombieObjectOf(other);
		if(zombie)
		{
			// The sweep and the trigger can both report one zombie, and so can several of its
			// colliders. The pointer alone does not settle it: SameLife must also hold, so a
			// pooled object that has come back as a new zombie can be struck.
			for(const auto &done : struck)
				if(done.Unchecked() == zombie && done.SameLife())
					return false;
		}
		++hitCount;
		if(zombie)
		{
			StrikeZombie(*zombie);
			if(piercesLeft > 0)
			{
				--piercesLeft;
				struck.push_back(zombie->GetHandle());
				return true;
			}
		}
		// An object tagged Enemy with no ShotTarget on it or above it also ends here: it stops the
		// shot and counts as a hit, but takes no damage.
		DestroyBullet(TypeBulletTrigger::Body);
		return true;
	}
	if(other.CompareTag("WoodBoxBuff") || other.CompareTag("DynamiteBox"))
	{
		++hitCount;
		StrikeProp(other);
		DestroyBullet(TypeBulletTrigger::Decor);
		return true;
	}
	if(other.Layer() == kWallLayer)
	{
		DestroyBullet(TypeBulletTrigger::Wall);
		return true;
	}
	return false;
}

engine::GameObject *BulletBase::ZombieObjectOf(engine::GameObject &object)
{
	// The struck part's zombie: the object that carries the zombie's component.
	for(engine::GameObject *at = &object; at; at = at->Parent())
		if(at->GetComponent<ShotTarget>())
			return at;
	return nullptr;
}

void BulletBase::StrikeZombie(engine::GameObject &object)
{
	ShotTarget *zombie = object.GetComponent<ShotTarget>();
	if(!zombie)
		return;
	zombie->Hit(dame, isCritical);
	if(bulletEffect == BulletEffect::Slow)
		zombie->Slowdown(slowPercent);
	else if(bulletEffect == BulletEffect::Flame)
		ApplyBurn(*zombie);
}

// Anything not tagged WoodBoxBuff is treated as a dynamite box, so callers check the tags first.
void BulletBase::StrikeProp(engine::GameObject &prop)
{
	if(prop.CompareTag("WoodBoxBuff"))
	{
		if(WoodBoxBuffController *crate = prop.GetComponentInParent<WoodBoxBuffController>())
			crate->Hit(dame);
		return;
	}
	if(DynamiteBoxController *barrel = prop.GetComponentInParent<DynamiteBoxController>())
		barrel->Hit(dame);
}

// Deals plain damage without the slow or burn effect. It consults neither struck nor hitCount, so
// an object passed in twice is hurt twice.
void BulletBase::StrikeInBlast(engine::GameObject &object)
{
	if(object.CompareTag("Enemy"))
	{
		if(ShotTarget *zombie = object.GetComponentInParent<ShotTarget>())
			zombie->Hit(dame, isCritical);
		return;
	}
	if(object.CompareTag("WoodBoxBuff") || object.CompareTag("DynamiteBox"))
		StrikeProp(object);
}

void BulletBase::ApplyBurn(ShotTarget &zombie)
{
	// The projectile keeps the burn it made; the zombie holds its own copy, so two zombies
	// set alight by one round each burn on their own clock.
	debuff = std::allocate_shared<FlameDebuff>(engine::ArenaAllocator<FlameDebuff>{}, duration, totalTurn, tickDame);
	debuff->Clone()->Apply(nullptr, &zombie);
}

// Clearing flying comes first, so a contact arriving during or after the shutdown is ignored. The
// trigger stays off until the next SetDame.
void BulletBase::StopFlight(TypeBulletTrigger)
{
	flying = false;
	if(myCollider)
		myCollider->SetEnabled(false);
	if(rb)
		rb->SetVelocity({});
	SetTrail(false);
}

// The base ending does not return the projectile to the pool; a kind that overrides this has to
// arrange that, for example through ReleaseSelf.
void BulletBase::DestroyBullet(TypeBulletTrigger typeTrigger)
{
	StopFlight(typeTrigger);
	SetAudioForBulletTrigger(typeTrigger);
}

// Silent by default; kinds with an impact sound override it.
void BulletBase::SetAudioForBulletTrigger(TypeBulletTrigger) {}

std::string_view BulletBase::ImpactSoundName(TypeBulletTrigger typeTrigger)
{
	switch(typeTrigger)
	{
	case TypeBulletTrigger::Body:
		return "BulletHitBody";
	case TypeBulletTrigger::Wall:
		return "BulletHitWall";
	case TypeBulletTrigger::Decor:
		return "BulletImpactMetal";
	case TypeBulletTrigger::None:
		break;
	}
	return {};
}

// The delay leaves the stopped projectile in place for a while, for instance so its trail can
// fade.
void BulletBase::ReleaseSelf(float delay)
{
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&Owner(), delay);
	else
		Invoke("ReleaseBullet", delay, [this] { Owner().SetActive(false); });
}

// The effect gets its own release time, so it does not depend on when the projectile goes back to
// the pool. Kind None places nothing.
void BulletBase::PlaceEffect(NamePrefabPool kind, float seconds)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || kind == NamePrefabPool::None)
		return;
	if(engine::GameObject *effect = pool->GetObject(kind, Owner().GetTransform().Position()))
		pool->DisableObject(effect, seconds);
}

} // namespace game
