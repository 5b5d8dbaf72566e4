#pragma once

#include "engine/core/global.h"

#include <string>
#include <string_view>

#include "engine/core/tasks/task.h"
#include "engine/data/type.h"

namespace sdk::ads {

struct AppHarbrSdkConfig {
  static constexpr std::string_view kConfigId = "appharbr-sdk-config";
  static void Describe(engine::Type<AppHarbrSdkConfig>& type);

  bool Enabled = false;
  /// Credentials: none is shipped.
  std::string AndroidApiKey;
  std::string IosApiKey;
  bool IsDebug = false;
  bool MonitorRewardedAds = true;
  bool MonitorInterstitialAds = true;
  bool MonitorBannerAds = true;
};

/// Starts the ad-quality service, if the configuration asks for it. Main thread only.
class AppHarbrInitializer {
 public:
  /// It never fails: what goes wrong is logged.
  static engine::Task<> Initialize();

  /// An attempt has ended, in whatever way. There is no second one.
  struct InitializedTag;
  static inline engine::GlobalMember<bool, InitializedTag> Initialized;
  struct InitializedSuccessfullyTag;
  static inline engine::GlobalMember<bool, InitializedSuccessfullyTag> InitializedSuccessfully;
};

}  // namespace sdk::ads
