#include "game/shell/GameRegistration.h"

#include "engine/data/Json.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tags.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/LevelEndTemplates.h"
#include "game/level/LevelTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/squad/RigLibrary.h"
#include "game/shell/EngineTestScene.h"
#include "game/shell/GalleryScene.h"
#include "game/shell/ServiceRoot.h"

namespace game {

namespace {

void RegisterLayers()
{
	// Physics layers: the numbers are part of the level data and the collision rules.
	engine::Layers::Register(0, "Default");
	engine::Layers::Register(1, "Item");
	engine::Layers::Register(2, "Effect");
	engine::Layers::Register(3, "PlayerShot");
	engine::Layers::Register(4, "EnemyAttack");
	engine::Layers::Register(5, "Area");
	engine::Layers::Register(6, "Wall");
	engine::Layers::Register(7, "Character");
	engine::Layers::Register(8, "CharacterMain");
	// Sorting layers, bottom to top.
	for(const char *name : {"Default", "Decor", "Wall", "Item", "Character", "AboveWall", "UI", "AboveUI", "Overlay"})
		engine::SortingLayers::Register(name);
}

} // namespace

void Register(engine::Engine &engine)
{
	RegisterLayers();
	EventDispatcher::AttachTo(engine);
	// The rigs outlive every scene: the library is an engine system, read on first use.
	if(!engine.FindSystem<RigLibrary>())
		engine.AddSystem<RigLibrary>(engine.GetSettings().assetsRoot);
	LevelEndTemplates::Register(engine);
	ItemTemplates::Register(engine);
	EngineTestScene::Register(engine);
	GalleryScene::Register(engine);
	LevelTemplates::Register(engine);
}

void Boot(engine::Engine &engine)
{
	ServiceRoot::Build(engine);
	engine.Scenes().LoadSceneNow(engine.GetSettings().gallery ? GalleryScene::kName : EngineTestScene::kName);
}

bool HeadlessRunFinished(engine::Engine &)
{
	// The engine test scene has no end; a headless run of it stops at its time limit.
	return false;
}

std::string HeadlessSummary(engine::Engine &engine, int64_t frames)
{
	engine::Json line = engine::Json::object();
	line["scene"] = std::string(engine.Scenes().ActiveSceneName());
	line["result"] = "timeout";
	line["seconds"] = static_cast<double>(engine.Time().GameMicros()) / 1e6;
	line["frames"] = frames;
	line["seed"] = engine.RunSeed();
	return line.dump();
}

} // namespace game
