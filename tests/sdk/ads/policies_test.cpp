/*
 * Checks when PolicyAdBlocker lets an ad be shown or preloaded, and how it words a refusal.
 * Settings go through the configuration into an AdPolicies table that the blocker is given, while
 * levels and impressions are recorded in an AdsGameState that it consults at each question. Time
 * is moved by hand, so delays and cooldowns are tested just before and just after their end.
 */
#include "engine/data/json_mapping.h"
#include "sdk/ads/policies/ad_blockers.h"
#include "sdk/ads/policies/ad_policy_config.h"
#include "sdk/ads/policies/ads_game_state.h"
#include "tests/sdk/ads/ads_test.h"

namespace tests {
namespace {

using namespace sdk::ads;
using sdk::AdType;

class AdPolicyTest : public AdsTest {
 protected:
  // Replaces the policy table only. Levels and impressions already recorded in `state` remain, so
  // a test can change the rules in the middle of its history.
  void Use(std::string_view sections, bool isFirstLaunch = false) {
    Configure(fmt::format(R"({{"sdk-ad-policies": {{"UseAdPolicies": true, {}}}}})", sections));
    blocker.SetPolicies(
        AdPolicies::FromConfig(*sdk::Configuration::Config::GetHandle<AdPolicyConfig>()->Config(), isFirstLaunch));
  }

  // Declared before the blocker, which is built from it and sees what is recorded here later.
  AdsGameState state{false};
  PolicyAdBlocker blocker{state};
};

TEST_F(AdPolicyTest, RefusesWithoutATableAndAllowsAllWhilePoliciesAreOff) {
  EXPECT_FALSE(blocker.CanShowAd(AdType::Banner));
  EXPECT_EQ(blocker.CreateCannotShowAdMessage(AdType::Banner), "PolicyAdBlocker is not initialized.");

  AdPolicyConfig config;
  config.BannerAdPolicies.AllowAds = false;
  // This config does not turn UseAdPolicies on, so its AllowAds = false has no effect and the cap
  // reads 0.
  blocker.SetPolicies(AdPolicies::FromConfig(config, true));
  EXPECT_TRUE(blocker.CanShowAd(AdType::Banner));
  EXPECT_EQ(blocker.GetAdCapReached(AdType::RewardedVideo).ImpressionsCap, 0);

  Use(R"("BannerAdPolicies": {"AllowAds": false})");
  EXPECT_FALSE(blocker.CanShowAd(AdType::Banner));
  EXPECT_FALSE(blocker.CanPreloadAd(AdType::Banner));
  // A kind of ad without a section among these settings is not restricted.
  EXPECT_TRUE(blocker.CanShowAd(AdType::OfferWall));
}

TEST_F(AdPolicyTest, NullSectionsTakeTheirDefaults) {
  Use(R"("BannerAdPolicies": null, "RewardedAdPolicies": null, "InterstitialAdPolicies": null)", true);
  EXPECT_EQ(blocker.CreateCannotShowAdMessage(AdType::Banner), "Game startup delay (0:06:40)");
  EXPECT_EQ(blocker.GetAdCapReached(AdType::RewardedVideo).ImpressionsCap, 50);
  // The banner's default startup delay is 400 s (0:06:40). After 300 s it still has 100 s to go,
  // which bars showing but not preloading, while the interstitial is already free.
  time->Advance(300);
  EXPECT_TRUE(blocker.CanShowAd(AdType::Interstitial));
  EXPECT_FALSE(blocker.CanShowAd(AdType::Banner));
  EXPECT_TRUE(blocker.CanPreloadAd(AdType::Banner));
}

TEST_F(AdPolicyTest, InterstitialsWaitForTimeAndLevelsSinceEitherKindOfAd) {
  Use(R"("InterstitialAdPolicies": {"ShowDelayAfterRv": 120, "ShowFrequencyLevels": 1, "ShowLevelsAfterRv": 2,
                                    "ShowFinishLevels": 1})");
  EXPECT_EQ(blocker.CreateCannotShowAdMessage(AdType::Interstitial), "Level startup delay (1)");
  state.RecordLevelCompleted();
  EXPECT_TRUE(blocker.CanShowAd(AdType::Interstitial));

  // Both impressions fall on the same instant, so each kind contributes its own time and level
  // condition to the message. The 90 seconds are not set above and come from the defaults.
  state.RecordAdImpression(AdType::Interstitial);
  state.RecordAdImpression(AdType::RewardedVideo);
  EXPECT_EQ(blocker.CreateCannotShowAdMessage(AdType::Interstitial),
            "Cannot show 90 seconds after Interstitial.\nComplete 1 levels since last Interstitial impression\n"
            "Cannot show 120 seconds after RewardedVideo.\nComplete 2 levels since last RewardedVideo impression");
  // 121 s is past both delays, 90 and 120, which leaves only the levels. One level satisfies the
  // interstitial's 1 but not the rewarded ad's 2; the second level frees the ad.
  time->Advance(121);
  state.RecordLevelCompleted();
  EXPECT_FALSE(blocker.CanShowAd(AdType::Interstitial));
  state.RecordLevelCompleted();
  EXPECT_TRUE(blocker.CanShowAd(AdType::Interstitial));
}

TEST_F(AdPolicyTest, ACooldownFollowsEveryNthRewardedAd) {
  Use(R"("RewardedAdPolicies": {"ShowImprLimit": 2, "ShowImprLimitCooldown": 60})");
  // With a limit of 2, impressions 2 and 4 each start a cooldown, and impression 3 does not. The
  // ad is barred at 59.5 s and free at 60.5 s.
  for (int round = 0; round < 2; ++round) {
    state.RecordAdImpression(AdType::RewardedVideo);
    EXPECT_TRUE(blocker.CanShowAd(AdType::RewardedVideo));
    state.RecordAdImpression(AdType::RewardedVideo);
    time->Advance(59.5);
    EXPECT_FALSE(blocker.CanShowAd(AdType::RewardedVideo));
    EXPECT_TRUE(blocker.GetAdCapReached(AdType::RewardedVideo).IsAdCapReached);
    time->Advance(1);
    EXPECT_TRUE(blocker.CanShowAd(AdType::RewardedVideo));
  }
  // Zero gives no count to reach, and must allow the ad even with four impressions recorded.
  Use(R"("RewardedAdPolicies": {"ShowImprLimit": 0})");
  EXPECT_TRUE(blocker.CanShowAd(AdType::RewardedVideo));
}

}  // namespace
}  // namespace tests
