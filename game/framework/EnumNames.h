/*
 * Turns enumeration values into their text names and back through one constexpr table per
 * enumeration. EnumName uses the value as an index into the table, ParseEnum searches the table
 * and turns the position found back into a value, and EnumCount gives the table's length. Each
 * table therefore has to list its names in the numeric order of Enums.h, without gaps. The primary
 * EnumTraits template has no definition, so using these functions on an enumeration without a
 * table stops the build. Assertions at the end check a few positions at compile time.
 */
#pragma once

#include "game/framework/Enums.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace game {

// The text names of the shared enumerations, for data files and logs. Every
// enumeration here numbers its values 0..N-1, so a value indexes its name.
template<class E>
struct EnumTraits;

template<>
struct EnumTraits<EventID> {
	// The length is written out, which guards one side only: a name too many does not compile, but
	// a name too few leaves an empty one at the end. When adding an event, raise 37 together with
	// the list.
	static constexpr std::array<std::string_view, 37> names{
		"StartGame", "PauseGame", "ContinueGame", "ChangeSkin", "SkinClick", "Win", "Lose", "PlayerDead", "PlayerRevive",
		"UpdateData", "UpdateCoin", "UpdateSkin", "WatchAd", "BannerShowing", "BuyRemoveAds", "BuyStarterPack",
		"BuySpecial", "SetMusic", "SetSound", "SetVibrate", "ZombieDead", "UpdateSetting", "UpdateBoom",
		"UpdatePlayerStats", "UpdateItem", "CharacterOrder", "HideWaypoint", "UpdateAchievement", "Tutorial",
		"ShowPopupMuteAudioGameplay", "ClosePopupUnMuteAudioGameplay", "ChangeAudioFollowPopup", "BuyRamboPack",
		"BuyWeaponPack", "BuyBillionarePack", "LevelBonusTimeup", "UnlockCharacterInShopIAP",
	};
};

template<>
struct EnumTraits<ItemResourceType> {
	// Several names also appear in ItemIngameType at other positions, such as Heal, 3 here and 1
	// there. Convert between the two by name or by an explicit mapping, not by casting the number.
	static constexpr std::array<std::string_view, 12> names{
		"None", "Coin", "Diamond", "Heal", "Shockware", "BlackHole", "FreezeArea", "Shield", "RocketRain", "BigPowerUp",
		"BigHpUp", "ExtraIncome",
	};
};

template<>
struct EnumTraits<ItemIngameType> {
	// Coin, SmallCoin and BigCoin are separate entries at 4, 10 and 11, and parsing compares whole
	// names, so "Coin" does not match the other two.
	static constexpr std::array<std::string_view, 12> names{
		"None", "Heal", "Shockware", "RocketRain", "Coin", "BuffHeal", "BuffSpeed", "BlackHole", "FreezeArea", "Shield",
		"SmallCoin", "BigCoin",
	};
};

template<>
struct EnumTraits<CharacterNameType> {
	// The spelling is part of the data format, because ParseEnum compares exact characters:
	// "Bazoka" gives 4, and a file that spells it differently gets no value.
	static constexpr std::array<std::string_view, 10> names{
		"Pistol", "Ak47", "TwoPistol", "Archer", "Bazoka", "Gatling", "Flamethrower", "Shotgun", "Shuriken", "Witch",
	};
};

template<>
struct EnumTraits<ZombieType> {
	// "Normal" is a name in LevelType too; the template argument of ParseEnum decides which
	// enumeration the text is read as.
	static constexpr std::array<std::string_view, 10> names{
		"Normal", "Boss", "SpeedZombie", "BoomZombie", "TankZombie", "JumpZombie", "DogZombie", "CoinZombie",
		"ItemZombie", "AxitZombie",
	};
};

template<>
struct EnumTraits<BossType> {
	// The number in the name is one more than the value: "Boss_3" sits at index 2 and parses to
	// BossType::Boss_3, which is 2. The pool names below have no underscore, so "Boss3" is not
	// found here.
	static constexpr std::array<std::string_view, 12> names{
		"Boss_1", "Boss_2", "Boss_3", "Boss_4", "Boss_5", "Boss_6", "Boss_7", "Boss_8", "Boss_9", "Boss_10", "Boss_11",
		"Boss_12",
	};
};

template<>
struct EnumTraits<BuffDebuffType> {
	static constexpr std::array<std::string_view, 6> names{
		"None", "HealthBuff", "SpeedBuff", "PowBuff", "PoisonDebuff", "FlameDebuff",
	};
};

