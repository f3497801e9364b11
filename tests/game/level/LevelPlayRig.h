#pragma once

#include "support/GameTestWorld.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelLoader.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"

#include <any>
#include <map>
#include <vector>

namespace test {

// A headless game with an object pool whose zombie, boss and pickup kinds are bare
// stand-in objects, a level built by the loader from records made in code, and a count
// of the events the level posts. Zombies are "killed" by handing them back to the pool
// and reporting the death to their room, as a zombie's death presentation does.
class LevelPlayRig {
public:
	explicit LevelPlayRig(uint64_t seed = 1)
		: world(seed)
	{
		engine::GameObject &poolObject = world.Create("Pool");
		pool = &poolObject.AddComponent<game::PoolingManager>();
		pool->configFile.clear();
		for(game::NamePrefabPool kind : kStandIns)
			world.Engine().GetTemplates().RegisterTemplate(
				"Templates/StandIn" + std::to_string(static_cast<int>(kind)), [](engine::GameObject &, const engine::TemplateArgs &) {},
				static_cast<int>(kind));
		for(game::EventID id : {game::EventID::Win, game::EventID::PauseGame, game::EventID::LevelBonusTimeup})
			game::EventDispatcher::I().RegisterListener(this, id, [this, id](const void *, const std::any &) { ++posted[id]; });
	}
	~LevelPlayRig() { game::EventDispatcher::I().Clear(); }

	// One room of the given waves and bosses, a 2 x 1 grid over (0, 0)-(40, 20), the
	// start point at (5, 5), spawn points at (8, 5), (9, 5) (left area) and (30, 5).
	static game::LevelData Arena(std::vector<game::WaveInfo> waves, std::vector<game::BossInfor> bosses = {}, int rooms = 1)
	{
		game::LevelData level;
		level.cameraBounds = {0.f, 40.f, 0.f, 20.f};
		for(int i = 0; i < rooms; ++i)
		{
			game::RoomInfo room;
			room.titleRoom = "Room " + std::to_string(i);
			room.listWaveInfo = waves;
			room.listWaveInfoLevelBonus = waves;
			room.listBossInfor = bosses;
			level.rooms.push_back(room);
		}
		game::PhaseSettings &phase = level.phaseManager;
		phase.widthArea = 2;
		phase.heightArea = 1;
		phase.listPosSpawPlayer = {{5.f, 5.f}};
		phase.listPosSpawnTeamate = {{6.f, 12.f}, {30.f, 12.f}};
		phase.listGroundSpawnZombie = {{{8.f, 5.f}}, {{9.f, 5.f}}, {{30.f, 5.f}}};
		return level;
	}

	static game::WaveInfo Wave(int endWave, engine::Vec2 batch = {4.f, 6.f}, int cap = 15, float coolDown = 3.f)
	{
		game::WaveInfo wave;
		wave.zombiePerWaveCount = batch;
		wave.maxZombieOnMap = cap;
		wave.zombieEndWave = endWave;
		wave.coolDownTime = coolDown;
		wave.listZombieInfo = {{"walker", game::ZombieType::Normal, 1.f, 1.f}};
		return wave;
	}

	game::PhaseManager &Load(const game::LevelData &level)
	{
		levelRoot = &game::LevelLoader::Build(world.Scene(), level);
		world.Step();
		return game::PhaseManager::Instance();
	}

	game::RoomController &Room(int i = 0) { return *game::PhaseManager::Instance().listRoomOfMap[static_cast<size_t>(i)]; }

	int Active(game::NamePrefabPool kind) const { return pool->ActiveInstances(kind); }
	int Zombies() const { return Active(game::NamePrefabPool::ZombieNormal); }

	// Hands back n live zombies of the kind and reports each death to the room.
	void Kill(game::RoomController &room, int n, game::NamePrefabPool kind = game::NamePrefabPool::ZombieNormal, bool bonus = false)
	{
		const game::ParrentPoolInfo *info = pool->FindPool(kind);
		for(const engine::Handle<engine::GameObject> &handle : info ? info->listObject : kNone)
		{
			if(n <= 0)
				break;
			if(engine::GameObject *object = handle.Get(); object && object->ActiveInHierarchy())
			{
				pool->DisableObject(object);
				if(bonus)
					room.RespawnZombieLevelBonus(nullptr);
				else
					room.RespawZombie(nullptr);
				--n;
			}
		}
	}

	// Every zombie kind a room draws (bosses excluded).
	static constexpr game::NamePrefabPool kZombieKinds[] = {game::NamePrefabPool::ZombieBoom, game::NamePrefabPool::ZombieCoin,
		game::NamePrefabPool::ZombieItem, game::NamePrefabPool::ZombieJump, game::NamePrefabPool::ZombieNormal,
		game::NamePrefabPool::ZombieSpeed, game::NamePrefabPool::ZombieTank, game::NamePrefabPool::ZombiePosion};

	int Posted(game::EventID id) const
	{
		const auto it = posted.find(id);
		return it == posted.end() ? 0 : it->second;
	}

	GameTestWorld world;
	game::PoolingManager *pool = nullptr;
	engine::GameObject *levelRoot = nullptr;
	std::map<game::EventID, int> posted;

private:
	static constexpr game::NamePrefabPool kStandIns[] = {game::NamePrefabPool::ZombieBoom, game::NamePrefabPool::ZombieCoin,
		game::NamePrefabPool::ZombieItem, game::NamePrefabPool::ZombieJump, game::NamePrefabPool::ZombieNormal,
		game::NamePrefabPool::ZombieSpeed, game::NamePrefabPool::ZombieTank, game::NamePrefabPool::ZombiePosion,
		game::NamePrefabPool::Boss1, game::NamePrefabPool::Boss2, game::NamePrefabPool::Boss3, game::NamePrefabPool::Boss4,
		game::NamePrefabPool::Boss5, game::NamePrefabPool::Boss6, game::NamePrefabPool::Boss7, game::NamePrefabPool::Boss8,
		game::NamePrefabPool::Boss9, game::NamePrefabPool::Boss10, game::NamePrefabPool::Boss11, game::NamePrefabPool::Boss12,
		game::NamePrefabPool::TeamateIngame, game::NamePrefabPool::Airdrop, game::NamePrefabPool::SmallCoin,
		game::NamePrefabPool::BigCoin};
	inline static const std::vector<engine::Handle<engine::GameObject>> kNone;
};

} // namespace test
