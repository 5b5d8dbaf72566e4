/*
 * Keeps the analytics counters in the preferences as JSON and holds what is read back to sensible
 * ranges. Load parses the stored text through the Describe mappings and then runs Bound, so
 * callers get a record within its limits. Save only copies the record into an app-wide state under
 * a lock and hands the preferences a source; the JSON is made when they call that source, perhaps
 * on another thread. StratCompleted changes the record in memory alone, so a Save must follow for
 * the change to be kept.
 */
#include "game/shell/analytics/tracked_datas.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "platform/preferences.h"
#include "sdk/services/stored_numbers.h"

namespace game {
namespace {

/// The record as it was last saved, for whichever thread writes the preferences.
class SavedRecord {
 public:
  // Copies the record, so what the caller changes afterwards stays out of the preferences until
  // the next Save.
  void Set(const TrackedDatas& value) {
    std::lock_guard lock(mutex);
    record = value;
  }

  // Holds the lock until the text is done, so a Save on another thread waits and the JSON never
  // mixes two records.
  std::string ToText() {
    std::lock_guard lock(mutex);
    return engine::DumpJson(engine::ToJson(record));
  }

 private:
  std::mutex mutex;
  TrackedDatas record;
};

/// The app's last saved record, and the source through which the preferences read it when they write.
struct SavedState {
  // Must stay declared before source, whose initializer binds it, because members are initialized
  // in this order.
  std::shared_ptr<SavedRecord> saved = std::make_shared<SavedRecord>();
  // The bound function has its own shared_ptr to the record, so the record lives for as long as
  // anyone keeps the source.
  platform::Preferences::TextSource source =
      std::make_shared<std::function<std::string()>>(std::bind_front(&SavedRecord::ToText, saved));
};

}  // namespace

// The strings here and in the mappings below are the keys of the stored JSON. Renaming a member is
// harmless, but a changed string no longer matches text that players have already saved.
void SerializableDateTime::Describe(engine::Type<SerializableDateTime>& type) {
  type.Field("longTimeTicks", &SerializableDateTime::longTimeTicks);
}

void TrackedDatas::StratProgression::Describe(engine::Type<StratProgression>& type) {
  type.Field("stratLvl", &StratProgression::stratLvl);
  type.Field("totalTimesCompleted", &StratProgression::totalTimesCompleted);
}

// A new int counter goes both here and into kCounts in Bound: without the first it is not stored,
// without the second a negative value is let through.
void TrackedDatas::PlayerDatas::Describe(engine::Type<PlayerDatas>& type) {
  type.Field("nbrOfDeaths", &PlayerDatas::nbrOfDeaths);
  type.Field("lastTimeOfDeath", &PlayerDatas::lastTimeOfDeath);
  type.Field("totalTokenBoostsUsed", &PlayerDatas::totalTokenBoostsUsed);
  type.Field("totalBoxesBoostsUsed", &PlayerDatas::totalBoxesBoostsUsed);
  type.Field("totalBurningShotUsed", &PlayerDatas::totalBurningShotUsed);
  type.Field("totalAttackBoostUsed", &PlayerDatas::totalAttackBoostUsed);
  type.Field("totalRewardedGetAllPowerUpsUsed", &PlayerDatas::totalRewardedGetAllPowerUpsUsed);
  type.Field("totalRewardedAmmoBoxUsed", &PlayerDatas::totalRewardedAmmoBoxUsed);
  type.Field("totalOpenMenuTurretUpgrade", &PlayerDatas::totalOpenMenuTurretUpgrade);
  type.Field("totalShortExpeditionLaunched", &PlayerDatas::totalShortExpeditionLaunched);
  type.Field("totalMediumExpeditionLaunched", &PlayerDatas::totalMediumExpeditionLaunched);
  type.Field("totalLongExpeditionLaunched", &PlayerDatas::totalLongExpeditionLaunched);
  type.Field("totalShortExpeditionRewardCollected", &PlayerDatas::totalShortExpeditionRewardCollected);
  type.Field("totalMediumExpeditionRewardCollected", &PlayerDatas::totalMediumExpeditionRewardCollected);
  type.Field("totalLongExpeditionRewardCollected", &PlayerDatas::totalLongExpeditionRewardCollected);
  type.Field("totalEasyMissionCompleted", &PlayerDatas::totalEasyMissionCompleted);
  type.Field("totalMediumMissionCompleted", &PlayerDatas::totalMediumMissionCompleted);
  type.Field("totalHardMissionCompleted", &PlayerDatas::totalHardMissionCompleted);
  type.Field("totalEasyMissionClaimed", &PlayerDatas::totalEasyMissionClaimed);
  type.Field("totalMediumMissionClaimed", &PlayerDatas::totalMediumMissionClaimed);
  type.Field("totalHardMissionClaimed", &PlayerDatas::totalHardMissionClaimed);
  type.Field("totalSmallChestClaimed", &PlayerDatas::totalSmallChestClaimed);
  type.Field("totalMediumChestClaimed", &PlayerDatas::totalMediumChestClaimed);
  type.Field("totalBigChestClaimed", &PlayerDatas::totalBigChestClaimed);
}

void TrackedDatas::Describe(engine::Type<TrackedDatas>& type) {
  type.Field("timePlayed", &TrackedDatas::timePlayed);
  type.Field("timeSessionPlayed", &TrackedDatas::timeSessionPlayed);
  type.Field("lastDateConnection", &TrackedDatas::lastDateConnection);
  type.Field("totalDailySession", &TrackedDatas::totalDailySession);
  type.Field("li_StratProgression", &TrackedDatas::li_StratProgression);
  type.Field("playerDatas", &TrackedDatas::playerDatas);
}

namespace {

// The arguments complete one sentence, so `what` starts with a verb, as in "timePlayed of the
// stored Studio.TrackedDatas in the preferences is -5, ...".
void Warn(std::string_view field, std::string_view what) {
  engine::Log::Warning("{} of the stored {} in the preferences {}.", field, TrackedDatas::playerPrefKey, what);
}

/// Seconds of play: a count that only grows from 0, and that a century does not reach.
void HoldSeconds(std::string_view field, double& seconds, double most) {
  // A NaN fails this test and the comparison below as well, so it is read as 0. With a `most` of
  // 100, -5 becomes 0, 250 becomes 100, and 40 stays as it is without a warning.
  if (seconds >= 0 && seconds <= most) return;
  const double held = seconds > most ? most : 0;
  Warn(field, fmt::format("is {}, out of 0 to {}: it is read as {}", seconds, most, held));
  seconds = held;
}

/// Holds what was read to what the game writes, so that no stored value shows in every event as a wrong number.
void Bound(TrackedDatas& record) {
  constexpr auto kMostSeconds = static_cast<double>(sdk::kMostPlaySeconds);
  HoldSeconds("timePlayed", record.timePlayed, kMostSeconds);
  HoldSeconds("timeSessionPlayed", record.timeSessionPlayed, kMostSeconds);
  // The last death cannot lie after the play time so far, so timePlayed must be held first. With
  // 3600 seconds played, a stored 5000 is read as 3600.
  HoldSeconds("playerDatas.lastTimeOfDeath", record.playerDatas.lastTimeOfDeath, record.timePlayed);
  if (record.lastDateConnection.longTimeTicks < 0) {
    Warn("lastDateConnection", "lies before the first day: it is read as unknown");
    record.lastDateConnection.longTimeTicks = 0;
  }

  using Player = TrackedDatas::PlayerDatas;
  // Pointers to members let one loop hold all the int counters of PlayerDatas; lastTimeOfDeath is
  // a double and was held above.
  constexpr int Player::*kCounts[] = {
      &Player::nbrOfDeaths,
      &Player::totalTokenBoostsUsed,
      &Player::totalBoxesBoostsUsed,
      &Player::totalBurningShotUsed,
      &Player::totalAttackBoostUsed,
      &Player::totalRewardedGetAllPowerUpsUsed,
      &Player::totalRewardedAmmoBoxUsed,
      &Player::totalOpenMenuTurretUpgrade,
      &Player::totalShortExpeditionLaunched,
      &Player::totalMediumExpeditionLaunched,
      &Player::totalLongExpeditionLaunched,
      &Player::totalShortExpeditionRewardCollected,
      &Player::totalMediumExpeditionRewardCollected,
      &Player::totalLongExpeditionRewardCollected,
      &Player::totalEasyMissionCompleted,
      &Player::totalMediumMissionCompleted,
      &Player::totalHardMissionCompleted,
      &Player::totalEasyMissionClaimed,
      &Player::totalMediumMissionClaimed,
      &Player::totalHardMissionClaimed,
      &Player::totalSmallChestClaimed,
      &Player::totalMediumChestClaimed,
      &Player::totalBigChestClaimed,
  };
  // totalDailySession sits outside PlayerDatas and is held by itself, but shares the tally, so
  // that many bad counts give a single warning.
  int negative = record.totalDailySession < 0 ? 1 : 0;
  record.totalDailySession = std::max(record.totalDailySession, 0);
  for (int Player::*count : kCounts) {
    negative += record.playerDatas.*count < 0 ? 1 : 0;
    record.playerDatas.*count = std::max(record.playerDatas.*count, 0);
  }
  if (negative > 0) Warn("playerDatas", fmt::format("has {} negative counts: they are read as 0", negative));

  // One entry for each level of a strategy that was completed.
  std::vector<TrackedDatas::StratProgression>& strats = record.li_StratProgression;
  const std::size_t count = strats.size();
  std::set<int> levels;
  // The range checks come before the insert, so an invalid entry does not claim its level. Of {3,
  // 0}, {3, 2}, {3, 5} and {-1, 4}, only {3, 2} stays: the first has no completions, the third
  // repeats level 3, and the last has a negative level.
  std::erase_if(strats, [&](const TrackedDatas::StratProgression& strat) {
    return strat.stratLvl < 0 || strat.totalTimesCompleted < 1 || !levels.insert(strat.stratLvl).second;
  });
  // Cutting after the erase keeps bad entries from using up places. Of 1005 entries with 3
  // repeated, 1002 pass the erase and 1000 stay, and the warning reports 5 left out.
  if (strats.size() > TrackedDatas::kMostStratLevels) strats.resize(TrackedDatas::kMostStratLevels);
  if (strats.size() < count) {
    Warn("li_StratProgression", fmt::format("has {} entries of which {} are repeated, out of range or more than {}: "
                                            "they are left out",
                                            count, count - strats.size(), TrackedDatas::kMostStratLevels));
  }
}

}  // namespace

TrackedDatas TrackedDatas::Load() {
  TrackedDatas record;
  const std::string text = platform::GetPreferences().GetString(playerPrefKey);
  // Nothing stored is the normal case on a first start, so it returns the defaults without a
  // warning.
  if (engine::IsBlank(text)) return record;

  const std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !engine::FromJson(*json, record)) {
    engine::Log::Warning("The stored {} cannot be read; counting starts afresh.", playerPrefKey);
  }
  Bound(record);
  return record;
}

void TrackedDatas::Save() const {
  const SavedState& state = engine::Global<SavedState>();
  // The record is set before the source is handed over, so a write that follows at once already
  // finds the new values. Later saves replace the record behind the same source.
  state.saved->Set(*this);
  platform::GetPreferences().SetLazyString(playerPrefKey, state.source);
}

int TrackedDatas::StratCompleted(int stratLevel) {
  // Bound leaves one entry for each level, so the first match is the only one.
  const auto known = std::ranges::find(li_StratProgression, stratLevel, &StratProgression::stratLvl);
  if (known == li_StratProgression.end()) {
    li_StratProgression.push_back({stratLevel, 1});
    return 1;
  }
  // The first completion of level 7 adds {7, 1}, the second makes it 2. At the largest int the
  // count stays there instead of overflowing.
  return known->totalTimesCompleted = engine::SaturatingAdd(known->totalTimesCompleted, 1);
}

}  // namespace game