template<>
struct EnumTraits<LevelType> {
	static constexpr std::array<std::string_view, 2> names{
		"Normal", "Dark",
	};
};

template<>
struct EnumTraits<MissionType> {
	static constexpr std::array<std::string_view, 3> names{
		"Rescue", "Electronic", "NormalFixer",
	};
};

template<>
struct EnumTraits<MissionIngameName> {
	// TestTubeLabRoom and TestTube1LabRoom are two entries, 6 and 7; the one without a digit comes
	// first.
	static constexpr std::array<std::string_view, 17> names{
		"GlassBathRoom", "TowelBathRoom", "BucketBathRoom", "EggsKitchenRoom", "GarbageCanKitchenRoom",
		"FridgeKitchenRoom", "TestTubeLabRoom", "TestTube1LabRoom", "BookLabRoom", "LaptopLabRoom", "TreeMedRoom",
		"LampMedRoom", "AirConditionerMedRoom", "MedicalBoxMedRoom", "ElectricalPanelSecurityRoom", "CameraSecurityRoom",
		"SecuritySystemSecurityRoom",
	};
};

template<>
struct EnumTraits<TypeConditionCharacterUnlock> {
	static constexpr std::array<std::string_view, 3> names{
		"None", "CompleteWorld", "DefeatBoss",
	};
};

template<>
struct EnumTraits<HapticType> {
	// "None" is the last name here, at 9, while the other tables that have a "None" put it first.
	static constexpr std::array<std::string_view, 10> names{
		"Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
		"SoftImpact", "None",
	};
};

template<>
struct EnumTraits<eUILayer> {
	// These are the layer names for text; the canvas objects carry their own names, set in
	// CanvasManager.cpp.
	static constexpr std::array<std::string_view, 4> names{
		"Background", "Menu", "Popup", "AlwaysOnTop",
	};
};

