// squadfall: reads the command line, builds the engine, lets the game register itself
// and runs in a window, headless, or just long enough to write one screenshot.

#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "game/data/GameConfig.h"
#include "game/shell/BalanceReport.h"
#include "game/shell/DataCheck.h"
#include "game/shell/GameRegistration.h"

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
	if(settings.checkData)
	{
		engine::Log::SetInfoEnabled(false);
		const std::vector<std::string> problems = game::DataCheck::Run(settings.assetsRoot);
		for(const std::string &problem : problems)
			std::fprintf(stderr, "%s\n", problem.c_str());
		std::printf("squadfall: %zu problem(s) in the data of %s\n", problems.size(), settings.assetsRoot.c_str());
		return problems.empty() ? 0 : 1;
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
	// Headless runs print one summary line; keep the log to warnings and errors there.
	if(settings.headless || screenshot)
		engine::Log::SetInfoEnabled(false);

	engine::RunMode mode;
	mode.window = !settings.headless && !screenshot;
	if(!settings.saveDir.empty())
		mode.saveFolder = settings.saveDir;
	else if(mode.window)
		mode.saveFolder = engine::ResolveSaveFolder(settings);
	else
		mode.saveFolder = MakeTemporarySaveFolder();

	std::unique_ptr<engine::Engine> engine = engine::MainLoop::CreateEngine(settings, mode);
	const bool window = engine::MainLoop::WindowOpened(*engine);
	if(mode.window && !window)
		std::fputs("squadfall: no display available, running headless\n", stderr);
	if(!window)
		if(engine::RenderSystem *render = engine->FindSystem<engine::RenderSystem>())
		{
			// Nobody sees headless frames; a screenshot draws its one frame itself, with the
			// particles simulated so that it shows them.
			render->SetDrawFrames(false);
			render->SetSimulateVisuals(screenshot);
		}
	game::Register(*engine);
	game::Boot(*engine);

	engine::MainLoop loop(*engine);
	if(screenshot)
	{
		loop.RunHeadless(settings.screenshotAt, {});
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
	const int64_t frames = loop.RunHeadless(settings.maxSeconds, [&] { return game::HeadlessRunFinished(*engine); });
	std::puts(game::HeadlessSummary(*engine, frames).c_str());
	return 0;
}
