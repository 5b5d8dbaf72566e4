/*
 * Holds one bridge and one event source for the process and lets either be replaced at run time.
 * Both start as versions that do nothing, so callers get a usable object before injection. The
 * injecting methods swap the pointers in the shared `ProxyState`, and `Instance` and `Events`
 * dereference whatever is there at that moment.
 */
#include "sdk/core/proxy/pelko_korvel_proxy.h"

#include "engine/core/global.h"

#include <utility>

namespace sdk::proxy {
namespace {

class DummyPelkoKorvelBridge final : public IPelkoKorvelBridge {
 public:
  void ShowRewardedVideoAd(std::string_view, std::string_view) override {}
  bool IsRewardedVideoAdAvailable(std::string_view) override { return false; }
  void TrackDesignEvent(std::string_view, float) override {}
};

/// Nothing is ever raised, so events of the same shape can share a list.
class DummyEvents final : public IEvents {
 public:
  CallbackList<AdInfo>& onRewardedVideoAdClosedEvent() override { return plain; }
  CallbackList<bool, AdInfo>& onRewardedVideoAvailabilityChangedEvent() override { return availability; }
  CallbackList<AdInfo>& onRewardedVideoAdStartedEvent() override { return plain; }
  CallbackList<VideoAdReward, AdInfo>& onRewardedVideoAdRewardedEvent() override { return reward; }
  CallbackList<AdInfo>& onRewardedVideoAdShowFailedEvent() override { return plain; }
  CallbackList<AdInfo>& onInterstitialAdShowSucceededEvent() override { return plain; }
  CallbackList<AdInfo>& onInterstitialAdClosedEvent() override { return plain; }

 private:
  CallbackList<AdInfo> plain;
  CallbackList<bool, AdInfo> availability;
  CallbackList<VideoAdReward, AdInfo> reward;
};

// Neither pointer is ever null: both start filled, and the injecting methods ignore null. The
// accessors below dereference without a check on that ground.
struct ProxyState {
  std::unique_ptr<IPelkoKorvelBridge> _implementation = std::make_unique<DummyPelkoKorvelBridge>();
  std::unique_ptr<IEvents> _eventsImplementation = std::make_unique<DummyEvents>();
};

ProxyState& Proxy() { return engine::Global<ProxyState>(); }

}  // namespace

// The reference lasts only until the next injection, which destroys the object behind it, so fetch
// it anew for each use.
IPelkoKorvelBridge& PelkoKorvelProxy::Instance() { return *Proxy()._implementation; }

IEvents& PelkoKorvelProxy::Events() { return *Proxy()._eventsImplementation; }

void PelkoKorvelProxy::InjectImplementation(std::unique_ptr<IPelkoKorvelBridge> implementation) {
  if (implementation) Proxy()._implementation = std::move(implementation);
}

// Handlers are not carried over: those added to the lists of `DummyEvents` are destroyed along
// with it.
void PelkoKorvelProxy::InjectEventsImplementation(std::unique_ptr<IEvents> implementation) {
  if (implementation) Proxy()._eventsImplementation = std::move(implementation);
}

}  // namespace sdk::proxy
