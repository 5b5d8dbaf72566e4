/*
 * Connects the proxy that packages use with the real facade: calls on the bridge go out to
 * `PelkoKorvel::Bridge()`, and requests for events come back as references to the static lists in
 * `Events`. Neither wrapper holds state of its own. `InjectPelkoKorvel` hands both to
 * `PelkoKorvelProxy`, which owns them from then on and drops what it held before.
 */
#include "sdk/core/proxy/package_support.h"

#include <memory>

#include "sdk/core/pelko_korvel.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"
#include "sdk/services/static_events.h"

namespace sdk {
namespace {

class PelkoKorvelWrapper final : public proxy::IPelkoKorvelBridge {
 public:
  void ShowRewardedVideoAd(std::string_view placementName, std::string_view placementId) override {
    PelkoKorvel::Bridge().ShowRewardedVideoAd(placementName, placementId);
  }
  bool IsRewardedVideoAdAvailable(std::string_view placementId) override {
    return PelkoKorvel::Bridge().IsRewardedVideoAdAvailable(placementId);
  }
  void TrackDesignEvent(std::string_view eventName, float eventValue) override {
    PelkoKorvel::Bridge().TrackDesignEvent(eventName, eventValue);
  }
};

class PelkoKorvelEventsWrapper final : public proxy::IEvents {
 public:
  // Gives out the list itself, not a copy, so a handler added through the proxy lands in `Events`
  // and does not depend on the life of this wrapper.
  CallbackList<AdInfo>& onRewardedVideoAdClosedEvent() override { return Events::onRewardedVideoAdClosedEvent; }
  CallbackList<bool, AdInfo>& onRewardedVideoAvailabilityChangedEvent() override {
    return Events::onRewardedVideoAvailabilityChangedEvent;
  }
  CallbackList<AdInfo>& onRewardedVideoAdStartedEvent() override { return Events::onRewardedVideoAdStartedEvent; }
  CallbackList<VideoAdReward, AdInfo>& onRewardedVideoAdRewardedEvent() override {
    return Events::onRewardedVideoAdRewardedEvent;
  }
  CallbackList<AdInfo>& onRewardedVideoAdShowFailedEvent() override { return Events::onRewardedVideoAdShowFailedEvent; }
  CallbackList<AdInfo>& onInterstitialAdShowSucceededEvent() override {
    return Events::onInterstitialAdShowSucceededEvent;
  }
  CallbackList<AdInfo>& onInterstitialAdClosedEvent() override { return Events::onInterstitialAdClosedEvent; }
};

}  // namespace

// Calling this again only swaps in equivalent wrappers; handlers stay, because they live in the
// lists of `Events`.
void PelkoKorvelPackageSupport::InjectPelkoKorvel() {
  PelkoKorvelProxy::InjectImplementation(std::make_unique<PelkoKorvelWrapper>());
  PelkoKorvelProxy::InjectEventsImplementation(std::make_unique<PelkoKorvelEventsWrapper>());
}

}  // namespace sdk
