#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/type.h"
#include "sdk/services/tracking/analytics_properties.h"
#include "sdk/services/tracking/histories.h"

namespace sdk {

class IFileSystem;

struct AnalyticsRecords {
  static void Describe(engine::Type<AnalyticsRecords>& type);

  TutorialStepHistory TutorialHistory;
  sdk::LevelHistory LevelHistory;
  sdk::AdsHistory AdsHistory;
  sdk::IapHistory IapHistory;
  sdk::InstallHistory InstallHistory;
  AnalyticsProperties UserProperties;
};

/// What the analytics remember between launches, in "Analytics/analytics-database.json". Main thread only.
/// Whoever changes a history calls `Save`.
class AnalyticsDatabase : public AnalyticsRecords {
 public:
  /// Loads the file, or what older versions kept in the preferences. What cannot be read stays empty.
  explicit AnalyticsDatabase(std::shared_ptr<IFileSystem> fileSystem);

  /// A failure is logged, keeps the previous file and returns false.
  bool Save();

  /// After each save.
  engine::Event<> AnalyticsDatabaseUpdated;

 private:
  std::optional<std::string> ReadStoredText() const;
  void Populate(const std::string& text);

  std::shared_ptr<IFileSystem> fileSystem;
};

}  // namespace sdk
