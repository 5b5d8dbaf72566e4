#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/ui/inspection.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/notifications/local_notifications_manager.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/notifications.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/zones.h"

namespace game {
namespace {

using engine::Calendar;
using engine::DateTime;
using engine::TimeSpan;

constexpr DateTime kFirstDay{2026, 1, 5, 10};
constexpr TimeSpan kLongTrip = TimeSpan::FromHours(8);

using tests::Berlin;
using tests::Fixed;
using tests::NewYork;
using tests::Sunday;

/// One player whose device clock goes back and forth, a launch at each setting.
class CalendarWalkTest : public tests::GameTest {
 protected:
  CalendarWalkTest() {
    options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
    SetRemoteVariables(R"({"RV_COMEBACK_TOKENS": true, "ENABLE_LOCAL_NOTIFICATIONS": true})");
    // A subscription that lasts the whole walk.
    data.Write("store.json", R"({"zar.uvevarozid.studio.boltrush.m_sub": "2099-01-01T00:00:00"})");
    WriteSave([](SaveContainer& save) {
      save.progression.bestChapterWave = {2, 1};
      save.progression.worldAttemptsDictionary.SetAttempt(0, 9);
      // Installed with the clock a year ahead.
      save.progression.firstLaunchDate = Calendar::AtWall(kFirstDay.AddDays(365));
    });
  }

  /// What one launch paid.
  struct Step {
    bool dailyReward = false, vipGift = false, comebackChest = false, missionsRenewed = false, tripEnded = false;
  };

  /// Starts at `clock`, takes whatever is offered, checks the timers, and sends the long expedition out if it is in.
  Step LaunchAt(DateTime clock) {
    const std::vector<std::string> missionsBefore = driver ? MissionIds() : std::vector<std::string>();
    options.date = clock;
    Start();
    Step step;
    EXPECT_LE(Progress().firstLaunchDate.Wall(), clock) << "the game was installed no later than today";
    step.vipGift = Purchases().lastVIPDailyClaimed != vipPaid;
    vipPaid = Purchases().lastVIPDailyClaimed;
    if (Can("tap VipGift/Panel/Content/Collect")) Do("wait 1");
    const int tokens = Progress().tokenDamage;
    if (Can("tap IdleReward/Panel/Content/Accept")) Do("wait 1");

    step.comebackChest = Progress().tokenDamage > tokens;

    step.missionsRenewed = MissionIds() != missionsBefore;
    EXPECT_EQ(step.missionsRenewed,
              std::ranges::none_of(std::span(Progress().dailyChestClaimed).first(3), std::identity()))
        << "the chests open again exactly with a new day of missions";
    const TimeSpan untilTomorrow = DailyMissionManager::Instance()->TimeUntilTomorrow();
    EXPECT_GT(untilTomorrow, TimeSpan());
    EXPECT_LE(untilTomorrow, TimeSpan::FromDays(1));
    Do("tap MissionsButton\nwait 1");
    EXPECT_TRUE(Shows(fmt::format("Time left : {:02}h {:02}min", untilTomorrow.Hours(), untilTomorrow.Minutes())));
    Do("tap DailyMissions/MissionsPopup/Panel/Close\nwait 0.5");
    // As if the day's missions had been played: their chests are paid.
    Progress().dailyChestClaimed.fill(true);
    SaveManager::Commit();

    Do("tap ExpeditionsButton\nwait 1.2");
    for (const TimeSpan left : ExpeditionManager::Instance()->GetExpeditionsRemainingTime()) {
      EXPECT_GT(left, TimeSpan());
      EXPECT_LE(left, kLongTrip);
    }
    if (Can("tap LongExpedition/Actions/Claim")) {
      step.tripEnded = true;
      Do("wait 1");
      for (const char* button : {"ExpeditionReward/Panel/Content/Collect", "CollectBoosters"}) {
        if (Can(fmt::format("tap {}", button))) Do("wait 1");
      }
    }
    if (!Progress().expeditionDatas[2].expeditionLaunched) Do("tap LongExpedition/Actions/Launch\nwait 1.1");
    Do("tap Expeditions/ExpeditionsPopup/Panel/Close\nwait 0.5");

    const engine::LocalTime claimBefore = Progress().lastClaimDate;
    Do("tap DailyRewardButton\nwait 1");
    if (Can(fmt::format("tap Day{}", Progress().dailyRewardDayNumber))) Do("wait 0.5");
    step.dailyReward = Progress().lastClaimDate != claimBefore;
    return step;
  }

  engine::LocalTime vipPaid;

