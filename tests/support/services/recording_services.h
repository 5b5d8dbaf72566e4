/*
 * Stands in for the analytics and attribution services and writes what they are told as lines of
 * text. The shared base keeps two lists: `calls` for lifecycle, consent and revenue, which stays
 * until the test clears it, and `events` for tracked events, which `Take` hands over and empties.
 * Both `Initialize` paths end in `Start`, which notes the start and may report it back.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "sdk/services/contracts/analytics_base.h"
#include "sdk/services/contracts/attribution.h"
#include "sdk/services/tracking/analytics_event.h"

namespace tests {

using Lines = std::vector<std::string>;

/// Notes pauses and consents, and reports its start unless it is told not to.
template <class Contract>
class RecordingService : public Contract {
 public:
  void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  // A bool is formatted as a word, so the line reads "age true" or "age false".
  void SetUserIsAboveRequiredAge(bool consent) override { calls.push_back(fmt::format("age {}", consent)); }
  void SetTermsAndConditionsAcceptance(bool consent) override { calls.push_back(fmt::format("terms {}", consent)); }
  void SetAnalyticsTrackingConsentGranted(bool consent) override { calls.push_back(fmt::format("track {}", consent)); }
  void SetTailoredAdsConsentGranted(bool consent) override { calls.push_back(fmt::format("ads {}", consent)); }
  void TrackAdRevenue(const sdk::AdRevenueData& data) override {
    calls.push_back(fmt::format("revenue {} {}", data.AdType, data.Revenue));
  }

  /// The events since the last call.
  Lines Take() { return std::exchange(events, {}); }

  bool reportsStart = true;
  Lines calls;

 protected:
  // The callback runs inside `Initialize`, after "start" has been noted, so what it triggers comes
  // later in `calls`. An empty callback is allowed. With `reportsStart` off, the service looks
  // like one that never finishes starting.
  void Start(const sdk::OnInitializedCallback& onInitialized) {
    calls.push_back("start");
    if (reportsStart && onInitialized) onInitialized();
  }

  Lines events;
};

/// Keeps each event as its name, a blank and its data.
class RecordingAnalytics final : public RecordingService<sdk::AnalyticsBase> {
 public:
  void Initialize(sdk::OnInitializedCallback onInitialized) override { Start(onInitialized); }
  void TrackEvent(const sdk::AnalyticsEvent& event) override {
    // `TakeNames` cuts at the first blank, so the name has to come first and the blank must stay.
    events.push_back(event.EventName() + " " + event.ToJson());
  }
  // Goes to `calls`, so purchases do not show up among the events that `Take` returns.
  void TrackIapRevenue(const sdk::InAppPurchaseData& purchase) override {
    calls.push_back(fmt::format("purchase {} {} {}", purchase.ProductId, purchase.Price, purchase.Currency));
  }

  /// As `Take`, without the data.
  Lines TakeNames();
};

/// Keeps each event as its name, followed by " key=value" for each parameter.
class RecordingAttribution final : public RecordingService<sdk::IAttribution>,
                                   public sdk::IAttributionWithInitializationCallback {
 public:
  // This form has no callback, so the start is noted but reported to nobody.
  void Initialize(std::string_view) override { Start({}); }
  void Initialize(std::string_view, sdk::OnInitializedCallback onInitialized) override { Start(onInitialized); }
  void TrackEvent(std::string_view eventName, const sdk::AnalyticsParameters& arguments) override;
  void TrackEventWithPartnerParameters(std::string_view eventName, const sdk::AnalyticsParameters& partnerParameters,
                                       const sdk::AnalyticsParameters&) override {
    // Only the partner parameters are recorded; the last argument is dropped, so a test cannot see
    // it.
    TrackEvent(eventName, partnerParameters);
  }
};

}  // namespace tests
