/*
 * Plays the game without a window and reports how it went. Play chains the steps: Boot creates an
 * engine and loads the first scene, Run steps it until the run is over or time is up, and Read
 * gathers the summary. Play also resets process-wide state afterwards; callers of Boot and Run
 * have to do that themselves.
 */
#include "game/shell/HeadlessRun.h"

#include "game/shell/GameRegistration.h"
#include "game/shell/RunRecorder.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/scene/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"

namespace game {

std::string HeadlessRun::Summary::ToJsonLine() const
{
	engine::Json line = engine::Json::object();
	line["level"] = level;
	line["result"] = result;
	// Rounds to hundredths by adding a half and cutting off the rest: 12.346 becomes 1235.1, then
	// 1235, then 12.35.
	line["seconds"] = static_cast<double>(static_cast<int64_t>(seconds * 100.0 + 0.5)) / 100.0;
	line["kills"] = kills;
	line["bosses"] = bosses;
	line["coins"] = coins;
	line["alive"] = alive;
	line["revives"] = revives;
	line["frames"] = frames;
	line["seed"] = seed;
	return line.dump();
}

std::unique_ptr<engine::Engine> HeadlessRun::Boot(const engine::Settings &settings, const std::string &saveFolder)
{
	engine::Settings headless = settings;
	headless.headless = true;
	headless.audio = false;
	engine::RunMode mode;
	mode.window = false;
	mode.saveFolder = saveFolder;
	std::unique_ptr<engine::Engine> engine = engine::MainLoop::CreateEngine(headless, mode);
	if(engine::RenderSystem *render = engine->FindSystem<engine::RenderSystem>())
		render->SetDrawFrames(false);
	Register(*engine);
	// The qualifier is needed, as a plain Boot would find this class's own method.
	game::Boot(*engine);
	return engine;
}

HeadlessRun::Summary HeadlessRun::Run(engine::Engine &engine)
{
	engine::MainLoop loop(engine);
	const int64_t frames = loop.RunHeadless(engine.GetSettings().maxSeconds, [&] { return HeadlessRunFinished(engine); });
	return Read(engine, frames);
}

HeadlessRun::Summary HeadlessRun::Play(const engine::Settings &settings)
{
	Summary summary;
	{
		// The inner block destroys the engine before the services are reset; the recorder's
		// destructor still calls the event bus.
		std::unique_ptr<engine::Engine> engine = Boot(settings, settings.saveDir);
		summary = Run(*engine);
	}
	// The next run in this process starts as a new launch of the app would.
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
	return summary;
}

HeadlessRun::Summary HeadlessRun::Read(engine::Engine &engine, int64_t frames)
{
	Summary summary;
	summary.frames = frames;
	summary.seconds = static_cast<double>(engine.Time().GameMicros()) / 1e6;
	summary.seed = engine.RunSeed();
	// Without a recorder the result keeps its default, "timeout", and the counts stay zero.
	if(const RunRecorder *recorder = RunRecorder::Of(engine))
		recorder->Fill(summary);
	return summary;
}

} // namespace game
