#include "game/shell/RunRecorder.h"

#include "game/enemies/ZombieBase.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/LevelZombieManager.h"
#include "game/level/ZombieModeManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

RunRecorder::RunRecorder(engine::Engine &engine) : engine(engine)
{
	EventDispatcher &bus = EventDispatcher::I();
	bus.RegisterListener(this, EventID::ZombieDead, [this](const void *, const std::any &param) {
		++kills;
		if(ZombieBase *const *zombie = ParamAs<ZombieBase *>(param); zombie && *zombie && (*zombie)->type == ZombieType::Boss)
			++bosses;
	});
	bus.RegisterListener(this, EventID::Win, [this](const void *, const std::any &) { SetResult(Result::Win); });
	bus.RegisterListener(this, EventID::Lose, [this](const void *, const std::any &) { SetResult(Result::Lose); });
	bus.RegisterListener(this, EventID::PlayerRevive, [this](const void *, const std::any &) {
		++revives;
		if(result == Result::Lose && !finished)
			result = Result::None;
	});
}

void RunRecorder::SetResult(Result value)
{
	if(result != Result::None)
		return;
	result = value;
	resultAt = static_cast<double>(engine.Time().RealMicros()) / 1e6;
	// The level, the squad and the coins as they stand when the level is decided; what
	// follows (payout screens, the next level being built) is not part of this run.
	if(const LevelZombieManager *levels = LevelZombieManager::TryGet(); levels && levels->BuiltLevelNumber() > 0)
		resultLevel = levels->BuiltLevelNumber();
	if(const ZombieModeManager *level = ZombieModeManager::TryGet())
	{
		coins = level->coinCollectEndGame();
		alive = static_cast<int64_t>(level->listPlayerAlive.size());
	}
}

RunRecorder::~RunRecorder()
{
	EventDispatcher &bus = EventDispatcher::I();
	for(EventID id : {EventID::ZombieDead, EventID::Win, EventID::Lose, EventID::PlayerRevive})
		bus.RemoveListener(this, id);
}

RunRecorder *RunRecorder::Of(engine::Engine &engine)
{
	return engine.FindSystem<RunRecorder>();
}

void RunRecorder::OnPhase(engine::FramePhase phase, const engine::FrameTime &)
{
	if(phase != engine::FramePhase::AfterEndFrame || finished)
		return;
	ZombieModeManager *level = ZombieModeManager::TryGet();
	// The gameplay scene was reloaded after a result: the win was paid out and play
	// moved on, or a loss was taken and the level is being replayed.
	if(result != Result::None && !watched.IsNull() && watched.Get() != level)
	{
		finished = true;
		return;
	}
	watched = level ? level->HandleAs<ZombieModeManager>() : engine::Handle<ZombieModeManager>{};
	const LevelZombieManager *levels = LevelZombieManager::TryGet();
	const int built = levels ? levels->BuiltLevelNumber() : 0;
	// Another level built in place after a win: play moved on.
	if(result == Result::Win && built > 0 && built != resultLevel)
	{
		finished = true;
		return;
	}
	if(result != Result::None)
	{
		if(static_cast<double>(engine.Time().RealMicros()) / 1e6 - resultAt >= kResultGraceSeconds)
			finished = true;
		return;
	}
	if(level)
	{
		started = started || level->isPlayGame;
		coins = level->coinCollectEndGame();
		alive = static_cast<int64_t>(level->listPlayerAlive.size());
	}
	if(built > 0)
		this->level = resultLevel = built;
}

void RunRecorder::Fill(HeadlessRun::Summary &summary) const
{
	summary.level = result != Result::None ? resultLevel : level;
	summary.result = result == Result::Win ? "win" : (result == Result::Lose && finished ? "lose" : "timeout");
	summary.kills = kills;
	summary.bosses = bosses;
	summary.coins = coins;
	summary.alive = alive;
	summary.revives = revives;
}

} // namespace game
