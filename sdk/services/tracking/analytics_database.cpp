#include "sdk/services/tracking/analytics_database.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/clock.h"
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
  InstallHistory.InstallTimestamp = engine::Clock::UtcNow().UnixSeconds();
  if (const std::optional<std::string> text = ReadStoredText()) Populate(*text);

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

void AnalyticsDatabase::Populate(const std::string& text) {
  std::string problem = "It is not an object.";
  const std::optional<engine::Json> json = engine::ParseJson(text, &problem);
  if (!json || !engine::FromJson<AnalyticsRecords>(*json, *this)) {
    LogError("Error error populating object from json", std::make_exception_ptr(std::runtime_error(problem)));
  }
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
