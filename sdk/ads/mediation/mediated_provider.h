#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/ad_mediation.h"
#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/ads/mediation/event_safe_invoker.h"
#include "sdk/ads/monitors/ad_monitor_bundle.h"
#include "sdk/ads/reporting/ad_analytics.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::ads {

class MaxInitializer;

/// What the three providers of the mediation have between them.
struct MediationContext {
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<IConfigService> configService;
  std::shared_ptr<IExternalAnalytics> externalAnalytics;
  std::shared_ptr<MaxInitializer> initializer;
  AdMonitors monitors;
};

/// The start and the loads of a provider, which are the same for every format. Main thread only.
class MediatedProvider : public engine::Tracked {
 protected:
  MediatedProvider(platform::AdFormat format, IAdProviderEvents& events, const MediationContext& context);

  /// The monitors, the analytics and the mediation, in that order.
  engine::Task<> Start();
  /// Lets the monitors prepare, calls `request` to ask the mediation, and waits for the answer about this ad unit and
  /// for the monitors' verdict. Then it raises `AdLoaded` or `AdLoadFailed`.
  engine::Task<bool> Load(std::string adUnitId, std::function<void()> request, IReadOnlyBannerStyle bannerStyle = {});

  /// `EventSafeInvoker::SafeInvoke` with this provider's logger.
  template <class... Args>
  void SafeInvoke(const engine::Event<Args...>& event, const std::type_identity_t<Args>&... args) const {
    EventSafeInvoker::SafeInvoke(event, args..., *_logger);
  }

  const platform::AdFormat format;
  AdAnalytics _analyticsController;
  AdMonitorBundle monitors;

 private:
  engine::Task<bool> DoLoadAsync(std::string adUnitId, std::function<void()> request, IReadOnlyBannerStyle bannerStyle);
  /// Ends with the mediation's answer.
  engine::Task<bool> TryLoadAd(const std::string& adUnitId, const std::function<void()>& request);
  void CompleteLoads(const std::string& adUnitId, bool isLoaded);

  IAdProviderEvents& events;
  std::shared_ptr<ILogger> _logger;
  std::shared_ptr<MaxInitializer> _maxInitializer;
  /// Overlapping loads of one ad unit share an answer.
  std::map<std::string, engine::CompletionSource<bool>> pendingLoads;
};

}  // namespace sdk::ads
