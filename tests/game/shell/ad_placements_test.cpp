/*
 * Checks when the game may show an ad, when an ad pays and is counted, and when the pause around
 * it ends. Some tests raise the SDK's ad events by hand, so no ad has to play; others set how the
 * device's ads behave and drive the game with scripted taps and waits. Remote variables and device
 * options are set before the game starts, while single switches are changed as it runs. The
 * results are read from the ads manager, the saved progress and the preferences.
 */
#include <limits>

#include "engine/core/calendar.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/shell/ads/is_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "platform/preferences.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/game/shell/run_shell_fixture.h"

namespace game {
namespace {

using sdk::DynamicVariable;
using sdk::Events;

class AdPlacementsTest : public RunShellTest {
 protected:
  static AdsManager& Ads() { return *AdsManager::Instance(); }
  // Reports an interstitial that opened and closed, without showing one. Both events are needed:
  // the first pauses the game and the second lets it go on.
  static void WatchInterstitial() {
    Events::onInterstitialAdShowSucceededEvent.Raise({});
    Events::onInterstitialAdClosedEvent.Raise({});
  }
};

TEST_F(AdPlacementsTest, AnAdThatFailsAfterItsStartResumesTheGameAndCountsNothing) {
  StartWave();
  StartVideo("Any");
  // The ad on the screen is a rewarded video, so the failure of an interstitial must not end its
  // pause.
  Events::onInterstitialAdShowFailedEvent.Raise({});
  EXPECT_TRUE(IsPaused()) << "Another ad failed";
  Events::onRewardedVideoAdShowFailedEvent.Raise({});
  EXPECT_FALSE(IsPaused());

  Events::onInterstitialAdShowSucceededEvent.Raise({});
  EXPECT_TRUE(IsPaused());
  Events::onInterstitialAdShowFailedEvent.Raise({});
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Progress().totalISwatched + Progress().totalRVwatched, 0);
  // The key must be absent, not merely zero: a failed ad does not even write the counter.
  EXPECT_FALSE(platform::GetPreferences().HasKey(AdsManager::INTERSTITIAL_AD_WATCHED_COUNT));
}

TEST_F(AdPlacementsTest, TheGameResumesOnlyWhenBothTheAdAndTheWindowBelowItHaveClosed) {
  StartWave();
  const std::pair<std::function<void()>, const char*> windows[] = {
      {[this] { Do("tap Pause"); }, "tap Resume"},
      {[] { PowerUpManager::Instance()->OpenPowerUpWindow(3); }, "tap Card1"},
  };
  // An ad of each kind opens and closes above the window, so the pause that remains is the
  // window's own, and the closing tap alone must end it.
  for (const auto& [open, close] : windows) {
    open();
    WatchInterstitial();
    WatchVideo("Another offer");
    Do("wait 0.5");
    EXPECT_TRUE(IsPaused()) << close;
    Do(close);
    EXPECT_FALSE(IsPaused()) << close;
  }

  // The reverse order: the reward closes the popup while the video is still open, so now it is the
  // video's closing that resumes the game.
  References().ReviveRVPopup->Open();
  Do("wait 0.5");
  StartVideo(ReviveRVPopup::PlacementName);
  RewardVideo();
  EXPECT_FALSE(References().ReviveRVPopup->IsOpen);
  EXPECT_TRUE(IsPaused());
  CloseVideo();
  EXPECT_FALSE(IsPaused());
}

TEST_F(AdPlacementsTest, TheGapBetweenInterstitialsFollowsTheInstallDayAndTheHeavyViewerRule) {
  SetRemoteVariables(R"({"IS_PRESSURE_D0": 100, "IS_PRESSURE_D1": 80, "IS_PRESSURE_D3": 70})");
  StartInMenu();
  for (const auto& [days, gap] : {std::pair{0, 100}, {1, 80}, {2, 80}, {3, 70}}) {
    // 23:00 on the day of the launch shows that calendar days are counted, not spans of 24 hours.
    // At 10:00, a launch dated one day back is 11 hours old and still gets the gap of day 1. Day 2
    // has no variable and keeps day 1's 80.
    Progress().firstLaunchDate =
        engine::Calendar::AtWall(engine::Calendar::LocalNow().Date().AddDays(-days).AddHours(23));
    EXPECT_EQ(Ads().minTimeBetweenInterstitials(), gap) << days;
  }

  // One watched interstitial is what the rules below are measured against. The loop above has left
  // the install at day 3, so a rule that does not apply falls back to 70.
  WatchInterstitial();
  DynamicVariable<bool>::Set("IS_PRESSURE_AFTER_X_IS_WATCHED_ENABLED", true);
  // A rule with any part refused is refused whole: "soon, 1" does not keep its 1.
  for (const auto& [rule, gap] : {std::pair{"20,1", 20}, {"20,2", 70}, {"20", 70}, {"soon, 1", 70}}) {
    // The rule reads as gap, then number of ads watched: "20,1" is met by the one ad above, while
    // "20,2" would need a second.
    DynamicVariable<std::string>::Set("IS_PRESSURE_AFTER_X_IS_WATCHED", rule);
    EXPECT_EQ(Ads().minTimeBetweenInterstitials(), gap) << rule;
  }
}

TEST_F(AdPlacementsTest, EachServerSwitchStopsItsOwnKindOfAd) {
  // With no delay and no gap, pacing cannot be the reason why an interstitial is refused.
  SetRemoteVariables(R"({"IS_DELAY_FROM_REPEATED_SESSION": 0.0, "IS_PRESSURE_D0": 0, "IS_PRESSURE_D3": 0})");
  options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
  StartInMenu();
  const auto kinds = [] {
    // Interstitial, rewarded, banner: the expected tuples below keep this order.
    return std::tuple{Ads().CanDisplayInterstitial(), Ads().CanDisplayRewarded(), Ads().CanDisplayBanner()};
  };
  WaitFor([&] { return kinds() == std::tuple{true, true, true}; });
  for (const auto& [name, shown] : {std::pair{"ADS_ENABLED", std::tuple{false, false, false}},
                                    {"IS_ENABLED", std::tuple{false, true, true}},
                                    {"RV_ENABLED", std::tuple{true, false, true}},
                                    {"BANNERS_ENABLED", std::tuple{true, true, false}}}) {
    DynamicVariable<bool>::Set(name, false);
    EXPECT_EQ(kinds(), shown) << name;
    // Switched back on, so that the next row measures its own switch alone. No frame runs between
    // a change and its check, so the switches must be read at each question.
    DynamicVariable<bool>::Set(name, true);
  }
}

TEST_F(AdPlacementsTest, TheAfterWaveRuleFollowsItsModeAndSparesTheFirstWaves) {
  StartInMenu();
  // In these rows mode 0 shows nothing at wave 3, mode 1 starts at wave 3, and mode 2 starts at
  // wave 2 for onboarding step 19 but at wave 3 for step 7.
  for (const auto& [mode, wave, step, shown] : {std::tuple{2, 2, 19, true},
                                                {1, 3, 19, true},
                                                {1, 2, 19, false},
                                                {0, 3, 19, false},
                                                {2, 2, 7, false},
                                                {2, 3, 7, true}}) {
    DynamicVariable<int>::Set("IS_WAVE_COMPLETED_MODE", mode);
    Progress().currentWave = wave;
    Progress().onboardingStep = step;
    EXPECT_EQ(ISManager::ShouldShowInterstitialAfterWave(), shown) << mode << " " << wave << " " << step;
  }
}

TEST_F(AdPlacementsTest, AFastPlacementNeedsOnlyItsUnitToHaveBeenAvailable) {
  AllowErrors();  // The unit is only said to be available, so the SDK refuses the show.
  SetRemoteVariables(R"({"FAST_RV_ENABLED": true, "RV_ENABLED": false})");
  options.app.device.ads = platform::desktop::AdBehaviour::kNoFill;
  StartInMenu();
  EXPECT_FALSE(Ads().TryShowRewardVideo("IDLE_REWARD"));
  // Nothing loads on this device, so the event alone makes the fast unit available.
  Events::onRewardedVideoAvailabilityChangedEvent.Raise(true, {.PlacementId = AdsManager::FastRewardedVideoAdUnitID()});
  // This placement is not a fast one, so it stays refused while RV_ENABLED is off.
  EXPECT_FALSE(Ads().TryShowRewardVideo("REVIVE_ALL"));
  EXPECT_TRUE(Ads().TryShowRewardVideo("IDLE_REWARD"));
  EXPECT_EQ(AdsManager::adName(), "IDLE_REWARD");
  // The two refused requests above have not been counted.
  EXPECT_EQ(platform::GetPreferences().GetInt(AdsManager::REWARDED_AD_TRIGGERED_COUNT), 1);
}

TEST_F(AdPlacementsTest, AStoredAdCountBelowZeroCountsFromZeroWithAWarning) {
  AllowErrors();  // The unit is only said to be available, so the SDK refuses the show.
  SetRemoteVariables(R"({"FAST_RV_ENABLED": true})");
  options.app.device.ads = platform::desktop::AdBehaviour::kNoFill;
  StartInMenu();
  // The lowest int shows the reset clearly: adding one to it would give -2147483647, whereas
  // counting from zero gives 1.
  platform::GetPreferences().SetInt(AdsManager::REWARDED_AD_TRIGGERED_COUNT, std::numeric_limits<int>::min());
  Events::onRewardedVideoAvailabilityChangedEvent.Raise(true, {.PlacementId = AdsManager::FastRewardedVideoAdUnitID()});
  EXPECT_TRUE(Ads().TryShowRewardVideo("IDLE_REWARD"));
  EXPECT_EQ(platform::GetPreferences().GetInt(AdsManager::REWARDED_AD_TRIGGERED_COUNT), 1);
  EXPECT_TRUE(log.Contains(fmt::format("{} in the preferences holds {}", AdsManager::REWARDED_AD_TRIGGERED_COUNT,
                                       std::numeric_limits<int>::min())));
}

TEST_F(AdPlacementsTest, TheButtonSpendsTicketsThenAsksForVideosAndHearsOnlyItsOwnReward) {
  options.app.device.ads = platform::desktop::AdBehaviour::kNoFill;
  StartWave(1, /*tickets=*/1);
  engine::Object& object = *engine::FindObject("FreeBox");
  int rewards = 0;
  // The reward is claimed under the last argument, not under the placement's name, as the two
  // videos at the end show.
  object.Get<RVTicketButton>()->Initialize(
      "Offer", [&] { ++rewards; }, {}, {}, "Claim id");

  EXPECT_TRUE(object.FindDescendant("TicketLook")->IsActive());
  // The first tap spends the single ticket and pays at once. The second has to ask for a video,
  // finds none and pays nothing, so the count stays at 1.
  Do("tap FreeBox\ntap FreeBox\nwait 0.5");
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(object.FindDescendant("VideoLook")->IsActive());
  EXPECT_TRUE(Shows("No video yet"));

  // A hidden button must still receive the reward of its own claim.
  object.SetActive(false);
  WatchVideo("Offer");
  EXPECT_EQ(rewards, 1);
  WatchVideo("Claim id");
  EXPECT_EQ(rewards, 2);
}

TEST_F(AdPlacementsTest, AVideoPaysWhenItIsWatchedAndTheNextWaitsForItsGap) {
  SetRemoteVariables(R"({"MIN_TIME_BETWEEN_RV": 5.0})");
  StartWave();
  References().ReviveRVPopup->Open();
  Do("wait 4\ntap ReviveOffer/Panel/Content/Accept\nwait 8\ntap CloseAd\nwait 1");
  EXPECT_TRUE(Progress().reviveAllRVUsedThisRun);
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Progress().totalRVwatched, 1);
  EXPECT_EQ(platform::GetPreferences().GetInt(AdsManager::REWARDED_AD_WATCHED_COUNT), 1);

