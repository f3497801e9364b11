/*
 * Checks two kinds of pickup. A heal goes straight into the stored stock, while a shield needs the
 * level's third slot and stays on the ground with a message when that slot is taken. Both are
 * collected once, by touch, and a thrown pickup cannot be touched until its arc has ended.
 */
#include "game/items/ItemTestLevel.h"

#include "game/data/GameData.h"
#include "game/items/HealIngameController.h"
#include "game/items/ShieldIngameController.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::ItemTestLevel;

TEST(ItemKindIngameControllerTest, HealIsAlwaysCollectedIntoTheStockOnce)
{
	ItemTestLevel t;
	// The stock lives in shared game data and need not start at zero, so the test compares against
	// this earlier value.
	const int64_t stock = game::GameData::I().AmountItemIngame(game::ItemIngameType::Heal);
	engine::GameObject *object = t.Spawn(game::NamePrefabPool::HealIngame, {0.f, 0.f});
	auto *heal = object->GetComponent<game::HealIngameController>();
	// Slot three is filled first to show that a heal does not depend on it.
	t.level->CollectItemSlot3(game::ItemIngameType::BlackHole);
	t.Member({0.f, 0.f});
	t.Member({0.1f, 0.f});   // two members on it in the same step
	t.RunSeconds(1.0);
	EXPECT_TRUE(heal->hasCollect);
	EXPECT_EQ(game::GameData::I().AmountItemIngame(game::ItemIngameType::Heal), stock + 1);
	EXPECT_EQ(t.level->coinCollect, 1);
	EXPECT_FALSE(object->ActiveSelf()) << "rose and went back to the pool";
}

TEST(ItemKindIngameControllerTest, SlotItemShowsMaxSlotAndStaysWhileSlotThreeIsTaken)
{
	ItemTestLevel t;
	t.level->CollectItemSlot3(game::ItemIngameType::BlackHole);
	engine::GameObject *object = t.Spawn(game::NamePrefabPool::ShieldIngame, {0.f, 0.f});
	auto *shield = object->GetComponent<game::ShieldIngameController>();
	t.Member({0.f, 0.f});
	t.Step(3);
	EXPECT_FALSE(shield->hasCollect);
	EXPECT_TRUE(shield->stillMovingMaxSlot);
	EXPECT_EQ(shield->valueText->Text(), "MAX SLOT");
	t.RunSeconds(1.5);
	EXPECT_FALSE(shield->stillMovingMaxSlot);
	EXPECT_TRUE(object->ActiveSelf()) << "left lying";
	EXPECT_EQ(t.level->itemCollectTypeSlot3, game::ItemIngameType::BlackHole);

	// With the slot free again, walking back over it collects it.
	t.level->UseItemIngame(game::ItemIngameType::BlackHole);
	// The member never moves, so switching the collider off for a step and on again produces the
	// new contact that walking back would give.
	shield->myCollider->SetEnabled(false);
	t.Step();
	shield->EnableCollider();
	t.RunSeconds(1.0);
	EXPECT_TRUE(shield->hasCollect);
	EXPECT_EQ(t.level->itemCollectTypeSlot3, game::ItemIngameType::Shield);
}

TEST(ItemKindIngameControllerTest, ThrownPickupLandsWithinItsArcAndIsTakeableAfterIt)
{
	ItemTestLevel t;
	engine::GameObject *object = t.Spawn(game::NamePrefabPool::HealIngame, {0.f, 0.f});
	auto *heal = object->GetComponent<game::HealIngameController>();
	heal->EffectMoveItem({5.f, 5.f});
	EXPECT_FALSE(heal->myCollider->Enabled());
	// Slightly longer than the 0.3 s arc. The way to (5, 5) is about 7 units, which at 0.3 units
	// per second would take over 23 s.
	t.RunSeconds(0.34);
	EXPECT_TRUE(heal->myCollider->Enabled()) << "the arc lasts 0.3 s, not 0.3 units per second";
	const engine::Vec3 at = object->GetTransform().Position();
	// The landing point is scattered around the target, so the checks allow 1.5 units sideways and
	// 0.5 up or down.
	EXPECT_LE(std::abs(at.x - 5.f), 1.5f);
	EXPECT_LE(std::abs(at.y - 5.f), 0.5f);
}

} // namespace
