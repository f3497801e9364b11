#include "game/squad/CharacterZombieBase.h"

#include "game/squad/Buff.h"
#include "game/squad/Debuff.h"

namespace game {

CharacterZombieBase::CharacterZombieBase() = default;
CharacterZombieBase::~CharacterZombieBase() = default;

void CharacterZombieBase::UpdateStatsWithChangeSkin() {}
void CharacterZombieBase::SetSkin(int32_t skinId) { skinID = skinId; SetSkinPrivate(); }
void CharacterZombieBase::SetSkinPrivate() {}
void CharacterZombieBase::SetSkinForSkeletonDead(int32_t /*skinId*/) {}
void CharacterZombieBase::UpdateStatsPrivate() {}
void CharacterZombieBase::SetCountBullet() {}
void CharacterZombieBase::SetBulletNamePrefab() {}
void CharacterZombieBase::SetDeadPrivate() {}
void CharacterZombieBase::RevivePrivate() {}
void CharacterZombieBase::DisableStatusPrivate() {}

void CharacterZombieBase::SetupReference() {}
void CharacterZombieBase::SetupStart() {}
void CharacterZombieBase::UpdateCharacterStats() {}
void CharacterZombieBase::UpdateSkin() {}
void CharacterZombieBase::SetSkinDefault() {}
void CharacterZombieBase::FXUpgrade() {}
void CharacterZombieBase::ActiveStatus() { CharacterCanMove(true); canShoot = true; canAim = true; }
void CharacterZombieBase::DisableStatus() { CharacterCanMove(false); canShoot = false; canAim = false; }
void CharacterZombieBase::CharacterCanMove(bool value) { canMove = value; }
void CharacterZombieBase::DisableAllStatus() {}
void CharacterZombieBase::ActiveAllStatus() {}
void CharacterZombieBase::SetBot(bool value) { isBot = value; }
void CharacterZombieBase::SetTargetMainPlayerBot() {}
void CharacterZombieBase::StopBotMoveCenter() { isStopBotMoveCenter = true; }
void CharacterZombieBase::SetSortingLayer(std::string_view) {}
void CharacterZombieBase::Idle() {}
void CharacterZombieBase::IdleUpdate() {}
void CharacterZombieBase::Hit(int64_t, engine::GameObject *) {}
void CharacterZombieBase::ActiveShieldTime(bool) {}
void CharacterZombieBase::DeativeShield() {}
int64_t CharacterZombieBase::RandomDame() { return 1; }
bool CharacterZombieBase::IsBulletCritical() { return false; }
void CharacterZombieBase::Dead() {}
void CharacterZombieBase::Revive() {}
void CharacterZombieBase::FollowNotDead() {}
void CharacterZombieBase::Win(bool) {}
void CharacterZombieBase::Lose() {}
void CharacterZombieBase::Pow() {}
void CharacterZombieBase::DePow() {}
void CharacterZombieBase::InscreaseCurrentHealthWithPercent(float) {}
void CharacterZombieBase::InscreaseMaxHealthWithPercent(float) {}
void CharacterZombieBase::InscreaseMaxHealth(int64_t) {}
void CharacterZombieBase::InscreaseDameShootWithPercent(float) {}
void CharacterZombieBase::InscreaseSpeed(float) {}
void CharacterZombieBase::ResetSpeed() {}
void CharacterZombieBase::SetDameShoot(int64_t value) { originalDameShoot = dameShoot = value; }
void CharacterZombieBase::SetPercentCriticalDamage(float value) { originalPercentCriticalDamage = percentCriticalDamage = value; }
void CharacterZombieBase::SetShootSpeed(float value) { originalShootSpeed = shootSpeed = value; }
void CharacterZombieBase::SetRangeFindEnemy(float value) { originalRangeFindEnemy = rangeFindEnemy = value; }
void CharacterZombieBase::SetMoveSpeed(float value) { originalSpeed = moveSpeed = value; }
void CharacterZombieBase::SetMaxHealth(int64_t value) { maxHealth = currentHealth = value; }
void CharacterZombieBase::ChangeMoveSpeed(float value) { moveSpeed = value; }
void CharacterZombieBase::ChangeRangeFindEnemy(float value) { rangeFindEnemy = value; }
void CharacterZombieBase::ChangeShootSpeed(float value) { shootSpeed = value; }
void CharacterZombieBase::ChangePercentCriticalDamage(float value) { percentCriticalDamage = value; }
void CharacterZombieBase::ChangeDameShoot(int64_t value) { dameShoot = value; }
void CharacterZombieBase::FindEnemy() {}
bool CharacterZombieBase::HaveZombieTarget() const { return zombieTransformTarget.Live() != nullptr; }
engine::GameObject *CharacterZombieBase::GetEnemyTransformTarget() const { return zombieTransformTarget.Live(); }
engine::Vec2 CharacterZombieBase::GetPosEnemyTarget() const { return {}; }
void CharacterZombieBase::ApplyBuff(std::shared_ptr<Buff> b) { newBuffs.push_back(std::move(b)); }
void CharacterZombieBase::RemoveBuff(const std::shared_ptr<Buff> &b) { expriedBuffs.push_back(b); }
void CharacterZombieBase::ApplyDebuff(std::shared_ptr<Debuff> d) { newDebuffs.push_back(std::move(d)); }
void CharacterZombieBase::RemoveDebuff(const std::shared_ptr<Debuff> &d) { expriedDebuffs.push_back(d); }
void CharacterZombieBase::SetActiveVFXBuffDebuff(BuffDebuffType, bool) {}
void CharacterZombieBase::ShowBuffDebuff(BuffDebuffType, float) {}
void CharacterZombieBase::DisableAllVFX() {}
std::string_view CharacterZombieBase::DeadSkinPrefix(CharacterNameType) { return "pistol_"; }
int64_t CharacterZombieBase::GrowStat(int64_t base, float, int32_t) { return base; }

void CharacterZombieBase::OnCreate() {}
void CharacterZombieBase::OnEnable() {}
void CharacterZombieBase::OnStart() {}
void CharacterZombieBase::OnUpdate(const engine::FrameTime &) {}
void CharacterZombieBase::OnFixedUpdate(float) {}
bool CharacterZombieBase::StartShootCycle() { return false; }
void CharacterZombieBase::StopShootCycle() {}
void CharacterZombieBase::SetScale(float) {}
ZombieModeManager *CharacterZombieBase::Level() const { return nullptr; }

void CharacterZombieBase::ReadStats(bool) {}
void CharacterZombieBase::GetDirectionMoveJoystick() {}
void CharacterZombieBase::Move() {}
void CharacterZombieBase::SetAnimationMove() {}
void CharacterZombieBase::FacingUpdate() {}
void CharacterZombieBase::RotatePosShot() {}
void CharacterZombieBase::ShootEnemy() {}
void CharacterZombieBase::UpdateDebuffs(float) {}
void CharacterZombieBase::UpdateBuffs(float) {}
void CharacterZombieBase::ClearAllBuff() {}
void CharacterZombieBase::ClearAllDebuff() {}
void CharacterZombieBase::ApplyPowerNumbers(float) {}
void CharacterZombieBase::PlaceEffect(NamePrefabPool, engine::Vec2, float) {}
void CharacterZombieBase::ShotClip(std::string_view) {}
void CharacterZombieBase::ServiceClip(std::string_view) {}
bool CharacterZombieBase::CandidateVisible(engine::GameObject &) const { return true; }
engine::Vec2 CharacterZombieBase::CentralPoint(bool &exists) const { exists = false; return {}; }
engine::Routine CharacterZombieBase::FindEnemyLoop() { co_return; }
engine::Routine CharacterZombieBase::IdleAfterShooting() { co_return; }
engine::Routine CharacterZombieBase::DelayCanAim() { co_return; }
engine::Routine CharacterZombieBase::ReactivateLater(engine::Handle<engine::GameObject>) { co_return; }

} // namespace game
