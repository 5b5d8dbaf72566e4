#pragma once

#include "engine/core/ref.h"
#include "sdk/services/contracts/legacy_analytics.h"

namespace sdk::analytics {

/// Reports the app's activations, under the user's privacy policy. It tracks no events.
class FacebookImplementation final : public IAnalytics,
                                     public IAnalyticsWithInitializationCallback,
                                     public engine::Tracked {
 public:
  void Initialize(OnInitializedCallback onInitialized) override;
  void Initialize() override { Initialize(nullptr); }
  /// A resume is an activation, or another try at a start that failed.
  void OnApplicationPause(bool paused) override;
  void ValidateIntegration() override;

 private:
  void OnStarted();
  void OnPoliciesUpdated() const;
};

}  // namespace sdk::analytics
