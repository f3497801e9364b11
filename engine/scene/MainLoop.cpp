/*
 * Assembles an engine and its systems for a run, then steps it frame by frame. CreateEngine tries
 * the window first, because the outcome settles the headless setting, the default seed, the save
 * folder, the platform options and the audio backend. Systems are then registered in frame order
 * and the UI is wired to the renderer and camera. Run feeds measured wall-clock time into the
 * engine, while RunHeadless feeds it a fixed step, so its pace does not depend on the machine.
 */
#include "engine/scene/MainLoop.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/Camera2D.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

namespace engine {

namespace {

// Stored as a system so that WindowOpened can look the outcome up by type from the engine alone;
// an engine without this entry reads as having no window.
struct WindowFlag : EngineSystem {
	bool window = false;
};

} // namespace

std::unique_ptr<Engine> MainLoop::CreateEngine(const Settings &settings, const RunMode &mode)
{
	Resources::SetRoot(settings.assetsRoot);
	std::unique_ptr<RenderBackend> backend;
	if(mode.window)
	{
		backend = SdlWindowBackend::Create(settings.windowWidth, settings.windowHeight);
		if(!backend)
			Log::Info("no display: running headless");
	}
	const bool window = backend != nullptr;
	Settings effective = settings;
	// Overwrites the caller's value with what really happened, so a failed window also counts as
	// headless.
	effective.headless = !window;
	// Headless runs repeat exactly; a window run without a seed takes one from the clock.
	if(!effective.seed && window)
	{
		effective.seed = static_cast<uint64_t>(SDL_GetPerformanceCounter());
		Log::Info("run seed " + std::to_string(*effective.seed));
	}
	else if(!effective.seed)
		effective.seed = 1;

	std::string saveFolder = mode.saveFolder;
	// Has to run before the Engine is constructed, since it may still change the effective
	// settings the engine is built from. Its result replaces mode.saveFolder.
	if(mode.chooseSaveFolder)
		saveFolder = mode.chooseSaveFolder(window, effective);
	auto engine = std::make_unique<Engine>(effective);
	engine->AddSystem<WindowFlag>().window = window;

	PlatformOptions platform;
	platform.saveFolder = saveFolder;
	platform.window = window;
	// Called last, so it can override the folder and window values filled in above.
	if(mode.customisePlatform)
		mode.customisePlatform(platform);
	engine->AddSystem<PlatformServices>(*engine, std::move(platform));

	// Frame order inside each phase follows registration order: input reaches the UI
	// before anything else, and the UI lays out and draws before the render system.
	engine->AddSystem<InputSystem>(*engine);
	auto &ui = engine->AddSystem<UiSystem>(*engine);
	engine->AddSystem<NavSystem>();
	engine->AddSystem<PhysicsWorld>();
	engine->AddSystem<TweenSystem>();
	engine->AddSystem<AnimationSystem>();
	engine->AddSystem<CameraSystem>(*engine);
	auto &render = engine->AddSystem<RenderSystem>(*engine, std::move(backend));
	// The UI is registered ahead of the renderer, so the screen size and text measurer can only be
	// handed over now.
	ui.SetScreenSize(render.ScreenSize());
	ui.SetTextMeasurer(&render.Measurer());
	// Captures the Engine's own address, which stays the same when the unique_ptr is returned to
	// the caller.
	Engine *engineRef = engine.get();
	ui.SetWorldToScreen([engineRef](Vec2 world) -> std::optional<Vec2> {
		if(Camera2D *camera = Camera2D::Main(*engineRef))
			return camera->WorldToScreen(world);
		return std::nullopt;
	});
	render.RegisterScreenDrawer(0, [&ui](DrawList &list, Vec2 screenSize) { ui.AppendDrawList(list, screenSize); });

	std::unique_ptr<AudioBackend> audio;
	if(window && settings.audio)
		audio = std::make_unique<MixerAudioBackend>();
	else
		audio = std::make_unique<NullAudioBackend>();
	auto &sound = engine->AddSystem<AudioService>(std::move(audio));
	sound.Audio().LoadRecipeFile(Resources::Root() + "/audio/sounds.json");
	return engine;
}

bool MainLoop::WindowOpened(Engine &engine)
{
	const WindowFlag *flag = engine.FindSystem<WindowFlag>();
	return flag && flag->window;
}

void MainLoop::StepFrame(Micros realDelta) { engine.StepFrame(realDelta); }

void MainLoop::Run()
{
	const uint64_t frequency = SDL_GetPerformanceFrequency();
	uint64_t last = SDL_GetPerformanceCounter();
	constexpr Micros kTarget = 16'667;
	while(!engine.QuitRequested())
	{
		const uint64_t now = SDL_GetPerformanceCounter();
		const Micros delta = static_cast<Micros>((now - last) * 1'000'000ull / frequency);
		last = now;
		engine.StepFrame(delta);
		// Vsync normally paces us; without it, do not spin faster than 60 Hz.
		const uint64_t spent = SDL_GetPerformanceCounter() - now;
		const Micros spentMicros = static_cast<Micros>(spent * 1'000'000ull / frequency);
		// The 2 ms margin skips very short sleeps and keeps the unsigned cast from seeing a
		// negative value. A frame that took 5,000 us sleeps 11 ms: 11,667 / 1000, rounded down.
		if(spentMicros < kTarget - 2'000)
			SDL_Delay(static_cast<Uint32>((kTarget - spentMicros) / 1000));
	}
}

int64_t MainLoop::RunHeadless(float maxGameSeconds, const std::function<bool()> &stop)
{
	const Micros frame = engine.GetSettings().headlessFrameMicros;
	const Micros endGame = engine.Time().GameMicros() + SecondsToMicros(maxGameSeconds);
	// One second at 20,000 us frames gives 50 * 10 + 10 = 510 frames. The added 10 leaves room
	// when the limit is shorter than one frame. The frame length must not be zero.
	const int64_t frameCap = SecondsToMicros(maxGameSeconds) / frame * 10 + 10;
	int64_t frames = 0;
	while(engine.Time().GameMicros() < endGame && frames < frameCap && !engine.QuitRequested())
	{
		engine.StepFrame(frame);
		++frames;
		// Checked after the step, so the frame that satisfies it is included in the count.
		if(stop && stop())
			break;
	}
	return frames;
}

} // namespace engine
