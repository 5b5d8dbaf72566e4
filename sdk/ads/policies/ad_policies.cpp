/*
 * Turns the ad policy configuration into rule lists for banners, interstitials and rewarded
 * videos. FromConfig hands each section to the builder of its format, which passes its show rules
 * to Group, and Group adds what the formats share: the on/off toggle and the start-up delay for
 * preloading. The rules copy their numbers out of the configuration, so a later change to it takes
 * effect only through another FromConfig call.
 */
#include "sdk/ads/policies/ad_policies.h"

#include "sdk/ads/policies/ad_policy_config.h"

namespace sdk::ads {
namespace {

engine::TimeSpan Seconds(int count) { return engine::TimeSpan::FromSeconds(count); }

// Puts each show rule into its own heap object, in argument order. With no rules given, the fold
// does nothing and CanShowPolicies stays empty.
template <class... Policy>
AdPolicyGroup Group(const FormatAdPolicyConfig& config, bool isFirst, Policy... canShow) {
  AdPolicyGroup group;
  group.FeatureTogglePolicy.Enabled = config.AllowAds;
  group.CanPreloadPolicies.push_back(std::make_unique<GameStartupDelayPolicy>(
      Seconds(isFirst ? config.PreloadOnboardingBootDelay : config.PreloadBootDelay)));
  (group.CanShowPolicies.push_back(std::make_unique<Policy>(canShow)), ...);
  return group;
}

AdPolicyGroup BannerGroup(const BannerAdPolicyConfig& config, bool isFirst) {
  // On later launches a banner has no show rule; only its toggle and preload delay remain.
  if (!isFirst) return Group(config, isFirst);
  return Group(config, isFirst, GameStartupDelayPolicy(Seconds(config.ShowOnboardingBootDelay)));
}

AdPolicyGroup InterstitialGroup(const InterstitialAdPolicyConfig& config, bool isFirst) {
  // With the defaults, an interstitial at 400 s and a rewarded video at 450 s hold the next
  // interstitial back until 540 s: the first wait ends at 490 s, but the one after the video lasts
  // longer.
  return Group(config, isFirst,
               GameStartupDelayPolicy(Seconds(isFirst ? config.ShowOnboardingBootDelay : config.ShowBootDelay)),
               TimeSinceLastAdPolicy(AdType::Interstitial, Seconds(config.ShowFrequencySeconds)),
               LevelsSinceLastAdPolicy(AdType::Interstitial, config.ShowFrequencyLevels),
               TimeSinceLastAdPolicy(AdType::RewardedVideo, Seconds(config.ShowDelayAfterRv)),
               LevelsSinceLastAdPolicy(AdType::RewardedVideo, config.ShowLevelsAfterRv),
               XLevelsCompletedPolicy(isFirst ? config.ShowOnboardingFinishLevels : config.ShowFinishLevels));
}

AdPolicyGroup RewardedGroup(const RewardedAdPolicyConfig& config, bool isFirst) {
  return Group(
      config, isFirst,
      CooldownOnXImpressionsPolicy(AdType::RewardedVideo, config.ShowImprLimit, Seconds(config.ShowImprLimitCooldown)));
}

}  // namespace

AdPolicies AdPolicies::FromConfig(const AdPolicyConfig& config, bool isFirstGameSession) {
  AdPolicies policies;
  // Only carried along: the groups are built even when it is false.
  policies.UseAdPolicies = config.UseAdPolicies;
  policies.AdPolicyGroups[AdType::Banner] = BannerGroup(config.BannerAdPolicies, isFirstGameSession);
  policies.AdPolicyGroups[AdType::Interstitial] = InterstitialGroup(config.InterstitialAdPolicies, isFirstGameSession);
  policies.AdPolicyGroups[AdType::RewardedVideo] = RewardedGroup(config.RewardedAdPolicies, isFirstGameSession);
  return policies;
}

}  // namespace sdk::ads
