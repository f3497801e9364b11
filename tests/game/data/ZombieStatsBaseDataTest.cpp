/*
 * Parses small in-memory CSV sheets and compares the resulting row with the text, or the error
 * with the place of the bad cell. The header names the columns, and every value in the first
 * sheet's row is matched to its field by that name.
 */
#include "game/data/ZombieStatsBaseData.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *kHeader = "level,maxHealth,damage,attackSpeed,moveSpeed,attackRange,jumpRange,rangeTargetAxit,score,"
								"coinPercentage,factorCoin,timeBetweenSprintSpeed,timeEffectiveSprintSpeed,"
								"percentInscreaseSprintSpeed";

TEST(ZombieStatsBaseData, ColumnsFillTheFieldsOutOfDeclarationOrderAndRowsTakeTheSheetsKind)
{
	game::ZombieStatsBaseData sheet;
	// The sheet has no column for the kind, so it is set here before parsing and copied to the
	// row.
	sheet.type = game::ZombieType::TankZombie;
	std::string error;
	ASSERT_TRUE(sheet.ParseText(std::string(kHeader) + "\n2,120,12,0.7,1.5,1.4,4,9,30,40,5,6,2,80", "tank.csv", error))
		<< error;
	const game::ZombieStatsInfo &row = sheet.characterStatsInfos.at(0);
	// The name follows the row's position, not its level: the first row is LEVEL 1 although its
	// level is 2.
	EXPECT_EQ(row.levelName, "LEVEL 1");
	EXPECT_EQ(row.level, 2);
	EXPECT_EQ(row.type, game::ZombieType::TankZombie);
	EXPECT_EQ(row.maxHealth, 120);
	EXPECT_EQ(row.damage, 12);
	EXPECT_EQ(row.attackSpeed, 0.7f);
	EXPECT_EQ(row.moveSpeed, 1.5f);
	EXPECT_EQ(row.attackRange, 1.4f);
	EXPECT_EQ(row.jumpRange, 4.f);
	EXPECT_EQ(row.rangeTargetAxit, 9.f);
	EXPECT_EQ(row.score, 30);
	EXPECT_EQ(row.coinPercentage, 40.f);
	EXPECT_EQ(row.factorCoin, 5.f);
	EXPECT_EQ(row.timeBetweenSprintSpeed, 6.f);
	EXPECT_EQ(row.timeEffectiveSprintSpeed, 2.f);
	EXPECT_EQ(row.percentInscreaseSprintSpeed, 80.f);
}

TEST(ZombieStatsBaseData, TheScoreColumnIsAWholeNumber)
{
	game::ZombieStatsBaseData sheet;
	std::string error;
	EXPECT_FALSE(sheet.ParseText(std::string(kHeader) + "\n1,30,5,1,2.2,1.2,4,9,10.5,25,10,0,0,0", "normal.csv", error));
	EXPECT_NE(error.find("normal.csv:2: column 8 (score)"), std::string::npos) << error;
}

} // namespace
