#include "game/shell/analytics/tracked_datas.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "platform/preferences.h"

namespace game {
namespace {

/// The record as it was last saved, for whichever thread writes the preferences.
class SavedRecord {
 public:
  void Set(const TrackedDatas& value) {
    std::lock_guard lock(mutex);
    record = value;
  }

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
  std::shared_ptr<SavedRecord> saved = std::make_shared<SavedRecord>();
  platform::Preferences::TextSource source =
      std::make_shared<std::function<std::string()>>(std::bind_front(&SavedRecord::ToText, saved));
};

}  // namespace

void SerializableDateTime::Describe(engine::Type<SerializableDateTime>& type) {
  type.Field("longTimeTicks", &SerializableDateTime::longTimeTicks);
}

void TrackedDatas::StratProgression::Describe(engine::Type<StratProgression>& type) {
  type.Field("stratLvl", &StratProgression::stratLvl);
  type.Field("totalTimesCompleted", &StratProgression::totalTimesCompleted);
}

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

TrackedDatas TrackedDatas::Load() {
  TrackedDatas record;
  const std::string text = platform::GetPreferences().GetString(playerPrefKey);
  if (engine::IsBlank(text)) return record;

  const std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !engine::FromJson(*json, record)) {
    engine::Log::Warning("The stored {} cannot be read; counting starts afresh.", playerPrefKey);
  }
  return record;
}

void TrackedDatas::Save() const {
  const SavedState& state = engine::Global<SavedState>();
  state.saved->Set(*this);
  platform::GetPreferences().SetLazyString(playerPrefKey, state.source);
}

int TrackedDatas::StratCompleted(int stratLevel) {
  const auto known = std::ranges::find(li_StratProgression, stratLevel, &StratProgression::stratLvl);
  if (known == li_StratProgression.end()) {
    li_StratProgression.push_back({stratLevel, 1});
    return 1;
  }
  return known->totalTimesCompleted = engine::SaturatingAdd(known->totalTimesCompleted, 1);
}

}  // namespace game
