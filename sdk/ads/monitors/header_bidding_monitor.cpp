/*
 * Gets a bid from the header-bidding service before an ad load and stores the outcome as a local
 * parameter of the mediation for that ad unit. Initialization looks up the app id in the manifest
 * and starts the bidder; until that has worked, the three load hooks return finished tasks. Bid
 * then looks up the format's slot id, awaits the answer through ExecuteAmazonAdRequest and passes
 * on the response or the error. Rewarded and interstitial loads go through BidOnce, which
 * remembers the units already asked for.
 */
#include "sdk/ads/monitors/header_bidding_monitor.h"

#include "platform/ads/ad_mediation.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/identity/manifest.h"

namespace sdk::ads {
namespace {

using Kind = platform::BidRequest::Kind;
using platform::AdFormat;

std::optional<std::string> FindInManifest(const std::string& key) {
  const TargetRuntimePlatform platform = ApplicationInfo::TargetRuntimePlatform();
  if (platform == TargetRuntimePlatform::Unsupported) return std::nullopt;
  // On Android the key app_id becomes s_android_app_id, otherwise s_ios_app_id.
  const std::string prefix = platform == TargetRuntimePlatform::Android ? "s_android_" : "s_ios_";
  return PelkoKorvelManifestConfiguration::TryGetString({"applovin_amazon", prefix + key});
}

}  // namespace

/// What is bid for in one format, and how messages name it.
struct AmazonAdMonitor::Slot {
  AdFormat format;
  const char* manifestKey;
  const char* name;
  const char* title;
  // The two full-screen formats keep these defaults, a 320 by 480 video; the banner slot replaces
  // them with a 320 by 50 banner.
  Kind kind = Kind::kVideo;
  int width = 320;
  int height = 480;
};

AmazonAdMonitor::AmazonAdMonitor() : _logger(LoggerFactory::Create("Pelko.Sdk.MediationMax.Amazon.AmazonAdMonitor")) {}

engine::Task<> AmazonAdMonitor::Initialize() {
  // All three formats call this, and the flag keeps the bidder from being started again once a
  // call has succeeded. After a missing or empty id it stays false, so the next format's call
  // tries again.
  if (!_initialized) BeforeInitialization();
  return engine::CompletedTask();
}

void AmazonAdMonitor::BeforeInitialization() {
  const std::optional<std::string> appId = FindInManifest("app_id");
  if (!appId) return _logger->LogTrace("Could not find Amazon App ID in manifest. Skipping initialization...");
  if (appId->empty()) return _logger->LogWarning("Amazon App ID is empty. Skipping initialization...");

  platform::HeaderBidding& bidding = platform::GetHeaderBidding();
  bidding.Initialize(*appId);
  if (ApplicationInfo::IsDevelopmentBuild()) {
    bidding.EnableLogging();
    bidding.EnableTestMode();
  }
  _initialized = true;
  _logger->LogTrace("Initialized");
}

engine::Task<> AmazonAdMonitor::BeforeRewardedLoadAsync(const std::string& adUnitId) {
  return BidOnce({AdFormat::kRewarded, "rewarded_video_ad_unit_id", "rewarded video", "Rewarded Video"}, adUnitId,
                 _rewardedVideoFirstLoadRequested);
}

engine::Task<> AmazonAdMonitor::BeforeInterstitialLoadAsync(const std::string& adUnitId) {
  return BidOnce({AdFormat::kInterstitial, "interstitial_ad_unit_id", "interstitial", "Interstitial"}, adUnitId,
                 _interstitialFirstLoadRequested);
}

engine::Task<> AmazonAdMonitor::BeforeBannerLoadAsync(const std::string& adUnitId, const IReadOnlyBannerStyle&) {
  if (!_initialized) return engine::CompletedTask();
  return Bid({AdFormat::kBanner, "banner_ad_unit_id", "banner", "Banner", Kind::kBanner, 320, 50}, adUnitId);
}

engine::Task<> AmazonAdMonitor::BidOnce(const Slot& slot, const std::string& adUnitId,
                                        std::set<std::string>& requested) {
  // _initialized is tested before the insert, so a load that comes too early does not use up the
  // unit's one bid. insert().second is true only for a new unit; a repeated load gets a finished
  // task, even if the first bid failed.
  return _initialized && requested.insert(adUnitId).second ? Bid(slot, adUnitId) : engine::CompletedTask();
}

// Slot and id are taken by value, since the coroutine uses them after the await, when the caller's
// temporary slot is gone.
engine::Task<> AmazonAdMonitor::Bid(Slot slot, std::string adUnitId) {
  const std::optional<std::string> slotId = FindInManifest(slot.manifestKey);
  if (!slotId) co_return _logger->LogTrace("Cannot find {} ad unit id in manifest. Skipping load...", slot.name);
  if (slotId->empty()) co_return _logger->LogWarning("Amazon {} Ad Unit ID is empty. Skipping load...", slot.title);

  _logger->LogTrace("Loading {} {}...", slot.name, adUnitId);
  const platform::BidRequest request{slot.kind, slot.width, slot.height, *slotId};
  // The task ends after SetLocalParameter, so a caller that awaits it before loading has the
  // outcome in place. An error message in the outcome is passed on as a parameter and does not
  // fail the task.
  const platform::BidOutcome outcome = co_await ExecuteAmazonAdRequest(request);
  _logger->LogTrace(outcome.errorMessage ? "Ad load error: " + *outcome.errorMessage : "Ad load succeed");
  platform::GetAdMediation().SetLocalParameter(
      slot.format, adUnitId, outcome.errorMessage ? "amazon_ad_error" : "amazon_ad_response", outcome.payload);
}

engine::Task<platform::BidOutcome> AmazonAdMonitor::ExecuteAmazonAdRequest(
    const platform::BidRequest& adRequest) const {
  _logger->LogTrace("Executing AdRequest: {}", adRequest.kind == Kind::kBanner ? "BannerRequest" : "VideoRequest");
  // The callback completes, through its own copy of the source, the task that is returned here.
  const engine::CompletionSource<platform::BidOutcome> answered;
  platform::GetHeaderBidding().RequestBid(
      adRequest, [answered](const platform::BidOutcome& outcome) { answered.TrySetResult(outcome); });
  return answered.GetTask();
}

}  // namespace sdk::ads
