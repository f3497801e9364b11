/*
 * Runs one supply crate through a chain of phases: SetUp resets it, StartLanding drops the box,
 * Broken plays the impact, Landed makes it openable and Open spills the pickups. Each phase starts
 * the next from a tween's or clip's completion, or directly when there is nothing to wait for, so
 * missing parts shorten the sequence but do not stall it. Four flags (isflew, canOpen,
 * airDropAvailable, gotCoins) guard against a phase running twice and decide whether the marker
 * and the action button may show. Trigger contacts count the members at the crate, and that count
 * drives the button.
 */
#include "game/squad/AirDrop.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PlayContext.h"
#include "game/framework/PoolingManager.h"
#include "game/items/ItemIngameControllerBase.h"
#include "game/items/ItemLevelLinks.h"
#include "game/store/TrackingManager.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

engine::Transform *ChildTransform(engine::GameObject &root, std::string_view name)
{
	engine::GameObject *child = root.FindChild(name);
	return child ? &child->GetTransform() : nullptr;
}

engine::Collider2D *ChildCollider(engine::GameObject &root, std::string_view name)
{
	engine::GameObject *child = root.FindChild(name);
	return child ? child->GetComponent<engine::Collider2D>() : nullptr;
}

} // namespace

// Kinds without a case of their own fall through to the coin pickup, so a new item kind yields
// coins until it gets a line here.
NamePrefabPool AirDrop::PoolOfItem(ItemIngameType type)
{
	switch(type)
	{
	case ItemIngameType::Heal: return NamePrefabPool::HealIngame;
	case ItemIngameType::Shockware: return NamePrefabPool::ShockwareIngame;
	case ItemIngameType::RocketRain: return NamePrefabPool::RocketRainIngame;
	case ItemIngameType::BlackHole: return NamePrefabPool::BlackHoleIngame;
	case ItemIngameType::FreezeArea: return NamePrefabPool::FreezeAreaIngame;
	case ItemIngameType::Shield: return NamePrefabPool::ShieldIngame;
	default: return NamePrefabPool::CoinIngame;
	}
}

// Parts assigned beforehand are kept, and the search by child name fills just the gaps. The mesh
// has to be resolved before the skeleton, which is looked up on it. A part that is not found stays
// null, which the other methods check for.
void AirDrop::OnCreate()
{
	engine::GameObject &self = Owner();
	if(!box)
		box = self.FindChild("Box");
	if(!mesh)
		mesh = self.FindChild("Mesh");
	if(!mainSkeleton && mesh)
		mainSkeleton = mesh->GetComponent<engine::SkeletonComponent>();
	if(!flyPos)
		flyPos = ChildTransform(self, "FlyPos");
	if(!brokenPos)
		brokenPos = ChildTransform(self, "BrokenPos");
	if(!standingPos)
		standingPos = ChildTransform(self, "StandingPos");
	if(!smokeFX)
		if(engine::GameObject *smoke = self.FindChild("Smoke"))
			smokeFX = smoke->GetComponent<engine::ParticleSystem>();
	if(!unboxCollider2D)
		unboxCollider2D = ChildCollider(self, "Unbox");
	if(!flyingCollider2D)
		flyingCollider2D = ChildCollider(self, "FlyingTrigger");
	if(!waypoint)
		waypoint = self.FindChild("WayPoint");
}

void AirDrop::OnEnable()
{
	// The marker follows what the player can see: hidden under pauses and after the end.
	EventDispatcher &bus = EventDispatcher::I();
	const auto hide = [this](const void *, const std::any &) { ShowWaypoint(false); };
	// Asking to show is harmless at any phase: ShowWaypoint also requires airDropAvailable, so
	// resuming the game does not mark a crate that is still falling or already opened.
	const auto show = [this](const void *, const std::any &) { ShowWaypoint(true); };
	bus.ListenWhileEnabled(*this, EventID::PauseGame, hide);
	bus.ListenWhileEnabled(*this, EventID::Win, hide);
	bus.ListenWhileEnabled(*this, EventID::Lose, hide);
	bus.ListenWhileEnabled(*this, EventID::ContinueGame, show);
	bus.ListenWhileEnabled(*this, EventID::PlayerRevive, show);
}