  static std::vector<std::string> MissionIds() {
    std::vector<std::string> ids;
    for (const auto& mission : DailyMissionManager::Instance()->Missions()) ids.push_back(mission->Id);
    std::ranges::sort(ids);
    return ids;
  }
};

TEST_F(CalendarWalkTest, BackAndForthOverTwoWeeksAndAYearAheadPaysNoDayTwiceAndLosesNothing) {
  // Days after the first, each at 10:00: two weeks back and forth, then a year ahead, and right again.
  const std::vector<int> days = {0, 1, 0, 2, 1, 3, 1, 4, 5, 3, 6, 7, 5, 8, 9, 10, 8, 11, 12, 13, 14, 379, 14, 15, 16};
  DateTime latest, missionsMade, tripOut;
  for (std::size_t index = 0; index < days.size(); ++index) {
    const DateTime clock = kFirstDay.AddDays(days[index]);
    SCOPED_TRACE(clock.ToIso());
    const Step step = LaunchAt(clock);

    // A once-a-day grant comes on a date after every one seen so far, and only then: so never twice on one date.
    // After the year ahead that is a year's wait.
    const bool isLatestDate = clock.Date() > latest.Date();
    EXPECT_EQ(step.dailyReward, isLatestDate);
    EXPECT_EQ(step.vipGift, isLatestDate);
    // The comeback chest: only more than six hours after the latest time seen.
    EXPECT_EQ(step.comebackChest, index > 0 && clock - latest > TimeSpan::FromHours(6));
    // The missions are never renewed by setting the clock back, and always on a later date than their own: after
    // the year ahead, that day's missions stay until the calendar passes it.
    EXPECT_EQ(step.missionsRenewed, index == 0 || clock.Date() > missionsMade.Date());
    if (step.missionsRenewed) missionsMade = clock;
    // The trip ends its length after it set out, and waits while the clock stands before that.
    if (index > 0) {
      EXPECT_EQ(step.tripEnded, clock - tripOut >= kLongTrip);
    }
    if (index == 0 || step.tripEnded) tripOut = clock;

    latest = std::max(latest, clock);
  }
}

TEST_F(CalendarWalkTest, MomentsLaterThanAnyTheGameHasSeenAreMendedToNowOnceAndWaitForNothing) {
  WriteSave([](SaveContainer& save) {
    save.progression.onboardingStep = 19;
    save.progression.worldAttemptsDictionary.SetAttempt(0, 9);
    save.progression.expeditionDatas[2] = {true, Calendar::AtWall(DateTime(2100, 1, 1))};
    save.progression.lastClaimDate = {engine::Instant::Max(), {}};
    save.progression.firstLaunchDate = Calendar::AtWall(kFirstDay.AddDays(365));
  });
  data.Write("preferences.json", R"({"LatestTimeSeen": "2026-01-06T00:00:00Z"})");
  options.date = kFirstDay;
  Start();
  const auto mends = [this](std::string_view field) {
    return std::ranges::count_if(log.Warnings(), [field](const std::string& line) {
      return line.find(field) != std::string::npos && line.find("after the latest time seen") != std::string::npos;
    });
  };
  for (const char* field : {"progression.expeditionDatas[2].startTime is 2100-01-01T00:00:00",
                            "progression.lastClaimDate", "progression.firstLaunchDate is 2027-01-05T10:00:00"}) {
    EXPECT_EQ(mends(field), 1) << field;
  }
  EXPECT_TRUE(Progress().expeditionDatas[2].expeditionLaunched);
  // The game's clock stands at the latest time seen, the 6th's midnight, while the device reads the 5th.
  const engine::Instant latest = engine::Instant::FromUtc({2026, 1, 6});
  EXPECT_LE(latest + kLongTrip - Progress().expeditionDatas[2].startTime.At(), kLongTrip)
      << "it ends its length after now";
  EXPECT_EQ(Progress().firstLaunchDate.At(), latest);
  Do("wait 2\nquit");
  Start();
  EXPECT_EQ(mends(""), 3) << "a mended moment is no damage the next time";
}

/// The random walk's zones: without an offset, the two of daylight saving above, the two ends of the span of zones,
/// and one a quarter of an hour off the hour.
struct WalkZone {
  const char* name;
  engine::SimulatedTime::Zone offset;
};
const std::array<WalkZone, 6> kWalkZones = {{
    {"UTC", Fixed(0)},
    {"Berlin", Berlin},
    {"New York", NewYork},
    {"Etc/GMT+12", Fixed(-12)},
    {"Etc/GMT-14", Fixed(14)},
    {"UTC+05:45", Fixed(5.75)},
}};

/// A number from the environment, for the long walk of the deep check.
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  const std::optional<int> value = text ? engine::ParseNumber<int>(text) : std::nullopt;
  return value.value_or(fallback);
}

/// The local date of an instant in a zone of the walk.
DateTime LocalDate(DateTime utc, std::size_t zone) { return (utc + kWalkZones[zone].offset(utc)).Date(); }

/// The whole dates from the date of `from` to that of `to`, in a zone; none when `to` is the earlier.
int DatesBetween(DateTime from, DateTime to, std::size_t zone) {
  return std::max((LocalDate(to, zone) - LocalDate(from, zone)).Days(), 0);
}

/// The instant of the first midnight after an instant, in a zone of the walk: a day that a change of summer time
/// shortens or lengthens ends at the offset that follows it.
DateTime MidnightAfter(DateTime utc, std::size_t zone) {
  const DateTime midnight = LocalDate(utc, zone).AddDays(1);
  for (const TimeSpan shift : {TimeSpan::FromDays(-1), TimeSpan::FromDays(1)}) {
    const DateTime instant = midnight - kWalkZones[zone].offset(midnight + shift);
    if (LocalDate(instant, zone) == midnight && instant + kWalkZones[zone].offset(instant) == midnight) return instant;
  }
  return midnight - kWalkZones[zone].offset(midnight);
}

/// Once the game's clock has moved this far, the date has changed in every zone: a day of one zone lasts at most 25
/// hours.
constexpr TimeSpan kDayInEveryZone = TimeSpan::FromHours(25);

/// The payments of a grant that comes once a date, as instants of the game's clock, held against the rules that the
/// game's clock allows: due only when the date has changed in the zone of now since the last payment (and in the zone
/// it was paid in, which only the count over the walk can see), never more often over the walk than the days that the
/// game's clock has moved plus two, and always due once a day has passed in every zone.
class OnceADate {
 public:
  explicit OnceADate(const char* name) : name(name) {}

