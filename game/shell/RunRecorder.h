#pragma once

#include "game/shell/HeadlessRun.h"

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

class ZombieModeManager;

// Keeps the score of one run for its summary, across reloads of the gameplay scene:
// kills and bosses from the zombies' deaths, revives, the level played and how it
// ended. A level ends won once its win has been paid out (the scene moves on) and
// lost once a loss is not followed by a revive. An engine system, so it outlives the
// scenes it watches; it listens on the event bus for as long as it lives.
class RunRecorder : public engine::EngineSystem {
public:
	// Real seconds after a result at which the run counts as over even if no screen
	// moved on (a popup nobody can press must not hang a headless run).
	static constexpr double kResultGraceSeconds = 30.0;

	explicit RunRecorder(engine::Engine &engine);
	~RunRecorder() override;
	RunRecorder(const RunRecorder &) = delete;
	RunRecorder &operator=(const RunRecorder &) = delete;

	static RunRecorder *Of(engine::Engine &engine);

	// The level has been won and paid out, or lost for good.
	bool Finished() const { return finished; }
	// Play has started and the level is not decided yet: the fight.
	bool Fighting() const { return started && result == Result::None; }
	bool Decided() const { return result != Result::None; }
	void Fill(HeadlessRun::Summary &summary) const;

	int64_t Kills() const { return kills; }
	int64_t Bosses() const { return bosses; }
	int64_t Revives() const { return revives; }

	void OnPhase(engine::FramePhase phase, const engine::FrameTime &time) override;

private:
	enum class Result { None, Win, Lose };

	void SetResult(Result value);

	engine::Engine &engine;
	// The level controller seen last; a handle, as the controller of a reloaded scene may
	// sit at the same address as the one it replaced.
	engine::Handle<ZombieModeManager> watched;
	Result result = Result::None;
	bool finished = false;
	bool started = false;
	double resultAt = 0.0;
	int level = 0;
	int resultLevel = 0;   // the level that was being played when the result came
	int64_t kills = 0;
	int64_t bosses = 0;
	int64_t revives = 0;
	int64_t coins = 0;
	int64_t alive = 0;
};

} // namespace game
