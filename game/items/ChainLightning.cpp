/*
 * Finds a chain of targets from the beam's end point and draws it as lightning bolts with a
 * matching edge collider. Each update prunes and extends the list of link handles, and at a slower
 * pace Rebuild turns that list into points shared by the bolts, the collider and the sound
 * emitter. The switches for damage and audio are read by StartLightning, so they must be set
 * before it. Objects are held through handles and checked before use, since a target can vanish
 * between frames.
 */
#include "game/items/ChainLightning.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/items/ZombieTarget.h"
#include "game/items/LightningBolt.h"
#include "game/items/TriggerDamageEnemyController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/FlameThrowerBulletController.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// How close to the beam's end point a target must stand to be its first link.
constexpr float kEndReach = 0.1f;
// Seconds between two redraws of the bolts and the collider.
constexpr double kRefreshSeconds = 0.02;

} // namespace

// Constructor and destructor are defined here because the vector of unique_ptr needs the complete
// LightningBolt type, which the header only forward-declares.
ChainLightning::ChainLightning() = default;

ChainLightning::~ChainLightning() = default;

void ChainLightning::OnCreate()
{
	if(!edgeCollider)
		edgeCollider = Owner().GetComponent<engine::EdgeCollider2D>();
	if(!triggerDamageEnemyController)
		triggerDamageEnemyController = Owner().GetComponent<TriggerDamageEnemyController>();
	if(!characterAudioController)
		characterAudioController = Owner().FindChild("CharacterAudioSource");
}

// A null start makes the beam begin at this object's own position; a null end leaves nothing to
// search from, so the chain empties.
void ChainLightning::SetStartPosTrans(engine::Transform *start, engine::Transform *end1)
{
	startPos = start ? start->Owner().GetHandle() : engine::Handle<engine::GameObject>();
	end1Pos = end1 ? end1->Owner().GetHandle() : engine::Handle<engine::GameObject>();
}

void ChainLightning::SetDame(int64_t dame, bool isCrit, CharacterZombieBase *charBase)
{
	if(triggerDamageEnemyController)
		triggerDamageEnemyController->SetDame(dame, isCrit, charBase);
}

void ChainLightning::SetStartTriger(bool value)
{
	if(triggerDamageEnemyController)
	{
		triggerDamageEnemyController->SetCanHit(value);
		triggerDamageEnemyController->SetCanHitStay(value);
	}
	// Switching on only records the wish, and StartLightning enables the collider later. Switching
	// off disables it at once.
	isEnableCollider = value;
	if(!value && edgeCollider)
		edgeCollider->SetEnabled(false);
}

void ChainLightning::StartLightning()
{
	if(edgeCollider && isEnableCollider)
		edgeCollider->SetEnabled(true);
	if(triggerDamageEnemyController)
		triggerDamageEnemyController->StartHitStay();
	if(characterAudioController && isEnableAudio)
	{
		characterAudioController->SetActive(true);
		FlameThrowerBulletController::PlayLoopSound(characterAudioController->GetComponent<CharacterAudioController>(),
			"LightningLoop");
	}
}

// Stops damage and sound but leaves the chain and the bolts as they are; Clear is what hides the
// bolts.
void ChainLightning::EndLightning()
{
	if(triggerDamageEnemyController)
		triggerDamageEnemyController->EndHitStay();
	if(edgeCollider)
		edgeCollider->SetEnabled(false);
	if(characterAudioController)
		characterAudioController->SetActive(false);
}

void ChainLightning::Clear()
{
	if(edgeCollider)
	{
		localPoints.clear();
		edgeCollider->SetPoints(localPoints);
	}
	// Bolts are hidden, not destroyed, so Rebuild can activate them again.
	for(const auto &bolt : LightningBolts)
		bolt->Deactive();
}

void ChainLightning::OnUpdate(const engine::FrameTime &time)
{
	now = time.time;
	FindTargetEnemy();
}

// Colliders that lead to the same ZombieTarget give the same object, so a zombie with several
// colliders is not linked once per collider.
engine::GameObject *ChainLightning::LinkObjectOf(engine::Collider2D &collider)
{
	ZombieTarget *zombie = collider.Owner().GetComponentInParent<ZombieTarget>();
	return zombie ? &zombie->TargetObject() : &collider.Owner();
}

bool ChainLightning::IsZombie(const engine::GameObject &object)
{
	return object.GetComponent<ZombieTarget>() || object.CompareTag("Enemy");
}

bool ChainLightning::IsDeadZombie(const engine::GameObject &object)
{
	const ZombieTarget *zombie = object.GetComponent<ZombieTarget>();
	return zombie && zombie->IsDead();
}

engine::Vec2 ChainLightning::PointOf(const engine::GameObject &link)
{
	const engine::Vec2 position = link.GetTransform().Position().XY();
	return IsZombie(link) ? position + engine::Vec2{0.f, 1.f} : position;
}

// Compares addresses only, so it does not need the handle to be live.
bool ChainLightning::InChain(const engine::GameObject &object) const
{
	for(const auto &link : listEnemyTargetLaser)
		if(link.Unchecked() == &object)
			return true;
	return false;
}

