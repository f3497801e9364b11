/*
 * Tests reading and validating level files, from a small level held as text to the levels shipped
 * with the game. Most cases edit one thing in a copy of the small level, parse it again and expect
 * no level and a single error that starts with the file name and the JSON path. Others call the
 * validator directly for values that text cannot express, or compare bonus mode with the level
 * number. The last test reads all nine shipped levels and checks how they progress from one to the
 * next.
 */
#include "game/level/LevelFile.h"

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using engine::Json;

// The smallest winnable level: a room of two waves and a boss with a doorway into a
// second room, a wall, a polygon obstacle, a start point, two teammate drop points and
// two spawn points.
const char *kLevel = R"({
	"levelInfo": {"levelType": "Dark"},
	"cameraBounds": {"left": 0, "right": 20, "bottom": 0, "top": 10},
	"walls": [
		{"min": [8, 0], "max": [9, 6]},
		{"points": [[14, 6], [16, 6], [15, 8]], "obstacle": true}
	],
	"decorations": [{"shape": "Disc", "position": [3, 3], "size": [1, 1], "colour": [10, 20, 30]}],
	"rooms": [{
		"titleRoom": "Hall",
		"listWaveInfo": [
			{"zombieEndWave": 10, "listZombieInfo": [{"zombieType": "Normal", "levelZombie": 1, "percentageShow": 100}]},
			{"zombiePerWaveCount": [2, 3], "maxZombieOnMap": 6, "zombieEndWave": 12,
				"listZombieInfo": [{"zombieType": "SpeedZombie", "levelZombie": 2, "percentageShow": 50}]}
		],
		"listBossInfor": [{"bossType": "Boss_3", "levelBoss": 2, "levelBossEasy": 1}]
	}, {
		"titleRoom": "Yard",
		"listWaveInfo": [{"zombieEndWave": 5, "listZombieInfo": [{"zombieType": "Normal", "levelZombie": 1, "percentageShow": 1}]}],
		"listBossInfor": []
	}],
	"roomTriggers": [{"idRoom": 1, "area": {"min": [1, 1], "max": [2, 2]}}],
	"props": [{"kind": "Barrel", "position": [12, 2]}],
	"phaseManager": {
		"listPosSpawPlayer": [[2, 5]],
		"listPosSpawnTeamate": [[3, 5], [4, 5]],
		"listGroundSpawnZombie": [{"position": [18, 2]}, {"position": [18, 8], "isWaitSpawn": true}]
	}
})";

// Parses the text anew on each call, so an edit made by one case cannot leak into the next. The
// level must stay valid in every respect, including reachability: the first wall ends at y 6 under
// a top of 10, and that gap is the way between the squad's start and the zombie spawn points.
Json Base()
{
	return *engine::JsonDocument::Parse(kLevel, "base");
}

// Turns the edited tree back into text, so the change passes through the same reading and
// validation as a real file. Errors are therefore recognised by their JSON path and not by a line
// in the text above.
game::LevelFile::Result ParseEdited(const std::function<void(Json &)> &edit)
{
	Json level = Base();
	edit(level);
	return game::LevelFile::Parse(level.dump(), "Levels/Test.json");
}