void AirDrop::SetUp()
{
	// A reused crate may still have a move running from its last life; left alive, it would pull
	// the box away and call Broken or Landed in the new one.
	engine::Tweens::KillTarget(Owner());
	if(box)
		engine::Tweens::KillTarget(*box);
	airDropAvailable = false;
	gotCoins = false;
	// Must be cleared before StartLanding below, which returns at once while it is set.
	isflew = false;
	canOpen = false;
	playersInArea = 0;
	if(waypoint)
		waypoint->SetActive(false);
	if(mesh)
		mesh->SetActive(false);
	if(smokeFX)
	{
		smokeFX->Stop();
		smokeFX->Clear();
		// Scaled to nothing here so that the growth in Landed starts from zero each time the crate
		// is used.
		smokeFX->Owner().GetTransform().SetLocalScale({0.f, 0.f});
	}
	if(unboxCollider2D)
		unboxCollider2D->SetEnabled(false);
	if(flyingCollider2D)
		flyingCollider2D->SetEnabled(true);
	// The fall is a tween from wherever the box is, so it has to be lifted to its start before
	// StartLanding.
	if(box && flyPos)
		box->GetTransform().SetPosition(flyPos->Position());
	StartLanding();
}

void AirDrop::FlyingTouched(const engine::Contact &contact)
{
	if(contact.self == flyingCollider2D && ItemLevelLinks::MemberOf(contact.other))
		StartLanding();
}

void AirDrop::StartLanding()
{
	if(isflew)
		return;
	isflew = true;
	if(flyingCollider2D)
		flyingCollider2D->SetEnabled(false);
	if(mesh)
		mesh->SetActive(true);
	SetSortingLayer("AboveWall");
	if(!MoveBox(brokenPos, flyingSpeed, &AirDrop::Broken))
		Broken();
}

// Returns false when no move was started, and then arrived will not be called: the caller has to
// run the next phase itself. The duration follows from the distance, so at the default speed of 3
// a path of 6 units takes 2 seconds.
bool AirDrop::MoveBox(engine::Transform *to, float speed, void (AirDrop::*arrived)())
{
	if(!box || !to || !box->ActiveInHierarchy())
		return false;
	engine::TweenOptions options;
	options.speedBased = true;
	// The tween can outlast the crate, so the callback holds a handle and does nothing once the
	// crate is gone.
	const engine::Handle<AirDrop> self = HandleAs<AirDrop>();
	options.onComplete = [self, arrived] {
		if(AirDrop *crate = self.Live())
			(crate->*arrived)();
	};
	return engine::Tweens::Move(*box, to->Position(), speed, std::move(options)) != engine::TweenId::None;
}

void AirDrop::Broken()
{
	// Brings the crate back from the layer above the walls to the characters' layer, then moves it
	// to its standing point at three times the falling speed, 9 units per second by default.
	const auto standUp = [this] {
		SetSortingLayer("Character");
		if(mainSkeleton && mainSkeleton->InstanceExists())
			mainSkeleton->State().SetAnimation(0, "idle2", false);
		if(!MoveBox(standingPos, 3.f * flyingSpeed, &AirDrop::Landed))
			Landed();
	};
	if(!mainSkeleton || !mainSkeleton->InstanceExists())
	{
		standUp();
		return;
	}
	// The crate stands up once the impact has played (a missing clip ends at the next update).
	engine::TrackEntry &broken = mainSkeleton->State().SetAnimation(0, "broken", false);
	const engine::Handle<AirDrop> self = HandleAs<AirDrop>();
	broken.onComplete = [self, standUp] {
		if(self.Live())
			standUp();
	};
}

void AirDrop::Landed()
{
	// The crate becomes available once per life; a second arrival would otherwise restart the
	// smoke and its growth.
	if(gotCoins || airDropAvailable)
		return;
	airDropAvailable = true;
	canOpen = true;
	// Has to follow the flag set above, because ShowWaypoint reads it.
	ShowWaypoint(true);
	// The opening area stays off during the fall, so members are counted only from the landing on.
	if(unboxCollider2D)
		unboxCollider2D->SetEnabled(true);
	if(smokeFX)
	{
		smokeFX->Play();
		engine::Tweens::Scale(smokeFX->Owner(), {kSmokeScale, kSmokeScale}, kSmokeGrowSeconds);
	}
}

