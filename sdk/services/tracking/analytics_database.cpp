#include "sdk/services/tracking/analytics_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "platform/preferences.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk {
namespace {

constexpr char kFilePath[] = "Analytics/analytics-database.json";
constexpr char kLegacyDatabaseKey[] = "dar.urezuzivod.oreroruzari.analytics-database";
constexpr char kLegacyLevelKey[] = "dar.urezuzivod.oreroruzari.current_level";
constexpr char kLegacyTutorialStepKey[] = "dar.urezuzivod.oreroruzari.current_tutorial_step";

void LogError(const std::string& message, std::exception_ptr failure = std::current_exception()) {
  LoggerFactory::Create("PelkoGames.PelkoKorvel.Internal.Analytics.AnalyticsDatabase")->LogError(message, failure);
}

void Warn(std::string_view field, std::string_view what) {
  engine::Log::Warning("{} in {} {}.", field, kFilePath, what);
}

/// Leaves out the entries whose key is no id that the SDK writes, fixes each entry with `fix` (which says whether it
/// changed it), and keeps the `most` that started last. One warning for each of the three.
template <class Entry, class Fix>
void BoundEntries(std::string_view field, std::map<std::string, Entry>& entries, std::size_t most, Fix fix) {
  const std::size_t unnamed =
      std::erase_if(entries, [](const auto& entry) { return !engine::ParseNumber<int>(entry.first); });
  if (unnamed > 0) Warn(field, fmt::format("has {} entries whose key is no whole number: they are left out", unnamed));

  std::size_t fixed = 0;
  for (auto& [key, entry] : entries) fixed += fix(entry) ? 1 : 0;
  if (fixed > 0) Warn(field, fmt::format("has {} entries with a value out of range: it is set to the nearest", fixed));

  if (entries.size() <= most) return;
  // The older an entry, the less it matters: one that never started goes first.
  std::vector<std::pair<std::int64_t, std::string>> ages;
  for (const auto& [key, entry] : entries) ages.emplace_back(entry.StartedAt.value_or(-1), key);
  std::ranges::nth_element(ages, ages.end() - static_cast<std::ptrdiff_t>(most));
  for (auto age = ages.begin(); age != ages.end() - static_cast<std::ptrdiff_t>(most); ++age)
    entries.erase(age->second);
  Warn(field, fmt::format("has {} entries, more than the {} kept: the oldest are left out", ages.size(), most));
}

bool FixInterval(PlayInterval& interval) {
  bool fixed = false;
  for (std::optional<std::int64_t>* stamp : {&interval.StartedAt, &interval.CompletedAt}) {
    if (*stamp && **stamp < 0) {
      stamp->reset();
      fixed = true;
    }
  }
  return fixed;
}

/// A counter that only grows from 0.
bool FixCount(int& count) {
  if (count >= 0) return false;
  count = 0;
  return true;
}

/// Holds the records to what the SDK could have written, so that no file makes the analytics slow or wrong.
void Bound(AnalyticsRecords& records, std::int64_t installedNow) {
  BoundEntries("LevelHistory.Levels", records.LevelHistory.Levels, AnalyticsDatabase::kMostLevels,
               [](LevelAnalytics& level) {
                 // Each is mended, whatever the others found.
                 const bool attempts = FixCount(level.Attempts);
                 const bool wins = FixCount(level.PreviousWins);
                 const bool interval = FixInterval(level);
                 return attempts || wins || interval;
               });
  BoundEntries("TutorialHistory.Steps", records.TutorialHistory.Steps, AnalyticsDatabase::kMostTutorialSteps,
               FixInterval);

  const bool level = FixCount(records.LevelHistory.CurrentLevelId);
  if (const bool step = FixCount(records.TutorialHistory.CurrentStepId); level || step) {
    Warn("LevelHistory.CurrentLevelId or TutorialHistory.CurrentStepId", "is negative: it is read as 0");
  }

  AdsHistory& ads = records.AdsHistory;
  const bool interstitials = FixCount(ads.InterstitialAdsWatched);
  const bool rewarded = FixCount(ads.RewardedAdsWatched);
  const bool purchases = FixCount(records.IapHistory.PurchasesCount);
  if (interstitials || rewarded || purchases) {
    Warn("AdsHistory or IapHistory", "has a negative count: it is read as 0");
  }
  if (const std::size_t count = ads.AdImpressions.size(); count > AnalyticsDatabase::kMostAdImpressions) {
    // They are kept in the order of their showing.
    ads.AdImpressions.erase(
        ads.AdImpressions.begin(),
        ads.AdImpressions.end() - static_cast<std::ptrdiff_t>(AnalyticsDatabase::kMostAdImpressions));
    Warn("AdsHistory.AdImpressions", fmt::format("has {} entries, more than the {} kept: the oldest are left out",
                                                 count, AnalyticsDatabase::kMostAdImpressions));
  }
  // One shown after now was shown before the clock was set back: it counts as shown now, and ages from here, rather
  // than counting among the last day's until the clock comes to it.
  const engine::DateTime now = engine::DateTime::FromUnixSeconds(installedNow);
  if (const auto later = std::ranges::count_if(
          ads.AdImpressions, [&](const AdImpression& impression) { return impression.ImpressionTimeUtc > now; });
      later > 0) {
    for (AdImpression& impression : ads.AdImpressions) {
      impression.ImpressionTimeUtc = std::min(impression.ImpressionTimeUtc, now);
    }
    Warn("AdsHistory.AdImpressions",
         fmt::format("has {} shown after the clock's {}: they are taken as shown now", later, now.ToIso()));
  }
  if (records.InstallHistory.InstallTimestamp <= 0) {
    records.InstallHistory.InstallTimestamp = installedNow;
    Warn("InstallHistory.InstallTimestamp", "lies before 1970: it is read as now");
  }
  if (const std::size_t faulty = records.UserProperties.LeaveOutFaulty(); faulty > 0) {
    Warn("UserProperties", fmt::format("has {} properties that break the limits: they are left out", faulty));
  }
}

void DeleteLegacyPreferences() {
  try {
    for (const char* key : {kLegacyDatabaseKey, kLegacyLevelKey, kLegacyTutorialStepKey}) {
      platform::GetPreferences().DeleteKey(key);
    }
  } catch (const std::exception&) {
    LogError("Error deleting player prefs key");
  }
}

}  // namespace

