#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class SkeletonComponent;
class Transform;
} // namespace engine

namespace game {

// The supply crate (pool kind Airdrop): it falls from the sky onto its point, stands
// there smoking and marked, and a squad member standing next to it opens it with the
// action button; it then spills two item pickups and asks the level for the next crate.
// The crate's parts are its own children; it stays opened until the pool reuses it.
class AirDrop : public engine::Component {
public:
	engine::SkeletonComponent *mainSkeleton = nullptr;   // on the box, or none
	engine::GameObject *mesh = nullptr;                  // the box's drawing
	engine::GameObject *box = nullptr;                   // what falls
	engine::Transform *flyPos = nullptr;
	engine::Transform *brokenPos = nullptr;
	engine::Transform *standingPos = nullptr;
	engine::ParticleSystem *smokeFX = nullptr;
	engine::Collider2D *unboxCollider2D = nullptr;       // the opening area
	engine::Collider2D *flyingCollider2D = nullptr;      // a touch starts the landing
	float flyingSpeed = 3.f;                             // units per second
	engine::GameObject *waypoint = nullptr;              // the marker over the crate
	bool gotCoins = false;                               // opened
	bool isflew = false;                                 // landing started
	bool canOpen = false;
	bool airDropAvailable = false;                       // landed and not opened
	std::vector<ItemIngameType> itemIngameTypes{ItemIngameType::Heal, ItemIngameType::Shockware,
		ItemIngameType::FreezeArea, ItemIngameType::RocketRain, ItemIngameType::Shield};

	static constexpr float kSmokeScale = 0.8f;
	static constexpr float kSmokeGrowSeconds = 6.f;
	static constexpr std::string_view kOpenEvent = "ingame_user_open_airdrop_world";

	// Resets the crate taken from the pool and starts its fall.
	void SetUp();
	// Starts the fall once; later calls do nothing.
	void StartLanding();
	// Opens a landed crate once: two pickups come out and the next crate is asked for.
	void Open();
	// Called by the flying trigger when something touches it.
	void FlyingTouched(const engine::Contact &contact);

	// The pool kind of the pickup for an item kind (coins for kinds without a pickup).
	static NamePrefabPool PoolOfItem(ItemIngameType type);
	int PlayersInArea() const { return playersInArea; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnTriggerEnter(const engine::Contact &contact) override;
	void OnTriggerExit(const engine::Contact &contact) override;

private:
	void Broken();
	void Landed();
	void SpawnItems();
	void ShowWaypoint(bool show);
	void SetSortingLayer(std::string_view layer);
	void SetActionButton(bool show);
	bool MoveBox(engine::Transform *to, float speed, void (AirDrop::*arrived)());

	int playersInArea = 0;
};

} // namespace game