template<>
struct EnumTraits<NamePrefabPool> {
	// The longest table, and the one where a slip is hardest to see: a name left out or put in the
	// middle shifts each later name by one, so later values would be logged and parsed as their
	// neighbours.
	static constexpr std::array<std::string_view, 179> names{
		"None", "Blood", "Blood0", "Blood1", "Blood2", "Blood3", "Blood4", "Blood5", "BloodGreen", "BloodGreen0",
		"BloodGreen1", "BloodGreen2", "BloodGreen3", "BloodGreen4", "BloodGreen5", "CoinIngame", "Dynamite",
		"BuffHealthItem", "BuffSpeedItem", "Explosion", "AxitFire", "ShieldBreak", "Shockware", "RocketIngame",
		"Fireball", "FireballExplosion", "ZombieBoom", "ZombieCoin", "ZombieItem", "ZombieJump", "ZombieNormal",
		"ZombieSpeed", "ZombieTank", "ZombiePosion", "LightningMissleTrigger", "BuffHealthVFX", "PoisonDebuffVFX",
		"Boss1", "Boss2", "Boss3", "Boss4", "Boss5", "ChestInGame", "LaserDroneBullet", "LaserDroneImpact",
		"LaserDroneFlash", "LaserBeamDrone", "BlackHole", "BlackHoleBall", "BlackHoleExplosion", "FreezeAreaItem",
		"FreezeAreaBall", "FreezeAreaExplosion", "CoinPrefab", "DiamondPrefabs", "BuffHealthOnceVFX", "TeamateIngame",
		"DustDirtySmoke", "ExplosionFire", "UpgradeZone", "LightningChain", "Arrow0", "Arrow1", "Arrow2", "Arrow3",
		"Plane", "BuffPowOnceVFX", "ItemRewardUIShow", "SmallCoin", "BigCoin", "Airdrop", "BlackHoleIngame",
		"FreezeAreaIngame", "RocketRainIngame", "ShieldIngame", "ShockwareIngame", "HealIngame", "Boss6", "Boss7",
		"Boss8", "Boss9", "Boss10", "SmokePuffFlash", "Shuriken0", "Shuriken1", "Shuriken2", "Shuriken3",
		"PistolBullet0", "PistolBullet1", "PistolBullet2", "PistolBullet3", "PistolBulletHit0", "PistolBulletHit1",
		"PistolBulletHit2", "PistolBulletHit3", "PistolBulletMuzzleFlash0", "PistolBulletMuzzleFlash1",
		"PistolBulletMuzzleFlash2", "PistolBulletMuzzleFlash3", "AKBullet0", "AKBullet1", "AKBullet2", "AKBullet3",
		"AKBulletHit0", "AKBulletHit1", "AKBulletHit2", "AKBulletHit3", "AKBulletMuzzleFlash0", "AKBulletMuzzleFlash1",
		"AKBulletMuzzleFlash2", "AKBulletMuzzleFlash3", "GatlingBullet0", "GatlingBullet1", "GatlingBullet2",
		"GatlingBullet3", "GatlingBulletHit0", "GatlingBulletHit1", "GatlingBulletHit2", "GatlingBulletHit3",
		"GatlingBulletMuzzleFlash0", "GatlingBulletMuzzleFlash1", "GatlingBulletMuzzleFlash2",
		"GatlingBulletMuzzleFlash3", "ShotgunBullet0", "ShotgunBullet1", "ShotgunBullet2", "ShotgunBullet3",
		"ShotgunBulletHit0", "ShotgunBulletHit1", "ShotgunBulletHit2", "ShotgunBulletHit3", "ShotgunBulletMuzzleFlash0",
		"ShotgunBulletMuzzleFlash1", "ShotgunBulletMuzzleFlash2", "ShotgunBulletMuzzleFlash3", "TwoPistolBullet0",
		"TwoPistolBullet1", "TwoPistolBullet2", "TwoPistolBullet3", "TwoPistolBulletHit0", "TwoPistolBulletHit1",
		"TwoPistolBulletHit2", "TwoPistolBulletHit3", "TwoPistolBulletMuzzleFlash0", "TwoPistolBulletMuzzleFlash1",
		"TwoPistolBulletMuzzleFlash2", "TwoPistolBulletMuzzleFlash3", "BazookaRocketBullet0", "BazookaRocketBullet1",
		"BazookaRocketBullet2", "BazookaRocketBullet3", "BazookaRocketBulletHit0", "BazookaRocketBulletHit1",
		"BazookaRocketBulletHit2", "BazookaRocketBulletHit3", "BazookaRocketBulletMuzzleFlash0",
		"BazookaRocketBulletMuzzleFlash1", "BazookaRocketBulletMuzzleFlash2", "BazookaRocketBulletMuzzleFlash3",
		"FlameThrowerBullet0", "FlameThrowerBullet1", "FlameThrowerBullet2", "FlameThrowerBullet3", "BossCoinIngame",
		"SkinItemIngame", "Boss11", "Boss12", "BossHitGreen", "CoinBlast", "TurretBulletNormal",
		"TurretBulletNormalMuzzleFlash", "TurretBulletNormalHit", "TurretBulletSlow", "TurretBulletSlowMuzzleFlash",
		"TurretBulletSlowHit", "TurretBulletFlame", "TurretBulletFlameMuzzleFlash", "TurretBulletFlameHit",
		"FlameDebuffVFX",
	};
};
// The name of a value; empty for a number outside the enumeration.
template<class E>
constexpr std::string_view EnumName(E value)
{
	// The sign is tested on the signed underlying type before the cast to size_t. For EventID, -1
	// and 37 both give the empty name, and 36 gives "UnlockCharacterInShopIAP".
	const auto index = static_cast<std::underlying_type_t<E>>(value);
	const auto &names = EnumTraits<E>::names;
	if(index < 0 || static_cast<size_t>(index) >= names.size())
		return {};
	return names[static_cast<size_t>(index)];
}

// The value of an exact, case-sensitive name; none for any other text.
template<class E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
	// A linear search, up to 179 comparisons for NamePrefabPool, so it suits loading better than
	// work done each frame. If a name stood in a table twice, the lower value would be returned.
	const auto &names = EnumTraits<E>::names;
	for(size_t i = 0; i < names.size(); ++i)
		if(names[i] == name)
			return static_cast<E>(i);
	return std::nullopt;
}

// One more than the highest value, as the numbering starts at 0; a loop over 0 to EnumCount minus
// 1 visits each value once.
template<class E>
constexpr size_t EnumCount()
{
	return EnumTraits<E>::names.size();
}

static_assert(EnumCount<NamePrefabPool>() == 179);
// Positions 87, 158 and 178 are checked by name. A missing or extra name before one of them moves
// it and stops the build, which the length check alone would not notice.
static_assert(EnumName(NamePrefabPool::PistolBullet0) == "PistolBullet0");
static_assert(EnumName(NamePrefabPool::BazookaRocketBulletMuzzleFlash3) == "BazookaRocketBulletMuzzleFlash3");
static_assert(EnumName(NamePrefabPool::FlameDebuffVFX) == "FlameDebuffVFX");
static_assert(EnumCount<EventID>() == 37);

} // namespace game
