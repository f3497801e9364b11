#pragma once

#include "game/framework/Enums.h"
#include "game/items/ItemIngameStatsConfig.h"

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Services.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Joystick;
class Transform;
} // namespace engine

namespace game {

class CharacterZombieBase;

// The controller of the level being played, one per load of the gameplay scene: the
// squad lists and the squad's central point, the joystick, the run's counters, the
// power cycle, in-level item use, and the decision that the level is won or lost with
// the delayed hand-over to the end popups and the revive of the last fallen member.
// Three class-wide values (lose streak, last level, audio muted) outlive scene loads.
class ZombieModeManager : public engine::SceneService<ZombieModeManager> {
public:
	// Values of the in-level item table that item use applies.
	static constexpr float HealNormalItemPercent = ItemIngameStatsConfig::HealNormalItemPercent;
	static constexpr int32_t TotalRocketOneTime = ItemIngameStatsConfig::TotalRocketOneTime;
	static constexpr float PercentIncreaseCoinEndgame = ItemIngameStatsConfig::PercentIncreaseCoinEndgame;
	static constexpr float PercentIncreaseTotalDamageTeamate = ItemIngameStatsConfig::PercentIncreaseTotalDamageTeamate;
	static constexpr float PercentIncreaseHPTeamate = ItemIngameStatsConfig::PercentIncreaseHPTeamate;
	// Seconds between two rockets of a rocket rain, and how long pooled item effects stay.
	static constexpr float kRocketGap = 0.2f;
	static constexpr float kEffectSeconds = 3.f;
	// Delays of the hand-over to the end popups, in game seconds.
	static constexpr float kWinPopupDelay = 3.f;
	static constexpr float kRevivePopupDelay = 2.f;
	// Speed of the central point, units per second.
	static constexpr float kCentralSpeed = 100.f;

	engine::Joystick *joystick = nullptr;
	engine::Joystick *fixedJoystick = nullptr;
	engine::Joystick *floatingJoystick = nullptr;
	bool isJoystickMove = true;
	std::vector<CharacterZombieBase *> listPlayer;
	std::vector<CharacterZombieBase *> listPlayerAlive;
	std::vector<engine::Transform *> listCharacterAliveTrans;
	CharacterZombieBase *characterDeadFinal = nullptr;
	CharacterZombieBase *characterPowing = nullptr;
	bool isPlayGame = false;
	bool isWin = false;
	bool isLose = false;
	int64_t coinCollect = 0;
	int32_t diamonCollect = 0;
	int64_t boomCollect = 0;
	int32_t score = 0;
	int32_t usedItemCount = 0;
	int32_t usedMissionCount = 0;
	engine::Vec3 currentPosCentralMove;
	// The squad's central point; the scene sets it (a marker object).
	engine::Transform *centralPosCharacter = nullptr;
	float rangeFindPointCharacter = 3.f;
	bool isPointFollowChange = false;
	engine::LayerMask characterLayerMask;
	float rangeFindEnemy = 15.f;
	ItemIngameType itemCollectTypeSlot3 = ItemIngameType::None;
	int32_t countDownTimePow = 0;
	int32_t countDownTimeDePow = 0;
	int32_t limitTimeDeBuff = 5;
	int32_t limitTimeBuff = 5;
	bool isNewHaveSkinUnlock = false;
	int32_t idNewSkinUnlock = 0;
	int32_t idCharForSkin = 0;
	float percentIncreaseCoinEndgame = 0.f;
	float percentIncreaseTotalDamageTeamate = 0.f;
	float percentIncreaseHPTeamate = 0.f;

	// Game seconds at PlayGame: the end popups show the time survived from it.
	double startPlayTime = 0.0;

	static inline int32_t lastLevelPlay = 0;
	static inline int32_t totalCountLoseWithLevel = 0;
	static inline bool isMuteAudioShowPopup = false;