void AirDrop::OnTriggerEnter(const engine::Contact &contact)
{
	// The flying trigger's touches come through its own component.
	if(contact.self != unboxCollider2D || !ItemLevelLinks::MemberOf(contact.other))
		return;
	++playersInArea;
	if(canOpen && !gotCoins)
		SetActionButton(true);
}

void AirDrop::OnTriggerExit(const engine::Contact &contact)
{
	if(contact.self != unboxCollider2D || !ItemLevelLinks::MemberOf(contact.other))
		return;
	// The button stays while any member still stands at the crate.
	playersInArea = std::max(0, playersInArea - 1);
	if(playersInArea == 0 && !gotCoins)
		SetActionButton(false);
}

// The button belongs to the level's play context, not to the crate, so its action goes through a
// handle and a press after the crate is gone does nothing. Without a play context there is no
// button to change.
void AirDrop::SetActionButton(bool show)
{
	PlayContext *play = PlayContext::Of(*this);
	if(!play)
		return;
	if(!show)
	{
		play->HideMissionAction();
		return;
	}
	const engine::Handle<AirDrop> self = HandleAs<AirDrop>();
	play->ShowMissionAction([self] {
		if(AirDrop *crate = self.Live())
			crate->Open();
	});
}

void AirDrop::Open()
{
	if(gotCoins || !canOpen)
		return;
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent(kOpenEvent);
	airDropAvailable = false;
	canOpen = false;
	if(mesh)
		mesh->SetActive(false);
	if(smokeFX)
		smokeFX->Stop();
	SetActionButton(false);
	// Set before SpawnItems switches the opening area off: contacts reported after that still
	// change the count, but leave the button alone.
	gotCoins = true;
	SpawnItems();
	ShowWaypoint(false);
	if(PlayContext *play = PlayContext::Of(*this))
		play->SpawnAirDrop();
}

// Draws a start index and releases that item and the one after it. With the default five kinds,
// last is 3, so start runs from 0 to 3, and a start of 3 gives RocketRain and Shield. The first
// and last kinds belong to one pair each, the middle ones to two. A list shorter than two releases
// nothing, yet the opening area is still switched off.
void AirDrop::SpawnItems()
{
	const size_t count = itemIngameTypes.size();
	if(count >= 2)
	{
		// Two neighbours of the list, so the pair is never one kind twice.
		const int32_t last = static_cast<int32_t>(count) - 2;
		const int32_t start = GetEngine().Random(engine::RandomStreamId::Gameplay).RangeInclusive(0, last);
		const engine::Vec3 at = Owner().GetTransform().Position();
		PoolingManager *pool = PoolingManager::TryGet();
		for(int32_t i = start; pool && i <= start + 1; ++i)
			if(engine::GameObject *item = pool->GetObject(PoolOfItem(itemIngameTypes[static_cast<size_t>(i)]), at))
				if(ItemIngameControllerBase *pickup = item->GetComponent<ItemIngameControllerBase>())
					pickup->EffectMoveItem(at.XY());
	}
	if(unboxCollider2D)
		unboxCollider2D->SetEnabled(false);
}

void AirDrop::ShowWaypoint(bool show)
{
	if(waypoint)
		waypoint->SetActive(show && airDropAvailable);
}

// The skeleton is set separately from the renderers under the mesh, so it changes layer even when
// no mesh is present.
void AirDrop::SetSortingLayer(std::string_view layer)
{
	if(mainSkeleton)
		mainSkeleton->SetSortingLayer(layer);
	if(!mesh)
		return;
	std::vector<engine::Renderer *> renderers;
	mesh->GetComponentsInChildren(renderers, true);
	for(engine::Renderer *renderer : renderers)
		renderer->SetSortingLayer(layer);
}

} // namespace game
