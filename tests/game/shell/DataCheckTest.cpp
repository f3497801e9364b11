/*
 * Damages a private copy of the shipped data and expects game::DataCheck::Run to report the damage
 * in words a person can act on. The fixture makes the copy before each test and deletes it
 * afterwards, so the shipped files stay untouched. A test changes files through Set or Write, then
 * searches the joined report for an expected piece of text.
 */
#include "game/shell/DataCheck.h"

#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Json;

// A copy of the shipped data with one file changed, as a careless edit or a hostile
// download would leave it.
class HostileDataFile : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
		// Names of parameterised tests contain a slash, as in AreReportedWithTheirBound/HugeBatch,
		// which would otherwise split the folder name into two path levels.
		std::replace(name.begin(), name.end(), '/', '-');
		folder = fs::path(::testing::TempDir()) / ("data-check-" + name);
		// Clears what an interrupted run may have left, since fs::copy refuses to overwrite
		// existing files with these options.
		fs::remove_all(folder);
		fs::copy(SQUADFALL_TEST_ASSETS, folder, fs::copy_options::recursive);
	}
	void TearDown() override { fs::remove_all(folder); }

public:
	std::string Read(const std::string &name) const
	{
		std::ifstream in(folder / name, std::ios::binary);
		std::ostringstream text;
		text << in.rdbuf();
		return text.str();
	}
	// Takes raw text, so a case can store content that is not valid JSON. The temporary stream
	// closes at the end of the statement, so the file is complete before the check reads it.
	void Write(const std::string &name, const std::string &text) const { std::ofstream(folder / name, std::ios::binary) << text; }
	// Sets every member named key, at any depth, to value.
	void Set(const std::string &name, const std::string &key, const Json &value) const
	{
		Json document = Json::parse(Read(name));
		// Walks the document with its own stack. A match is replaced before the children are
		// pushed, so no pointer into the old value is left waiting.
		std::vector<Json *> open{&document};
		while(!open.empty())
		{
			Json *node = open.back();
			open.pop_back();
			if(node->is_object() && node->contains(key))
				(*node)[key] = value;
			if(node->is_structured())
				for(Json &child : *node)
					open.push_back(&child);
		}
		Write(name, document.dump());
	}
protected:
	std::string Problems() const
	{
		std::string all;
		for(const std::string &line : game::DataCheck::Run(folder.string()))
			all += line + "\n";
		return all;
	}

	fs::path folder;
};

// The baseline for the other tests: with an empty report here, a message found there comes from
// the damage.
TEST_F(HostileDataFile, TheShippedDataIsSound) { EXPECT_EQ(Problems(), ""); }

TEST_F(HostileDataFile, AGapInTheLevelsIsReportedAndTheCheckGoesOn)
{
	fs::remove(folder / "Levels/Level_2.json");
	// A second fault in a later level; its message shows that the check did not stop at the gap.
	Set("Levels/Level_5.json", "maxZombieOnMap", 1000000000);
	const std::string problems = Problems();
	EXPECT_NE(problems.find("Levels/Level_2.json: missing; the levels run from 1 to 9"), std::string::npos) << problems;
	EXPECT_NE(problems.find("Levels/Level_5.json"), std::string::npos) << problems;
}

struct DataCase {
	const char *name;
	std::function<void(const HostileDataFile &)> damage;
	const char *reported;
};

// HostileDataFile already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HostileDataFiles : public HostileDataFile, public ::testing::WithParamInterface<DataCase> {};

TEST_P(HostileDataFiles, AreReportedWithTheirBound)
{
	GetParam().damage(*this);
	const std::string problems = Problems();
	EXPECT_NE(problems.find(GetParam().reported), std::string::npos) << problems;
}

INSTANTIATE_TEST_SUITE_P(DataCheck, HostileDataFiles,
	::testing::Values(
		DataCase{"HugeBatch", [](const auto &t) { t.Set("Levels/Level_1.json", "zombiePerWaveCount", Json::array({1, 1e9})); },
			"zombiePerWaveCount: a batch of 1e+09 is above the limit of 100"},
		DataCase{"HugeMapCap", [](const auto &t) { t.Set("Levels/Level_1.json", "maxZombieOnMap", 1000000000); },
			"maxZombieOnMap: 1000000000 zombies alive is above the limit of 300"},
		DataCase{"HugeKillCount", [](const auto &t) { t.Set("Levels/Level_4.json", "zombieEndWave", 1000000000); },
			"is above the limit of 10000"},
		DataCase{"CoinsEveryFrame", [](const auto &t) { t.Set("Levels/Level_2.json", "delayTimeSpawnSmallCoin", 0); },
			"delayTimeSpawnSmallCoin: 0 s is below the least of 1 s"},
		DataCase{"HugePoolStart", [](const auto &t) { t.Set("pool.json", "countStartSpawn", 1000000000); },
			"countStartSpawn: 1000000000 is above the limit of 1000"},
		DataCase{"HugeParticleCount", [](const auto &t) { t.Set("particles/explosion.json", "maxParticles", 1000000000); },
			"maxParticles 1e+09 is above the limit of 4096"},
		DataCase{"JunkStoreCatalogue", [](const auto &t) { t.Write("sim/store_catalogue.json", R"({"products":7})"); },
			"sim/store_catalogue.json: not a product list"},
		DataCase{"DeeplyNestedLevel",
			[](const auto &t) { t.Write("Levels/Level_3.json", std::string(200000, '[') + std::string(200000, ']')); },
			"Levels/Level_3.json:1:129: nested deeper than 128 levels"},
		DataCase{"DeeplyNestedSounds", [](const auto &t) { t.Write("audio/sounds.json", std::string(100000, '{')); },
			"audio/sounds.json:1:129: nested deeper than 128 levels"}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
