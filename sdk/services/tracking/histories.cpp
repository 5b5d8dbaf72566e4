/*
 * Keeps the play history of levels, tutorial steps, ads, purchases and the install, and describes
 * its fields by name to the engine's type system. Levels and steps are created on first access,
 * and only then are the old preference entries read; from then on the entry in the map is what
 * counts. Durations are worked out from the two stamps on demand and are not stored.
 */
#include "sdk/services/tracking/histories.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "sdk/services/stored_numbers.h"

namespace sdk {
namespace {

/// `subject` is "level" or "tutorial_step".
void ImportLegacyStamps(std::string_view subject, int id, PlayInterval& interval) {
  // For subject "level", moment "started" and id 7 the key ends in
  // "level_started_7_at_gameplay_seconds". A stamp without a stored number stays empty, so the
  // interval does not count as started or completed.
  const auto stamp = [&](std::string_view moment) {
    return ReadStoredNumber(
        fmt::format("dar.urezuzivod.oreroruzari.{}_{}_{}_at_gameplay_seconds", subject, moment, id));
  };
  interval.StartedAt = stamp("started");
  interval.CompletedAt = stamp("completed");
}

}  // namespace

void PlayInterval::Describe(engine::Type<PlayInterval>& type) {
  type.Field("StartedAt", &PlayInterval::StartedAt);
  type.Field("CompletedAt", &PlayInterval::CompletedAt);
}

std::int64_t PlayInterval::Duration() const {
  if (!IsStarted() || !IsCompleted()) return 0;
  // Stamps 100 and 160 give 60, while 160 and 100 give 0. The saturating subtraction keeps extreme
  // stamps from overflowing before the clamp.
  return std::max<std::int64_t>(engine::SaturatingSubtract(*CompletedAt, *StartedAt), 0);
}

void LevelAnalytics::Describe(engine::Type<LevelAnalytics>& type) {
  type.Field("Attempts", &LevelAnalytics::Attempts);
  type.Field("PreviousWins", &LevelAnalytics::PreviousWins);
  type.Field("LastTryWins", &LevelAnalytics::LastTryWins);
  // Adds the two stamps of the base, which would otherwise be missing from a level's description.
  type.Base<PlayInterval>();
}

void LevelHistory::Describe(engine::Type<LevelHistory>& type) {
  type.Field("CurrentLevelId", &LevelHistory::CurrentLevelId);
  type.Field("Levels", &LevelHistory::Levels);
}

LevelAnalytics& LevelHistory::Level(int levelId) {
  // One look-up both finds and creates: an existing entry is left untouched. The reference
  // returned stays valid while other levels are added, since a `std::map` does not move its nodes.
  const auto [entry, isNew] = Levels.try_emplace(engine::NumberText(levelId));
  if (isNew) {
    const std::string key = fmt::format("dar.urezuzivod.oreroruzari.level_{}_attempt", levelId);
    // Only the attempts and the stamps are taken over; the win fields of a new entry keep their
    // defaults.
    entry->second.Attempts = HeldTo(key, platform::GetPreferences().GetInt(key), 0, std::numeric_limits<int>::max());
    ImportLegacyStamps("level", levelId, entry->second);
  }
  return entry->second;
}

void TutorialStepHistory::Describe(engine::Type<TutorialStepHistory>& type) {
  type.Field("CurrentStepId", &TutorialStepHistory::CurrentStepId);
  type.Field("Steps", &TutorialStepHistory::Steps);
}

TutorialStepAnalytics& TutorialStepHistory::Step(int step) {
  const auto [entry, isNew] = Steps.try_emplace(engine::NumberText(step));
  // Importing again for an existing step would overwrite stamps recorded since then with the old
  // ones.
  if (isNew) ImportLegacyStamps("tutorial_step", step, entry->second);
  return entry->second;
}

void AdImpression::Describe(engine::Type<AdImpression>& type) {
  type.Field("AdType", &AdImpression::AdType);
  type.Field("ImpressionTimeUtc", &AdImpression::ImpressionTimeUtc);
}

void AdsHistory::Describe(engine::Type<AdsHistory>& type) {
  type.Field("InterstitialAdsWatched", &AdsHistory::InterstitialAdsWatched);
  type.Field("RewardedAdsWatched", &AdsHistory::RewardedAdsWatched);
  type.Field("AdImpressions", &AdsHistory::AdImpressions);
}

void IapHistory::Describe(engine::Type<IapHistory>& type) { type.Field("PurchasesCount", &IapHistory::PurchasesCount); }

void InstallHistory::Describe(engine::Type<InstallHistory>& type) {
  type.Field("InstallTimestamp", &InstallHistory::InstallTimestamp);
}

}  // namespace sdk
