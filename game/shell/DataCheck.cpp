/*
 * Runs the game's own readers over one assets folder and gathers their complaints into a single
 * list, which stays empty when nothing is reported. Some readers return their errors, while others
 * only write to the log, so the second half runs under a log capture. The resource root is shared
 * by the whole program: it is switched for the check and put back at the end.
 */
#include "game/shell/DataCheck.h"

#include "engine/audio/SoundRecipeReader.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/StoreCatalogue.h"
#include "engine/render/ParticleDescriptor.h"
#include "engine/ui/AnimatorLibrary.h"
#include "engine/ui/Theme.h"
#include "game/data/GameCatalog.h"
#include "game/data/GameConfig.h"
#include "game/framework/PoolConfig.h"
#include "game/level/LevelFile.h"
#include "game/store/TrackingConfig.h"
#include "game/squad/RigLibrary.h"

#include <filesystem>
#include <optional>

namespace game {

namespace {

// The loaders report problems through the log; collect what they say.
void Collect(const engine::LogCapture &log, std::vector<std::string> &out)
{
	// Warnings are listed as well as errors.
	for(const auto &line : log.Lines())
		if(line.level != engine::LogLevel::Info)
			out.push_back(line.text);
}

} // namespace

std::vector<std::string> DataCheck::Run(const std::string &assetsRoot)
{
	std::vector<std::string> errors;
	if(!std::filesystem::is_directory(assetsRoot))
	{
		// Returns before the root is touched, so there is nothing to restore.
		errors.push_back(assetsRoot + ": not a folder");
		return errors;
	}
	// From here on each way out has to pass the SetRoot at the end, or later reads would go to the
	// checked folder.
	const std::string previousRoot = engine::Resources::Root();
	engine::Resources::SetRoot(assetsRoot);

	for(std::string &error : CheckAllData(assetsRoot))
		errors.push_back(std::move(error));

	// Levels are numbered from 1 to the level count with no gap; a missing one is reported
	// and the check goes on with the rest (and with any file past the count).
	const int levelCount = GameConfig::TotalLevel + 1;
	const auto levelFile = [&](int number) { return assetsRoot + "/" + LevelFile::ResourcePath(number) + ".json"; };
	// With a count of 50 and files up to 52, levels 51 and 52 are read too and the loop ends at
	// 53.
	for(int number = 1; number <= levelCount || std::filesystem::exists(levelFile(number)); ++number)
	{
		if(!std::filesystem::exists(levelFile(number)))
		{
			errors.push_back(LevelFile::ResourcePath(number) + ".json: missing; the levels run from 1 to "
				+ std::to_string(levelCount) + " with no gap");
			continue;
		}
		const LevelFile::Result level = LevelFile::ReadAsset(number);
		errors.insert(errors.end(), level.errors.begin(), level.errors.end());
	}

	const PoolConfig::Result pools = PoolConfig::ReadFile("pool.json");
	errors.insert(errors.end(), pools.errors.begin(), pools.errors.end());

	{
		// The capture has to be open before the readers below run, and Collect has to read it
		// before the block ends. The theme, animation and tracking loaders are called without
		// looking at a result, so their problems arrive only this way.
		engine::LogCapture log;
		if(const auto text = engine::Resources::ReadText("audio/sounds.json"))
			engine::SoundRecipeReader::Read(*text, "audio/sounds.json");
		else
			errors.push_back("audio/sounds.json: file not found");
		TrackingConfig::ReadAsset();
		if(const auto text = engine::Resources::ReadText(engine::StoreCatalogue::kAssetPath))
		{
			const std::optional<engine::StoreCatalogue> catalogue = engine::StoreCatalogue::Parse(*text);
			// A list that parses but holds no products is reported like one that does not parse.
			if(!catalogue || catalogue->Products().empty())
				errors.push_back(std::string(engine::StoreCatalogue::kAssetPath)
					+ ": not a product list (an object whose \"products\" lists products with an id and a type)");
		}
		else
			errors.push_back(std::string(engine::StoreCatalogue::kAssetPath) + ": file not found");
		engine::Theme theme;
		theme.LoadFile(assetsRoot + "/ui/theme.json");
		engine::AnimatorLibrary anims;
		anims.LoadFile(assetsRoot + "/ui/anims.json");
		std::error_code error;
		// With the error code, a folder that cannot be opened gives an empty walk instead of an
		// exception.
		for(const auto &entry : std::filesystem::directory_iterator(assetsRoot + "/particles", error))
			if(entry.path().extension() == ".json")
			{
				const std::string name = "particles/" + entry.path().filename().string();
				const auto text = engine::Resources::ReadText(name);
				if(!text || !engine::ParticleDescriptor::Parse(*text, name))
					errors.push_back(name + ": not a valid particle descriptor");
			}
		RigLibrary rigs(assetsRoot);
		rigs.Load();
		Collect(log, errors);
	}

	engine::Resources::SetRoot(previousRoot);
	return errors;
}

} // namespace game