void ChainLightning::FindTargetEnemy()
{
	engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	engine::GameObject *end = end1Pos.Live();
	engine::Collider2D *first = nullptr;
	if(physics && end)
		first = physics->OverlapCircleNearest(end->GetTransform().Position().XY(), kEndReach, characterLayerMask, false);
	engine::GameObject *firstObject = first ? LinkObjectOf(*first) : nullptr;
	if(!firstObject || IsDeadZombie(*firstObject))
		listEnemyTargetLaser.clear();
	else
	{
		// Pruning comes before the membership test: a first target that has just been dropped must
		// count as absent, so that the chain restarts from it.
		PruneChain();
		// The chain survives while the target at the end point is any of its links. With links A,
		// B, C and the end now on B, the order A, B, C stays; with the end on D, the list becomes
		// D alone and grows from there.
		if(!InChain(*firstObject))
		{
			listEnemyTargetLaser.clear();
			listEnemyTargetLaser.push_back(firstObject->GetHandle());
		}
		GrowChain();
	}
	// The search runs on every call, the redraw only when due. At 60 frames a second, frames are
	// about 0.0167 s apart, so the 0.02 s wait gives a redraw on every second frame.
	if(now > nextRefresh)
	{
		Rebuild();
		nextRefresh = now + kRefreshSeconds;
	}
}

void ChainLightning::PruneChain()
{
	// From the last link back to the first, so that removing one never skips another.
	for(size_t i = listEnemyTargetLaser.size(); i-- > 0;)
	{
		engine::GameObject *link = listEnemyTargetLaser[i].Live();
		bool drop = !link || IsDeadZombie(*link);
		// A link that has moved out of reach of the one before it lets go; it may be found again.
		if(!drop && i > 0)
		{
			engine::GameObject *previous = listEnemyTargetLaser[i - 1].Live();
			// A link at exactly radiusBetweenEnemy is kept. The comparison uses the neighbour as
			// it stands before its own check, so if B of A, B, C is dropped, C is measured against
			// A on the next pass.
			drop = previous && engine::Vec2::Distance(PointOf(*link), PointOf(*previous)) > radiusBetweenEnemy;
		}
		if(drop)
			listEnemyTargetLaser.erase(listEnemyTargetLaser.begin() + static_cast<std::ptrdiff_t>(i));
	}
}

void ChainLightning::GrowChain()
{
	engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!physics)
		return;
	for(int32_t step = 0; step < countTargetEnemy && !listEnemyTargetLaser.empty(); ++step)
	{
		// Each step searches from the newest link, so the chain moves outward from target to
		// target.
		engine::GameObject *last = listEnemyTargetLaser.back().Live();
		if(!last)
			return;
		const engine::Vec2 from = PointOf(*last);
		physics->OverlapCircle(from, radiusBetweenEnemy, characterLayerMask, false, reach);
		// The nearest target in reach that is alive, not linked yet and not behind a wall.
		engine::GameObject *best = nullptr;
		float bestDistance = std::numeric_limits<float>::max();
		for(engine::Collider2D *collider : reach)
		{
			engine::GameObject *candidate = LinkObjectOf(*collider);
			if(!candidate || candidate == last || InChain(*candidate) || IsDeadZombie(*candidate))
				continue;
			const engine::Vec2 to = PointOf(*candidate);
			const float distance = engine::Vec2::Distance(from, to);
			// The distance test comes before the linecast, so walls are checked only for
			// candidates that would win. With targets at 3, at 2 behind a wall, and at 4, the
			// blocked one leaves bestDistance at 3 and the first is chosen.
			if(distance >= bestDistance)
				continue;
			if(physics->Linecast(from, to, wallLayermask, false))
				continue;
			best = candidate;
			bestDistance = distance;
		}
		if(!best)
			return;
		listEnemyTargetLaser.push_back(best->GetHandle());
	}
}

void ChainLightning::Rebuild()
{
	if(listEnemyTargetLaser.empty())
	{
		Clear();
		return;
	}
	engine::GameObject *start = startPos.Live();
	const engine::Vec2 origin = start ? start->GetTransform().Position().XY() : Owner().GetTransform().Position().XY();
	points.clear();
	points.push_back(origin);
	// Handles that are no longer live are skipped, so the number of bolts is taken from the points
	// and not from the list.
	for(const auto &handle : listEnemyTargetLaser)
		if(engine::GameObject *link = handle.Live())
			points.push_back(PointOf(*link));
	if(characterAudioController)
		characterAudioController->GetTransform().SetPosition(origin);

	// The origin is always in points, so this cannot wrap below zero. Three live links give four
	// points and three bolts.
	const size_t links = points.size() - 1;
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Visual);
	for(size_t i = 0; i < links; ++i)
	{
		// Bolts are made on demand. As i rises by one, the new bolt lands exactly at index i.
		if(i >= LightningBolts.size())
		{
			auto bolt = std::make_unique<LightningBolt>(segmentLength, static_cast<int32_t>(i));
			bolt->Init(lightnings, lineRendererPrefab, lightRendererPrefab, Owner());
			bolt->InitLineRenderer();
			LightningBolts.push_back(std::move(bolt));
		}
		LightningBolt &bolt = *LightningBolts[i];
		if(!bolt.IsActive)
			bolt.Activate();
		bolt.DrawLightning(points[i], points[i + 1], random);
	}
	// Hides bolts left over from a longer chain: going from five links to two hides bolts 2, 3 and
	// 4 and keeps them for later.
	for(size_t i = links; i < LightningBolts.size(); ++i)
		if(LightningBolts[i]->IsActive)
			LightningBolts[i]->Deactive();

	if(edgeCollider)
	{
		// The points are in world space, while the collider takes them in its own object's frame,
		// so they are converted on each rebuild to follow that object as it moves or turns.
		const engine::Transform &frame = edgeCollider->Owner().GetTransform();
		localPoints.clear();
		for(engine::Vec2 point : points)
			localPoints.push_back(frame.InverseTransformPoint(point));
		edgeCollider->SetPoints(localPoints);
	}
}

} // namespace game