TEST(LevelFileTest, ReadsEveryRecordOfAValidLevel)
{
	engine::LogCapture log;
	const auto result = game::LevelFile::Parse(kLevel, "Levels/Test.json");
	// Fatal, because the level is dereferenced on the next line.
	ASSERT_TRUE(result.level) << (result.errors.empty() ? "" : result.errors[0]);
	const game::LevelData &level = *result.level;
	EXPECT_EQ(level.levelInfo.levelType, game::LevelType::Dark);
	EXPECT_FLOAT_EQ(level.cameraBounds.right, 20.f);
	ASSERT_EQ(level.walls.size(), 2u);
	EXPECT_TRUE(level.walls[1].shape.IsPolygon());
	EXPECT_TRUE(level.walls[1].obstacle);
	ASSERT_EQ(level.rooms.size(), 2u);
	const game::RoomInfo &room = level.rooms[0];
	ASSERT_EQ(room.listWaveInfo.size(), 2u);
	// Left-out wave fields keep their defaults; written ones are taken.
	EXPECT_FLOAT_EQ(room.listWaveInfo[0].zombiePerWaveCount.y, 6.f);
	EXPECT_EQ(room.listWaveInfo[0].maxZombieOnMap, 15);
	EXPECT_EQ(room.listWaveInfo[1].maxZombieOnMap, 6);
	EXPECT_EQ(room.listWaveInfo[1].listZombieInfo[0].zombieType, game::ZombieType::SpeedZombie);
	EXPECT_EQ(room.listBossInfor[0].bossType, game::BossType::Boss_3);
	// The field is left out of the file and -1 means no tutorial spawn point; 0 would name the
	// first one.
	EXPECT_EQ(room.tutorialZombieGroundSpawn, -1);
	EXPECT_TRUE(level.phaseManager.listGroundSpawnZombie[1].isWaitSpawn);
	// Also absent from the file, so 2 is the default.
	EXPECT_EQ(level.phaseManager.widthArea, 2);
	EXPECT_EQ(level.props[0].kind, "Barrel");
	EXPECT_EQ(game::LevelFile::ResourcePath(3), "Levels/Level_3");
}

// Four thin walls boxing in the point (x, y) with room for a member to stand on it.
void SealAround(Json &level, float x, float y)
{
	// The inside is 1.6 wide and 2.7 high, with more space above the point than below it. Around
	// (18, 2) it spans x 17.2 to 18.8 and y 1.2 to 3.9.
	const float side = 0.8f, below = 0.8f, above = 1.9f, thick = 0.1f;
	// Each row is left, bottom, right, top, in the order bottom wall, top wall, left wall, right
	// wall. The bottom and top walls stick out by the thickness on both sides, which closes the
	// corners.
	const float boxes[4][4] = {{x - side - thick, y - below - thick, x + side + thick, y - below},
		{x - side - thick, y + above, x + side + thick, y + above + thick},
		{x - side - thick, y - below, x - side, y + above}, {x + side, y - below, x + side + thick, y + above}};
	for(const auto &b : boxes)
		level["walls"].push_back(Json{{"min", Json::array({b[0], b[1]})}, {"max", Json::array({b[2], b[3]})}});
}

// One way to spoil the valid level. The edit must break exactly one rule, since a second error
// fails the case even when the expected one is present.
struct BadCase {
	const char *what;
	std::function<void(Json &)> edit;
	const char *expected;   // the start of the only error: file and JSON path
};

void ExpectOnlyError(const BadCase &c)
{
	engine::LogCapture log;
	const auto result = ParseEdited(c.edit);
	// A single error is enough to withhold the whole level; there is no partly read result.
	EXPECT_FALSE(result.level) << c.what;
	// Fatal, so that errors[0] is not read from an empty list. It leaves only this helper, and the
	// calling loop goes on with its next case.
	ASSERT_EQ(result.errors.size(), 1u) << c.what << ": " << (result.errors.empty() ? "none" : result.errors[0]);
	// rfind from position 0 tests for a prefix, so an expected text may stop before wording or
	// numbers that are not meant to be pinned.
	EXPECT_EQ(result.errors[0].rfind(c.expected, 0), 0u) << c.what << ": " << result.errors[0];
}

