#pragma once

#include "engine/core/global.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "sdk/liveops/records.h"
#include "sdk/services/tracking/analytics_value.h"
#include "sdk/services/variables/dvr_database.h"
#include "sdk/services/variables/observable.h"

namespace sdk::Tarvik {

struct SegmentationIdentifiers {
  std::string PlayerSegmentsId;  ///< The player's segment bit array as text.
  std::string ConfigHash;        ///< Of the general configuration group.
  std::vector<std::string> SegmentationNames;
  engine::Event<> IdentifiersChanged;
};

/// The remote variables: the values of the live-ops service's general group, kept current.
/// `DynamicVariable` reads them. Main thread only, unless noted.
class Config {
 public:
  /// Called once, by the boot: loads the cached values, then fetches. Being offline does not fail it.
  /// After a failure `Initialized` stays false and every variable keeps its default.
  static engine::Task<> Initialize();
  static bool Initialized() { return initialized; }
  /// Calls `handler` once, when the variables are initialized; if they already are, in a later frame.
  static void OnInitialized(const engine::Tracked* owner, std::function<void()> handler);

  /// Called at start-up: from now until `Initialize` ends, every read is warned of, since it gives the last
  /// launch's value or the default, and not the server's.
  static void Expect() { expected = !initialized; }
  /// Called when the boot has failed: no values will come, so the defaults are read without a warning.
  static void GiveUp();
  static bool IsExpected() { return expected; }

  /// Fetches again. Both need the live-ops service.
  static engine::Task<> UpdateConfiguration();
  static engine::Task<> SendUserAttributes(AnalyticsParameters attributes);
  /// Copies the service's current values into the store.
  static void ApplyPendingConfigUpdates();

  static Tarvik::DvrDatabase& DvrDatabase();
  static Tarvik::SegmentationIdentifiers& SegmentationIdentifiers();
  /// Empty when there is no general group, or it has no hash.
  static std::string LastConfigHash();
  /// Any thread. Absent until the live-ops service is initialized.
  static std::optional<liveops::LiveOpsApplication> LiveOpsApplication();
  static liveops::DebugOptions DebugOptions();

  /// After every update of the configuration.
  struct ConfigUpdatedTag;
  static inline engine::GlobalEvent<engine::Event<>, ConfigUpdatedTag> ConfigUpdated;
  /// With false, new values wait for `ApplyPendingConfigUpdates`.
  struct AutomaticallyApplyConfigUpdatesTag;
  static inline engine::GlobalMember<bool, AutomaticallyApplyConfigUpdatesTag, true> AutomaticallyApplyConfigUpdates;

  static Observable<std::vector<std::string>>& VariantIds();
  /// `VariantIds` as JSON text.
  static Observable<std::string>& VariantId();

  // Identifiers that analytics report, but that the live-ops service does not assign.
  static Observable<std::string>& ZARVOING_ID();
  static Observable<std::string>& ScopeId();
  static Observable<std::string>& OverrideId();
  static constexpr std::string_view ExternalToken0{}, ExternalToken1{}, ExternalToken2{}, ExternalToken3{},
      ExternalToken4{};

 private:
  struct InitializedTag;
  static inline engine::GlobalMember<bool, InitializedTag> initialized;
  struct ExpectedTag;
  static inline engine::GlobalMember<bool, ExpectedTag> expected;
};

}  // namespace sdk::Tarvik
