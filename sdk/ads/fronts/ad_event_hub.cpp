/*
 * Carries provider events to the game along two paths. Raises are queued on the main thread and
 * passed to the hub's own events from there, while a loop compares loaded-and-allowed with its
 * last finding and reports a change. Both share availability: the relays fill or clear LoadedAd,
 * and Tick refreshes IsAllowed. Initialize should run once for a hub, since each call subscribes
 * and starts another loop.
 */
#include "sdk/ads/fronts/ad_event_hub.h"

#include <utility>

#include "engine/core/tasks/main_thread.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::ads {
namespace {

constexpr double kTickSeconds = 1;

}  // namespace

void AdEventHub::Post(std::function<void()> work) {
  // The queued work holds a Ref instead of a bare this, so work that outlives its hub is dropped.
  engine::MainThread::Post([hub = engine::Ref<AdEventHub>(this), work = std::move(work)] {
    if (hub) hub->RunGuarded(work);
  });
}

void AdEventHub::RunGuarded(const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::exception&) {
    logger->LogError(std::current_exception());
  }
}

engine::Task<> AdEventHub::Tick() {
  while (true) {
    co_await engine::DelaySeconds(kTickSeconds, engine::ExitToken());
    availability.IsAllowed = adBlocker.CanShowAd();
    const bool isAvailable = availability.IsAvailable();
    // The finding is stored before the handler runs, so a handler can set wasAvailable back to
    // false and be called again on the next tick while the ad stays available.
    if (std::exchange(wasAvailable, isAvailable) == isAvailable) continue;
    RunGuarded([this, isAvailable] { OnAvailabilityChanged(isAvailable); });
  }
}

void FullScreenAdEvents::Initialize(const IFullScreenAdProvider& provider) {
  // Clears LoadedAd before the event, as a shown or failed ad is spent. AdHidden leaves it alone,
  // which keeps an ad that loaded in the meantime.
  const auto usingUpTheAd = [this](const engine::Event<IAdInfo>& event) {
    return [this, &event](const IAdInfo& ad) {
      availability.LoadedAd.reset();
      event.Raise(ad);
    };
  };
  Relay(provider.events.AdLoaded, [this](const IAdInfo& ad) { availability.LoadedAd = ad; });
  Relay(provider.events.AdShown, usingUpTheAd(AdShown));
  Relay(provider.events.AdShowFailed, usingUpTheAd(AdShowFailed));
  Relay(provider.events.AdHidden, [this](const IAdInfo& ad) { AdHidden.Raise(ad); });
  if (provider.AdRewardEarned) {
    Relay(*provider.AdRewardEarned,
          [this](const IAdInfo& ad, const IAdReward& reward) { AdRewardEarned.Raise(ad, reward); });
  }
  Tick();
}

void FullScreenAdEvents::OnAvailabilityChanged(bool isAvailable) {
  // The facade listens only once the SDK is initialized, and must still hear of an ad that loaded before that.
  if (!AdAvailabilityChanged.HasSubscribers()) wasAvailable = false;
  AdAvailabilityChanged.Raise(availability.LoadedAd, isAvailable);
}

void BannerAdEvents::Initialize(IBannerAdProviderEvents& provider) {
  Relay(provider.AdLoaded, [this](const IAdInfo& ad) {
    availability.LoadedAd = ad;
    wasAvailable = false;
    AdLoaded.Raise(ad);
  });
  // Subscribed directly instead of through Relay, so that a failure nobody listens for queues
  // nothing.
  provider.AdLoadFailed.Subscribe(this, [this](const IAdInfo& ad) {
    if (AdLoadFailed.HasSubscribers()) Post([this, ad] { AdLoadFailed.Raise(ad); });
  });
  Tick();
}

void BannerAdEvents::OnAvailabilityChanged(bool isAvailable) {
  AdAvailabilityChanged.Raise(isAvailable, availability.LoadedAd);
}

}  // namespace sdk::ads
