// squadfall: reads the command line, builds the engine, lets the game register itself
// and runs in a window, headless, or just long enough to write one screenshot.

#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "game/data/GameConfig.h"
#include "game/level/LevelFile.h"
#include "game/shell/BalanceReport.h"
#include "game/shell/DataCheck.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/ScreenCapture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A fresh folder under the system's temporary folder, so a headless run never touches
// the player's saves unless asked to.
std::string MakeTemporarySaveFolder()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "squadfall-XXXXXX").string();
	std::vector<char> buffer(pattern.begin(), pattern.end());
	buffer.push_back('\0');
	if(!mkdtemp(buffer.data()))
		return {};
	return std::string(buffer.data());
}

// A folder of this run only, removed with everything in it when the run ends.
struct TemporaryFolder {
	std::string path;
	TemporaryFolder() = default;
	TemporaryFolder(const TemporaryFolder &) = delete;
	TemporaryFolder &operator=(const TemporaryFolder &) = delete;
	~TemporaryFolder()
	{
		std::error_code error;
		if(!path.empty())
			std::filesystem::remove_all(path, error);
	}
};

// The data folder a run reads: the one asked for, or by default "assets" of the working
// folder, else the source tree's the build was made from, so the game starts from any
// folder. Empty when none is a folder.
std::string ResolveAssets(const std::string &asked)
{
	std::error_code error;
	if(std::filesystem::is_directory(asked, error))
		return asked;
	if(asked == engine::Settings{}.assetsRoot && std::filesystem::is_directory(SQUADFALL_BUILD_ASSETS, error))
		return SQUADFALL_BUILD_ASSETS;
	return {};
}

// A save folder given on the command line must exist or be made, and be a folder.
bool UsableSaveFolder(const std::string &folder, std::string &reason)
{
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	if(error)
	{
		reason = error.message();
		return false;
	}
	if(!std::filesystem::is_directory(folder, error))
	{
		reason = "not a folder";
		return false;
	}
	return true;
}

} // namespace

