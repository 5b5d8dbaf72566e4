#include "sdk/ads/policies/ad_policy_config.h"

namespace sdk::ads {

void FormatAdPolicyConfig::Describe(engine::Type<FormatAdPolicyConfig>& type) {
  type.Field("AllowAds", &FormatAdPolicyConfig::AllowAds);
  type.Field("PreloadOnboardingBootDelay", &FormatAdPolicyConfig::PreloadOnboardingBootDelay);
  type.Field("PreloadBootDelay", &FormatAdPolicyConfig::PreloadBootDelay);
}

void BannerAdPolicyConfig::Describe(engine::Type<BannerAdPolicyConfig>& type) {
  type.Base<FormatAdPolicyConfig>();
  type.Field("ShowOnboardingBootDelay", &BannerAdPolicyConfig::ShowOnboardingBootDelay);
}

void RewardedAdPolicyConfig::Describe(engine::Type<RewardedAdPolicyConfig>& type) {
  type.Base<FormatAdPolicyConfig>();
  type.Field("ShowImprLimit", &RewardedAdPolicyConfig::ShowImprLimit);
  type.Field("ShowImprLimitCooldown", &RewardedAdPolicyConfig::ShowImprLimitCooldown);
}

void InterstitialAdPolicyConfig::Describe(engine::Type<InterstitialAdPolicyConfig>& type) {
  type.Base<FormatAdPolicyConfig>();
  type.Field("ShowOnboardingBootDelay", &InterstitialAdPolicyConfig::ShowOnboardingBootDelay);
  type.Field("ShowBootDelay", &InterstitialAdPolicyConfig::ShowBootDelay);
  type.Field("ShowFrequencySeconds", &InterstitialAdPolicyConfig::ShowFrequencySeconds);
  type.Field("ShowDelayAfterRv", &InterstitialAdPolicyConfig::ShowDelayAfterRv);
  type.Field("ShowLevelsAfterRv", &InterstitialAdPolicyConfig::ShowLevelsAfterRv);
  type.Field("ShowOnboardingFinishLevels", &InterstitialAdPolicyConfig::ShowOnboardingFinishLevels);
  type.Field("ShowFinishLevels", &InterstitialAdPolicyConfig::ShowFinishLevels);
  type.Field("ShowFrequencyLevels", &InterstitialAdPolicyConfig::ShowFrequencyLevels);
}

void AdPolicyConfig::Describe(engine::Type<AdPolicyConfig>& type) {
  type.Field("UseAdPolicies", &AdPolicyConfig::UseAdPolicies);
  type.Field("BannerAdPolicies", &AdPolicyConfig::BannerAdPolicies);
  type.Field("RewardedAdPolicies", &AdPolicyConfig::RewardedAdPolicies);
  type.Field("InterstitialAdPolicies", &AdPolicyConfig::InterstitialAdPolicies);
}

}  // namespace sdk::ads
