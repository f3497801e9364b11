#pragma once

#include "game/framework/PlayContext.h"

namespace engine {
class Scene;
} // namespace engine

namespace game {

// The level's play context: what the squad, the zombies and the items ask of the level,
// answered by the level's own services (the level controller, the phase scheduler, the
// HUD, the camera), each skipped while it is not in the scene. It keeps no state of its
// own, so one serves every scene; each level service attaches it to its scene when created.
class LevelContext : public PlayContext {
public:
	// Sets the level's context on scene unless the scene already has one (a test's).
	static void Attach(engine::Scene &scene);

	std::span<CharacterZombieBase *const> Squad() const override;
	std::span<engine::Transform *const> AliveSquad() const override;
	void AddSquadMember(CharacterZombieBase &member) override;
	void RemoveSquadMember(CharacterZombieBase &member) override;
	bool IsSquadMember(const engine::GameObject &parent) const override;
	engine::Vec2 JoystickDirection() const override;
	engine::GameObject *SquadCentre() const override;
	bool IsPointFollowChange() const override;
	bool AllCharacterFullHealth() const override;
	float TeamateDamagePercent() const override;
	float TeamateHealthPercent() const override;

	bool IsLevelOver() const override;
	void CollectCoin(int64_t value) override;
	void CollectBoom(int64_t delta) override;
	int64_t BoomCollect() const override;
	bool IsItemSlot3Taken() const override;
	void CollectItemSlot3(ItemIngameType type) override;
	void UseItemIngame(ItemIngameType type) override;
	void SetNewSkinUnlock(int32_t characterId, int32_t skinId) override;
	bool IsLevelBonusTimeup() const override;

	void RespawnSmallCoin(engine::Transform *point) override;
	void SpawnBigCoin() override;
	void SpawnAirDrop() override;
	void SpawnTeamate(bool spawnForTut) override;
	void RemoveHasPosSpawnTeamateTrans(engine::Transform *point) override;
	engine::GameObject *SpawnParent() const override;

	void ShakeCamera() override;
	void BossNotice(bool active, BossType boss) override;
	void BossProgress(double current, double max) override;
	void ShowDamageNumber(engine::Vec2 at, int64_t value, bool critical) override;
	void ShowMissionAction(std::function<void()> action) override;
	void HideMissionAction() override;
	void StartCountdown() override;
	// To the progress store's achievement sink.
	void AddAchievementProgress(std::string_view id, int32_t amount) override;
};

} // namespace game
