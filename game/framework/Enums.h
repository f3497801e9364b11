/*
 * Defines the scoped enumerations that game code, data files and the screen stack share, each
 * stored as an int32_t. Values run from 0 without gaps because they also serve as array indexes:
 * EnumNames.h finds a name by value, and CanvasManager finds a layer's canvas and list by value. A
 * new value therefore goes at the end, with its name added at the same place in EnumNames.h. The
 * assertions at the end pin three values of the longest enumeration.
 */
#pragma once

// The enumerations shared by the whole game. The numbers are the values that saved
// records, data files and comparisons use, so they are never renumbered.

#include <cstdint>

namespace game {

// Game-wide facts announced on the event bus.
enum class EventID : int32_t {
	StartGame = 0, PauseGame = 1, ContinueGame = 2, ChangeSkin = 3, SkinClick = 4, Win = 5, Lose = 6, PlayerDead = 7,
	PlayerRevive = 8, UpdateData = 9, UpdateCoin = 10, UpdateSkin = 11, WatchAd = 12, BannerShowing = 13,
	BuyRemoveAds = 14, BuyStarterPack = 15, BuySpecial = 16, SetMusic = 17, SetSound = 18, SetVibrate = 19,
	ZombieDead = 20, UpdateSetting = 21, UpdateBoom = 22, UpdatePlayerStats = 23, UpdateItem = 24,
	CharacterOrder = 25, HideWaypoint = 26, UpdateAchievement = 27, Tutorial = 28, ShowPopupMuteAudioGameplay = 29,
	ClosePopupUnMuteAudioGameplay = 30, ChangeAudioFollowPopup = 31, BuyRamboPack = 32, BuyWeaponPack = 33,
	BuyBillionarePack = 34, LevelBonusTimeup = 35, UnlockCharacterInShopIAP = 36,
};

// Resources a reward, price or pack is counted in.
enum class ItemResourceType : int32_t {
	// Shares names with ItemIngameType but not numbers: RocketRain is 8 here and 3 there, so a
	// cast from one to the other yields a different item.
	None = 0, Coin = 1, Diamond = 2, Heal = 3, Shockware = 4, BlackHole = 5, FreezeArea = 6, Shield = 7,
	RocketRain = 8, BigPowerUp = 9, BigHpUp = 10, ExtraIncome = 11,
};

// Things the squad picks up or uses inside a level.
enum class ItemIngameType : int32_t {
	None = 0, Heal = 1, Shockware = 2, RocketRain = 3, Coin = 4, BuffHeal = 5, BuffSpeed = 6, BlackHole = 7,
	FreezeArea = 8, Shield = 9, SmallCoin = 10, BigCoin = 11,
};

// The squad characters, one per weapon kind.
enum class CharacterNameType : int32_t {
	// There is no None here: 0 is Pistol, so a zeroed field names a real character. Where "no
	// character" is possible it needs its own marker, such as an empty optional.
	Pistol = 0, Ak47 = 1, TwoPistol = 2, Archer = 3, Bazoka = 4, Gatling = 5, Flamethrower = 6, Shotgun = 7,
	Shuriken = 8, Witch = 9,
};

// Zombie kinds.
enum class ZombieType : int32_t {
	Normal = 0, Boss = 1, SpeedZombie = 2, BoomZombie = 3, TankZombie = 4, JumpZombie = 5, DogZombie = 6,
	CoinZombie = 7, ItemZombie = 8, AxitZombie = 9,
};

// The twelve bosses.
enum class BossType : int32_t {
	// Zero-based, so boss number n has the value n - 1: Boss_12 is 11.
	Boss_1 = 0, Boss_2 = 1, Boss_3 = 2, Boss_4 = 3, Boss_5 = 4, Boss_6 = 5, Boss_7 = 6, Boss_8 = 7, Boss_9 = 8,
	Boss_10 = 9, Boss_11 = 10, Boss_12 = 11,
};

// Timed effects on a squad member or a zombie.
enum class BuffDebuffType : int32_t {
	None = 0, HealthBuff = 1, SpeedBuff = 2, PowBuff = 3, PoisonDebuff = 4, FlameDebuff = 5,
};

// How a level is lit.
enum class LevelType : int32_t {
	Normal = 0, Dark = 1,
};

// Kinds of in-level missions.
enum class MissionType : int32_t {
	Rescue = 0, Electronic = 1, NormalFixer = 2,
};

// The spots of in-level missions, by room.
enum class MissionIngameName : int32_t {
	// Values are grouped by room: bath 0 to 2, kitchen 3 to 5, lab 6 to 9, med 10 to 13, security
	// 14 to 16.
	GlassBathRoom = 0, TowelBathRoom = 1, BucketBathRoom = 2, EggsKitchenRoom = 3, GarbageCanKitchenRoom = 4,
	FridgeKitchenRoom = 5, TestTubeLabRoom = 6, TestTube1LabRoom = 7, BookLabRoom = 8, LaptopLabRoom = 9,
	TreeMedRoom = 10, LampMedRoom = 11, AirConditionerMedRoom = 12, MedicalBoxMedRoom = 13,
	ElectricalPanelSecurityRoom = 14, CameraSecurityRoom = 15, SecuritySystemSecurityRoom = 16,
};

// What unlocks a character.
enum class TypeConditionCharacterUnlock : int32_t {
	None = 0, CompleteWorld = 1, DefeatBoss = 2,
};

// Haptic feedback patterns.
enum class HapticType : int32_t {
	// Zero is Selection, a real pattern; "no haptic" has to be set explicitly as None, 9.
	Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6,
	RigidImpact = 7, SoftImpact = 8, None = 9,
};

// Layers of the screen stack, drawn in this order.
enum class eUILayer : int32_t {
	// CanvasManager uses these values as indexes into arrays of kLayerCount, 4. A fifth layer
	// needs that constant raised and a row in kLayerCanvases; without them IndexOf treats it as
	// unknown and uses Popup.
	Background = 0, Menu = 1, Popup = 2, AlwaysOnTop = 3,
};

// Kinds of pooled objects: each has one template and one pool list.
enum class NamePrefabPool : int32_t {
	None = 0,
	// The green set repeats this one 7 higher: Blood is 1 and BloodGreen 8, Blood5 is 7 and
	// BloodGreen5 14.
	Blood = 1,
	Blood0 = 2,
	Blood1 = 3,
	Blood2 = 4,
	Blood3 = 5,
	Blood4 = 6,
	Blood5 = 7,
	BloodGreen = 8,
	BloodGreen0 = 9,
	BloodGreen1 = 10,
	BloodGreen2 = 11,
	BloodGreen3 = 12,
	BloodGreen4 = 13,
	BloodGreen5 = 14,
	CoinIngame = 15,
	Dynamite = 16,
	BuffHealthItem = 17,
	BuffSpeedItem = 18,
	Explosion = 19,
	AxitFire = 20,
	ShieldBreak = 21,
	Shockware = 22,
	RocketIngame = 23,
	Fireball = 24,
	FireballExplosion = 25,
	// This order is not that of ZombieType, so no fixed offset links them: ZombieType::Normal is 0
	// and ZombieNormal 30, while BoomZombie is 3 and ZombieBoom 26.
	ZombieBoom = 26,
	ZombieCoin = 27,
	ZombieItem = 28,
	ZombieJump = 29,
	ZombieNormal = 30,
	ZombieSpeed = 31,
	ZombieTank = 32,
	ZombiePosion = 33,
	LightningMissleTrigger = 34,
	BuffHealthVFX = 35,
	PoisonDebuffVFX = 36,
	// The bosses lie in three separate runs: Boss1 to Boss5 from 37, Boss6 to Boss10 from 77,
	// Boss11 and Boss12 from 165. Adding a BossType value to Boss1 works only up to 4; a value of
	// 5 would give 42, ChestInGame, and not Boss6.
	Boss1 = 37,
	Boss2 = 38,
	Boss3 = 39,
	Boss4 = 40,
	Boss5 = 41,
	ChestInGame = 42,
	LaserDroneBullet = 43,
	LaserDroneImpact = 44,
	LaserDroneFlash = 45,
	LaserBeamDrone = 46,
	BlackHole = 47,
	BlackHoleBall = 48,
	BlackHoleExplosion = 49,
	FreezeAreaItem = 50,
	FreezeAreaBall = 51,
	FreezeAreaExplosion = 52,
	CoinPrefab = 53,
	DiamondPrefabs = 54,
	BuffHealthOnceVFX = 55,
	TeamateIngame = 56,
	DustDirtySmoke = 57,
	ExplosionFire = 58,
	UpgradeZone = 59,
	LightningChain = 60,
	Arrow0 = 61,
	Arrow1 = 62,
	Arrow2 = 63,
	Arrow3 = 64,
	Plane = 65,
	BuffPowOnceVFX = 66,
	ItemRewardUIShow = 67,
	SmallCoin = 68,
	BigCoin = 69,
	Airdrop = 70,
	BlackHoleIngame = 71,
	FreezeAreaIngame = 72,
	RocketRainIngame = 73,
	ShieldIngame = 74,
	ShockwareIngame = 75,
	HealIngame = 76,
	Boss6 = 77,
	Boss7 = 78,
	Boss8 = 79,
	Boss9 = 80,
	Boss10 = 81,
	SmokePuffFlash = 82,
	Shuriken0 = 83,
	Shuriken1 = 84,
	Shuriken2 = 85,
	Shuriken3 = 86,
	// From here six weapons take 12 values each: four bullets, four hits, four muzzle flashes. The
	// value is 87 + 12 * weapon + 4 * part + variant, so GatlingBulletHit2 is 87 + 24 + 4 + 2 =
	// 117. The weapon order differs from CharacterNameType: TwoPistol is character 2 but block 4.
	PistolBullet0 = 87,
	PistolBullet1 = 88,
	PistolBullet2 = 89,
	PistolBullet3 = 90,
	PistolBulletHit0 = 91,
	PistolBulletHit1 = 92,
	PistolBulletHit2 = 93,
	PistolBulletHit3 = 94,
	PistolBulletMuzzleFlash0 = 95,
	PistolBulletMuzzleFlash1 = 96,
	PistolBulletMuzzleFlash2 = 97,
	PistolBulletMuzzleFlash3 = 98,
	AKBullet0 = 99,
	AKBullet1 = 100,
	AKBullet2 = 101,
	AKBullet3 = 102,
	AKBulletHit0 = 103,
	AKBulletHit1 = 104,
	AKBulletHit2 = 105,
	AKBulletHit3 = 106,
	AKBulletMuzzleFlash0 = 107,
	AKBulletMuzzleFlash1 = 108,
	AKBulletMuzzleFlash2 = 109,
	AKBulletMuzzleFlash3 = 110,
	GatlingBullet0 = 111,
	GatlingBullet1 = 112,
	GatlingBullet2 = 113,
	GatlingBullet3 = 114,
	GatlingBulletHit0 = 115,
	GatlingBulletHit1 = 116,
	GatlingBulletHit2 = 117,
	GatlingBulletHit3 = 118,
	GatlingBulletMuzzleFlash0 = 119,
	GatlingBulletMuzzleFlash1 = 120,
	GatlingBulletMuzzleFlash2 = 121,
	GatlingBulletMuzzleFlash3 = 122,
	ShotgunBullet0 = 123,
	ShotgunBullet1 = 124,
	ShotgunBullet2 = 125,
	ShotgunBullet3 = 126,
	ShotgunBulletHit0 = 127,
	ShotgunBulletHit1 = 128,
	ShotgunBulletHit2 = 129,
	ShotgunBulletHit3 = 130,
	ShotgunBulletMuzzleFlash0 = 131,
	ShotgunBulletMuzzleFlash1 = 132,
	ShotgunBulletMuzzleFlash2 = 133,
	ShotgunBulletMuzzleFlash3 = 134,
	TwoPistolBullet0 = 135,
	TwoPistolBullet1 = 136,
	TwoPistolBullet2 = 137,
	TwoPistolBullet3 = 138,
	TwoPistolBulletHit0 = 139,
	TwoPistolBulletHit1 = 140,
	TwoPistolBulletHit2 = 141,
	TwoPistolBulletHit3 = 142,
	TwoPistolBulletMuzzleFlash0 = 143,
	TwoPistolBulletMuzzleFlash1 = 144,
	TwoPistolBulletMuzzleFlash2 = 145,
	TwoPistolBulletMuzzleFlash3 = 146,
	BazookaRocketBullet0 = 147,
	BazookaRocketBullet1 = 148,
	BazookaRocketBullet2 = 149,
	BazookaRocketBullet3 = 150,
	BazookaRocketBulletHit0 = 151,
	BazookaRocketBulletHit1 = 152,
	BazookaRocketBulletHit2 = 153,
	BazookaRocketBulletHit3 = 154,
	BazookaRocketBulletMuzzleFlash0 = 155,
	BazookaRocketBulletMuzzleFlash1 = 156,
	BazookaRocketBulletMuzzleFlash2 = 157,
	BazookaRocketBulletMuzzleFlash3 = 158,
	// This weapon has bullets only, so the pattern of 12 ends here: adding 4 to reach a hit effect
	// would land on BossCoinIngame, 163.
	FlameThrowerBullet0 = 159,
	FlameThrowerBullet1 = 160,
	FlameThrowerBullet2 = 161,
	FlameThrowerBullet3 = 162,
	BossCoinIngame = 163,
	SkinItemIngame = 164,
	Boss11 = 165,
	Boss12 = 166,
	BossHitGreen = 167,
	CoinBlast = 168,
	// Turret kinds take three values each, in the order bullet, muzzle flash, hit, whereas the
	// weapon blocks above put hits before flashes. TurretBulletSlowHit is 169 + 3 + 2 = 174.
	TurretBulletNormal = 169,
	TurretBulletNormalMuzzleFlash = 170,
	TurretBulletNormalHit = 171,
	TurretBulletSlow = 172,
	TurretBulletSlowMuzzleFlash = 173,
	TurretBulletSlowHit = 174,
	TurretBulletFlame = 175,
	TurretBulletFlameMuzzleFlash = 176,
	TurretBulletFlameHit = 177,
	FlameDebuffVFX = 178,
};

// Checks on the start and end of the weapon blocks and on the last value: renumbering that moves
// one of these stops the build.
static_assert(static_cast<int>(NamePrefabPool::PistolBullet0) == 87);
static_assert(static_cast<int>(NamePrefabPool::BazookaRocketBulletMuzzleFlash3) == 158);
static_assert(static_cast<int>(NamePrefabPool::FlameDebuffVFX) == 178);

} // namespace game