  struct Payment {
    /// The game's clock before the offer and after the payment: the game dates it somewhere between.
    DateTime offered, paid;
    std::size_t zone;
  };

  /// A payment in the zone of now.
  void Paid(const Payment& payment) {
    if (!payments.empty()) {
      const Payment& last = payments.back();
      EXPECT_GT(LocalDate(payment.paid, payment.zone), LocalDate(last.offered, payment.zone))
          << name << " again on the date of its last payment, " << last.offered.ToIso() << "Z, in the zone of now";
    }
    for (std::size_t index = 0; index < payments.size(); ++index) {
      // This one and those since the one at `index`; an hour more for a day that daylight saving shortened.
      const std::int64_t count = std::ssize(payments) - static_cast<std::int64_t>(index) + 1;
      const int days = (payment.paid - payments[index].offered + TimeSpan::FromHours(1)).Days();
      if (count > days + 2) {
        ADD_FAILURE() << name << ": " << count << " payments from " << payments[index].offered.ToIso() << "Z to "
                      << payment.paid.ToIso() << "Z, over which the game's clock moved " << days << " days";
        break;
      }
    }
    payments.push_back(payment);
    ++paidCount;
  }

  /// A start at which it was not paid, with the game's clock at `now` before it and in `zone`.
  void NotPaid(DateTime now, std::size_t zone) const {
    if (payments.empty()) {
      ADD_FAILURE() << name << " was never paid";
      return;
    }
    const Payment& last = payments.back();
    EXPECT_LT(now - last.paid, kDayInEveryZone)
        << name << " not paid " << (now - last.paid).TotalHours() << " h of the game's clock after the last payment";
    // In the zone of the last payment, its date is known when the whole offer lay on one date; a later date is due.
    if (zone == last.zone && LocalDate(last.offered, zone) == LocalDate(last.paid, zone)) {
      EXPECT_EQ(LocalDate(now, zone), LocalDate(last.offered, zone))
          << name << " not paid on a date after that of the last payment, " << last.paid.ToIso() << "Z, in its zone";
    }
  }

  const std::vector<Payment>& Payments() const { return payments; }
  int paidCount = 0;

 private:
  const char* name;
  std::vector<Payment> payments;
};

/// A player who walks the device's clock at random, back and forth by seconds to years, across midnight, time zones
/// (`Etc/GMT+12` to `Etc/GMT-14`) and daylight saving, launching the game at each step, taking whatever it offers, and
/// quitting or being killed, now and then moving the clock while it runs. The game's clock is the later of the
/// device's and the latest time seen, which only the game's own files and the device's clock raise. What each launch
/// pays is held against what the game's clock allows, and what was earned before against what the launch still has.
class CalendarRandomWalkTest : public CalendarWalkTest {
 protected:
  /// What the files hold between two launches.
  struct Stored {
    engine::Json preferences;
    SaveContainer save;
  };

  Stored Read() const {
    Stored stored;
    stored.preferences = engine::ParseJson(engine::ReadFile(data.Path() / "preferences.json").value_or("{}"))
                             .value_or(engine::Json::object());
    if (auto save = SaveContainer::Load(data.Path() / SaveManager::filename)) stored.save = std::move(*save);
    return stored;
  }