int main(int argc, char **argv)
{
	const std::vector<std::string> args(argv, argv + argc);
	engine::CommandLineResult parsed = engine::ParseCommandLine(args);
	if(parsed.exit)
	{
		std::fputs(parsed.output.c_str(), stdout);
		std::fputs(parsed.error.c_str(), stderr);
		return parsed.exitCode;
	}
	engine::Settings settings = parsed.settings;
	const std::string assets = ResolveAssets(settings.assetsRoot);
	if(!assets.empty())
		settings.assetsRoot = assets;
	if(settings.checkData)
	{
		engine::Log::SetInfoEnabled(false);
		const std::vector<std::string> problems = game::DataCheck::Run(settings.assetsRoot);
		for(const std::string &problem : problems)
			std::fprintf(stderr, "%s\n", problem.c_str());
		std::printf("squadfall: %zu problem(s) in the data of %s\n", problems.size(), settings.assetsRoot.c_str());
		return problems.empty() ? 0 : 1;
	}
	if(assets.empty())
	{
		std::fprintf(stderr, "squadfall: the data folder %s does not exist (give it with --assets DIR)\n",
			settings.assetsRoot.c_str());
		return 2;
	}
	std::string reason;
	if(!settings.saveDir.empty() && !UsableSaveFolder(settings.saveDir, reason))
	{
		std::fprintf(stderr, "squadfall: cannot keep saves in %s: %s\n", settings.saveDir.c_str(), reason.c_str());
		return 2;
	}
	const bool screenshot = !settings.screenshotPath.empty();
	if(settings.level && *settings.level > game::GameConfig::TotalLevel + 1)
	{
		std::fprintf(stderr, "squadfall: there are %d levels; --level %d does not exist\n%s",
			game::GameConfig::TotalLevel + 1, *settings.level, engine::CommandLineUsage().c_str());
		return 2;
	}
	if(settings.balance)
	{
		engine::Log::SetInfoEnabled(false);
		std::fputs(game::BalanceReport::Run(settings).c_str(), stdout);
		return 0;
	}
	// The log keeps to warnings and errors unless asked for everything.
	engine::Log::SetInfoEnabled(false);
	engine::Log::SetVerbose(settings.verbose);

	engine::RunMode mode;
	mode.window = !settings.headless && !screenshot;
	// Declared before the engine so that it outlives the engine's last save.
	TemporaryFolder temporary;
	if(!settings.saveDir.empty() && !screenshot)
		mode.saveFolder = settings.saveDir;
	else if(mode.window)
		// The player's saves only once a window is open; without a display the bot plays
		// the level on a fresh save, as a first run would.
		mode.chooseSaveFolder = [&](bool windowOpened, engine::Settings &effective) {
			if(windowOpened)
				return engine::ResolveSaveFolder(settings);
			effective.autoplay = true;
			temporary.path = MakeTemporarySaveFolder();
			return temporary.path;
		};
	else
	{
		temporary.path = mode.saveFolder = MakeTemporarySaveFolder();
		// A screenshot shows the save it is given but never changes it: it runs on a copy.
		std::error_code error;
		if(screenshot && !settings.saveDir.empty() && !mode.saveFolder.empty())
			std::filesystem::copy(settings.saveDir, mode.saveFolder, std::filesystem::copy_options::recursive, error);
	}

	std::unique_ptr<engine::Engine> engine = engine::MainLoop::CreateEngine(settings, mode);
	const bool window = engine::MainLoop::WindowOpened(*engine);
	if(mode.window && !window)
		std::fputs("squadfall: no display available: the bot plays headless on a fresh save\n", stderr);
	if(!window)
		if(engine::RenderSystem *render = engine->FindSystem<engine::RenderSystem>())
		{
			// Nobody sees headless frames; a screenshot draws its one frame itself, with the
			// particles simulated so that it shows them.
			render->SetDrawFrames(false);
			render->SetSimulateVisuals(screenshot);
		}
	game::Register(*engine);
	if(!settings.screenName.empty() && !game::ScreenCapture::Known(*engine, settings.screenName))
	{
		std::fprintf(stderr, "squadfall: there is no screen named '%s'; the screens are:\n%s",
			settings.screenName.c_str(), game::ScreenCapture::NameList(*engine).c_str());
		return 2;
	}
	game::Boot(*engine);
	// A window falls back to a level that reads; a run from the command line says so and fails.
	if(!window)
	{
		const int level = game::LevelToPlay(*engine);
		const game::LevelFile::Result read = game::LevelFile::ReadAsset(level);
		if(!read.level)
		{
			for(const std::string &error : read.errors)
				std::fprintf(stderr, "%s\n", error.c_str());
			std::fprintf(stderr, "squadfall: %s in %s cannot be played: %s\n", game::LevelFile::ResourcePath(level).c_str(),
				settings.assetsRoot.c_str(), read.errors.empty() ? "it does not read" : read.errors.front().c_str());
			return 1;
		}
	}

	engine::MainLoop loop(*engine);
	if(screenshot)
	{
		loop.RunHeadless(settings.screenshotAt, {});
		if(!game::ScreenCapture::Open(settings.screenName))
		{
			std::fprintf(stderr, "squadfall: the screen %s did not open (see the lines above)\n",
				settings.screenName.c_str());
			return 1;
		}
		loop.RunHeadless(10.f, [&] { return game::ScreenCapture::Opened(settings.screenName); });
		const bool ok = engine::RenderScreenshot(*engine, settings.screenshotPath);
		if(!ok)
			std::fprintf(stderr, "squadfall: could not write %s\n", settings.screenshotPath.c_str());
		return ok ? 0 : 1;
	}
	if(window)
	{
		loop.Run();
		return 0;
	}
	const int64_t frames = loop.RunHeadless(settings.maxSeconds,
		[&] { return game::HeadlessRunFinished(*engine) || game::StartupWaitsForNetwork(*engine); });
	// Nobody can press Retry in a run without a window: it ends there and says why.
	if(game::StartupWaitsForNetwork(*engine))
	{
		std::fputs("squadfall: the network cannot be reached: the game waits on its no-internet panel\n", stderr);
		return 1;
	}
	std::puts(game::HeadlessSummary(*engine, frames).c_str());
	return 0;
}
