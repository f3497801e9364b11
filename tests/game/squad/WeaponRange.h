#pragma once

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterTemplates.h"
#include "game/squad/CharacterZombieBase.h"
#include "support/GameTestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace test {

// A zombie that only writes down the hits it takes.
class TargetZombie : public game::ZombieBase {
public:
	std::vector<std::pair<int64_t, bool>> hits;
	int staysTaken = 0;

	void Hit(int64_t dame, bool isCritical) override { hits.emplace_back(dame, isCritical); }
	void HitWithStay(int64_t dame, bool isCritical) override
	{
		++staysTaken;
		hits.emplace_back(dame, isCritical);
	}
	void ActionDeadPrivate() override {}
};

// A level stretch with the pool, squad members made from their templates and target
// zombies standing on the targets' layer.
struct WeaponRange {
	GameTestWorld world;
	game::PoolingManager *pool = nullptr;

	WeaponRange()
	{
		pool = &world.Create("Pooling").AddComponent<game::PoolingManager>();
		pool->configFile.clear();
		world.Step();
	}

	template<class Kind>
	Kind &Member(game::CharacterNameType type, engine::Vec2 at = {})
	{
		engine::GameObject *object = world.Engine().GetTemplates().Instantiate(
			game::CharacterTemplates::PathOf(type), engine::SpawnArgs{nullptr, engine::Vec3{at.x, at.y, 0.f}, true});
		EXPECT_NE(object, nullptr);
		Kind *member = object->GetComponent<Kind>();
		EXPECT_NE(member, nullptr);
		world.Step();
		member->canShoot = true;
		return *member;
	}

	// A zombie standing with its feet at the point; its body is one unit tall around y + 1.
	TargetZombie &Zombie(engine::Vec2 feet)
	{
		engine::GameObject &object = world.Create("Zombie");
		object.SetTag("Enemy");
		object.SetLayer(7);
		object.GetTransform().SetPosition(engine::Vec3{feet.x, feet.y, 0.f});
		object.AddComponent<engine::CapsuleCollider2D>(
			engine::Vec2{0.8f, 1.6f}, engine::CapsuleDirection::Vertical, engine::Vec2{0.f, 1.f});
		return object.AddComponent<TargetZombie>();
	}

	// The active instances of a pool kind, in creation order.
	template<class T>
	std::vector<T *> Active(game::NamePrefabPool kind) const
	{
		std::vector<T *> out;
		if(const game::ParrentPoolInfo *info = pool->FindPool(kind))
			for(const auto &handle : info->listObject)
				if(engine::GameObject *object = handle.Get(); object && object->ActiveInHierarchy())
					if(T *component = object->GetComponent<T>())
						out.push_back(component);
		return out;
	}

	// Points the member's aim at the point and lets its weapon fire.
	static void Aim(game::CharacterZombieBase &member, engine::Vec2 point)
	{
		member.aimTrans->SetPosition(point);
		member.isShooting = true;
	}
};

} // namespace test
