#pragma once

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
  /// Loads the file, or what older versions kept in the preferences. What cannot be read stays empty.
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
  void Populate(const std::string& text);

  std::shared_ptr<IFileSystem> fileSystem;
  engine::DeferredWrite file;
  engine::Tracked owner;
};

}  // namespace sdk
