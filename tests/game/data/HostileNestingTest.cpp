// Every reader of outside JSON, given text nested tens of thousands deep (which once
// overflowed the stack), refuses it with a message naming the depth limit.
#include "engine/anim/SkeletonJson.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/core/Log.h"
#include "engine/data/DataErrors.h"
#include "engine/platform/RemoteConfigClient.h"
#include "engine/platform/StoreCatalogue.h"
#include "engine/render/ParticleDescriptor.h"
#include "engine/ui/AnimatorLibrary.h"
#include "engine/ui/Theme.h"
#include "game/data/GameDataSave.h"
#include "game/data/RemoteDefaults.h"
#include "game/framework/PoolConfig.h"
#include "game/items/ItemIngameData.h"
#include "game/level/LevelFile.h"
#include "game/squad/RigFile.h"
#include "game/store/AttributionCredentials.h"
#include "game/store/TrackingConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Readers report in different ways, so each row wraps one call behind a common signature. The
// errors list stays empty for a reader whose wrapper has no messages to hand over; its refusal
// then has to show up in the log.
struct Reader {
	const char *name;
	// Reads the text; true when the reader accepted it.
	std::function<bool(const std::string &text, std::vector<std::string> &errors)> read;
};

class HostileNesting : public ::testing::TestWithParam<Reader> {};

TEST_P(HostileNesting, IsRefusedWithTheLimitNamed)
{
	// The second text is broken JSON from its third brace on, since an object must begin with a
	// key, yet the depth message is still demanded, so a plain syntax error does not pass. The
	// third closes all its brackets and is well formed, which leaves depth as the fault to report.
	for(const std::string &text : {std::string(100000, '['), "{\"a\":" + std::string(80000, '{'),
			"{\"records\":" + std::string(50000, '[') + std::string(50000, ']') + "}"})
	{
		// Created inside the loop and before the read, so a message logged for one text cannot
		// satisfy the check for the next.
		engine::LogCapture log;
		std::vector<std::string> errors;
		EXPECT_FALSE(GetParam().read(text, errors));
		// Either route will do: the log or the returned errors.
		bool named = log.Contains("nested deeper than 128 levels");
		for(const std::string &error : errors)
			named = named || error.find("nested deeper than 128 levels") != std::string::npos;
		EXPECT_TRUE(named) << GetParam().name;
	}
}

// The generator at the end turns Reader::name into part of the test name, so names must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Readers, HostileNesting,
	::testing::Values(
		Reader{"Level", [](const std::string &t, auto &errors) {
			const game::LevelFile::Result r = game::LevelFile::Parse(t, "Levels/Level_1.json");
			errors = r.errors;
			return r.level.has_value();
		}},
		Reader{"Save", [](const std::string &t, auto &) { return game::GameDataSave::FromText(t).has_value(); }},
		Reader{"RemoteDefaults", [](const std::string &t, auto &errors) {
			return game::RemoteDefaults::Parse(t, "data/remote_defaults.json", errors).has_value();
		}},
		Reader{"ServedTexts", [](const std::string &t, auto &) {
			return engine::RemoteConfigClient::ParseServedTexts(t).has_value();
		}},
		Reader{"Pool", [](const std::string &t, auto &errors) {
			// This result is judged by its error list alone, so a refusal that recorded no error
			// would count as accepted.
			const game::PoolConfig::Result r = game::PoolConfig::Parse(t, "pool.json");
			errors = r.errors;
			return r.errors.empty();
		}},
		Reader{"Sounds", [](const std::string &t, auto &) {
			return engine::SoundRecipeReader::Read(t, "audio/sounds.json").errors == 0;
		}},
		Reader{"Particles", [](const std::string &t, auto &) {
			return engine::ParticleDescriptor::Parse(t, "smoke").has_value();
		}},
		Reader{"Rig", [](const std::string &t, auto &) { return game::RigFile::Load(t, "anim/zombies.json").Ok(); }},
		Reader{"Skeleton", [](const std::string &t, auto &) {
			return engine::LoadSkeletonData(t, "anim/example.json").has_value();
		}},
		Reader{"Theme", [](const std::string &t, auto &) { return engine::Theme().Parse(t, "ui/theme.json"); }},
		Reader{"Animations", [](const std::string &t, auto &) { return engine::AnimatorLibrary().Parse(t, "ui/anims.json"); }},
		Reader{"StoreCatalogue", [](const std::string &t, auto &) { return engine::StoreCatalogue::Parse(t).has_value(); }},
		Reader{"ItemStock", [](const std::string &t, auto &errors) {
			// The single error string is pushed even when empty, which does no harm: the search
			// finds nothing in it.
			game::ItemIngameData data;
			std::string error;
			const bool ok = game::ItemIngameData::Parse(t, data, error);
			errors.push_back(error);
			return ok;
		}},
		Reader{"Analytics", [](const std::string &t, auto &) {
			// Only the verdict leaves this wrapper. The collected errors are not copied out, so
			// the depth message must reach the log.
			engine::DataErrors errors("config/analytics.json");
			game::TrackingConfig::Parse(t, errors);
			return errors.Empty();
		}},
		Reader{"Attribution", [](const std::string &t, auto &) {
			// The parse result carries no verdict here, so a non-empty key stands for acceptance.
			return !game::AttributionCredentials::Parse(t).key.empty();
		}}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
