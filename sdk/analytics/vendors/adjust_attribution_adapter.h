/*
 * Declares the adapter between the app's attribution interfaces and the Adjust SDK, whose start
 * runs as a coroutine while Initialize returns to its caller.
 */
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"
#include "platform/attribution.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/services/contracts/attribution.h"

namespace sdk::analytics {

/// Starts the attribution vendor if the privacy policy allows it, and passes events and ad revenue on to it.
class AdjustAttributionAdapter final : public IAttribution,
                                       public IAttributionWithInitializationCallback,
                                       public engine::Tracked {
 public:
  AdjustAttributionAdapter();

  /// Only the first call does anything.
  void Initialize(std::string_view value, OnInitializedCallback onInitialized) override;
  void Initialize(std::string_view value) override { Initialize(value, nullptr); }

  void TrackEvent(std::string_view eventName, const AnalyticsParameters& arguments) override;
  void TrackEventWithPartnerParameters(std::string_view eventName, const AnalyticsParameters& partnerParameters,
                                       const AnalyticsParameters& arguments) override;
  void TrackAdRevenue(const AdRevenueData& data) override;

 private:
  // Wraps InitializeAsync so that its early returns all lead to the callback.
  engine::Task<> InitializeAndReport(OnInitializedCallback onInitialized);
  engine::Task<> InitializeAsync();
  platform::AdjustConfig MakeConfig(const std::string& appToken) const;
  void AddGlobalParameters(const std::string& externalDeviceId);
  void TrackGoogleConsent() const;
  // Needs a started SDK, as it waits for the SDK's answers.
  engine::Task<> ReportAttribution();
  std::string AdSourceOf(const std::string& adPlatform) const;

  std::shared_ptr<ILogger> Logger;
  // Set by the first Initialize and not cleared again, so a start that failed is not repeated.
  bool _initialized = false;
  // Set from the privacy policy during the start. While it is true, events and ad revenue are
  // dropped, not kept for later.
  bool _disabled = false;
};

}  // namespace sdk::analytics
