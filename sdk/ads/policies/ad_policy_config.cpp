/*
 * Describes the ad policy settings to the engine's type system, pairing a text name with a member
 * pointer and, for numbers, a range. The root type holds one section per ad format, and each
 * section takes in the shared format fields through Base before adding its own. The compiler
 * checks the member pointer but not the text, so a name and its member must be kept in step by
 * hand.
 */
#include "sdk/ads/policies/ad_policy_config.h"
#include "sdk/configuration/serialization/config_range.h"

namespace sdk::ads {
namespace {

/// Completed levels.
constexpr ConfigRange kLevels{0, 1000};

}  // namespace

// The three format sections build on this description, so a field added here belongs to each of
// them.
void FormatAdPolicyConfig::Describe(engine::Type<FormatAdPolicyConfig>& type) {
  type.Field("AllowAds", &FormatAdPolicyConfig::AllowAds);
  type.Field("PreloadOnboardingBootDelay", &FormatAdPolicyConfig::PreloadOnboardingBootDelay).Mark(kConfigDaySeconds);
  type.Field("PreloadBootDelay", &FormatAdPolicyConfig::PreloadBootDelay).Mark(kConfigDaySeconds);
}

void BannerAdPolicyConfig::Describe(engine::Type<BannerAdPolicyConfig>& type) {
  type.Base<FormatAdPolicyConfig>();
  type.Field("ShowOnboardingBootDelay", &BannerAdPolicyConfig::ShowOnboardingBootDelay).Mark(kConfigDaySeconds);
}

void RewardedAdPolicyConfig::Describe(engine::Type<RewardedAdPolicyConfig>& type) {
  type.Base<FormatAdPolicyConfig>();
  // Zero has to stay within the range, since it switches the cooldown off.
  type.Field("ShowImprLimit", &RewardedAdPolicyConfig::ShowImprLimit).Mark(ConfigRange{0, 10'000});
  type.Field("ShowImprLimitCooldown", &RewardedAdPolicyConfig::ShowImprLimitCooldown).Mark(kConfigDaySeconds);
}

void InterstitialAdPolicyConfig::Describe(engine::Type<InterstitialAdPolicyConfig>& type) {
  type.Base<FormatAdPolicyConfig>();
  // First-launch and later-launch values are separate fields, so tuning one leaves the other kind
  // of launch as it was.
  type.Field("ShowOnboardingBootDelay", &InterstitialAdPolicyConfig::ShowOnboardingBootDelay).Mark(kConfigDaySeconds);
  type.Field("ShowBootDelay", &InterstitialAdPolicyConfig::ShowBootDelay).Mark(kConfigDaySeconds);
  type.Field("ShowFrequencySeconds", &InterstitialAdPolicyConfig::ShowFrequencySeconds).Mark(kConfigDaySeconds);
  type.Field("ShowDelayAfterRv", &InterstitialAdPolicyConfig::ShowDelayAfterRv).Mark(kConfigDaySeconds);
  type.Field("ShowLevelsAfterRv", &InterstitialAdPolicyConfig::ShowLevelsAfterRv).Mark(kLevels);
  type.Field("ShowOnboardingFinishLevels", &InterstitialAdPolicyConfig::ShowOnboardingFinishLevels).Mark(kLevels);
  type.Field("ShowFinishLevels", &InterstitialAdPolicyConfig::ShowFinishLevels).Mark(kLevels);
  type.Field("ShowFrequencyLevels", &InterstitialAdPolicyConfig::ShowFrequencyLevels).Mark(kLevels);
}

void AdPolicyConfig::Describe(engine::Type<AdPolicyConfig>& type) {
  type.Field("UseAdPolicies", &AdPolicyConfig::UseAdPolicies);
  type.Field("BannerAdPolicies", &AdPolicyConfig::BannerAdPolicies);
  type.Field("RewardedAdPolicies", &AdPolicyConfig::RewardedAdPolicies);
  type.Field("InterstitialAdPolicies", &AdPolicyConfig::InterstitialAdPolicies);
}

}  // namespace sdk::ads
