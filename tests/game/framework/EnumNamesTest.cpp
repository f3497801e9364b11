/*
 * Checks that enumeration values and their names match in both directions. ExpectRoundTrip walks a
 * whole enumeration, turning each value into its name and back. A name list that is shifted the
 * same way in both directions would still pass that, so a second test pins chosen values to fixed
 * names and numbers. The last test makes sure that near misses are refused.
 */
#include "game/framework/EnumNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game;

// Needs an enumeration whose values run from 0 to EnumCount - 1 without gaps, because the index is
// cast straight to the value.
template<class E>
void ExpectRoundTrip()
{
	for(size_t i = 0; i < EnumCount<E>(); ++i)
	{
		const E value = static_cast<E>(i);
		const auto parsed = ParseEnum<E>(EnumName(value));
		// Must stop here on failure, since the next line reads the optional.
		ASSERT_TRUE(parsed.has_value()) << i;
		EXPECT_EQ(*parsed, value) << EnumName(value);
	}
	EXPECT_EQ(EnumName(static_cast<E>(EnumCount<E>())), "");
	// A check of the upper limit alone would let a negative value through.
	EXPECT_EQ(EnumName(static_cast<E>(-1)), "");
}

TEST(EnumNames, EveryValueReadsBackFromItsName)
{
	// Enumerations are covered only if listed here, so a new one needs its own line.
	ExpectRoundTrip<EventID>();
	ExpectRoundTrip<ItemResourceType>();
	ExpectRoundTrip<ItemIngameType>();
	ExpectRoundTrip<CharacterNameType>();
	ExpectRoundTrip<ZombieType>();
	ExpectRoundTrip<BossType>();
	ExpectRoundTrip<BuffDebuffType>();
	ExpectRoundTrip<LevelType>();
	ExpectRoundTrip<MissionType>();
	ExpectRoundTrip<MissionIngameName>();
	ExpectRoundTrip<TypeConditionCharacterUnlock>();
	ExpectRoundTrip<HapticType>();
	ExpectRoundTrip<eUILayer>();
	ExpectRoundTrip<NamePrefabPool>();
}

TEST(EnumNames, NamesSitAtTheirNumbers)
{
	// The last value of each enumeration and the anchors inside the pool kinds: a
	// missing or misplaced name shifts these.
	EXPECT_EQ(EnumName(EventID::UnlockCharacterInShopIAP), "UnlockCharacterInShopIAP");
	EXPECT_EQ(EnumName(ItemResourceType::ExtraIncome), "ExtraIncome");
	EXPECT_EQ(EnumName(ItemIngameType::BigCoin), "BigCoin");
	EXPECT_EQ(EnumName(CharacterNameType::Witch), "Witch");
	EXPECT_EQ(EnumName(ZombieType::AxitZombie), "AxitZombie");
	EXPECT_EQ(EnumName(BossType::Boss_12), "Boss_12");
	EXPECT_EQ(EnumName(BuffDebuffType::FlameDebuff), "FlameDebuff");
	EXPECT_EQ(EnumName(LevelType::Dark), "Dark");
	EXPECT_EQ(EnumName(MissionType::NormalFixer), "NormalFixer");
	EXPECT_EQ(EnumName(MissionIngameName::SecuritySystemSecurityRoom), "SecuritySystemSecurityRoom");
	EXPECT_EQ(EnumName(TypeConditionCharacterUnlock::DefeatBoss), "DefeatBoss");
	EXPECT_EQ(EnumName(HapticType::None), "None");
	// None closes this enumeration instead of opening it, so a zero value is not None.
	EXPECT_EQ(static_cast<int>(HapticType::None), 9);
	EXPECT_EQ(static_cast<int>(eUILayer::AlwaysOnTop), 3);
	const struct {
		NamePrefabPool kind;
		int value;
		const char *name;
	} anchors[] = {
		{NamePrefabPool::Blood5, 7, "Blood5"},
		{NamePrefabPool::BloodGreen5, 14, "BloodGreen5"},
		{NamePrefabPool::Boss5, 41, "Boss5"},
		{NamePrefabPool::Arrow3, 64, "Arrow3"},
		{NamePrefabPool::Boss10, 81, "Boss10"},
		{NamePrefabPool::Shuriken3, 86, "Shuriken3"},
		{NamePrefabPool::PistolBullet0, 87, "PistolBullet0"},
		{NamePrefabPool::AKBulletHit0, 103, "AKBulletHit0"},
		{NamePrefabPool::BazookaRocketBulletMuzzleFlash3, 158, "BazookaRocketBulletMuzzleFlash3"},
		{NamePrefabPool::FlameThrowerBullet3, 162, "FlameThrowerBullet3"},
		{NamePrefabPool::FlameDebuffVFX, 178, "FlameDebuffVFX"},
	};
	// The number tests the enumeration itself and the name tests its list of names, so a failure
	// shows which of the two has moved. With one name missing ahead of Boss5, for example, 41
	// would still hold but the name would be that of a neighbour.
	for(const auto &a : anchors)
	{
		EXPECT_EQ(static_cast<int>(a.kind), a.value) << a.name;
		EXPECT_EQ(EnumName(a.kind), a.name);
	}
}

// Letter case and blanks count, and a number past the end of a series, such as Blood6 after
// Blood5, is not accepted.
TEST(EnumNames, OnlyExactNamesParse)
{
	EXPECT_FALSE(ParseEnum<NamePrefabPool>("").has_value());
	EXPECT_FALSE(ParseEnum<NamePrefabPool>("zombienormal").has_value());
	EXPECT_FALSE(ParseEnum<NamePrefabPool>("Blood6").has_value());
	EXPECT_FALSE(ParseEnum<NamePrefabPool>(" Blood").has_value());
	EXPECT_EQ(ParseEnum<EventID>("PauseGame"), EventID::PauseGame);
}

} // namespace
