// Stats sheets are shipped as CSV and, at authoring time, downloaded from a spreadsheet:
// a cut download or an error page must leave the sheet as it was.
#include "FuzzInput.h"

#include "game/data/CharacterStatsBaseData.h"
#include "game/data/GameConfig.h"
#include "game/data/ZombieStatsBaseData.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Both sheets are parsed once in LLVMFuzzerInitialize and afterwards only copied or read, so one
// input cannot influence the next.
game::CharacterStatsBaseData characterSheet;
game::ZombieStatsBaseData zombieSheet;

std::string ReadShipped(const std::string &path)
{
	// Binary mode keeps the file's line endings as they are; a file that cannot be opened gives
	// empty text.
	std::ifstream in(std::string(SQUADFALL_FUZZ_ASSETS) + "/" + path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

// Overloaded on the row type so that the ParseOver template picks the right comparison for either
// sheet.
bool SameRows(const game::CharacterStatsInfo &a, const game::CharacterStatsInfo &b)
{
	return a.levelName == b.levelName && a.level == b.level && a.maxHealth == b.maxHealth && a.damage == b.damage
		&& a.baseUpgradeCost == b.baseUpgradeCost && a.upgradeCostCoefficient == b.upgradeCostCoefficient;
}

bool SameRows(const game::ZombieStatsInfo &a, const game::ZombieStatsInfo &b)
{
	return a.levelName == b.levelName && a.level == b.level && a.type == b.type && a.maxHealth == b.maxHealth
		&& a.damage == b.damage && a.score == b.score;
}

// A failed parse keeps every row; a good one gives rows whose grown values stay defined
// at any level.
template<class Sheet>
void ParseOver(const Sheet &before, std::string_view text)
{
	// Parsing into a copy leaves before untouched as the reference for the checks below.
	Sheet sheet = before;
	std::string error;
	if(!sheet.ParseText(text, "fuzz.csv", error))
	{
		fuzz::Check(!error.empty(), "a refused sheet says why");
		// Checked before the loop because Check aborts on a mismatch: past this point, every level
		// up to LevelMax is in range for both sheets.
		fuzz::Check(sheet.LevelMax() == before.LevelMax(), "a refused sheet keeps its rows");
		for(int32_t level = 1; level <= sheet.LevelMax(); ++level)
			fuzz::Check(SameRows(*sheet.GetCharacterStatsInfoByLevel(level), *before.GetCharacterStatsInfoByLevel(level)),
				"a refused sheet keeps its values");
		return;
	}
	(void)Sheet::Problems(sheet.characterStatsInfos);
	// Levels count from 1, so a sheet with LevelMax 5 answers 1 to 5, and both 0 and 6 must give
	// null.
	fuzz::Check(sheet.GetCharacterStatsInfoByLevel(0) == nullptr, "level 0 has no row");
	fuzz::Check(sheet.GetCharacterStatsInfoByLevel(sheet.LevelMax() + 1) == nullptr, "no row past the last");
}

void GrowFirstRow(const game::CharacterStatsBaseData &sheet)
{
	// A null first row leaves nothing to grow.
	const game::CharacterStatsInfo *row = sheet.FirstRow();
	if(!row)
		return;
	// Covers levels below the first, ordinary ones and the int32_t maximum. The results are
	// dropped: the formulas only have to get through the extremes without a crash or a sanitizer
	// report.
	for(int32_t level : std::array<int32_t, 6>{-1, 0, 1, 2, 1000, 2'147'483'647})
	{
		(void)game::GameConfig::CharacterStatsUpgradeFormula(row->maxHealth, row->upgradeHealthCoefficient, level);
		(void)game::GameConfig::CharacterStatsUpgradeFormula(row->damage, row->upgradeDamageCoefficient, level);
		(void)game::GameConfig::CharacterStatsUpgradeFormula(row->baseUpgradeCost, row->upgradeCostCoefficient, level);
		(void)game::GameConfig::CharacterStatsUpgradeDiamondFormula(row->baseDiamondUpgradeCost,
			row->upgradeCostCoefficient, level);
	}
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	std::string error;
	// Set before parsing; the copies made in ParseOver carry the type along.
	zombieSheet.type = game::ZombieType::SpeedZombie;
	// A failure here aborts before the first input, since ParseOver needs sheets that already hold
	// shipped rows to compare against.
	fuzz::Check(characterSheet.ParseText(ReadShipped("sheets/characters/Ak47.csv"), "Ak47.csv", error)
			&& zombieSheet.ParseText(ReadShipped("sheets/zombies/SpeedZombie.csv"), "SpeedZombie.csv", error),
		"the shipped sheets parse");
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	const std::string_view text = fuzz::AsText(data, size);
	ParseOver(characterSheet, text);
	ParseOver(zombieSheet, text);

	// Starts empty, unlike the copies in ParseOver, so the growth formulas run only on a row that
	// came from this input.
	game::CharacterStatsBaseData grown;
	std::string error;
	if(grown.ParseText(text, "fuzz.csv", error))
		GrowFirstRow(grown);
	return 0;
}
