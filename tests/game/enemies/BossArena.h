#pragma once

#include "support/FakePlayContext.h"
#include "support/GameTestWorld.h"

#include "engine/core/Vec.h"
#include "game/framework/Enums.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnalyticsRecorder;
class NullAudioBackend;
} // namespace engine

namespace game {
class BossZombieBase;
class PoolingManager;
class RoomController;
} // namespace game

namespace test {

// A level without a map for the boss tests: the whole game world, an object pool, a
// play context whose squad is one stand-in member (tagged "Player"), the sound
// backend's record and an analytics recorder. Bosses come from the pool as a room
// would summon them, and stand up once their spawn clip is over.
class BossArena {
public:
	explicit BossArena(uint64_t seed = 1);
	~BossArena();

	GameTestWorld world;
	game::PoolingManager *pool = nullptr;
	// What the bosses ask of the level (the living squad) and tell it (achievements).
	FakePlayContext play{world.Scene()};
	engine::GameObject *member = nullptr;
	engine::NullAudioBackend *audio = nullptr;
	std::shared_ptr<engine::AnalyticsRecorder> analytics;

	// A pooled boss of the kind at the point, spawned for the room (or none) and run until
	// it has risen. Null when the pool gives none.
	game::BossZombieBase *Summon(game::BossType type, engine::Vec2 at = {}, game::RoomController *room = nullptr);
	void PlaceMember(engine::Vec2 at);
	// The squad is wiped out (true) or back (false): the play context's list.
	void SetSquadAlive(bool alive);

	// Effect plays of the clip since the last ClearSounds.
	int SoundCount(std::string_view clip) const;
	void ClearSounds();
	static std::string BodyClip(const game::BossZombieBase &boss);
	// Runs frames until the condition holds or the game seconds run out; whether it held.
	bool RunUntil(const std::function<bool()> &condition, double maxSeconds);
};

} // namespace test