  static std::string Text(const Stored& stored, const std::string& key) {
    const auto found = stored.preferences.find(key);
    return found != stored.preferences.end() && found->is_string() ? found->get<std::string>() : std::string();
  }

  static std::optional<std::int64_t> MissionsTicks(const Stored& stored) {
    const auto record = engine::ParseJson(Text(stored, "DailyMissionsSave"));
    if (!record || !record->contains("todayMissionsDateTicks")) return std::nullopt;
    return record->value("todayMissionsDateTicks", std::int64_t{0});
  }

  static engine::Json TrackedDatas(const Stored& stored) {
    return engine::ParseJson(Text(stored, "Studio.TrackedDatas")).value_or(engine::Json::object());
  }

  static int Retention(const Stored& stored) {
    const std::string counts = Text(stored, "dar.urezuzivod.oreroruzari.attribution_event_counter_data");
    return engine::ParseNumber<int>(counts.substr(0, counts.find('|'))).value_or(0);
  }

  /// A kill between two frames: the files stay as the last commit left them.
  void Kill() {
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
      if (entry.is_regular_file()) files.emplace_back(entry.path(), engine::ReadFile(entry.path()).value_or(""));
    }
    driver.reset();
    std::filesystem::remove_all(data.Path());
    for (const auto& [path, bytes] : files) {
      std::filesystem::create_directories(path.parent_path());
      ASSERT_TRUE(engine::ReplaceFile(path, bytes));
    }
  }

  static std::vector<std::pair<std::string, bool>> MissionClaims() {
    std::vector<std::pair<std::string, bool>> claims;
    for (const auto& mission : DailyMissionManager::Instance()->Missions()) {
      claims.emplace_back(mission->Id, mission->HasBeenClaimed());
    }
    std::ranges::sort(claims);
    return claims;
  }

  /// The game's clock: the later of the device's and the latest time seen, which the device's clock raises.
  DateTime GameNow() {
    deviceLatest = std::max(deviceLatest, engine::Clock::UtcNow());
    latest = std::max(latest, engine::Clock::UtcNow());
    return latest;
  }

  /// The instants of a local wall time of the zone: two in an hour that the end of summer time repeats.
  std::vector<DateTime> Instants(DateTime wall) const {
    std::vector<DateTime> instants;
    for (const TimeSpan shift : {TimeSpan::FromDays(-1), TimeSpan::FromDays(1)}) {
      const DateTime utc = wall - kWalkZones[zone].offset(wall + shift);
      if (utc + kWalkZones[zone].offset(utc) == wall && std::ranges::find(instants, utc) == instants.end()) {
        instants.push_back(utc);
      }
    }
    return instants;
  }

  /// The time left that the missions panel shows, with days if it shows them.
  std::optional<TimeSpan> PanelTimeLeft() {
    static const std::regex kTimeLeft(R"(Time left\s*:\s*(?:(\d+)\s*d\s*)?(\d+)h\s*(\d+)\s*min)");
    for (const auto& visible : engine::ui::VisibleTexts()) {
      std::smatch match;
      const std::string text(visible.text);
      if (std::regex_search(text, match, kTimeLeft)) {
        const int days = match[1].matched ? std::stoi(match[1]) : 0;
        return TimeSpan::FromHours(days * 24 + std::stoi(match[2])) + TimeSpan::FromMinutes(std::stoi(match[3]));
      }
    }
    return std::nullopt;
  }

