/*
 * Builds levels into a headless scene and checks the outcome through the same systems the game
 * would ask: physics queries, the path-finding grid and the scene tree. Two tests make their level
 * records by hand with round coordinates, so expected hits can be worked out on paper; the last
 * one reads the shipped level files. Each test steps the scene after a build and queries only
 * then. The fixture registers the layers first, because the ray masks look up the wall layer by
 * name.
 */
#include "game/level/LevelLoader.h"

#include "engine/data/Resources.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Tags.h"
#include "game/level/LevelFile.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <filesystem>

namespace {

// A headless engine with physics and path-finding, and the game's wall and drawing layers.
class LevelLoaderTest : public ::testing::Test {
protected:
	LevelLoaderTest()
		: physics(scene.Engine().AddSystem<engine::PhysicsWorld>()), nav(scene.Engine().AddSystem<engine::NavSystem>())
	{
		engine::Layers::Register(6, "Wall");
		for(const char *name : {"Default", "Decor", "Wall"})
			engine::SortingLayers::Register(name);
	}

	// The answer holds for the whole grid cell containing p, so probe points should keep clear of
	// wall edges.
	bool BlockedAt(engine::Vec2 p) const { return nav.Grid().IsBlocked(nav.Grid().WorldToCell(p)); }

	// Must stay declared before the two references: members initialise in declaration order, and
	// both are bound to systems added to this scene's engine.
	test::HeadlessScene scene;
	engine::PhysicsWorld &physics;
	engine::NavSystem &nav;
};

TEST_F(LevelLoaderTest, WallsCollideOnTheWallLayerAndBlockTheGrid)
{
	game::LevelData level;
	level.cameraBounds = {0.f, 20.f, 0.f, 10.f};
	level.walls.push_back({"Block", {{{8.f, 2.f}, {10.f, 8.f}}, {}}, false});
	// An unnamed wall is found by its place in the list: this one has index 1 and is looked up
	// below as "Wall_1".
	level.walls.push_back({"", {{}, {{14.f, 1.f}, {18.f, 1.f}, {16.f, 5.f}}}, true});
	level.decorations.push_back({"Rug", "Disc", {3.f, 3.f}, {2.f, 2.f}, 0.f, engine::Colour::White(), 0});
	engine::GameObject &root = game::LevelLoader::Build(scene.Scene(), level);
	scene.Step();

	const engine::LayerMask walls = engine::LayerMask::Of({"Wall"});
	// The ray runs along y = 5, within the box's height of 2 to 8, so it meets the left face at x
	// = 8.
	const auto box = physics.Raycast({1.f, 5.f}, {1.f, 0.f}, 20.f, walls, false);
	ASSERT_TRUE(box);
	EXPECT_NEAR(box->point.x, 8.f, 0.05f);
	EXPECT_TRUE(box->collider->Owner().CompareTag("Wall"));
	EXPECT_EQ(box->collider->Owner().Name(), "Block");
	// Straight down from y = 9 onto the triangle's tip at (16, 5).
	const auto polygon = physics.Raycast({16.f, 9.f}, {0.f, -1.f}, 10.f, walls, false);
	ASSERT_TRUE(polygon);
	EXPECT_NEAR(polygon->point.y, 5.f, 0.05f);
	EXPECT_EQ(polygon->collider->Owner().Layer(), 6);
	// Between the two walls nothing is hit, and the decoration has no collider.
	EXPECT_FALSE(physics.Raycast({11.f, 9.5f}, {0.f, -1.f}, 9.f, walls, false));
	EXPECT_TRUE(physics.OverlapCircle({3.f, 3.f}, 0.5f, engine::LayerMask::All(), true).empty());

	EXPECT_TRUE(BlockedAt({9.f, 5.f}));
	// At y = 2 the triangle spans x 14.5 to 17.5, so this point is inside. At y = 4.5 its right
	// edge has drawn in to x = 16.25, which leaves (17.5, 4.5) open.
	EXPECT_TRUE(BlockedAt({16.f, 2.f}));
	EXPECT_FALSE(BlockedAt({5.f, 5.f}));
	EXPECT_FALSE(BlockedAt({12.f, 5.f}));
	// The polygon blocks by its outline, not its box: the box corner beside the slope is open.
	EXPECT_FALSE(BlockedAt({17.5f, 4.5f}));
	std::vector<engine::Vec2> path;
	// The box stands between the two points, so the path has to go round it, through the gap above
	// y = 8 or below y = 2.
	EXPECT_TRUE(nav.FindPath({5.f, 5.f}, {12.f, 5.f}, path));

	// Every wall and decoration is drawn; the box wall shows its front face under it.
	for(const char *name : {"Block", "Wall_1", "Rug"})
	{
		engine::GameObject *object = root.FindChild(name);
		ASSERT_NE(object, nullptr) << name;
		EXPECT_NE(object->GetComponent<engine::SpriteRenderer>(), nullptr) << name;
	}
	engine::GameObject *face = root.FindChild("WallFace");
	ASSERT_NE(face, nullptr);
	EXPECT_LT(face->GetTransform().Position().y, 2.f) << "the face hangs below the wall's bottom edge";
	EXPECT_EQ(scene.ErrorCount(), 0);
}

// Decorations keep their authored layering; within one authored order the lower one is
// drawn in front of the higher.
TEST_F(LevelLoaderTest, DecorationsOfOneOrderStandInFrontOfThoseAboveThem)
{
	game::LevelData level;
	level.cameraBounds = {0.f, 20.f, 0.f, 10.f};
	level.decorations.push_back({"High", "Disc", {3.f, 6.f}, {1.f, 1.f}, 0.f, engine::Colour::White(), 0});
	level.decorations.push_back({"Low", "Disc", {3.f, 2.5f}, {1.f, 1.f}, 0.f, engine::Colour::White(), 0});
	level.decorations.push_back({"Rug", "Disc", {3.f, 9.f}, {4.f, 4.f}, 0.f, engine::Colour::White(), -1});
	engine::GameObject &root = game::LevelLoader::Build(scene.Scene(), level);
	scene.Step();
	// Reads the final order on the renderer, not the authored one: High and Low are both authored
	// as 0 and must still come out different.
	const auto order = [&root](const char *name) {
		return root.FindChild(std::string("Decorations/") + name)->GetComponent<engine::SpriteRenderer>()->OrderInLayer();
	};
	EXPECT_GT(order("Low"), order("High"));
	EXPECT_GT(order("High"), order("Rug")) << "a lower authored order stays under, wherever it stands";
	EXPECT_GT(order("Low"), order("Rug"));
}

TEST_F(LevelLoaderTest, ShippedLevelsConnectTheirStartToEverySpawnPoint)
{
	// The asset root is static, not part of the scene, so it is kept here and put back for later
	// tests.
	const std::string previous = engine::Resources::Root();
	engine::Resources::SetRoot(SQUADFALL_TEST_ASSETS);
	for(int number = 1; number <= 9; ++number)
	{
		if(!std::filesystem::exists(std::string(SQUADFALL_TEST_ASSETS) + "/Levels/Level_" + std::to_string(number) + ".json"))
			continue;
		const auto result = game::LevelFile::ReadAsset(number);
		ASSERT_TRUE(result.level) << "level " << number;
		const game::LevelData &level = *result.level;
		engine::GameObject &root = game::LevelLoader::Build(scene.Scene(), level);
		scene.Step();
		std::vector<engine::Collider2D *> colliders;
		root.GetComponentsInChildren(colliders, false);
		// Counts only colliders whose owner is tagged "Wall", so others under the root don't
		// disturb the match with the wall records.
		const auto walls = std::count_if(colliders.begin(), colliders.end(), [](engine::Collider2D *c) { return c->Owner().CompareTag("Wall"); });
		EXPECT_EQ(static_cast<size_t>(walls), level.walls.size()) << "level " << number;
		// Zombies must be able to walk from every spawn point to the squad.
		const engine::Vec2 start = level.phaseManager.listPosSpawPlayer[0];
		for(const game::GroundSpawnPoint &spawn : level.phaseManager.listGroundSpawnZombie)
		{
			std::vector<engine::Vec2> path;
			EXPECT_TRUE(nav.FindPath(spawn.position, start, path))
				<< "level " << number << ": no path from (" << spawn.position.x << ", " << spawn.position.y << ")";
		}
		// All levels share one scene and grid; walls left standing could block paths in the next
		// level.
		root.Destroy();
		scene.Step();
	}
	engine::Resources::SetRoot(previous);
	EXPECT_EQ(scene.ErrorCount(), 0);
}

} // namespace
