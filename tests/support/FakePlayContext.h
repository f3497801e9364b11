#pragma once

#include "game/framework/PlayContext.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

namespace test {

// A play context of a test's own, in place of a level: the squad lists are the test's
// to fill, what play code tells the level is recorded, and everything else answers as an
// empty level would. It is its scene's context from construction to destruction, so a
// fixture needs no level controller, HUD or phase scheduler for what squad, zombies and
// items ask of the level.
class FakePlayContext : public game::PlayContext {
public:
	explicit FakePlayContext(engine::Scene &scene);
	~FakePlayContext() override;
	FakePlayContext(const FakePlayContext &) = delete;
	FakePlayContext &operator=(const FakePlayContext &) = delete;

	std::span<game::CharacterZombieBase *const> Squad() const override { return squad; }
	std::span<engine::Transform *const> AliveSquad() const override { return aliveSquad; }
	void AddSquadMember(game::CharacterZombieBase &member) override { squad.push_back(&member); }
	void RemoveSquadMember(game::CharacterZombieBase &member) override;
	bool IsSquadMember(const engine::GameObject &parent) const override;
	engine::Vec2 JoystickDirection() const override { return joystick; }
	engine::GameObject *SquadCentre() const override { return centre; }
	bool IsPointFollowChange() const override { return false; }
	bool AllCharacterFullHealth() const override { return false; }
	float TeamateDamagePercent() const override { return 0.f; }
	float TeamateHealthPercent() const override { return 0.f; }

	bool IsLevelOver() const override { return levelOver; }
	void CollectCoin(int64_t value) override { coins += value; }
	void CollectBoom(int64_t delta) override { booms += delta; }
	int64_t BoomCollect() const override { return booms; }
	bool IsItemSlot3Taken() const override { return false; }
	void CollectItemSlot3(game::ItemIngameType) override {}
	void UseItemIngame(game::ItemIngameType) override {}
	void SetNewSkinUnlock(int32_t, int32_t) override {}
	bool IsLevelBonusTimeup() const override { return false; }

	void RespawnSmallCoin(engine::Transform *) override {}
	void SpawnBigCoin() override {}
	void SpawnAirDrop() override {}
	void SpawnTeamate(bool) override {}
	void RemoveHasPosSpawnTeamateTrans(engine::Transform *) override {}
	engine::GameObject *SpawnParent() const override { return nullptr; }

	void ShakeCamera() override {}
	void BossNotice(bool, game::BossType) override {}
	void BossProgress(double current, double max) override { bossProgress.emplace_back(current, max); }
	void ShowDamageNumber(engine::Vec2, int64_t, bool) override {}
	void ShowMissionAction(std::function<void()>) override {}
	void HideMissionAction() override {}
	void StartCountdown() override {}
	void AddAchievementProgress(std::string_view id, int32_t amount) override;

	std::vector<game::CharacterZombieBase *> squad;
	std::vector<engine::Transform *> aliveSquad;
	engine::Vec2 joystick;
	engine::GameObject *centre = nullptr;
	bool levelOver = false;
	int64_t coins = 0;
	int64_t booms = 0;
	std::map<std::string, int> achievements;                     // id -> progress added
	std::vector<std::pair<double, double>> bossProgress;         // (current, max), in order
	std::function<bool(const engine::GameObject &)> squadMember; // unset: carries the squad's base

private:
	engine::Scene &scene;
};

} // namespace test
