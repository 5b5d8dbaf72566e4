#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/zones.h"

namespace engine {
namespace {

constexpr DateTime kFirstDay{2026, 1, 5, 10};

Instant Utc(DateTime utc) { return Instant::FromUtc(utc); }

/// A zone of a fixed offset, in hours.
SimulatedTime::Zone Fixed(double hours) {
  return [hours](DateTime) { return TimeSpan::FromHours(hours); };
}

/// The last Sunday of a month.
DateTime LastSunday(int year, int month) {
  DateTime day = DateTime(year, month + 1, 1).AddDays(-1);
  while (day.DayOfWeek() != 0) day = day.AddDays(-1);
  return day;
}

/// Berlin, by its rules since 1996.
TimeSpan Berlin(DateTime utc) {
  const bool summer = utc >= LastSunday(utc.Year(), 3).AddHours(1) && utc < LastSunday(utc.Year(), 10).AddHours(1);
  return TimeSpan::FromHours(summer ? 2 : 1);
}

/// A device whose clock and zone its owner sets at will.
class Device {
 public:
  explicit Device(DateTime utc, SimulatedTime::Zone zone = {}) { Set(utc, std::move(zone)); }

  void Set(DateTime utc, SimulatedTime::Zone zone = {}) {
    Clock::SetSource(std::make_shared<SimulatedTime>(utc, std::move(zone)));
  }
  void Move(TimeSpan shift) { Clock::ShiftCalendar(shift); }
};

TEST(GameClockTest, InstantsAndWallTimesAreTypesThatDoNotMix) {
  static_assert(!std::is_convertible_v<DateTime, Instant> && !std::is_convertible_v<Instant, DateTime>);
  static_assert(!std::is_convertible_v<DateTime, LocalTime> && !std::is_convertible_v<LocalTime, Instant>);
  static_assert(std::is_same_v<decltype(Instant() - Instant()), TimeSpan>);
  static_assert(std::is_same_v<decltype(Calendar::Now()), Instant>);
}

TEST(GameClockTest, TheGameClockNeverRunsBackAndMovesForwardWithTheDevice) {
  const GlobalScope globals;
  Device device(kFirstDay);
  const Instant first = Calendar::Now();
  EXPECT_EQ(first, Utc(kFirstDay));

  device.Move(TimeSpan::FromDays(-35));
  EXPECT_EQ(Calendar::Now(), first) << "a clock set back makes the game's time stand still";
  device.Move(TimeSpan::FromDays(35) - TimeSpan::FromMinutes(1));
  EXPECT_EQ(Calendar::Now(), first) << "until the device catches up";
  device.Move(TimeSpan::FromMinutes(2));
  EXPECT_EQ(Calendar::Now(), first + TimeSpan::FromMinutes(1));
  device.Move(TimeSpan::FromDays(400));
  EXPECT_EQ(Calendar::Now(), first + TimeSpan::FromMinutes(1) + TimeSpan::FromDays(400)) << "forward it moves";

  // A wait of eight hours that a clock set back and forth in one start cannot shorten.
  const Instant launched = Calendar::Now();
  device.Move(TimeSpan::FromHours(8.1));
  EXPECT_EQ(Calendar::TimeLeft(launched, TimeSpan::FromHours(8)), TimeSpan());
  const Instant relaunched = Calendar::Now();
  device.Move(TimeSpan::FromHours(-8.1));
  EXPECT_EQ(Calendar::Now(), relaunched);
  EXPECT_EQ(Calendar::TimeLeft(relaunched, TimeSpan::FromHours(8)), TimeSpan::FromHours(8));
  EXPECT_EQ(Calendar::Since(relaunched + TimeSpan::FromDays(1)), TimeSpan()) << "no span is negative";
  EXPECT_EQ(Calendar::Until(relaunched - TimeSpan::FromDays(1)), TimeSpan());
}

TEST(GameClockTest, ADeviceClockBeforeTheReleaseIsNoTime) {
  static_assert(Calendar::kReleaseDate < DateTime(2025, 12, 1), "earlier than every date that the tests use");
  const GlobalScope globals;
  // A new install whose clock reads 1970: the game's time stands at the release, and no plausible time is seen.
  Device device(DateTime(1970, 1, 1));
  EXPECT_FALSE(Calendar::IsDeviceClockPlausible());
  EXPECT_EQ(Calendar::Now(), Utc(Calendar::kReleaseDate));
  device.Set(DateTime(1999, 12, 31, 23));
  EXPECT_EQ(Calendar::Now(), Utc(Calendar::kReleaseDate));
  device.Set(kFirstDay);
  EXPECT_TRUE(Calendar::IsDeviceClockPlausible());
  EXPECT_EQ(Calendar::Now(), Utc(kFirstDay));
  device.Set(DateTime(1970, 1, 1));
  EXPECT_EQ(Calendar::Now(), Utc(kFirstDay)) << "after a plausible time, the latest time seen stands";
}

TEST(GameClockTest, TheLatestTimeSeenComesFromTheFilesOnlyWhenNoneWasKept) {
  {
    const GlobalScope globals;
    Device device(DateTime(2024, 1, 4));
    Calendar::RestoreLatestSeen(std::nullopt);
    Calendar::WitnessStored(Utc({2026, 1, 5, 10, 40}));
    EXPECT_EQ(Calendar::Now(), Utc({2026, 1, 5, 10, 40})) << "a folder from before the latest time seen";
  }
  {
    const GlobalScope globals;
    Device device(kFirstDay);
    Calendar::RestoreLatestSeen(Utc(kFirstDay.AddHours(-1)));
    Calendar::WitnessStored(Utc({2100, 1, 1}));
    EXPECT_EQ(Calendar::Now(), Utc(kFirstDay)) << "a kept latest time seen is not overruled by what files claim";
  }
}

TEST(GameClockTest, OnceADateInEveryZone) {
  struct Case {
    const char* what;
    DateTime paidUtc;
    double paidZone;
    DateTime nowUtc;
    double nowZone;
    bool isDue;
  };
  const Case cases[] = {
      {"the next morning", {2026, 1, 5, 10}, 1, {2026, 1, 6, 8}, 1, true},
      {"the same evening", {2026, 1, 5, 10}, 1, {2026, 1, 5, 22}, 1, false},
      // Paid at 23:00 in UTC+14 (09:00 UTC); at 10:00 UTC it is the next day there, but 22:00 of the day before in
      // UTC-12, where the payment fell on 21:00 of the same date.
      {"east, then west at once", {2026, 1, 5, 9}, 14, {2026, 1, 5, 10}, -12, false},
      {"west, then east at once", {2026, 1, 5, 9}, -12, {2026, 1, 5, 10}, 14, false},
      // The date has changed in the zone of the payment, and in the new zone.
      {"west, the next day in both", {2026, 1, 5, 9}, -12, {2026, 1, 6, 12, 1}, 14, true},
      {"midnight has come in the new zone only", {2026, 1, 5, 9}, -12, {2026, 1, 5, 10, 30}, 14, false},
      {"never paid", {}, 0, {2026, 1, 5, 10}, 0, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const GlobalScope globals;
    Device device(test.nowUtc, Fixed(test.nowZone));
    const LocalTime paid = test.paidUtc == DateTime()
                               ? LocalTime::Min()
                               : LocalTime(Utc(test.paidUtc), TimeSpan::FromHours(test.paidZone));
    EXPECT_EQ(Calendar::IsNewDate(paid), test.isDue);
    if (paid != LocalTime::Min()) {
      EXPECT_LE(Calendar::NextDate(paid) - paid.At(), TimeSpan::FromDays(1)) << "a day's wait at most";
      EXPECT_GT(Calendar::NextDate(paid), paid.At());
    }
  }
}

TEST(GameClockTest, HoppingZonesPaysAtMostOneDayMoreThanTheDaysThatPass) {
  const GlobalScope globals;
  // A player who claims whenever a grant is due, and hops to whichever zone is due first, every ten minutes.
  Device device(kFirstDay);
  LocalTime paid;
  int payments = 0;
  for (int step = 0; step < 6 * 24 * 10; ++step) {
    const DateTime now = kFirstDay + TimeSpan::FromMinutes(10.0 * step);
    for (int zone = -12; zone <= 14; ++zone) {
      device.Set(now, Fixed(zone));
      if (Calendar::IsNewDate(paid)) {
        paid = Calendar::LocalNow();
        ++payments;
      }
    }
  }
  EXPECT_LE(payments, 10 + 2) << "ten days";
}

TEST(GameClockTest, ADayThatAChangeOfSummerTimeLengthensOrShortensEndsAtItsOwnMidnight) {
  struct Case {
    const char* what;
    DateTime paidUtc;
    TimeSpan (*zone)(DateTime);
    DateTime dueUtc;
  };
  const Case cases[] = {
      {"Berlin's 25 hours, at 00:30 summer time", {2026, 10, 24, 22, 30}, tests::Berlin, {2026, 10, 25, 23}},
      {"Berlin's 25 hours, at the second 02:30", {2026, 10, 25, 1, 30}, tests::Berlin, {2026, 10, 25, 23}},
      {"Berlin's 23 hours, at 00:30 winter time", {2026, 3, 28, 23, 30}, tests::Berlin, {2026, 3, 29, 22}},
      {"New York's 25 hours, at 00:30 EDT", {2026, 11, 1, 4, 30}, tests::NewYork, {2026, 11, 2, 5}},
      {"New York's 23 hours, at 00:30 EST", {2026, 3, 8, 5, 30}, tests::NewYork, {2026, 3, 9, 4}},
      {"the evening before New York's 23 hours", {2026, 3, 8, 4, 30}, tests::NewYork, {2026, 3, 8, 5}},
      {"the day after Berlin's 25 hours", {2026, 10, 26, 10}, tests::Berlin, {2026, 10, 26, 23}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const GlobalScope globals;
    Device device(test.paidUtc, test.zone);
    const LocalTime paid = Calendar::LocalNow();
    EXPECT_EQ(Calendar::NextDate(paid), Utc(test.dueUtc));
    device.Set(test.dueUtc - TimeSpan::FromSeconds(1), test.zone);
    EXPECT_FALSE(Calendar::IsNewDate(paid)) << "a second before its midnight";
    device.Set(test.dueUtc, test.zone);
    EXPECT_TRUE(Calendar::IsNewDate(paid));
    EXPECT_EQ(Calendar::DaysSince(paid), 1);
  }
}

/// A player who claims a once-a-day grant whenever it is due, every ten minutes over the week of a change of summer
/// time, while setting the clock back across the change and forward again, and hopping to another zone: `zoneAt`
/// gives the zone of each step. The dates of the payments, each in the zone it was paid in.
std::vector<DateTime> ClaimAcross(DateTime from, SimulatedTime::Zone (*zoneAt)(int step)) {
  std::vector<DateTime> dates;
  Device device(from, zoneAt(0));
  LocalTime paid;
  DateTime utc = from;
  for (int step = 0; step < 7 * 24 * 6; ++step) {
    utc += TimeSpan::FromMinutes(10);
    device.Set(utc, zoneAt(step));
    if (step % 40 == 39) {
      // Back across the change within the same start, and forward again: the game's clock stands meanwhile.
      device.Move(TimeSpan::FromHours(-30));
      EXPECT_FALSE(Calendar::IsNewDate(paid)) << "with the clock set back from " << utc.ToIso();
      device.Move(TimeSpan::FromHours(30));
    }
    if (Calendar::IsNewDate(paid)) {
      Calendar::StampPayment(paid, Calendar::LocalNow());
      dates.push_back(paid.Date());
    }
  }
  return dates;
}

/// A walk of claims from a date, with the zone of each step.
struct ZoneCase {
  const char* what;
  DateTime from;
  SimulatedTime::Zone (*zoneAt)(int step);
};

TEST(GameClockTest, ClaimingAcrossAChangeOfSummerTimePaysOnceEachDateAndSkipsNone) {
  const ZoneCase cases[] = {
      {"Berlin, autumn", {2026, 10, 22}, [](int) -> SimulatedTime::Zone { return tests::Berlin; }},
      {"Berlin, spring", {2026, 3, 26}, [](int) -> SimulatedTime::Zone { return tests::Berlin; }},
      {"New York, autumn", {2026, 10, 29, 5}, [](int) -> SimulatedTime::Zone { return tests::NewYork; }},
      {"New York, spring", {2026, 3, 5, 5}, [](int) -> SimulatedTime::Zone { return tests::NewYork; }},
  };
  for (const ZoneCase& test : cases) {
    SCOPED_TRACE(test.what);
    const GlobalScope globals;
    const std::vector<DateTime> dates = ClaimAcross(test.from, test.zoneAt);
    ASSERT_EQ(dates.size(), 8u) << "the first day and the seven after it";
    for (std::size_t day = 1; day < dates.size(); ++day) {
      EXPECT_EQ(dates[day], dates[day - 1].AddDays(1)) << "after " << dates[day - 1].ToIso();
    }
  }
}

TEST(GameClockTest, HoppingToTheOffsetsOfAChangeOfSummerTimePaysAtMostOneDateMore) {
  // Between a zone of summer time and a fixed zone of either of its offsets, every step or every other hour.
  const ZoneCase cases[] = {
      {"Berlin and UTC+1, autumn",
       {2026, 10, 22},
       [](int step) { return step % 2 ? SimulatedTime::Zone(tests::Berlin) : tests::Fixed(1); }},
      {"Berlin and UTC+2, autumn",
       {2026, 10, 22},
       [](int step) { return step % 12 < 6 ? SimulatedTime::Zone(tests::Berlin) : tests::Fixed(2); }},
      {"New York and UTC-5, spring",
       {2026, 3, 5, 5},
       [](int step) { return step % 2 ? SimulatedTime::Zone(tests::NewYork) : tests::Fixed(-5); }},
      {"New York and UTC-4, autumn",
       {2026, 10, 29, 5},
       [](int step) { return step % 12 < 6 ? SimulatedTime::Zone(tests::NewYork) : tests::Fixed(-4); }},
      {"Berlin and New York, autumn",
       {2026, 10, 22},
       [](int step) { return SimulatedTime::Zone(step % 2 ? tests::Berlin : tests::NewYork); }},
  };
  for (const ZoneCase& test : cases) {
    SCOPED_TRACE(test.what);
    const GlobalScope globals;
    const std::vector<DateTime> dates = ClaimAcross(test.from, test.zoneAt);
    EXPECT_GE(dates.size(), 7u) << "a date skipped";
    EXPECT_LE(dates.size(), 7u + 2) << "seven days";
  }
}

TEST(GameClockTest, AGrantOfferedBeforeMidnightAndClaimedAfterIsThatDatesAndTheNextStaysDue) {
  const GlobalScope globals;
  Device device({2026, 1, 6, 23, 59, 52});
  LocalTime claim = LocalTime(Utc({2026, 1, 5, 10}), {});
  const LocalTime offered = Calendar::LocalNow();
  device.Move(TimeSpan::FromSeconds(15));
  Calendar::StampPayment(claim, offered);
  EXPECT_EQ(claim.Wall(), DateTime(2026, 1, 6, 23, 59, 52));
  EXPECT_TRUE(Calendar::IsNewDate(claim)) << "the 7th's grant is due at once";
}

TEST(GameClockTest, DaysCountOnceTheyHaveComeInBothZones) {
  const GlobalScope globals;
  // Installed at 23:00 on the 5th in UTC+14 (09:00 UTC); an hour later, in UTC-12, it is the 4th's 22:00.
  const LocalTime installed(Utc({2026, 1, 5, 9}), TimeSpan::FromHours(14));
  Device device({2026, 1, 5, 10}, Fixed(-12));
  EXPECT_EQ(Calendar::DaysSince(installed), 0);
  device.Set({2026, 1, 5, 10}, Fixed(14));
  EXPECT_EQ(Calendar::DaysSince(installed), 1) << "the 6th in the zone of the install and of now";
  device.Set({2026, 1, 6, 13}, Fixed(14));
  EXPECT_EQ(Calendar::DaysSince(installed), 2);
  device.Set({2026, 1, 4}, Fixed(14));
  EXPECT_EQ(Calendar::DaysSince(installed), 2) << "the game's clock stands; the days counted stay";
  device.Set({2026, 1, 4}, Fixed(0));
  EXPECT_EQ(Calendar::DaysSince(installed), 1) << "in UTC, the 6th has come but not the 7th";
}

TEST(GameClockTest, AWallTimeInTheRepeatedHourIsWrittenAndReadAsItsOwnInstant) {
  const GlobalScope globals;
  // Berlin, 2026-10-25: 02:59 summer time is followed by 02:00 winter time; 02:10 comes twice.
  Device device({2026, 10, 25, 1, 10}, Berlin);
  const LocalTime second = Calendar::LocalNow();
  EXPECT_EQ(second.Wall(), DateTime(2026, 10, 25, 2, 10));
  EXPECT_EQ(second.ToIso(), "2026-10-25T02:10:00+01:00");
  const std::optional<LocalTime> read = LocalTime::ParseIso(second.ToIso(), &Calendar::OffsetOfWall);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->At(), second.At()) << "the second 02:10, not the first";
  EXPECT_EQ(read->Offset(), TimeSpan::FromHours(1));
  EXPECT_EQ(Calendar::TimeLeft(read->At(), TimeSpan::FromMinutes(30)), TimeSpan::FromMinutes(30));

  // A file from before offsets were written: the first of the two.
  const std::optional<LocalTime> bare = LocalTime::ParseIso("2026-10-25T02:10:00", &Calendar::OffsetOfWall);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->At(), Utc({2026, 10, 25, 0, 10}));
  EXPECT_EQ(LocalTime::ParseIso("0001-01-01T00:00:00", &Calendar::OffsetOfWall), LocalTime::Min());
  EXPECT_EQ(LocalTime::Min().ToIso(), "0001-01-01T00:00:00");
  EXPECT_FALSE(LocalTime::ParseIso("2026-10-25T", &Calendar::OffsetOfWall));
}

TEST(GameClockTest, AZonelessMomentIsDamageOnlyBeyondTheWidestSpanOfZones) {
  const GlobalScope globals;
  const tests::LogCapture log;
  Device device(kFirstDay, Fixed(-12));
  Calendar::Now();
  // Written at 10:00 UTC in UTC+14: the 6th's 00:00, 26 hours after now's wall time in UTC-12.
  for (const auto& [wall, isDamage] :
       std::initializer_list<std::pair<DateTime, bool>>{{DateTime(2026, 1, 6), false},
                                                        {kFirstDay, false},
                                                        {DateTime(2026, 1, 6, 0, 1), true},
                                                        {DateTime(2100, 1, 1), true}}) {
    SCOPED_TRACE(wall.ToIso());
    DateTime moment = wall;
    EXPECT_EQ(Calendar::MendStoredWall(moment, "day of missions"), isDamage);
    EXPECT_EQ(moment, isDamage ? Calendar::LocalNow().Wall() : wall);
  }
  EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr(
                                  "day of missions is 2100-01-01T00:00:00, after the latest time seen, "
                                  "2026-01-04T22:00:00: it is now 2026-01-04T22:00:00")));