  /// The next device clock: seconds to years back or forth, now and then to just before a midnight of the zone or a
  /// change of daylight saving, and now and then to another zone.
  DateTime NextClock(DateTime clock) {
    const DateTime clockBefore = clock;
    // A spell of starts a day apart, some days before the latest time seen, claiming each day.
    if (spell > 0) {
      --spell;
      return clock.AddDays(1);
    }
    if (Chance(0.08)) {
      spell = static_cast<int>(Pick(2, 6));
      claimsDaily = true;
      return latest.AddDays(-static_cast<double>(Pick(2, 10))).AddSeconds(static_cast<double>(Pick(0, 3600)));
    }
    // Mostly forward while the device's clock stands behind the game's, or the walk would seldom come back.
    const double back = clock < latest ? 0.25 : 0.45;
    constexpr std::array<std::int64_t, 5> kUnits = {1, 60, 3600, 86400, 365 * 86400};
    const std::size_t unit = static_cast<std::size_t>(Pick(0, Chance(0.92) ? 3 : 4));
    // Mostly a few, as a player who sets the clock a day back at a time, now and then many.
    const std::int64_t count = Pick(1, unit == 4 ? 3 : Chance(0.5) ? 3 : 40);
    clock = clock + TimeSpan::FromSeconds(static_cast<double>(count * kUnits[unit]) * (Chance(back) ? -1 : 1));
    // Or a day back or on, as a player who sets the date by hand, one day at a time.
    if (Chance(0.2)) clock = clockBefore.AddDays(Chance(0.5) ? -1 : 1);
    if (Chance(0.3)) zone = static_cast<std::size_t>(Pick(0, std::ssize(kWalkZones) - 1));
    if (Chance(0.15)) {
      // Just before a local midnight: within the start, or within the minutes until the claims.
      const DateTime midnight = LocalDate(clock, zone).AddDays(1);
      clock = midnight - kWalkZones[zone].offset(midnight) - TimeSpan::FromSeconds(static_cast<double>(Pick(1, 180)));
    }
    if (Chance(0.08)) {
      // Berlin's end of summer time (2026-10-25 01:00 UTC), and its start.
      zone = Chance(0.8) ? 1 : zone;
      const bool autumn = Chance(0.6);
      clock = Sunday(clock.Year(), autumn ? 10 : 3, -1).AddHours(1).AddMinutes(static_cast<double>(Pick(-90, 90)));
    }
    if (Chance(0.08)) {
      // New York's end of summer time (2026-11-01 06:00 UTC), and its start.
      zone = Chance(0.8) ? 2 : zone;
      const bool autumn = Chance(0.6);
      clock = (autumn ? Sunday(clock.Year(), 11, 1).AddHours(6) : Sunday(clock.Year(), 3, 2).AddHours(7))
                  .AddMinutes(static_cast<double>(Pick(-90, 90)));
    }
    return std::clamp(clock, DateTime(2000, 1, 1), DateTime(2090, 1, 1));
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>()(random) < p; }
  std::int64_t Pick(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  }

  void Walk(int steps, unsigned seed);

  std::mt19937 random;
  std::size_t zone = 0;
  /// Whether the player claims the daily reward in these days, and the starts left of a spell a day apart.
  bool claimsDaily = true;
  int spell = 0;
  /// The latest time seen, in this start.
  DateTime latest;
  /// The latest time that the device's clock has shown.
  DateTime deviceLatest;
};

