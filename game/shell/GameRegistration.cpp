#include "game/shell/GameRegistration.h"

#include "engine/data/Json.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tags.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/ZombieTemplates.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/HudTemplates.h"
#include "game/level/LevelEndTemplates.h"
#include "game/level/LevelTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/rewards/RewardScreenTemplates.h"
#include "game/squad/SquadTemplates.h"
#include "game/squad/SupportTemplates.h"
#include "game/squad/CharacterTemplates.h"
#include "game/store/StoreTemplates.h"
#include "game/squad/RigLibrary.h"
#include "game/shell/EngineTestScene.h"
#include "game/shell/GalleryScene.h"
#include "game/shell/GamePlayScene.h"
#include "game/data/GameData.h"
#include "game/data/NetworkManager.h"
#include "game/level/GameplayMenu.h"
#include "game/level/LevelZombieManager.h"
#include "game/missions/MissionTemplates.h"
#include "game/roster/RosterTemplates.h"
#include "game/level/ZombieModeManager.h"
#include "game/store/API.h"
#include "game/shell/HeadlessRun.h"
#include "game/shell/RunRecorder.h"
#include "game/shell/ScreenCapture.h"
#include "game/shell/ServiceRoot.h"
#include "game/shell/SettingPopup.h"
#include "game/shell/ShellTemplates.h"
#include "game/shell/SplashSceneManager.h"
#include "game/framework/GlobalUIInfo.h"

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
	engine::Layers::Register(9, "Feet");
	// Sorting layers, bottom to top.
	for(const char *name : {"Default", "Decor", "Wall", "Item", "Character", "AboveWall", "UI", "AboveUI", "Overlay"})
		engine::SortingLayers::Register(name);
}

} // namespace

void Register(engine::Engine &engine)
{
	// Values that outlive scene loads live for one run of the app; a process that runs
	// the app again (tests, the balance table) starts them afresh.
	ZombieModeManager::lastLevelPlay = 0;
	ZombieModeManager::totalCountLoseWithLevel = 0;
	ZombieModeManager::isMuteAudioShowPopup = false;
	GameplayMenu::isGamePlay = false;
	API::IsBannerShowing = false;
	RegisterLayers();
	// Nothing reacts to zombies bumping into each other, into walls or into the squad:
	// these are the pairs a crowd has thousands of each step, so they are not reported.
	// An enemy's attack (a zombie's reach, an acid ball, a boss's slam) only ever hits the
	// squad, so it does not meet zombies, props, walls or other attacks at all.
	if(auto *physics = engine.FindSystem<engine::PhysicsWorld>())
	{
		for(const char *other : {"Character", "Wall", "CharacterMain"})
			physics->SetCollisionEvents("Character", other, false);
		for(const char *other : {"Character", "Wall", "EnemyAttack"})
			physics->SetLayerCollision("EnemyAttack", other, false);
		// Zombies and squad members meet the walls with their feet only: a body's drawn
		// height stands over the floor behind it, so it is not held on a wall it only
		// overlaps on screen.
		physics->SetLayerCollision("Character", "Wall", false);
		physics->SetLayerCollision("CharacterMain", "Wall", false);
		for(const char *other : {"Default", "Item", "Effect", "PlayerShot", "EnemyAttack", "Area", "Character", "CharacterMain", "Feet"})
			physics->SetLayerCollision("Feet", other, false);
		physics->SetCollisionEvents("Feet", "Wall", false);
	}
	EventDispatcher::AttachTo(engine);
	// The rigs outlive every scene: the library is an engine system, read on first use.
	if(!engine.FindSystem<RigLibrary>())
		engine.AddSystem<RigLibrary>(engine.GetSettings().assetsRoot);
	BossTemplates::Register(engine);
	if(!RunRecorder::Of(engine))
		engine.AddSystem<RunRecorder>(engine);
	LevelEndTemplates::Register(engine);
	ItemTemplates::Register(engine);
	CharacterTemplates::Register(engine);
	EngineTestScene::Register(engine);
	RosterTemplates::Register(engine);
	MissionTemplates::Register(engine);
	GamePlayScene::Register(engine);
	SplashSceneManager::Register(engine);
	ShellTemplates::Register(engine);
	HudTemplates::Register(engine);
	StoreTemplates::Register(engine);
	GalleryScene::Register(engine);
	LevelTemplates::Register(engine);
	RewardScreenTemplates::Register(engine);
	SquadTemplates::Register(engine);
	SupportTemplates::Register(engine);
	ZombieTemplates::Register(engine);
	engine.GetTemplates().RegisterTemplate(
		std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::SettingPopup),
		[](engine::GameObject &root, const engine::TemplateArgs &) { SettingPopup::Build(root); });
}

void Boot(engine::Engine &engine)
{
	ServiceRoot::Build(engine);
	if(!engine.GetSettings().screenName.empty())
		ScreenCapture::PrepareHome();
	if(engine.GetSettings().gallery)
	{
		engine.Scenes().LoadSceneNow(GalleryScene::kName);
		return;
	}
	// A level asked for on the command line becomes the level the save is on, as if the
	// player had picked it; without one the save decides.
	if(const std::optional<int> level = engine.GetSettings().level)
		if(GameData::IsInstanceValid())
			GameData::I().SetCurrentLevel(*level - 1);
	// A screenshot of a screen opens straight on the home; every other run starts on the
	// splash, as the app does.
	if(!engine.GetSettings().screenName.empty())
		engine.Scenes().LoadSceneNow(GamePlayScene::kName);
	else
		engine.Scenes().LoadSceneNow(SplashSceneManager::kSceneName);
}

int LevelToPlay(engine::Engine &)
{
	return LevelZombieManager::StartAssetNumber(GameData::IsInstanceValid() ? GameData::I().CurrentLevel() : 0);
}

bool HeadlessRunFinished(engine::Engine &engine)
{
	const RunRecorder *recorder = RunRecorder::Of(engine);
	return recorder && recorder->Finished();
}

bool StartupWaitsForNetwork(engine::Engine &)
{
	return NetworkManager::Exists() && NetworkManager::Instance().IsPanelShown();
}

std::string HeadlessSummary(engine::Engine &engine, int64_t frames)
{
	return HeadlessRun::Read(engine, frames).ToJsonLine();
}

} // namespace game