TEST(LevelFileTest, UnreadableFieldsNameTheFileAndThePath)
{
	// These edits make a field unreadable, as opposed to readable but senseless. A wrong value is
	// reported at its own path, down to the index of a single corner. A missing field is reported
	// at the object that should hold it, which is why "rooms" has no path in front and the lost
	// corner is named at walls[0].
	const std::vector<BadCase> cases{
		{"missing rooms", [](Json &j) { j.erase("rooms"); }, "Levels/Test.json: missing field \"rooms\""},
		{"unknown zombie", [](Json &j) { j["rooms"][0]["listWaveInfo"][1]["listZombieInfo"][0]["zombieType"] = "Ghoul"; },
			"Levels/Test.json: rooms[0].listWaveInfo[1].listZombieInfo[0].zombieType: \"Ghoul\" is not a zombie kind"},
		{"unknown boss", [](Json &j) { j["rooms"][0]["listBossInfor"][0]["bossType"] = "Boss_13"; },
			"Levels/Test.json: rooms[0].listBossInfor[0].bossType: \"Boss_13\" is not a boss kind"},
		{"unknown level type", [](Json &j) { j["levelInfo"]["levelType"] = "Dim"; },
			"Levels/Test.json: levelInfo.levelType: \"Dim\""},
		{"kill count as text", [](Json &j) { j["rooms"][0]["listWaveInfo"][0]["zombieEndWave"] = "ten"; },
			"Levels/Test.json: rooms[0].listWaveInfo[0].zombieEndWave: expected an integer"},
		{"corner as text", [](Json &j) { j["walls"][1]["points"][2] = Json::array({"a", 1}); },
			"Levels/Test.json: walls[1].points[2]: expected a number"},
		{"point of one number", [](Json &j) { j["phaseManager"]["listGroundSpawnZombie"][0]["position"] = Json::array({1}); },
			"Levels/Test.json: phaseManager.listGroundSpawnZombie[0].position: expected [x, y]"},
		{"unknown prop", [](Json &j) { j["props"][0]["kind"] = "Box"; }, "Levels/Test.json: props[0].kind: \"Box\""},
		{"colour channel", [](Json &j) { j["decorations"][0]["colour"] = Json::array({300, 0, 0}); },
			"Levels/Test.json: decorations[0].colour: a colour channel"},
		{"wall without corners", [](Json &j) { j["walls"][0].erase("max"); }, "Levels/Test.json: walls[0]: missing field \"max\""},
	};
	for(const BadCase &c : cases)
		ExpectOnlyError(c);
}

TEST(LevelFileTest, BrokenJsonNamesTheFileLineAndColumn)
{
	// The stray comma is on the second line. The expected prefix ends right after the line number,
	// so the column is not pinned.
	const auto result = game::LevelFile::Parse("{\n\t\"rooms\": [,]\n}", "Levels/Level_4.json");
	EXPECT_FALSE(result.level);
	ASSERT_EQ(result.errors.size(), 1u);
	EXPECT_EQ(result.errors[0].rfind("Levels/Level_4.json:2:", 0), 0u) << result.errors[0];
}

