/*
 * Looks for an ad by trying a configured list of ad units in order. LoadAd() repeats whole passes,
 * RunPass() turns an exception into a failed pass, and Search() walks the list and then retries
 * its last entry after growing waits. The count of failed passes in a row outlives a single
 * LoadAd() call, and once it reaches the limit no further pass starts.
 */
#include "sdk/ads/waterfall/ad_waterfall.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/number_text.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::ads {
namespace {

/// The first count of milliseconds that 32 bits cannot hold.
constexpr float kWaitLimit = 0x1p31f;

engine::TimeSpan ExtraWait(const AdWaterfallConfig& config, int attempt) {
  const float milliseconds = config.ExtraLoadDelay.GetExponentialGrowth(attempt);
  // Written as a negated range so that NaN, which fails every comparison, is refused as well.
  if (!(milliseconds >= 0 && milliseconds < kWaitLimit)) {
    throw std::out_of_range("ExtraLoadDelay asks for a wait of " + engine::NumberText(milliseconds) + " ms.");
  }
  return engine::TimeSpan::FromMilliseconds(std::trunc(milliseconds));
}

}  // namespace

AdWaterfall::AdWaterfall(AdLoader loader, WaterfallSettings settings, std::shared_ptr<ILogger> logger)
    : adLoader(std::move(loader)), settings(std::move(settings)), logger(std::move(logger)) {
  if (!adLoader) throw std::invalid_argument("adLoader");
}

bool AdWaterfall::IsExhausted() const { return failedWaterfallAttempts >= settings.Current()->MaxWaterfallAttempts; }

engine::Task<AdWaterfall::Result> AdWaterfall::LoadAd(engine::CancellationToken token) {
  settings.Update();
  ++loadsInProgress;
  Result loaded;
  // The loop limits this call and IsExhausted() the failures across calls. With a limit of 3 and
  // one earlier failure, two more failed passes end it.
  for (int pass = 0; pass < settings.Current()->MaxWaterfallAttempts; ++pass) {
    if (loaded || IsExhausted() || token.IsCancelled()) break;
    loaded = co_await RunPass(token);
  }
  --loadsInProgress;
  co_return loaded;
}

engine::Task<AdWaterfall::Result> AdWaterfall::RunPass(engine::CancellationToken token) {
  Result loaded;
  try {
    // The pass holds its own pointer to the configuration, so an Update() by another LoadAd() does
    // not change the list halfway.
    loaded = co_await Search(settings.Current(), token);
  } catch (const std::exception&) {
    // Quitting cancels whatever is awaited, which is no failure.
    if (!engine::ExitToken().IsCancelled()) logger->LogError(std::current_exception());
  }
  // A pass that threw counts as failed like one that found nothing.
  failedWaterfallAttempts = loaded ? 0 : failedWaterfallAttempts + 1;
  co_return loaded;
}

engine::Task<AdWaterfall::Result> AdWaterfall::Search(std::shared_ptr<const AdWaterfallConfig> config,
                                                      engine::CancellationToken token) {
  // Also protects the back() calls below, which need at least one entry.
  if (config->Ads.empty()) co_return std::nullopt;
  for (const Result& entry : config->Ads) {
    const bool isLoaded = co_await Load(entry);
    if (isLoaded) co_return entry;
  }
  for (int attempt = 0; attempt < config->ExtraLoadAttempts; ++attempt) {
    // The token reaches only these waits; a load that has begun is not given it. With ads A and B
    // and two extra attempts the order is A, B, wait, B, wait, B.
    co_await engine::Delay(ExtraWait(*config, attempt), token);
    const bool isLoaded = co_await Load(config->Ads.back());
    if (isLoaded) co_return config->Ads.back();
  }
  co_return std::nullopt;
}

engine::Task<bool> AdWaterfall::Load(const Result& entry) const {
  if (!entry) throw std::invalid_argument("An entry of the waterfall's Ads is null.");
  // An empty ad unit counts as a failed load without calling the loader, so the search moves on.
  return entry->AdUnitId.empty() ? engine::CompletedTask(false) : adLoader(entry->AdUnitId);
}

}  // namespace sdk::ads