  // A zoned moment is damage after the latest time seen, by a tick.
  LocalTime zoned(Utc(kFirstDay + TimeSpan::FromTicks(1)), TimeSpan::FromHours(14));
  EXPECT_TRUE(Calendar::Mend(zoned, "trip"));
  EXPECT_EQ(zoned, Calendar::LocalNow());
}

TEST(GameClockTest, AZonelessMomentIsReadInTheZoneItWasWrittenIn) {
  const GlobalScope globals;
  Device device(kFirstDay, Fixed(14));
  const DateTime wall = Calendar::ToStoredWall(Calendar::LocalNow(), "day of missions");
  EXPECT_EQ(wall, kFirstDay.AddHours(14));
  const std::string kept = Calendar::KeptZones();
  {
    const GlobalScope next;
    Device west(kFirstDay, Fixed(-12));
    Calendar::RestoreKeptZones(kept);
    EXPECT_EQ(Calendar::FromStoredWall(wall, "day of missions").At(), Utc(kFirstDay));
    EXPECT_FALSE(Calendar::IsNewDate(Calendar::FromStoredWall(wall, "day of missions")))
        << "a zone change alone renews nothing";
    EXPECT_EQ(Calendar::FromStoredWall(wall, "another").Offset(), TimeSpan::FromHours(-12));
    Calendar::RestoreKeptZones("day of missions=99999;nonsense");
    EXPECT_EQ(Calendar::FromStoredWall(wall, "day of missions").Offset(), TimeSpan::FromHours(14));
  }
}

}  // namespace
}  // namespace engine
