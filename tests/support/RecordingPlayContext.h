#pragma once

#include "game/level/LevelContext.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

namespace test {

// A play context for tests: the level's own answers, with what play code reports to the
// level recorded, and who counts as a squad member decided by the test when it says so.
// It is the scene's context from construction to destruction, in place of the level's.
class RecordingPlayContext : public game::LevelContext {
public:
	explicit RecordingPlayContext(engine::Scene &scene);
	~RecordingPlayContext() override;
	RecordingPlayContext(const RecordingPlayContext &) = delete;
	RecordingPlayContext &operator=(const RecordingPlayContext &) = delete;

	void AddAchievementProgress(std::string_view id, int32_t amount) override;
	void BossProgress(double current, double max) override;
	bool IsSquadMember(const engine::GameObject &parent) const override;

	std::map<std::string, int> achievements;                  // id -> progress added
	std::vector<std::pair<double, double>> bossProgress;      // (current, max), in order
	std::function<bool(const engine::GameObject &)> squadMember;   // unset: the level's rule

private:
	engine::Scene &scene;
};

} // namespace test
