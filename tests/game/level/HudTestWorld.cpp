/*
 * Builds the headless game that HUD tests run in and advances it frame by frame. The constructor
 * adds the engine systems, registers the screen templates, creates the game data and the screen
 * stack, and runs one frame, so a test starts from a world that has already been stepped.
 */
#include "tests/game/level/HudTestWorld.h"

#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/GameplayMenu.h"
#include "game/level/HudTemplates.h"
#include "game/store/StoreTemplates.h"

#include "engine/camera/CameraSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace test {

HudTestWorld::HudTestWorld(engine::Vec2 screen)
{
	engine::Engine &e = run.Engine();
	// The dispatcher is shared through I(), so listeners left over from an earlier test would
	// otherwise receive this world's events.
	game::EventDispatcher::I().Clear();
	e.AddSystem<engine::InputSystem>(e);
	e.AddSystem<engine::UiSystem>(e).SetScreenSize(screen);
	e.AddSystem<engine::TweenSystem>();
	e.AddSystem<engine::RenderSystem>(e);
	e.AddSystem<engine::CameraSystem>(e);
	game::HudTemplates::Register(e);
	game::StoreTemplates::Register(e);
	engine::GameObject &root = e.GetScene().CreateObject("Root");
	data = &root.AddComponent<game::GameData>(DataTestEngine::ShippedCatalog());
	stack = &e.GetScene().CreateObject("UIRoot").AddComponent<game::CanvasManager>();
	Step();
}

void HudTestWorld::RunSeconds(float seconds)
{
	// Rounds instead of truncating, because the float quotient can land just below a whole number.
	// One second gives 50 frames; less than half a frame, such as 0.009 s, gives none.
	const int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
	Step(frames);
}

engine::GameObject &HudTestWorld::Create(const char *name) { return run.Engine().GetScene().CreateObject(name); }

game::GameplayMenu &HudTestWorld::PushMenu()
{
	auto *menu = dynamic_cast<game::GameplayMenu *>(stack->Push(game::GlobalUIInfo::GameplayMenu));
	Step();
	return *menu;
}

} // namespace test