TEST(LevelFileTest, ValidatorRejectsLevelsThatCannotBeWonOrPointOutside)
{
	// Some edits need a second change to stay at one error. "no rooms" also drops the doorways, as
	// one of them leads to room 1, and "empty waves" also drops the boss, which would outnumber
	// zero waves. Coordinates are picked against the base level: (8.5, 3) is within the wall from
	// x 8 to 9, (15, 7) within the triangle, (21, 2) past the right bound of 20. The concave
	// polygon turns inward at (11, 7).
	const std::vector<BadCase> cases{
		{"no rooms", [](Json &j) { j["rooms"] = Json::array(); j["roomTriggers"] = Json::array(); },
			"Levels/Test.json: rooms: a level needs at least one room"},
		{"empty waves",
			[](Json &j) { j["rooms"][0]["listWaveInfo"] = Json::array(); j["rooms"][0]["listBossInfor"] = Json::array(); },
			"Levels/Test.json: rooms[0].listWaveInfo: the wave list is empty"},
		{"wave of no kills", [](Json &j) { j["rooms"][0]["listWaveInfo"][1]["zombieEndWave"] = 0; },
			"Levels/Test.json: rooms[0].listWaveInfo[1].zombieEndWave: a wave must need at least one kill"},
		{"more bosses than waves",
			[](Json &j) {
				// The room starts with one boss and two waves. A single copy would make two
				// against two, which is not more, so it takes two copies to reach three.
				for(int i = 0; i < 2; ++i)
					j["rooms"][0]["listBossInfor"].push_back(j["rooms"][0]["listBossInfor"][0]);
			},
			"Levels/Test.json: rooms[0].listBossInfor: more bosses (3) than waves (2)"},
		{"mix of bosses only",
			[](Json &j) { j["rooms"][0]["listWaveInfo"][0]["listZombieInfo"][0]["zombieType"] = "Boss"; },
			"Levels/Test.json: rooms[0].listWaveInfo[0].listZombieInfo: the mix has no zombie"},
		{"mix of no weight",
			[](Json &j) { j["rooms"][0]["listWaveInfo"][0]["listZombieInfo"][0]["percentageShow"] = 0; },
			"Levels/Test.json: rooms[0].listWaveInfo[0].listZombieInfo: the mix has no zombie"},
		{"cap below the batch", [](Json &j) { j["rooms"][0]["listWaveInfo"][1]["maxZombieOnMap"] = 2; },
			"Levels/Test.json: rooms[0].listWaveInfo[1].maxZombieOnMap: the cap"},
		{"batch reversed", [](Json &j) { j["rooms"][0]["listWaveInfo"][1]["zombiePerWaveCount"] = Json::array({3, 2}); },
			"Levels/Test.json: rooms[0].listWaveInfo[1].zombiePerWaveCount"},
		{"easy room without easy waves", [](Json &j) { j["rooms"][0]["isEasyRoom"] = true; },
			"Levels/Test.json: rooms[0].listWaveInfoEasy: the wave list is empty"},
		{"bonus level without bonus waves",
			[](Json &j) {
				// Bonus mode asks for bonus waves in the rooms, and neither room has them in the
				// base level.
				j["phaseManager"]["isLevelBonus"] = true;
				// Gives the second room its bonus waves, so that only the first room is left to be
				// reported.
				j["rooms"][1]["listWaveInfoLevelBonus"] = j["rooms"][1]["listWaveInfo"];
			},
			"Levels/Test.json: rooms[0].listWaveInfoLevelBonus: the wave list is empty"},
		{"spawn point in a wall", [](Json &j) { j["phaseManager"]["listGroundSpawnZombie"][1]["position"] = Json::array({8.5, 3}); },
			"Levels/Test.json: phaseManager.listGroundSpawnZombie[1].position: (8.5, 3) lies inside walls[0]"},
		{"spawn point in a polygon", [](Json &j) { j["phaseManager"]["listGroundSpawnZombie"][0]["position"] = Json::array({15, 7}); },
			"Levels/Test.json: phaseManager.listGroundSpawnZombie[0].position: (15, 7) lies inside walls[1]"},
		{"spawn point outside", [](Json &j) { j["phaseManager"]["listGroundSpawnZombie"][0]["position"] = Json::array({21, 2}); },
			"Levels/Test.json: phaseManager.listGroundSpawnZombie[0].position: (21, 2) lies outside the camera bounds"},
		{"no spawn points", [](Json &j) { j["phaseManager"]["listGroundSpawnZombie"] = Json::array(); },
			"Levels/Test.json: phaseManager.listGroundSpawnZombie: a level needs at least one zombie spawn point"},
		{"no start point", [](Json &j) { j["phaseManager"]["listPosSpawPlayer"] = Json::array(); },
			"Levels/Test.json: phaseManager.listPosSpawPlayer: the list needs at least one point"},
		{"prop outside", [](Json &j) { j["props"][0]["position"] = Json::array({5, -1}); },
			"Levels/Test.json: props[0].position: (5, -1) lies outside"},
		{"trigger to a missing room", [](Json &j) { j["roomTriggers"][0]["idRoom"] = 2; },
			"Levels/Test.json: roomTriggers[0].idRoom: no room 2"},
		{"trigger into the first room", [](Json &j) { j["roomTriggers"][0]["idRoom"] = 0; },
			"Levels/Test.json: roomTriggers[0].idRoom: a doorway cannot lead into room 0"},
		{"one teammate drop point", [](Json &j) { j["phaseManager"]["listPosSpawnTeamate"].erase(1); },
			"Levels/Test.json: phaseManager.listPosSpawnTeamate: a level needs at least two teammate drop points"},
		{"teammate drop point in a wall", [](Json &j) { j["phaseManager"]["listPosSpawnTeamate"][0] = Json::array({8.5, 1}); },
			"Levels/Test.json: phaseManager.listPosSpawnTeamate[0]: (8.5, 1) lies inside walls[0]"},
		{"mission spot outside",
			[](Json &j) { j["rooms"][1]["listMissionInRoom"] = Json::parse(R"([{"missionType": "Rescue", "missionName": "LampMedRoom", "position": [30, 1]}])"); },
			"Levels/Test.json: rooms[1].listMissionInRoom[0].position: (30, 1) lies outside"},
		{"tutorial spawn missing", [](Json &j) { j["rooms"][0]["tutorialZombieGroundSpawn"] = 2; },
			"Levels/Test.json: rooms[0].tutorialZombieGroundSpawn: no spawn point 2"},
		{"concave polygon",
			[](Json &j) { j["walls"][1]["points"] = Json::parse("[[10, 6], [13, 6], [11, 7], [10, 9]]"); },
			"Levels/Test.json: walls[1].points: a polygon must be convex"},
		{"inverted bounds", [](Json &j) { j["cameraBounds"]["top"] = -1; }, "Levels/Test.json: cameraBounds: left must be"},
		{"last room's doorway walled in", [](Json &j) { j["walls"].push_back(Json::parse(R"({"min": [0.5, 0.5], "max": [2.5, 2.5]})")); },
			"Levels/Test.json: rooms[1]: the last room cannot be reached from the first"},
		{"last room with nothing to clear",
			[](Json &j) { j["rooms"][1]["listWaveInfo"] = Json::array(); },
			"Levels/Test.json: rooms[1].listWaveInfo: the wave list is empty, so the room can never be cleared"},
		{"zombie hole sealed off", [](Json &j) { SealAround(j, 18, 2); },
			"Levels/Test.json: phaseManager.listGroundSpawnZombie[0].position: zombies coming out here cannot reach the squad"},
		{"teammate drop sealed off",
			[](Json &j) {
				// The drop is moved before it is sealed. Around its old place (4, 5) the box would
				// begin at x 3.1, right beside the other drop at (3, 5), and could disturb that
				// one too; around 5.5 it begins at 4.6.
				j["phaseManager"]["listPosSpawnTeamate"][1] = Json::array({5.5, 4});
				SealAround(j, 5.5, 4);
			},
			"Levels/Test.json: phaseManager.listPosSpawnTeamate[1]: the squad cannot walk to this teammate drop"},
	};
	for(const BadCase &c : cases)
		ExpectOnlyError(c);
}

