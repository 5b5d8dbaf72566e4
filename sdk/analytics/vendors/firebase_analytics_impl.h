#pragma once

#include <initializer_list>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "platform/vendor_analytics.h"
#include "sdk/services/contracts/legacy_analytics.h"

namespace sdk::analytics {

/// Passes events on to the vendor and keeps the keys of its crash reports current. Events before its start are dropped.
class FirebaseAnalyticsImpl final : public IAnalytics,
                                    public IAnalyticsWithInitializationCallback,
                                    public IAnalyticsAdRevenue,
                                    public engine::Tracked {
 public:
  /// Never reports when the vendor's SDK is unavailable.
  void Initialize(OnInitializedCallback onInitialized) override { InitializeAsync(std::move(onInitialized)); }
  void Initialize() override { Initialize(nullptr); }

  void TrackDesignEvent(std::string_view eventName, float eventValue) override;
  void TrackProgressionEvent(ProgressionStatus status, std::string_view progression01, int score) override;
  void TrackProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                             int score) override;
  void TrackProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                             std::string_view progression03, int score) override;
  void TrackResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override;
  void TrackErrorEvent(ErrorSeverity severity, std::string_view message) override;
  void TrackAdEvent(AdAction action, AdType adType, std::string_view adNetwork, std::string_view adId) override;
  void TrackAdRevenue(const AdRevenueData& data) override;

 private:
  engine::Task<> InitializeAsync(OnInitializedCallback onInitialized);
  void Start();
  void KeepCrashKeysCurrent();
  void OnPoliciesUpdated() const;
  void LogProgression(ProgressionStatus status, std::initializer_list<std::string_view> steps, int score) const;
  void LogEvent(std::string_view name, const platform::FirebaseSdk::Parameters& parameters) const;
  void SetKey(std::string_view key, std::string_view value) const;

  bool _isInitialized = false;
};

}  // namespace sdk::analytics
