/*
 * Reads the ad-quality configuration, starts the service when it is enabled and has a key for the
 * running platform, and turns the service's callback into a task that can be awaited. Start gives
 * false for a skipped or refused start and true for a good one; AppHarbrInitializer::Initialize
 * stores that in InitializedSuccessfully and then sets Initialized. Both flags are global, and
 * AdQualityGate reads them to decide whether to start the service and whether to monitor.
 */
#include "sdk/ads/monitors/ad_quality_initializer.h"

#include "platform/ads/ad_quality.h"
#include "sdk/configuration/config.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::ads {
namespace {

/// Our mediation, in the ad-quality service's numbering.
constexpr int kMediationId = 20;

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create("Pelko.Sdk.AppHarbrMax.AppHarbrInitializer"); }

bool HasKeyForThisPlatform(const AppHarbrSdkConfig& config) {
  const TargetRuntimePlatform platform = ApplicationInfo::TargetRuntimePlatform();
  if (platform == TargetRuntimePlatform::Unsupported) return false;
  const bool isAndroid = platform == TargetRuntimePlatform::Android;
  // Only the running platform's key counts: on Android an empty IosApiKey passes.
  if (!(isAndroid ? config.AndroidApiKey : config.IosApiKey).empty()) return true;
  Logger()->LogError(isAndroid ? "AndroidApiKey not set in AppHarbrSdkConfig."
                               : "IOSApiKey not set in AppHarbrSdkConfig.");
  return false;
}

engine::Task<bool> Start() {
  const auto config = Configuration::Config::GetHandle<AppHarbrSdkConfig>()->Config();
  // Enabled is tested first, so a switched-off service logs no error about a missing key.
  if (!config->Enabled || !HasKeyForThisPlatform(*config)) return engine::CompletedTask(false);

  const engine::CompletionSource<bool> started;
  // The callback holds its own copy of the source, so it can complete the task after this function
  // has returned.
  platform::GetAdQuality().Initialize({kMediationId, config->AndroidApiKey, config->IosApiKey, config->IsDebug},
                                      [started](const std::optional<std::string>& error) {
                                        if (error) {
                                          Logger()->LogError("AppHarbr initialization failed with error: " + *error);
                                        }
                                        started.TrySetResult(!error);
                                      });
  return started.GetTask();
}

}  // namespace

void AppHarbrSdkConfig::Describe(engine::Type<AppHarbrSdkConfig>& type) {
  type.Field("Enabled", &AppHarbrSdkConfig::Enabled);
  type.Field("AndroidApiKey", &AppHarbrSdkConfig::AndroidApiKey);
  type.Field("IosApiKey", &AppHarbrSdkConfig::IosApiKey);
  type.Field("IsDebug", &AppHarbrSdkConfig::IsDebug);
  type.Field("MonitorRewardedAds", &AppHarbrSdkConfig::MonitorRewardedAds);
  type.Field("MonitorInterstitialAds", &AppHarbrSdkConfig::MonitorInterstitialAds);
  type.Field("MonitorBannerAds", &AppHarbrSdkConfig::MonitorBannerAds);
}

engine::Task<> AppHarbrInitializer::Initialize() {
  try {
    InitializedSuccessfully = co_await Start();
    if (InitializedSuccessfully) Logger()->LogTrace("AppHarbr initialization completed successfully!");
  } catch (const std::exception&) {
    Logger()->LogError("AppHarbr initialization failed", std::current_exception());
  }
  // Set after a failure too, so that a gate that finds it true does not start the service again.
  Initialized = true;
}

}  // namespace sdk::ads