TEST(LevelFileTest, ValidatorRejectsKindsOutsideTheEnumerations)
{
	// Unknown names in the text are already refused while reading, so kinds outside the
	// enumerations are cast into a level that parsed well and handed straight to Validate.
	engine::LogCapture log;
	game::LevelData level = *game::LevelFile::Parse(kLevel, "x").level;
	// The mix of this wave had one entry, so the odd one is reported at index 1.
	level.rooms[0].listWaveInfo[0].listZombieInfo.push_back({"odd", static_cast<game::ZombieType>(42), 1.f, 1.f});
	level.rooms[0].listBossInfor[0].bossType = static_cast<game::BossType>(12);
	const auto errors = game::LevelFile::Validate(level, "Levels/Test.json");
	// Both faults must be listed in one pass, so the validator may not stop at the first.
	ASSERT_EQ(errors.size(), 2u);
	EXPECT_EQ(errors[0], "Levels/Test.json: rooms[0].listWaveInfo[0].listZombieInfo[1].zombieType: unknown zombie kind 42");
	EXPECT_EQ(errors[1], "Levels/Test.json: rooms[0].listBossInfor[0].bossType: unknown boss kind 12");
}

TEST(LevelFileTest, BonusModeMatchesTheLevelNumber)
{
	engine::LogCapture log;
	game::LevelData level = *game::LevelFile::Parse(kLevel, "x").level;
	for(int number = 1; number <= 9; ++number)
	{
		// Spelled out number by number and not computed, so it checks IsBonusNumber independently.
		// 1 is odd yet no bonus level.
		const bool bonus = number == 3 || number == 5 || number == 7 || number == 9;
		EXPECT_EQ(game::LevelFile::IsBonusNumber(number), bonus) << number;
		// The flag stays off for all nine numbers: the bonus numbers must then report a mismatch,
		// and the others must pass without errors.
		level.phaseManager.isLevelBonus = false;
		const auto errors = game::LevelFile::ValidateNumber(level, number, "Levels/Level_" + std::to_string(number) + ".json");
		ASSERT_EQ(errors.size(), bonus ? 1u : 0u) << number;
		if(bonus)
		{
			EXPECT_EQ(errors[0].rfind("Levels/Level_" + std::to_string(number) + ".json: phaseManager.isLevelBonus: level", 0), 0u) << errors[0];
		}
	}
}

