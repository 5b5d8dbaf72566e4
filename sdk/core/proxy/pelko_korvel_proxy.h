#pragma once

#include <memory>
#include <string_view>

#include "sdk/services/ad_records.h"
#include "sdk/services/callback_list.h"

namespace sdk::proxy {

/// All that a meta-game package may ask of the SDK.
class IPelkoKorvelBridge {
 public:
  virtual ~IPelkoKorvelBridge() = default;

  virtual void ShowRewardedVideoAd(std::string_view placementName, std::string_view placementId) = 0;
  virtual bool IsRewardedVideoAdAvailable(std::string_view placementId) = 0;
  virtual void TrackDesignEvent(std::string_view eventName, float eventValue) = 0;
};

/// All that a meta-game package may hear of the SDK.
class IEvents {
 public:
  virtual ~IEvents() = default;

  virtual CallbackList<AdInfo>& onRewardedVideoAdClosedEvent() = 0;
  virtual CallbackList<bool, AdInfo>& onRewardedVideoAvailabilityChangedEvent() = 0;
  virtual CallbackList<AdInfo>& onRewardedVideoAdStartedEvent() = 0;
  virtual CallbackList<VideoAdReward, AdInfo>& onRewardedVideoAdRewardedEvent() = 0;
  virtual CallbackList<AdInfo>& onRewardedVideoAdShowFailedEvent() = 0;
  virtual CallbackList<AdInfo>& onInterstitialAdShowSucceededEvent() = 0;
  virtual CallbackList<AdInfo>& onInterstitialAdClosedEvent() = 0;
};

/// How meta-game packages reach ads and analytics without depending on the facade. Main thread only.
///
/// Until the real implementations are injected, after the first scene has loaded, no ad is available and calls are
/// dropped. Handlers added before then are never called.
class PelkoKorvelProxy {
 public:
  static IPelkoKorvelBridge& Instance();
  static IEvents& Events();

  /// Null keeps the current implementation.
  static void InjectImplementation(std::unique_ptr<IPelkoKorvelBridge> implementation);
  static void InjectEventsImplementation(std::unique_ptr<IEvents> implementation);
};

}  // namespace sdk::proxy

namespace sdk {
using proxy::PelkoKorvelProxy;
}  // namespace sdk
