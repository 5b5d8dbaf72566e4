#pragma once

#include "sdk/core/facade/pelko_bridge.h"
#include "sdk/services/static_events.h"

namespace sdk {

namespace ads {
class IAdverts;
}  // namespace ads

/// The game's way into the SDK: `PelkoKorvel::Bridge().ShowRewardedVideoAd("Revive")`. Usable from the first frame.
class PelkoKorvel {
 public:
  static PelkoBridge& Bridge();
  static IPelkoKorvelAds& Instance() { return Bridge(); }
  static IPelkoKorvelAnalytics& Analytics() { return Bridge(); }
  static IPelkoKorvelInitialization& Initialization() { return Bridge(); }

  /// The ads core; null until the boot's second phase has built it.
  static ads::IAdverts* Ads();
};

}  // namespace sdk