void AnalyticsRecords::Describe(engine::Type<AnalyticsRecords>& type) {
  type.Field("TutorialHistory", &AnalyticsRecords::TutorialHistory);
  type.Field("LevelHistory", &AnalyticsRecords::LevelHistory);
  type.Field("AdsHistory", &AnalyticsRecords::AdsHistory);
  type.Field("IapHistory", &AnalyticsRecords::IapHistory);
  type.Field("InstallHistory", &AnalyticsRecords::InstallHistory);
  type.Field("UserProperties", &AnalyticsRecords::UserProperties);
}

AnalyticsDatabase::AnalyticsDatabase(std::shared_ptr<IFileSystem> files)
    : fileSystem(std::move(files)), file([fileSystem = fileSystem](const std::string& text) {
        try {
          fileSystem->WriteTextFile(kFilePath, TargetDirectory::Persistent, text, /*useTwoStepSave=*/true);
          return true;
        } catch (const std::exception&) {
          LogError("Error saving AnalyticsDatabase");
          return false;
        }
      }) {
  const std::int64_t now = engine::Calendar::Now().UnixSeconds();
  InstallHistory.InstallTimestamp = now;
  if (const std::optional<std::string> text = ReadStoredText()) {
    // A file that holds no database is kept for a version that can read it; the empty one is saved in its place.
    if (!Populate(*text) && fileSystem->FileExists(kFilePath, TargetDirectory::Persistent)) {
      fileSystem->SetAside(kFilePath, TargetDirectory::Persistent);
    }
    Bound(*this, now);
  }

  const platform::Preferences& preferences = platform::GetPreferences();
  LevelHistory.CurrentLevelId = preferences.GetInt(kLegacyLevelKey, LevelHistory.CurrentLevelId);
  TutorialHistory.CurrentStepId = preferences.GetInt(kLegacyTutorialStepKey, TutorialHistory.CurrentStepId);
  // The legacy records go only once the file holds them.
  Save();
  if (Settle()) DeleteLegacyPreferences();
  engine::Application::OnPersist().Subscribe(&owner, [this] { Settle(); });
}

std::optional<std::string> AnalyticsDatabase::ReadStoredText() const {
  try {
    if (fileSystem->FileExists(kFilePath, TargetDirectory::Persistent)) {
      return fileSystem->ReadTextFile(kFilePath, TargetDirectory::Persistent);
    }
  } catch (const std::exception&) {
    LogError("Error reading from file");
    return std::nullopt;
  }
  if (!platform::GetPreferences().HasKey(kLegacyDatabaseKey)) return std::nullopt;
  return platform::GetPreferences().GetString(kLegacyDatabaseKey);
}

bool AnalyticsDatabase::Populate(const std::string& text) {
  std::string problem = "It is not an object.";
  const std::optional<engine::Json> json = engine::ParseJson(text, &problem);
  engine::JsonReader reader;
  if (!json || !reader.Read<AnalyticsRecords>(*json, *this)) {
    LogError("Error error populating object from json", std::make_exception_ptr(std::runtime_error(problem)));
    return false;
  }
  if (const std::vector<std::string>& problems = reader.Problems(); !problems.empty()) {
    // Each value that cannot be read keeps its default alone.
    const std::string_view first = problems.front();
    const std::size_t colon = first.find(':');
    const std::string_view field = first.substr(0, colon);
    const std::string_view why = engine::Trim(colon == std::string_view::npos ? "" : first.substr(colon + 1));
    Warn(field, problems.size() == 1
                    ? fmt::format("cannot be read ({}): it keeps its default", why)
                    : fmt::format("cannot be read ({}), nor can {} more values: they keep their defaults", why,
                                  problems.size() - 1));
  }
  return true;
}

void AnalyticsDatabase::Save() {
  try {
    // A copy costs far less than the text, which the pool makes.
    file.Write([records = AnalyticsRecords(*this)] { return engine::DumpJson(engine::ToJson(records)); });
  } catch (const std::exception&) {
    LogError("Error saving AnalyticsDatabase");
    return;
  }
  try {
    AnalyticsDatabaseUpdated.Raise();
  } catch (const std::exception&) {
    LogError("Error invoking AnalyticsDatabaseUpdated.");
  }
}

bool AnalyticsDatabase::Settle() { return file.Settle(); }

}  // namespace sdk
