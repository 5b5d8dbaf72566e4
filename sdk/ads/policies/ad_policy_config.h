#pragma once

#include <string_view>

#include "engine/data/type.h"

// Delays are seconds, and levels are completed ones. A value named "Onboarding" holds on the first launch, and its
// plain twin on the later ones.

namespace sdk::ads {

/// What the rules of every format have.
struct FormatAdPolicyConfig {
  static void Describe(engine::Type<FormatAdPolicyConfig>& type);

  bool AllowAds = true;
  int PreloadOnboardingBootDelay = 0;
  int PreloadBootDelay = 0;
};

struct BannerAdPolicyConfig : FormatAdPolicyConfig {
  static void Describe(engine::Type<BannerAdPolicyConfig>& type);

  int ShowOnboardingBootDelay = 400;
};

struct RewardedAdPolicyConfig : FormatAdPolicyConfig {
  static void Describe(engine::Type<RewardedAdPolicyConfig>& type);

  /// A cooldown follows every this many impressions; 0 for none.
  int ShowImprLimit = 50;
  int ShowImprLimitCooldown = 300;
};

struct InterstitialAdPolicyConfig : FormatAdPolicyConfig {
  static void Describe(engine::Type<InterstitialAdPolicyConfig>& type);

  int ShowOnboardingBootDelay = 300;
  int ShowBootDelay = 0;
  int ShowFrequencySeconds = 90;
  int ShowDelayAfterRv = 90;
  int ShowLevelsAfterRv = 0;
  int ShowOnboardingFinishLevels = 0;
  int ShowFinishLevels = 0;
  int ShowFrequencyLevels = 0;
};

/// The sections are values, so one that is set to null keeps its defaults.
struct AdPolicyConfig {
  static constexpr std::string_view kConfigId = "sdk-ad-policies";
  static void Describe(engine::Type<AdPolicyConfig>& type);

  /// Without it every check passes.
  bool UseAdPolicies = false;
  BannerAdPolicyConfig BannerAdPolicies;
  RewardedAdPolicyConfig RewardedAdPolicies;
  InterstitialAdPolicyConfig InterstitialAdPolicies;
};

}  // namespace sdk::ads