  // About one second has passed since the ad was closed, less than the gap of 5. The wait below
  // brings it to six.
  EXPECT_FALSE(Ads().CanDisplayRewarded());
  Do("wait 5");
  EXPECT_TRUE(Ads().CanDisplayRewarded());
}

TEST_F(AdPlacementsTest, InterstitialsKeepTheirPaceAndTheSecondBringsTheOfferToRemoveThem) {
  SetRemoteVariables(R"({"IS_DELAY_FROM_REPEATED_SESSION": 10.0, "IS_PRESSURE_D3": 4, "IS_PRESSURE_D0": 4,
                         "POPUP_IAP_PLACEMENT_IS_SHOWED_BEFORE_REMOVE_AD": 2})");
  options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
  StartWave();
  EXPECT_FALSE(Ads().CanDisplayInterstitial());
  WaitFor([] { return Ads().CanDisplayInterstitial(); }, 10);

  References().enemyGenerator->OnWaveFinished();
  EXPECT_TRUE(Shows("Ad in 5..."));
  // The countdown starts at 5, so after 4.5 seconds it reads 1, and two seconds later the ad has
  // come and gone.
  Do("wait 4.5");
  EXPECT_TRUE(Shows("Ad in 1..."));
  Do("wait 2");
  EXPECT_EQ(Progress().totalISwatched, 1);
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(Ads().CanDisplayInterstitial());

  // This outlasts the gap of 4 seconds, so the refusal that follows comes from the purchase and
  // not from the pacing.
  Do("wait 4");
  Purchases().removeAdsProductPurchased = true;
  EXPECT_FALSE(Ads().CanDisplayInterstitial());
  // Taken back, or quitting the run would bring no second interstitial.
  Purchases().removeAdsProductPurchased = false;
  // Quitting brings the second interstitial, which meets the 2 set above, so the offer opens and
  // keeps the game paused after the ad has closed.
  Do("tap Pause\nwait 0.5\ntap Quit\nwait 0.5\ntap ConfirmQuit\nwait 2");
  EXPECT_EQ(Progress().totalISwatched, 2);
  EXPECT_TRUE(IsPaused()) << "The offer holds the game";
}

}  // namespace
}  // namespace game
