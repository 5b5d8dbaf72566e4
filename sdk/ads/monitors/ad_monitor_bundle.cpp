/*
 * Gives a provider one uniform way to call the monitors of its format. The constructor picks the
 * monitors that implement the matching contract and wraps each in the same five callables, so the
 * other methods need not know the format. A monitor that throws is logged and counts neither as a
 * refusal nor as a reason to stop.
 */
#include "sdk/ads/monitors/ad_monitor_bundle.h"

#include "sdk/foundation/logging/logger.h"

namespace sdk::ads {

using std::bind_front;

AdMonitorBundle::Calls AdMonitorBundle::CallsOf(std::shared_ptr<IRewardedAdMonitor> monitor) {
  // The callables are positional: initialize, before load, validate load, validate show, load
  // consumed. Each holds the shared pointer and so keeps the monitor alive. The lambda exists to
  // drop the banner style, which this contract does not take.
  return {bind_front(&IRewardedAdMonitor::InitializeRewarded, monitor),
          [monitor](const std::string& id, const auto&) { return monitor->BeforeRewardedLoadAsync(id); },
          bind_front(&IRewardedAdMonitor::ValidateRewardedLoadAsync, monitor),
          bind_front(&IRewardedAdMonitor::ValidateRewardedCanShow, monitor),
          bind_front(&IRewardedAdMonitor::RewardedLoadConsumed, monitor)};
}

AdMonitorBundle::Calls AdMonitorBundle::CallsOf(std::shared_ptr<IInterstitialAdMonitor> monitor) {
  return {bind_front(&IInterstitialAdMonitor::InitializeInterstitial, monitor),
          [monitor](const std::string& id, const auto&) { return monitor->BeforeInterstitialLoadAsync(id); },
          bind_front(&IInterstitialAdMonitor::ValidateInterstitialLoadAsync, monitor),
          bind_front(&IInterstitialAdMonitor::ValidateInterstitialCanShow, monitor),
          bind_front(&IInterstitialAdMonitor::InterstitialLoadConsumed, monitor)};
}

AdMonitorBundle::Calls AdMonitorBundle::CallsOf(std::shared_ptr<IBannerAdMonitor> monitor) {
  return {bind_front(&IBannerAdMonitor::InitializeBanner, monitor),
          bind_front(&IBannerAdMonitor::BeforeBannerLoadAsync, monitor),
          bind_front(&IBannerAdMonitor::ValidateBannerLoadAsync, monitor), [](const std::string&) { return true; },
          bind_front(&IBannerAdMonitor::BannerLoadConsumed, monitor)};
}

template <class Contract>
void AdMonitorBundle::Collect(const char* name, const AdMonitors& monitors) {
  contractName = name;
  for (const auto& monitor : monitors) {
    // The contracts derive virtually from `IAdMonitor`, so only a dynamic cast can go down to
    // them. Monitors of other formats give null and are left out.
    if (auto match = std::dynamic_pointer_cast<Contract>(monitor)) _monitors.push_back(CallsOf(std::move(match)));
  }
}

AdMonitorBundle::AdMonitorBundle(platform::AdFormat format, const AdMonitors& monitors, std::shared_ptr<ILogger> logger)
    : _logger(std::move(logger)) {
  using enum platform::AdFormat;
  if (format == kRewarded) Collect<IRewardedAdMonitor>("IRewardedAdMonitor", monitors);
  if (format == kInterstitial) Collect<IInterstitialAdMonitor>("IInterstitialAdMonitor", monitors);
  if (format == kBanner) Collect<IBannerAdMonitor>("IBannerAdMonitor", monitors);
}

// Call it only from inside a catch block, since `std::current_exception` is null elsewhere. The
// text reads like "Error while calling IBannerAdMonitor.BeforeAdLoadAsync".
void AdMonitorBundle::LogFailure(const char* operation, const char* kind) const {
  _logger->LogError(fmt::format("{} while calling {}.{}", kind, contractName, operation), std::current_exception());
}

engine::Task<> AdMonitorBundle::Initialize() {
  for (const Calls& monitor : _monitors) {
    try {
      co_await monitor.initialize();
    } catch (const std::exception&) {
      LogFailure("Initialize");
    }
  }
}

// As a coroutine it puts even an exception thrown before the monitor's first wait into the
// returned task, so the loop that starts the monitors goes on. The by-value parameters keep the id
// and the style alive while the monitor waits.
engine::Task<> AdMonitorBundle::StartBeforeLoad(Calls monitor, std::string adUnitId, IReadOnlyBannerStyle bannerStyle) {
  co_await monitor.beforeLoad(adUnitId, bannerStyle);
}

engine::Task<> AdMonitorBundle::BeforeAdLoadAsync(std::string adUnitId, IReadOnlyBannerStyle bannerStyle) {
  std::vector<engine::Task<>> started;
  for (const Calls& monitor : _monitors) {
    started.push_back(StartBeforeLoad(monitor, adUnitId, bannerStyle));
    // The wait below can throw only one exception, so further failures are marked as ignored here.
    // If two monitors fail, one is logged.
    started.back().IgnoreFailure();
  }
  try {
    // The monitors are already running side by side: waits of 2 and 3 seconds take about 3
    // together, not 5.
    co_await engine::WhenAll(started);
  } catch (const std::exception&) {
    LogFailure("BeforeAdLoadAsync", "Error");
  }
}

engine::Task<bool> AdMonitorBundle::ValidateAdLoadAsync(std::string adUnitId) {
  bool isValid = true;
  for (const Calls& monitor : _monitors) {
    try {
      const bool accepts = co_await monitor.validateLoad(adUnitId);
      // The monitor was awaited before this line, so each one is asked even after a refusal.
      // Answers of true, an exception and false give false; true and an exception give true.
      isValid = accepts && isValid;
    } catch (const std::exception&) {
      LogFailure("ValidateAdLoadAsync");
    }
  }
  co_return isValid;
}

bool AdMonitorBundle::ValidateAdCanShow(const std::string& adUnitId) const {
  bool canShow = true;
  for (const Calls& monitor : _monitors) {
    try {
      // The call stands left of `&&`, so an earlier refusal does not skip the later monitors.
      canShow = monitor.validateShow(adUnitId) && canShow;
    } catch (const std::exception&) {
      LogFailure("ValidateAdCanShow");
    }
  }
  return canShow;
}

// `MediatedProvider::Load` also comes here when the mediation is refused, so a monitor must cope
// with an id for which it was never asked to prepare.
void AdMonitorBundle::AdLoadConsumed(const std::string& adUnitId) const {
  for (const Calls& monitor : _monitors) {
    try {
      monitor.loadConsumed(adUnitId);
    } catch (const std::exception&) {
      LogFailure("AdLoadConsumed");
    }
  }
}

}  // namespace sdk::ads
