/*
 * Runs the start and the loads that ad providers share, and turns the mediation's callbacks into
 * awaitable answers. A load parks a completion source under its ad unit id, sends the request, and
 * resumes when a callback for that id arrives through `CompleteLoads`. `Start` has to run before
 * the first load, since it makes the subscriptions that complete those sources.
 */
#include "sdk/ads/mediation/mediated_provider.h"

#include "sdk/ads/mediation/mediation_initializer.h"

namespace sdk::ads {
namespace {

struct FormatFacts {
  AdType adType;
  const char* loadFailure;
};

// The enum value is the index, so the rows must keep the numeric order of `AdFormat`, and a new
// format needs a row here.
const FormatFacts& FactsOf(platform::AdFormat format) {
  static constexpr FormatFacts kFacts[] = {{AdType::RewardedVideo, "Exception while loading a rewarded ad."},
                                           {AdType::Interstitial, "Exception while loading an interstitial ad."},
                                           {AdType::Banner, "Exception while loading a banner ad."}};
  return kFacts[static_cast<int>(format)];
}

}  // namespace

MediatedProvider::MediatedProvider(platform::AdFormat format, IAdProviderEvents& events,
                                   const MediationContext& context)
    : format(format),
      _analyticsController(context.externalAnalytics, *context.configService, FactsOf(format).adType),
      monitors(format, context.monitors, context.logger),
      events(events),
      _logger(context.logger),
      _maxInitializer(context.initializer) {}

engine::Task<> MediatedProvider::Start() {
  platform::MediationCallbacks& callbacks = platform::GetAdMediation().Callbacks(format);
  // Both subscriptions precede the first wait, so an answer that arrives while the monitors are
  // still starting is not missed.
  callbacks.onLoaded.Subscribe(this, [this](const platform::MediatedAd& ad) {
    _analyticsController.RegisterAdLoaded(ad);
    CompleteLoads(ad.adUnitId, true);
  });
  callbacks.onLoadFailed.Subscribe(this, [this](const platform::MediationError& error) {
    _analyticsController.RegisterAdLoadFailed(error);
    CompleteLoads(error.adUnitId, false);
  });
  co_await monitors.Initialize();
  co_await _analyticsController.Initialize();
  co_await _maxInitializer->Initialize();
}

engine::Task<bool> MediatedProvider::Load(std::string adUnitId, std::function<void()> request,
                                          IReadOnlyBannerStyle bannerStyle) {
  const bool isLoaded = co_await DoLoadAsync(adUnitId, request, bannerStyle);
  // This also covers an ad that the mediation did load but a monitor rejected: the answer was
  // true, the verdict false, and the caller gets `AdLoadFailed`.
  if (!isLoaded) monitors.AdLoadConsumed(adUnitId);
  SafeInvoke(isLoaded ? events.AdLoaded : events.AdLoadFailed, {adUnitId, std::nullopt});
  co_return isLoaded;
}

engine::Task<bool> MediatedProvider::DoLoadAsync(std::string adUnitId, std::function<void()> request,
                                                 IReadOnlyBannerStyle bannerStyle) {
  // A refused mediation was never initialized, so no source is parked that might wait forever.
  if (_maxInitializer->IsRefused()) co_return false;
  co_await monitors.BeforeAdLoadAsync(adUnitId, bannerStyle);
  const bool isLoaded = co_await TryLoadAd(adUnitId, request);
  if (!isLoaded) co_return false;
  co_return co_await monitors.ValidateAdLoadAsync(adUnitId);
}

engine::Task<bool> MediatedProvider::TryLoadAd(const std::string& adUnitId, const std::function<void()>& request) {
  // The task is taken before the request goes out. If the request is answered synchronously, the
  // entry is already gone from the map, and a lookup afterwards would create a new source that
  // nobody completes.
  engine::Task<bool> answer = pendingLoads[adUnitId].GetTask();
  try {
    _analyticsController.RegisterAdLoadStarted(adUnitId);
    request();
  } catch (const std::exception&) {
    _logger->LogError(FactsOf(format).loadFailure, std::current_exception());
    CompleteLoads(adUnitId, false);
  }
  return answer;
}

void MediatedProvider::CompleteLoads(const std::string& adUnitId, bool isLoaded) {
  // Extracting first means that a continuation which loads the same unit again gets a fresh
  // source. An answer for an id with no entry is ignored.
  if (const auto pending = pendingLoads.extract(adUnitId)) pending.mapped().TrySetResult(isLoaded);
}

}  // namespace sdk::ads