	// coinCollect plus the end-of-run boost, the product taken in single precision.
	int64_t coinCollectEndGame() const;
	engine::Vec2 PosCentralCharacter() const;
	void SetPosCentralCharacter(engine::Vec2 position);
	engine::Transform *TransPosCentralCharacter() const { return centralPosCharacter; }

	void PlayGame();
	void SetStartPosCentral(float x, float y);
	void AddPlayerToList(CharacterZombieBase *character);
	void RemovePlayerToList(CharacterZombieBase *character);
	// Zero when the joystick is switched off or missing; otherwise its direction, normalised.
	engine::Vec2 DirectionMoveJoystick() const;
	// Nearest to the central point (3D distance), the first of equals; null for none.
	engine::Transform *GetClosestEnemy(const std::vector<engine::Transform *> &list) const;
	// The nearest zombie within rangeFindEnemy of the central point, or null.
	engine::Transform *EnemyFinded();
	void SetPlayerCanMove(bool canMove);
	void SetPlayerCanShoot(bool canShoot);
	void SetPlayerLayer(std::string_view sortingLayer);
	void ActiveJoystick(bool active);
	void CheckCharacterDead();
	void CollectCoin(int64_t value);
	void CollectBoom(int64_t value);
	void InscreaseScore(int32_t value);
	void CollectItemSlot3(ItemIngameType type);
	// True when slot 3 holds an item (callers read it as "slot 3 is taken").
	bool CheckItemSlot3Available() const;
	void UseItemIngame(ItemIngameType type);
	bool AllCharacterFullHealth() const;
	bool HasCharacterStartSpawn(int32_t characterId) const;
	// Brings back the member that fell last and puts the level back into play.
	void Revive();
	void CheckCountLose();
	void ResetCountLose();
	bool IsLoseSetEasyLevel() const;
	void SetNewSkinUnlock(int32_t characterId, int32_t skinId);
	void SetPercentIncreaseCoinEndgame();
	void SetPercentIncreaseTotalDamageTeamate();
	void SetPercentIncreaseHPTeamate();
	void CheckPopupCloseEnableAudio();

	// The event reactions, public so that a scene without the bus wiring can drive them.
	void Win();
	void Lose();
	// Picks the joystick in use from the player's stored choice.
	void ChooseJoystick();
	void BeNormal();
	// Starts the power cycle afresh.
	void DelayPow();

	// One physics step of the central point for a stick direction (zero: released).
	void MoveCentralPoint(engine::Vec2 direction, float step);

	// The camera size wanted for n living members.
	static float CameraSizeForMembers(size_t livingMembers);
	// The size last asked of the camera (the base size until a change is asked).
	float RequestedCameraSize() const { return requestedCameraSize; }
	// Rockets fired by rocket rains of this run.
	int32_t RocketsFired() const { return rocketsFired; }
	// The power bar's last shown state (count, total).
	int32_t ShownPowCount() const { return shownPowCount; }
	int32_t ShownPowTotal() const { return shownPowTotal; }

protected:
	void OnCreate() override;
	void OnStart() override;
	void OnFixedUpdate(float step) override;
	void OnDestroy() override;

private:
	engine::Routine PowerCycle(bool startWithNormal);
	engine::Routine RocketRain();
	void ShowPowTime(int32_t count, int32_t total);
	void UpdateCentralPoint(float step);
	void CheckCameraSize();
	void AfterSquadChanged();
	void ReserveShots();
	void ShowEndPopup(bool won);
	void FireRocket(engine::Vec3 target);
	bool CanPower() const;

	float requestedCameraSize = 9.5f;
	int32_t shownPowCount = 0;
	int32_t shownPowTotal = 0;
	// Reused every physics step so that moving the central point allocates nothing.
	std::vector<engine::Vec2> nearPositions;
	std::vector<engine::Vec2> alivePositions;
	std::vector<engine::Collider2D *> enemyBuffer;
	std::vector<engine::Transform *> enemyTransforms;
	std::vector<CharacterZombieBase *> reviveBuffer;
	int32_t rocketsFired = 0;
};

} // namespace game
