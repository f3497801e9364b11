#include "game/level/DamageNumbers.h"
#include "game/level/MapLook.h"

#include "tests/support/HeadlessScene.h"

#include "engine/render/GeneratedTexture.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using game::MapLook;

// Rooms read their floor from their names, numbered floors cycle so neighbours differ,
// and a room's banner splits the name the level file writes in one word.
TEST(MapLook, FloorsAndTitlesComeFromTheRoomNames)
{
	struct Case {
		const char *name;
		size_t index;
		MapLook::Floor floor;
		const char *title;
	};
	const Case cases[] = {{"Floor_Kitchen", 0, MapLook::Floor::Tiles, "Kitchen"},
		{"Floor_MedBay", 3, MapLook::Floor::Tiles, "Med Bay"}, {"Floor_Entrance", 1, MapLook::Floor::Planks, "Entrance"},
		{"Floor_Garage", 0, MapLook::Floor::Concrete, "Garage"}, {"Back_Yard", 0, MapLook::Floor::Grass, "Back Yard"},
		{"Floor_7", 1, MapLook::Floor::Tiles, "7"}, {"Floor_8", 2, MapLook::Floor::Concrete, "8"}};
	for(const Case &c : cases)
	{
		EXPECT_EQ(MapLook::FloorOf(c.name, c.index), c.floor) << c.name;
		EXPECT_EQ(MapLook::RoomTitle(c.name), c.title) << c.name;
	}
	EXPECT_TRUE(MapLook::IsFloorName("Floor_Lab"));
	EXPECT_FALSE(MapLook::IsFloorName("Rug_Lab"));
	EXPECT_TRUE(MapLook::IsRugName("Rug_Lab"));
}

// Every floor pattern is opaque and not flat: texture and variation, in the base tone.
TEST(MapLook, FloorPatternsAreOpaqueAndVaried)
{
	for(const char *name : {"floor_tiles", "floor_planks", "floor_concrete", "floor_grass"})
	{
		engine::GeneratedTexture texture;
		texture.name = name;
		texture.width = 96;
		texture.height = 64;
		texture.count = 4;
		texture.primary = engine::Colour::Rgb(90, 90, 90);
		std::vector<uint8_t> rgba;
		ASSERT_TRUE(texture.Generate(rgba)) << name;
		int lowest = 255, highest = 0;
		for(size_t i = 0; i < rgba.size(); i += 4)
		{
			EXPECT_EQ(rgba[i + 3], 255) << name;
			lowest = std::min<int>(lowest, rgba[i]);
			highest = std::max<int>(highest, rgba[i]);
		}
		EXPECT_GT(highest - lowest, 20) << name << ": a flat colour";
	}
}

// A blow shows its figures, large ones abbreviated; the oldest number gives way when all
// are showing, and each fades out after its time.
TEST(DamageNumbers, ShowFiguresAndFadeOut)
{
	test::HeadlessScene scene;
	game::DamageNumbers &numbers = scene.Create("DamageNumbers").AddComponent<game::DamageNumbers>();
	const auto shown = [&numbers] {
		std::vector<engine::TextRenderer *> texts;
		numbers.Owner().GetComponentsInChildren(texts, false);
		std::string digits;
		for(engine::TextRenderer *text : texts)
			if(text->Owner().Name() == "digit")
				digits += text->Text();
		return digits;
	};
	numbers.Show({0.f, 0.f}, 0, false);
	EXPECT_EQ(numbers.Showing(), 0);
	numbers.Show({0.f, 0.f}, 125, false);
	EXPECT_EQ(shown(), "125");
	numbers.Show({1.f, 0.f}, 48200, true);
	EXPECT_EQ(shown(), "12548K");
	EXPECT_EQ(numbers.Showing(), 2);
	for(int i = 0; i < game::DamageNumbers::kNumbers; ++i)
		numbers.Show({0.f, 0.f}, 7, false);
	EXPECT_EQ(numbers.Showing(), game::DamageNumbers::kNumbers);
	scene.RunSeconds(game::DamageNumbers::kSeconds + 0.1);
	EXPECT_EQ(numbers.Showing(), 0);
	EXPECT_EQ(shown(), "");
}
