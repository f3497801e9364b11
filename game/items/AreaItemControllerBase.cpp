/*
 * Runs an area effect from a dropped ball to the owner's return to the pool. ThrowBall sends the
 * ball down, Land opens the trigger collider and starts EndBlackHole, and that routine times the
 * closing. Meanwhile the trigger callbacks add zombies to held and take them out, with isMagnet
 * deciding whether new ones are accepted. Each held entry is tied to one life of its zombie, since
 * a pooled zombie can come back as the same object.
 */
#include "game/items/AreaItemControllerBase.h"

#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"
#include "game/squad/CharacterAudioController.h"

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kDropHeight = 20.f;
constexpr float kDropSpread = 10.f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kReleaseAfter = 3.f;
constexpr float kBurstLinger = 2.f;

} // namespace

AreaItemControllerBase::AreaItemControllerBase(NamePrefabPool ballKind, NamePrefabPool explosionKind,
	std::string_view activeClip)
	: ballKind(ballKind), explosionKind(explosionKind), activeClip(activeClip)
{
}

void AreaItemControllerBase::OnStart()
{
	ResetIdle();
	if(myCollider)
		myCollider->SetRadius(radius);
}

// Does not let go of held zombies itself; ThrowBall calls ReleaseAll right after it.
void AreaItemControllerBase::ResetIdle()
{
	isMagnet = false;
	if(myCollider)
		myCollider->SetEnabled(false);
	if(engine::ParticleSystem *effect = Effect())
		effect->Stop();
}

void AreaItemControllerBase::ThrowBall()
{
	ResetIdle();
	ReleaseAll();
	if(characterAudioController)
	{
		// EndBlackHole leaves looping on, so an area used again must turn it off before the throw
		// sound.
		characterAudioController->SetLoop(false);
		characterAudioController->ShotAudioClip("ThrowItem");
	}
	const engine::Vec3 at = Owner().GetTransform().Position();
	PoolingManager *pool = PoolingManager::TryGet();
	engine::GameObject *ball = nullptr;
	if(pool)
	{
		// The ball starts up to 10 units to either side: for an area at (3, 5) and u = -4 it
		// starts at (-1, 25) and slants down to (3, 5).
		const float u = GetEngine().Random(engine::RandomStreamId::Gameplay).Range(-kDropSpread, kDropSpread);
		ball = pool->GetObject(ballKind, engine::Vec3(at.x + u, at.y + kDropHeight, at.z));
	}
	if(!ball)
	{
		// Without a ball the area still opens, at once.
		Land(nullptr);
		return;
	}
	// The area may be gone before the ball arrives, so the callback holds handles; in that case it
	// returns the ball to the pool itself, as Land will not run.
	engine::Handle<AreaItemControllerBase> self = HandleAs<AreaItemControllerBase>();
	engine::Handle<engine::GameObject> ballHandle = ball->GetHandle();
	engine::TweenOptions fall;
	fall.speedBased = true;
	fall.onComplete = [self, ballHandle] {
		if(AreaItemControllerBase *area = self.Live())
			area->Land(ballHandle.Live());
		else if(engine::GameObject *b = ballHandle.Live(); b && PoolingManager::TryGet())
			PoolingManager::Instance().DisableObject(b);
	};
	// No tween means no landing callback to wait for, so the ball lands here.
	if(engine::Tweens::Move(*ball, at, kBallSpeed, std::move(fall)) == engine::TweenId::None)
		Land(ball);
}

void AreaItemControllerBase::Land(engine::GameObject *ball)
{
	OnBallLanded();
	PoolingManager *pool = PoolingManager::TryGet();
	if(pool)
	{
		if(ball)
			pool->DisableObject(ball);
		if(engine::GameObject *burst = pool->GetObject(explosionKind, Owner().GetTransform().Position()))
			pool->DisableObject(burst, kBurstLinger);
	}
	if(engine::ParticleSystem *effect = Effect())
		effect->Play();
	// Set before the collider opens, because OnTriggerEnter ignores contacts while it is false.
	isMagnet = true;
	if(myCollider)
	{
		myCollider->SetRadius(radius);
		myCollider->SetEnabled(true);
	}
	if(characterAudioController)
		characterAudioController->ShotAudioClip("ItemThrowBreak");
	StartRoutine("EndBlackHole", EndBlackHole());
}

engine::Routine AreaItemControllerBase::EndBlackHole()
{
	if(characterAudioController)
	{
		characterAudioController->SetLoop(true);
		characterAudioController->ShotAudioClip(activeClip);
	}
	// With ActiveSeconds() at 5, the trigger closes at 5 s, isMagnet drops at 5.5 s and the owner
	// goes back to the pool at 8.5 s.
	co_await engine::WaitSeconds(ActiveSeconds());
	// Closing the trigger reports every zombie inside as leaving, while the area still acts.
	if(myCollider)
		myCollider->SetEnabled(false);
	if(engine::ParticleSystem *effect = Effect())
		effect->Stop();
	co_await engine::WaitSeconds(kCloseSeconds);
	if(characterAudioController)
		characterAudioController->StopAudioClip();
	isMagnet = false;
	// Any zombie whose leaving was not reported is let go here.
	ReleaseAll();
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&Owner(), kReleaseAfter);
}

void AreaItemControllerBase::OnDisable()
{
	ReleaseAll();
	isMagnet = false;
}

void AreaItemControllerBase::OnTriggerEnter(const engine::Contact &contact)
{
	if(!isMagnet || contact.self != myCollider)
		return;
	ZombieTarget *zombie = ItemLevelLinks::ZombieOf(contact.other);
	if(!zombie)
		return;
	// A second contact in the same life is ignored, but an entry from an earlier life does not
	// block a new one.
	const auto same = [zombie](const Held &h) { return h.zombie.Unchecked() == zombie && h.zombie.SameLife(); };
	if(std::any_of(held.begin(), held.end(), same))
		return;
	Held entry;
	entry.zombie = ItemLevelLinks::HandleOf(*zombie);
	entry.point = Owner().GetTransform().Position().XY();
	Hold(*zombie, entry);
	held.push_back(entry);
}

void AreaItemControllerBase::OnTriggerExit(const engine::Contact &contact)
{
	if(contact.self != myCollider)
		return;
	ZombieTarget *zombie = ItemLevelLinks::ZombieOf(contact.other);
	if(!zombie)
		return;
	for(size_t i = 0; i < held.size(); ++i)
	{
		if(held[i].zombie.Unchecked() != zombie)
			continue;
		// Copied and erased before Release, so a release that reaches back finds the entry already
		// gone.
		const Held entry = held[i];
		held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
		// A zombie that died and came back from the pool starts its new life clean.
		if(entry.zombie.SameLife())
			Release(*zombie);
		return;
	}
}

void AreaItemControllerBase::ReleaseAll()
{
	// Released one at a time: a release may reach back into this area.
	while(!held.empty())
	{
		const Held entry = held.back();
		held.pop_back();
		if(entry.zombie.SameLife())
			if(ZombieTarget *zombie = entry.zombie.Get())
				Release(*zombie);
	}
}

} // namespace game
