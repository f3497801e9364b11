#include "game/squad/CharacterShot.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/BulletBase.h"

#include <cmath>
#include <numbers>

namespace game {

float CharacterShot::AimAngle(engine::Vec2 feet, engine::Vec2 aimPoint, engine::Vec2 muzzle)
{
	const engine::Vec2 body = feet + engine::Vec2{0.f, 1.f};
	const bool aimInside = engine::Vec2::Distance(aimPoint, body) < engine::Vec2::Distance(muzzle, body);
	const engine::Vec2 direction = aimInside ? muzzle - aimPoint : aimPoint - muzzle;
	// atan2 of a zero vector is 0: a target on the muzzle itself is shot straight ahead.
	return std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float>;
}

float CharacterShot::Spread(engine::RandomStream &random, float halfWidth) { return random.Range(-halfWidth, halfWidth); }

void CharacterShot::Smoke(engine::GameObject &muzzle, engine::Vec2 localOffset)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	const engine::Vec2 at = muzzle.GetTransform().TransformPoint(localOffset);
	if(engine::GameObject *smoke = pool->GetObject(NamePrefabPool::SmokePuffFlash, engine::Vec3{at.x, at.y, 0.f}))
		pool->DisableObject(smoke, 2.f);
}

void CharacterShot::AttachedFlash(NamePrefabPool kind, engine::GameObject &muzzle, engine::Vec2 localOffset)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || kind == NamePrefabPool::None)
		return;
	if(engine::GameObject *flash = pool->GetObject(kind, &muzzle))
	{
		flash->GetTransform().AttachAtOrigin(muzzle.GetTransform());
		flash->GetTransform().SetLocalPosition(engine::Vec3{localOffset.x, localOffset.y, 0.f});
		pool->DisableObject(flash, 1.f);
	}
}

void CharacterShot::LooseFlash(NamePrefabPool kind, engine::Vec2 at, float degrees)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || kind == NamePrefabPool::None)
		return;
	if(engine::GameObject *flash = pool->GetObject(kind, engine::Vec3{at.x, at.y, 0.f}))
	{
		flash->GetTransform().SetRotation(degrees);
		pool->DisableObject(flash, 1.f);
	}
}

BulletBase *CharacterShot::Launch(NamePrefabPool kind, engine::Vec2 at, float degrees, NamePrefabPool hit, int64_t dame,
	bool critical)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || kind == NamePrefabPool::None)
		return nullptr;
	engine::GameObject *object = pool->GetObject(kind, engine::Vec3{at.x, at.y, 0.f});
	if(!object)
		return nullptr;
	object->GetTransform().SetRotation(degrees);
	BulletBase *bullet = object->GetComponent<BulletBase>();
	if(!bullet)
		return nullptr;
	if(hit != NamePrefabPool::None)
		bullet->nameHit = hit;
	bullet->SetDame(dame, critical);
	bullet->MoveBullet();
	return bullet;
}

} // namespace game
