#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/tasks/deferred_write.h"
#include "engine/data/type.h"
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
  /// The most entries that are read from the file: more than a game reaches, and few enough to save often.
  static constexpr std::size_t kMostLevels = 1000;
  static constexpr std::size_t kMostTutorialSteps = 1000;
  /// Those of 30 days are kept, and the rewarded ones are counted at each ad event.
  static constexpr std::size_t kMostAdImpressions = 5000;

  /// Loads the file, or what older versions kept in the preferences. What cannot be read stays empty, and what is out
  /// of the range that the SDK writes is set to the nearest value in it or left out, with a warning.
  explicit AnalyticsDatabase(std::shared_ptr<IFileSystem> fileSystem);

  /// Takes the records as they are now, and replaces the file with them on the pool; at once when the app persists.
  /// A failure is logged and keeps the previous file.
  void Save();
  /// Returns once the last save is on the disk: false when it failed.
  bool Settle();

  /// After each save.
  engine::Event<> AnalyticsDatabaseUpdated;

 private:
  std::optional<std::string> ReadStoredText() const;
  /// False when the text holds no database at all.
  bool Populate(const std::string& text);

  std::shared_ptr<IFileSystem> fileSystem;
  engine::DeferredWrite file;
  engine::Tracked owner;
};

}  // namespace sdk
