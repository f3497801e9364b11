/*
 * Plays a particle preset from the start on each activation and schedules the release of its
 * object. OnEnable relies on the particle system that OnCreate found or added.
 */
#include "game/squad/PooledParticleEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"

#include <algorithm>

namespace game {

PooledParticleEffect::PooledParticleEffect(std::string presetName, float linger)
	: presetName(std::move(presetName)), linger(std::max(0.f, linger))
{
}

void PooledParticleEffect::OnCreate()
{
	particles = Owner().GetComponent<engine::ParticleSystem>();
	if(!particles)
		particles = &Owner().AddComponent<engine::ParticleSystem>(presetName);
}

float PooledParticleEffect::ReleaseAfter() const
{
	if(!particles || particles->IsLooping())
		return -1.f;
	// A preset of 0.5 s with a linger of 0.3 is released after 0.8 s.
	return std::max(0.f, particles->Duration()) + linger;
}

void PooledParticleEffect::OnEnable()
{
	if(!particles)
		return;
	// A reused object may still hold particles of its last activation.
	particles->Clear();
	particles->Play();
	const float after = ReleaseAfter();
	if(after < 0.f)
		return;
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&Owner(), after);
	else
		// Outside a level (previews) there is no pool; switching off is the release.
		Invoke("ReleaseEffect", after, [this] { Owner().SetActive(false); });
}

} // namespace game
