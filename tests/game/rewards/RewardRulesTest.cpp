/*
 * Checks two sets of rules that need no game world. The stored time texts are written, read and
 * compared through a fake clock, which covers damaged text and a clock that was moved back. The
 * mapping from reward kinds to in-level items is checked row by row, because the two enums number
 * their values differently.
 */
#include "game/data/StoredTime.h"
#include "game/rewards/RewardItemKinds.h"

#include "engine/platform/FakeWallClock.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using game::ItemIngameType;
using game::ItemResourceType;
using game::StoredTime;

constexpr int64_t kEightHours = 8 * 3600;

TEST(StoredTime, WritesOneFormAndReadsItBackOrNothing)
{
	engine::FakeWallClock clock;
	ASSERT_TRUE(clock.SetLocalNow("31-12-2026 23:59:59"));
	const std::string stored = StoredTime::Now(clock);
	EXPECT_EQ(stored, "31-12-2026 23:59:59");
	const std::optional<engine::LocalDateTime> read = StoredTime::Read(clock, stored);
	ASSERT_TRUE(read);
	EXPECT_EQ(read->epochSeconds, clock.NowEpochSeconds());
	// Each text breaks one expectation: empty, not a date, another field order, other separators,
	// day 32, a twelve-hour clock, and hour 24. Reading must return nothing instead of a corrected
	// date.
	for(const char *bad : {"", "garbage", "2026-12-31 23:59:59", "31/12/2026 23:59:59", "32-01-2026 10:00:00",
			"12/31/2026 11:59:59 PM", "31-12-2026 24:00:00"})
		EXPECT_FALSE(StoredTime::Read(clock, bad)) << bad;
}

struct RemainingCase {
	const char *name;
	const char *stored;
	const char *now;
	int64_t remaining;
};

// The result is the period less the time passed, held between 0 and 28800 seconds. From 20:00:00
// to 03:59:59 is 28799 seconds, which leaves 1; 28801 seconds would give -1 and becomes 0. A start
// that lies in the future gives one full period and no more, while text that cannot be read gives
// 0.
TEST(StoredTime, RemainingTimeStaysWithinThePeriod)
{
	const RemainingCase cases[] = {
		{"JustStarted", "01-06-2026 12:00:00", "01-06-2026 12:00:00", kEightHours},
		{"HalfWay", "01-06-2026 12:00:00", "01-06-2026 16:00:00", 4 * 3600},
		{"OverTheTurnOfTheDay", "01-06-2026 20:00:00", "02-06-2026 03:59:59", 1},
		{"OverTheTurnOfTheYear", "31-12-2026 22:00:00", "01-01-2027 05:00:00", 3600},
		{"Over", "01-06-2026 12:00:00", "01-06-2026 20:00:01", 0},
		{"ClockSetBackADay", "02-06-2026 12:00:00", "01-06-2026 12:00:00", kEightHours},
		{"ClockSetBackAYear", "01-06-2027 12:00:00", "01-06-2026 12:00:00", kEightHours},
		{"NothingStored", "", "01-06-2026 12:00:00", 0},
		{"Unreadable", "not a date", "01-06-2026 12:00:00", 0},
	};
	for(const RemainingCase &c : cases)
	{
		engine::FakeWallClock clock;
		ASSERT_TRUE(clock.SetLocalNow(c.now)) << c.name;
		EXPECT_EQ(StoredTime::RemainingSeconds(clock, c.stored, kEightHours), c.remaining) << c.name;
	}
}

TEST(StoredTime, DatesCompareByYearAndDay)
{
	engine::FakeWallClock clock;
	// The optional is dereferenced unchecked, so this helper may be given valid dates only.
	const auto at = [&](const char *text) { return *StoredTime::Read(clock, text); };
	EXPECT_TRUE(StoredTime::IsLaterDate(at("01-01-2027 00:00:00"), at("31-12-2026 23:59:59")));
	EXPECT_TRUE(StoredTime::IsLaterDate(at("01-02-2026 00:00:00"), at("31-01-2026 23:59:59")));
	// The same day-of-year a year later is a later date.
	EXPECT_TRUE(StoredTime::IsLaterDate(at("05-03-2027 08:00:00"), at("05-03-2026 08:00:00")));
	// The time of day plays no part: almost 24 hours later on the same date is still not a later
	// date.
	EXPECT_FALSE(StoredTime::IsLaterDate(at("05-03-2026 23:59:59"), at("05-03-2026 00:00:00")));
	EXPECT_FALSE(StoredTime::IsLaterDate(at("04-03-2026 23:59:59"), at("05-03-2026 00:00:00")));
	EXPECT_TRUE(StoredTime::IsSameDate(at("05-03-2026 23:59:59"), at("05-03-2026 00:00:00")));
	EXPECT_FALSE(StoredTime::IsSameDate(at("05-03-2027 10:00:00"), at("05-03-2026 10:00:00")));
}

TEST(RewardItemKinds, EveryRewardKindMapsToItsOwnItemOrToNone)
{
	const std::pair<ItemResourceType, std::optional<ItemIngameType>> table[] = {
		{ItemResourceType::None, std::nullopt},
		{ItemResourceType::Coin, std::nullopt},
		{ItemResourceType::Diamond, std::nullopt},
		{ItemResourceType::Heal, ItemIngameType::Heal},
		{ItemResourceType::Shockware, ItemIngameType::Shockware},
		{ItemResourceType::BlackHole, ItemIngameType::BlackHole},
		{ItemResourceType::FreezeArea, ItemIngameType::FreezeArea},
		{ItemResourceType::Shield, ItemIngameType::Shield},
		{ItemResourceType::RocketRain, ItemIngameType::RocketRain},
		{ItemResourceType::BigPowerUp, std::nullopt},
		{ItemResourceType::BigHpUp, std::nullopt},
		{ItemResourceType::ExtraIncome, std::nullopt},
	};
	for(const auto &[kind, item] : table)
		EXPECT_EQ(game::RewardItemKinds::IngameOf(kind), item) << static_cast<int>(kind);
	// The numberings differ: reward 3 is Heal, in-level 3 is RocketRain.
	EXPECT_EQ(game::RewardItemKinds::IngameOf(static_cast<ItemResourceType>(3)), ItemIngameType::Heal);
	// A plain cast between the two enums would therefore hand out the wrong item, and the mapping
	// has to go through IngameOf.
	EXPECT_NE(static_cast<int>(ItemIngameType::Heal), 3);
}

} // namespace