TEST(LevelFileTest, ShippedLevelsReadValidateAndFollowTheSequence)
{
	// The resource root is shared by all tests in the process, so the old one is remembered here
	// and put back on the last line.
	const std::string previous = engine::Resources::Root();
	engine::Resources::SetRoot(SQUADFALL_TEST_ASSETS);
	int dark = 0;
	// Starts at zero, so the first level passes the comparison with whatever number of bosses it
	// has.
	int64_t previousBosses = 0;
	for(int number = 1; number <= 9; ++number)
	{
		const auto result = game::LevelFile::ReadAsset(number);
		ASSERT_TRUE(result.level) << "level " << number << ": " << (result.errors.empty() ? "" : result.errors[0]);
		const game::LevelData &level = *result.level;
		// The comparison adds 1 or 0. It is counted ahead of the skip below, so dark bonus levels
		// are included.
		dark += level.levelInfo.levelType == game::LevelType::Dark;
		// Level 1 teaches; the odd levels from 3 on (even indices) are bonus levels.
		EXPECT_EQ(level.phaseManager.hasTutorial, number == 1) << "level " << number;
		const bool bonus = number >= 3 && number % 2 == 1;
		EXPECT_EQ(level.phaseManager.isLevelBonus, bonus) << "level " << number;
		EXPECT_GE(level.rooms.size(), 2u) << "level " << number;
		// The skip also leaves previousBosses untouched, so the boss comparison runs over levels
		// 1, 2, 4, 6 and 8 and sets level 4 against level 2, not against bonus level 3.
		if(bonus)
			continue;
		// Every other level ends with a boss in its last room, where it is won, and meets
		// at least as many bosses as the one before; its length is held to a few minutes,
		// so it grows harder by its zombies and bosses rather than by ever more kills.
		EXPECT_FALSE(level.rooms.back().listBossInfor.empty()) << "level " << number;
		// Sums only the normal wave lists; easy and bonus waves do not count towards the minimum
		// of 20.
		int64_t kills = 0;
		int64_t bosses = 0;
		for(const game::RoomInfo &room : level.rooms)
		{
			bosses += static_cast<int64_t>(room.listBossInfor.size());
			for(const game::WaveInfo &wave : room.listWaveInfo)
				kills += wave.zombieEndWave;
		}
		EXPECT_GE(kills, 20) << "level " << number;
		// An equal number is allowed, so bosses may stay level from one to the next but never
		// drop.
		EXPECT_GE(bosses, previousBosses) << "level " << number;
		previousBosses = bosses;
	}
	EXPECT_GE(dark, 2);
	engine::Resources::SetRoot(previous);
}

} // namespace
