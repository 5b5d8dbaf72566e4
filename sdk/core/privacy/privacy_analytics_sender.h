/*
 * Turns updates of the privacy policies into an analytics event. `Initialize` subscribes to the
 * privacy service, and from then on an update tracks a new `PrivacyFlowCompletedEvent` with its
 * two fixed names.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "sdk/privacy/privacy_service_interface.h"
#include "sdk/services/tracking/analytics_event_tracker.h"

namespace sdk {

class PrivacyFlowCompletedEvent final : public AnalyticsEvent {
 public:
  PrivacyFlowCompletedEvent() : AnalyticsEvent("privacy_flow_event", "privacy_flow_completed") {}
};

/// Reports each time the user's policies are decided anew.
class PrivacyAnalyticsSender final : public engine::Tracked {
 public:
  explicit PrivacyAnalyticsSender(std::shared_ptr<privacy::IPrivacyService> privacyService)
      : _privacyService(std::move(privacyService)) {}

  void Initialize() {
    // The sender is named as the subscriber, though the handler uses none of its members.
    _privacyService->PoliciesUpdated.Subscribe(this,
                                               [] { AnalyticsEventTracker::TrackEvent(PrivacyFlowCompletedEvent()); });
  }

 private:
  std::shared_ptr<privacy::IPrivacyService> _privacyService;
};

}  // namespace sdk
