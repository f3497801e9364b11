#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}

namespace game {

class CharacterAudioController;
class Debuff;
class ShotTarget;

// The extra effect a projectile puts on a zombie it hits (the turret's slow and burning rounds).
enum class BulletEffect : int32_t { None = 0, Slow = 1, Flame = 2 };

// What ended a projectile's flight.
enum class TypeBulletTrigger : int32_t { None = 0, Body = 1, Wall = 2, Decor = 3 };

// A pooled projectile: a dynamic continuous-collision body with a box trigger that flies
// straight along its facing until it touches a zombie, a crate, a dynamite box or a wall,
// or its lifetime runs out. It acts on at most one contact (more only when the template
// gives it pierces), then ends its flight through DestroyBullet, which the kinds extend
// with their impact effect, sound and return to the pool. Lives on the pooled instance.
class BulletBase : public engine::Component {
public:
	BulletBase();
	~BulletBase() override;

	BulletEffect bulletEffect = BulletEffect::None;
	// The projectile's own children and components, found when created if not set.
	CharacterAudioController *characterAudioController = nullptr;
	engine::Rigidbody2D *rb = nullptr;
	engine::BoxCollider2D *myCollider = nullptr;
	std::vector<engine::ParticleSystem *> listParticle;
	bool setActiveParticle = true;
	float speed = 50.f;
	int64_t dame = 1;
	bool isCritical = false;
	NamePrefabPool nameHit = NamePrefabPool::PistolBulletHit0;
	float slowPercent = 0.8f;
	float slowTime = 1.f;
	float duration = 5.f;
	int32_t totalTurn = 5;
	int64_t tickDame = 100;
	// The last burn made for a hit; each zombie receives a clone of it.
	std::shared_ptr<Debuff> debuff;
	// Seconds of flight after which a projectile that touched nothing is retired.
	float lifeTime = 3.f;
	// Layers swept between two steps, so a shot never slips through a thin wall or a
	// target it passed between steps (trigger shapes have no continuous collision).
	engine::LayerMask sweepLayermask = engine::LayerMask::Layer(6) | engine::LayerMask::Layer(7);
	// Further zombies a projectile flies on through after its first; 0 for every squad kind.
	int32_t pierceCount = 0;

	// Stores damage and critical flag, switches the trigger on and stops the trail.
	void SetDame(int64_t value, bool valueCrit);
	// Starts the trail and launches along the projectile's facing (its local x axis) at
	// exactly speed, whatever velocity an earlier life left.
	void MoveBullet();
	void SetHitVFXName(NamePrefabPool key) { nameHit = key; }
	void SetSlowEffectConfig(float slowPercentValue, float slowTimeValue);
	void SetFlameEffectConfig(float durationValue, int32_t totalTurnValue, int64_t tickDameValue);

	virtual void SetStatusBullet();
	// End of flight: the trigger off, the body stopped, the trail stopped, the impact sound.
	virtual void DestroyBullet(TypeBulletTrigger typeTrigger);
	virtual void SetAudioForBulletTrigger(TypeBulletTrigger typeTrigger);

	// Between MoveBullet and the end of its flight.
	bool IsFlying() const { return flying; }
	// Contacts acted on in this flight (tests, headless checks).
	int HitCount() const { return hitCount; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnFixedUpdate(float step) override;
	void OnTriggerEnter(const engine::Contact &contact) override;

	// Returns the projectile to the pool (or switches it off outside a level) after delay seconds.
	void ReleaseSelf(float delay);
	// A pooled impact effect of the kind at the projectile, released after seconds.
	void PlaceEffect(NamePrefabPool kind, float seconds);
	// Hurts what a blast reaches: a zombie takes dame with the critical flag, a crate or
	// a dynamite box takes dame.
	void StrikeInBlast(engine::GameObject &object);
	// The impact sound of the gun kinds: body, wall, metal; a retirement is silent (empty).
	static std::string_view ImpactSoundName(TypeBulletTrigger typeTrigger);
	// The shared end of flight without the kind's ending (the rocket's silent base part).
	void StopFlight(TypeBulletTrigger typeTrigger);

private:
	bool HandleContact(engine::GameObject &other);
	void Sweep();
	// The object carrying the zombie behind a collider's object, or null.
	static engine::GameObject *ZombieObjectOf(engine::GameObject &object);
	// The zombie takes the damage and the projectile's extra effect.
	void StrikeZombie(engine::GameObject &zombie);
	// The turret's burning round: a fresh burn, a clone of which the zombie receives.
	void ApplyBurn(ShotTarget &zombie);
	// A crate or a dynamite box takes the damage.
	void StrikeProp(engine::GameObject &prop);
	void SetTrail(bool on);

	bool flying = false;
	int hitCount = 0;
	int piercesLeft = 0;
	float flightTime = 0.f;
	engine::Vec2 lastPosition;
	// Zombies already struck in this flight, so a piercing projectile strikes each once.
	std::vector<engine::Handle<engine::GameObject>> struck;
};

} // namespace game
