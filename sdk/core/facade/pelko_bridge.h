#pragma once

#include "engine/core/global.h"

#include <memory>

#include "sdk/core/facade/ads_interface.h"
#include "sdk/core/facade/analytics_interface.h"
#include "sdk/core/facade/initialization_interface.h"

namespace sdk {

class SecondPhase;
namespace Tarvik {
class UserAttributes;
}  // namespace Tarvik

/// The one object behind the facade's three interfaces.
class PelkoBridge final : public IPelkoKorvelInitialization, public IPelkoKorvelAds, public IPelkoKorvelAnalytics {
 public:
  /// Set it before the first phase ends to start the second one yourself, with `InitializeAsync`.
  struct UseManualInitializationTag;
  static inline engine::GlobalMember<bool, UseManualInitializationTag> UseManualInitialization;

  PelkoBridge();
  ~PelkoBridge();

  engine::Task<> InitializeAsync() override;
  void SetUserAttributes(const AnalyticsParameters& attributes) override;
  bool IsPrivacyFlowCompleted() const;

  /// For the SDK's own shutdown: ends what the second phase started.
  void Shutdown();

 private:
  std::unique_ptr<Tarvik::UserAttributes> _userAttributes;
  std::unique_ptr<SecondPhase> secondPhase;
  bool _secondInitializationPhaseAttempted = false;
};

}  // namespace sdk