void CalendarRandomWalkTest::Walk(int steps, unsigned seed) {
  random.seed(seed);
  constexpr TimeSpan kMargin = TimeSpan::FromSeconds(10);
  constexpr TimeSpan kSixHours = TimeSpan::FromHours(6);

  DateTime clock = kFirstDay;  // the device's, in universal time
  OnceADate dailyReward("the daily reward"), vipGift("the VIP gift"), missions("a new day of missions");
  std::optional<DateTime> tripOut;  // the game's clock at the launch of the long trip
  int trips = 0, chests = 0;
  const auto tell = [&](int step) {
    fmt::print(
        "Calendar walk of seed {}: {} steps, {} daily rewards, {} VIP gifts, {} days of missions, {} long trips, "
        "{} comeback chests; the game's clock moved {:.1f} days\n",
        seed, step, dailyReward.paidCount, vipGift.paidCount, missions.paidCount, trips, chests,
        (latest - kFirstDay).TotalDays());
  };
  std::optional<DateTime> chestPaid;
  DateTime install, storedLatest;
  int allowedRetention = 0;
  std::string installText;
  /// The starts, by the wall times that the game may have stamped at them: the instant and zone of each.
  struct Opening {
    DateTime before, after;
    std::size_t zone;
  };
  std::vector<Opening> starts;
  std::vector<std::pair<std::string, bool>> claims;

  for (int index = 0; index < steps; ++index) {
    const DateTime clockBefore = clock;
    const std::size_t zoneBefore = zone;
    if (index > 0) clock = NextClock(clock);
    // The save's times are read in the zone of the launch, as the game reads them.
    engine::Clock::SetSource(std::make_shared<engine::SimulatedTime>(clock, kWalkZones[zone].offset));
    const Stored before = Read();
    // The game's clock before the start: the later of the device's and the latest time that the files keep.
    const DateTime seen = DateTime::ParseIso(Text(before, "LatestTimeSeen")).value_or(DateTime());
    EXPECT_GE(seen, storedLatest) << "the latest time seen went back";
    EXPECT_LE(seen, deviceLatest + kMargin) << "a latest time seen that the device never showed";
    storedLatest = std::max(storedLatest, seen);
    latest = seen;
    deviceLatest = std::max(deviceLatest, clock);

    const DateTime gameBefore = GameNow();
    options.zone = kWalkZones[zone].offset;
    options.date = clock + kWalkZones[zone].offset(clock);
    Start();
    // A local time of an hour that the end of summer time repeats starts in its first pass: the clock moves on.
    if (const TimeSpan behind = clock - engine::Clock::UtcNow(); behind > TimeSpan::FromMinutes(30)) {
      Do(fmt::format("skip {}", behind.TotalHours()));
    }
    ASSERT_LT(engine::Clock::UtcNow() - clock, TimeSpan::FromSeconds(10)) << "the device's clock at the start";
    ASSERT_GT(engine::Clock::UtcNow() - clock, TimeSpan::FromSeconds(-10)) << "the device's clock at the start";
    // The tutorial asks for the permission; this save is past it.
    LocalNotificationsManager::AskForPermission();
    const DateTime gameStarted = GameNow();
    SCOPED_TRACE(fmt::format("step {} of seed {}: device {} in {} ({}Z), the game's clock {}Z; the device moved {} h{}",
                             index, seed, tests::DeviceLocal().ToIso(), kWalkZones[zone].name, clock.ToIso(),
                             gameBefore.ToIso(), (clock - clockBefore).TotalHours(),
                             zone == zoneBefore ? "" : fmt::format(" from {}", kWalkZones[zoneBefore].name)));
    starts.push_back({gameBefore, gameStarted, zone});
    const Stored started = Read();

    // Stored moments without a zone are no damage because the zone or the clock moved: none is mended.
    if (index == 0) {
      install = gameStarted;
      installText = Text(started, "dar.urezuzivod.oreroruzari.attribution_event_counter_install_date");
    } else {
      EXPECT_TRUE(Progress().firstLaunchDate == before.save.progression.firstLaunchDate)
          << "firstLaunchDate stays: " << Progress().firstLaunchDate.ToIso() << ", not "
          << before.save.progression.firstLaunchDate.ToIso();
    }
    EXPECT_EQ(Text(started, "dar.urezuzivod.oreroruzari.attribution_event_counter_install_date"), installText)
        << "the install date stays";
    if (tripOut) {
      EXPECT_TRUE(Progress().expeditionDatas[2].startTime == before.save.progression.expeditionDatas[2].startTime)
          << "a trip's start stays: " << Progress().expeditionDatas[2].startTime.ToIso() << ", not "
          << before.save.progression.expeditionDatas[2].startTime.ToIso();
    }
    EXPECT_TRUE(Progress().lastClaimDate == before.save.progression.lastClaimDate)
        << "the last claim's date stays: " << Progress().lastClaimDate.ToIso() << ", not "
        << before.save.progression.lastClaimDate.ToIso();

    // Retention: a day counts once it has come in the zone of the install and in the zone of now, so never before
    // the day has come in the zone of now since the install date's midnight; once a day has passed in every zone it
    // counts.
    const DateTime installMidnight = install.Date();  // installed in universal time
    allowedRetention = std::max(allowedRetention, std::min(DatesBetween(installMidnight, gameStarted, zone),
                                                           DatesBetween(install, gameStarted, 0)));
    const int retention = Retention(started);
    EXPECT_LE(retention, allowedRetention) << "retention days counted before they came";
    EXPECT_GE(retention, (gameBefore - install - TimeSpan::FromHours(1)).Days()) << "retention days lost";

    // The day's session count goes on until the date has changed in the zone of now since the last connection.
    const engine::Json trackedBefore = TrackedDatas(before), trackedNow = TrackedDatas(started);
    if (index > 0) {
      const DateTime wall =
          DateTime::FromTicks(trackedBefore["lastDateConnection"].value("longTimeTicks", std::int64_t{0}));
      const int sessions = trackedBefore.value("totalDailySession", 0),
                sessionsNow = trackedNow.value("totalDailySession", -1);
      // The instant of the stored wall time, by the start that stamped it.
      for (const Opening& start : starts) {
        const TimeSpan offset = kWalkZones[start.zone].offset(start.after);
        if (wall < start.before + offset - TimeSpan::FromSeconds(1) ||
            wall > start.after + offset + TimeSpan::FromSeconds(1))
          continue;
        const DateTime connected = wall - offset;
        if (sessionsNow == 0) {
          EXPECT_GT(LocalDate(gameStarted, zone), LocalDate(connected, zone))
              << "the day's sessions counted afresh on the date of the last connection, " << connected.ToIso() << "Z";
        } else {
          EXPECT_EQ(sessionsNow, sessions + 1) << "the day's sessions";
          EXPECT_LT(gameBefore - connected, kDayInEveryZone) << "the day's sessions go on a day later";
        }
        break;
      }
    }

    // Missions, daily XP and chests: a new day of them only as often as the game's clock allows, and kept whole
    // until then. The chests were all paid at the end of each step, and a new day closes them.
    // A new day of missions replaces every one of them.
    const auto ids = [] {
      std::vector<std::string> ids;
      for (const auto& [id, isClaimed] : MissionClaims()) ids.push_back(id);
      return ids;
    };
    std::vector<std::string> knownIds;
    for (const auto& [id, isClaimed] : claims) knownIds.push_back(id);
    const bool isRenewed = ids() != knownIds;
    EXPECT_EQ(isRenewed, std::ranges::none_of(Progress().dailyChestClaimed, std::identity()))
        << "the chests open again exactly with a new day of missions";
    if (isRenewed) {
      missions.Paid({gameBefore, gameStarted, zone});
      EXPECT_EQ(Progress().dailyXP, 0);
    } else {
      missions.NotPaid(gameBefore, zone);
      EXPECT_EQ(MissionsTicks(started), MissionsTicks(before)) << "the date of the day's missions moved";
      EXPECT_EQ(MissionClaims(), claims) << "the day's missions and their claims stay";
      EXPECT_EQ(Progress().dailyXP, before.save.progression.dailyXP);
      EXPECT_EQ(Progress().dailyChestClaimed, before.save.progression.dailyChestClaimed);
    }
    knownIds = ids();

    // The VIP gift, given at the start.
    const bool isGiftPaid = Can("tap VipGift/Panel/Content/Collect") ||
                            !(Purchases().lastVIPDailyClaimed == before.save.iAP.lastVIPDailyClaimed);
    if (isGiftPaid) {
      vipGift.Paid({gameBefore, GameNow(), zone});
      Do("wait 1");
    } else {
      vipGift.NotPaid(gameBefore, zone);
    }

    // The comeback chest: more than six hours of the game's clock after the last one, and always after more than six
    // hours away from the latest time seen.
    const int tokens = Progress().tokenDamage;
    if (Can("tap IdleReward/Panel/Content/Accept")) Do("wait 1");
    if (Progress().tokenDamage > tokens) {
      if (chestPaid) {
        EXPECT_GT(gameBefore - *chestPaid, kSixHours) << "a comeback chest again within six hours";
      }
      chestPaid = gameBefore;
      ++chests;
    } else if (index > 0) {
      EXPECT_LE(clock - seen, kSixHours + kMargin) << "no comeback chest after more than six hours away";
    }

    // The daily reward, offered at the start and claimed at once: a start just before midnight claims it after.
    // Now and then the player leaves it for another day, or for a spell of days.
    if (Chance(0.15)) claimsDaily = !claimsDaily;
    const int dayClaimed = Progress().lastDailyRewardNumberClaimed;
    if (claimsDaily && Chance(0.9)) {
      Do("tap DailyRewardButton\nwait 1");
      if (Can(fmt::format("tap Day{}", Progress().dailyRewardDayNumber))) Do("wait 0.5");
      if (Can("tap CollectBoosters")) Do("wait 1");
      if (Progress().lastDailyRewardNumberClaimed != dayClaimed) {
        dailyReward.Paid({gameBefore, GameNow(), zone});
      } else {
        dailyReward.NotPaid(gameBefore, zone);
      }
      if (Can("tap DailyRewards/Panel/Close")) Do("wait 0.5");
    }

    // A day of missions may also come while the game runs, at a midnight or after the clock moved.
    DateTime checkedAt = gameStarted;
    const auto checkRenewal = [&](const char* when) {
      const DateTime now = GameNow();
      SCOPED_TRACE(when);
      if (ids() != knownIds) {
        missions.Paid({checkedAt, now, zone});
      } else {
        missions.NotPaid(checkedAt, zone);
      }
      knownIds = ids();
      checkedAt = now;
    };

    // The long trip: it ends its length of the game's clock after it set out, and waits while that stands still.
    const auto visitTrips = [&](const char* when) {
      Do("tap ExpeditionsButton\nwait 1.2");
      const DateTime now = GameNow();
      EXPECT_EQ(Progress().expeditionDatas[2].expeditionLaunched, tripOut.has_value())
          << "a trip out stays out until claimed, " << when;
      for (const TimeSpan left : ExpeditionManager::Instance()->GetExpeditionsRemainingTime()) {
        EXPECT_GT(left, TimeSpan());
        EXPECT_LE(left, kLongTrip);
        if (tripOut) {
          EXPECT_LE(now + left, *tripOut + kLongTrip + kMargin)
              << "a trip lengthened, " << when << ": " << left.TotalHours() << " h left";
          EXPECT_GE(now + left + kMargin, *tripOut + kLongTrip)
              << "a trip shortened, " << when << ": " << left.TotalHours() << " h left";
        }
      }
      if (Can("tap LongExpedition/Actions/Claim")) {
        ++trips;
        EXPECT_TRUE(tripOut.has_value());
        if (tripOut) {
          EXPECT_GE(now - *tripOut + kMargin, kLongTrip)
              << "trip " << trips << " paid after " << (now - *tripOut).TotalHours() << " h of the game's clock, "
              << when;
        }
        tripOut.reset();
        Do("wait 1");
        for (const char* button : {"ExpeditionReward/Panel/Content/Collect", "CollectBoosters"}) {
          if (Can(fmt::format("tap {}", button))) Do("wait 1");
        }
      } else if (tripOut) {
        EXPECT_LT(now - *tripOut, kLongTrip + kMargin) << "a trip that ended cannot be claimed, " << when;
      }
      // A launch in the hour that the end of summer time repeats is read as itself, not as its twin.
      if (!tripOut && Chance(0.6)) {
        tripOut = GameNow();
        Do("tap LongExpedition/Actions/Launch\nwait 1.1");
      }
      Do("tap Expeditions/ExpeditionsPopup/Panel/Close\nwait 0.5");
    };
    visitTrips("at the start");

    // The missions panel counts down to the next day of missions, which the game's clock brings within a day in
    // every zone.
    const auto visitMissions = [&](const char* when) {
      checkRenewal(when);
      Do("tap MissionsButton\nwait 1");
      const DateTime now = GameNow();
      const std::optional<TimeSpan> shown = PanelTimeLeft();
      EXPECT_TRUE(shown.has_value()) << "the missions panel shows its time left, " << when;
      if (shown && !missions.Payments().empty()) {
        const OnceADate::Payment& made = missions.Payments().back();
        EXPECT_LE(now + *shown, made.paid + kDayInEveryZone) << "the missions panel's time left, " << when;
        if (LocalDate(now, zone) == LocalDate(made.offered, zone)) {
          EXPECT_GE(now + *shown + TimeSpan::FromMinutes(1) + kMargin, MidnightAfter(now, zone))
              << "the missions panel's time left ends before the next midnight, " << when;
        }
      }
      Do("tap DailyMissions/MissionsPopup/Panel/Close\nwait 0.5");
    };
    visitMissions("at the start");

    // No notification of a trip before its end, nor after it.
    Do("pause");
    int tripNotifications = 0;
    for (const platform::Notification& notification :
         dynamic_cast<platform::desktop::DesktopNotifications&>(platform::GetNotifications()).Scheduled()) {
      if (!notification.title.starts_with("Your expedition") || !tripOut) continue;
      ++tripNotifications;
      const std::vector<DateTime> rings = Instants(notification.fireTime);
      EXPECT_TRUE(std::ranges::any_of(rings,
                                      [&](DateTime ring) {
                                        return ring + kMargin >= *tripOut + kLongTrip &&
                                               ring <= *tripOut + kLongTrip + kMargin * 6;
                                      }))
          << "the trip's notification rings at " << notification.fireTime.ToIso()
          << " local time, and the trip ends at " << (*tripOut + kLongTrip).ToIso() << "Z";
    }
    if (tripOut && GameNow() + kMargin < *tripOut + kLongTrip) {
      EXPECT_EQ(tripNotifications, 1) << "the notification of a trip out";
    }
    Do("resume\nwait 1.5");
    GameNow();

    // Now and then the clock moves while the game runs: a set back renews nothing and ends no trip.
    if (Chance(0.3)) {
      // Minutes to two days, now and then ten.
      const std::int64_t most = Chance(0.3) ? 240 : 48;
      const double hours = static_cast<double>(Pick(-most * 60, most * 60)) / 60;
      checkRenewal("before a skip");
      const DateTime skippedFrom = GameNow();
      Do(fmt::format("skip {}\nwait 2.5", hours));
      SCOPED_TRACE(fmt::format("after a skip of {} h from {}Z", hours, skippedFrom.ToIso()));
      // The game has had two seconds to renew what the new time makes due.
      checkedAt = GameNow() - TimeSpan::FromSeconds(2);
      checkRenewal("after a skip");
      visitTrips("after a skip");
      visitMissions("after a skip");
    }

    checkRenewal("before the claims");
    // Claims of the day: a mission, and the chests as if the missions had been played.
    for (const auto& mission : DailyMissionManager::Instance()->Missions()) {
      if (!mission->HasBeenClaimed()) {
        mission->Claim(nullptr, /*force=*/true);
        break;
      }
    }
    Progress().dailyChestClaimed.fill(true);
    SaveManager::Commit();
    Do("wait 0.5");

    claims = MissionClaims();
    GameNow();
    clock = engine::Clock::UtcNow();
    if (Chance(0.4)) {
      Kill();
    } else {
      driver.reset();
    }
    if (HasFatalFailure() || (HasFailure() && steps > 100)) return tell(index + 1);
  }
  tell(steps);
}

TEST_F(CalendarRandomWalkTest, ASeededWalkOfTheClockPaysNothingMoreOftenThanTheGamesClockAllowsAndLosesNothing) {
  Walk(FromEnvironment("CLOCK_WALK_STEPS", 40), static_cast<unsigned>(FromEnvironment("CLOCK_WALK_SEED", 37)));
}

}  // namespace
}  // namespace game
