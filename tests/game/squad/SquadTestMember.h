#pragma once

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/squad/CharacterZombieBase.h"
#include "support/GameTestWorld.h"

namespace test {

// The smallest squad member: the shared shooting cycle, and a count of its shots.
class SquadTestMember : public game::CharacterZombieBase {
public:
	int shots = 0;
	void Shoot() override { StartShootCycle(); }
	void StopShoot() override { StopShootCycle(); }
	void SpawnBulletShoot() override { ++shots; }
};

// A member object on the squad's layer, with its body and collider, at `at`.
inline SquadTestMember &MakeMember(GameTestWorld &world, engine::Vec2 at, bool withSetup = true)
{
	engine::GameObject &object = world.Create("Member", nullptr, false);
	object.SetTag("Player");
	object.SetLayer(8);
	object.GetTransform().SetPosition(at);
	object.AddComponent<engine::Rigidbody2D>();
	object.AddComponent<engine::CapsuleCollider2D>(engine::Vec2{0.6f, 1.6f}, engine::CapsuleDirection::Vertical,
		engine::Vec2{0.f, 0.8f});
	auto &member = object.AddComponent<SquadTestMember>();
	object.SetActive(true);
	if(withSetup)
		member.EnsureSetup();
	return member;
}

// A zombie stand-in on the target layer, tagged as the search expects, drawn by a sprite.
inline engine::GameObject &MakeTarget(GameTestWorld &world, engine::Vec2 at, const char *tag = "Enemy")
{
	engine::GameObject &object = world.Create("Target");
	object.SetTag(tag);
	object.SetLayer(7);
	object.GetTransform().SetPosition(at);
	object.AddComponent<engine::CircleCollider2D>(0.4f);
	object.AddComponent<engine::SpriteRenderer>();
	return object;
}

} // namespace test
