/*
 * Raises ad events on fake providers after a boot and checks what the analytics and attribution
 * services receive, then tests the stored revenue profile without booting. Taking the recorded
 * events also empties the record, so each check covers what came since the one before, and the
 * order of steps within a test matters. Events that are handled over time need frames or seconds
 * to be run before they are checked. The profile tests share the fixture under a second name and
 * wait for the profile to initialize before they track anything.
 */
#include <filesystem>

#include "sdk/core/monetization/player_monetization_profile.h"
#include "sdk/core/monetization/revenue_trackers.h"
#include "sdk/services/tracking/ads_analytics.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/tracking/analytics_database.h"
#include "tests/sdk/core/boot/boot_fixture.h"

namespace sdk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Profile = PlayerMonetizationProfile;

constexpr char kProfileFile[] = "Pelko/PlayerMonetizationData.json";

class AdReporting : public tests::BootFixture {
 protected:
  static void Reward(const ads::IAdInfo& ad) { Ads().rewardedProvider.AdRewardEarned.Raise(ad, {}); }

  /// The attribution events after `count` banner impressions.
  tests::Lines AfterBanners(int count, double revenue, const char* currency = "EUR") {
    // The impressions are raised back to back before a frame runs, so handling that spans frames
    // meets several at once. The frames afterwards give it room to finish.
    for (int i = 0; i < count; ++i)
      Ads().bannerProvider.AdRevenuePaid.Raise({.Currency = currency, .Revenue = revenue});
    RunFrames(count * 4);
    return attribution->Take();
  }

  const ads::IAdInfo revive{"unit", "Revive"};
};

TEST_F(AdReporting, CountsRewardsAndReportsEachFirstOnce) {
  // Marks the placement Known as reported in an earlier session. Its reward below therefore brings
  // the first of the session but not the first ever.
  preferences.SetInt(Key("rewarded_ad_first_time_taken_ever_Known"), 1);
  BootQuietly();
  Reward(revive);
  EXPECT_THAT(analytics->TakeNames(), ElementsAre("rewarded_ad_first_taken_session", "rewarded_ad_first_taken_ever",
                                                  "rewarded_ad_taken", "count_rv-is_watched"));
  EXPECT_THAT(attribution->Take(), ElementsAre("rv_watched", "count_rv-is_watched"));

  // The second reward of the same placement brings neither of the first-time events, but the count
  // of the last 24 hours rises to 2 and the events for two watched ads appear.
  Reward(revive);
  EXPECT_THAT(analytics->Take(),
              ElementsAre(R"(rewarded_ad_taken {"placement_name":"Revive","ad_type":"rewarded_video",)"
                          R"("impression_id":null,"rewarded_ad_name":"Revive","level_id":0,)"
                          R"("rewarded_ads_watched_last_24h":2})",
                          "count_rv-is_watched {}", "count_2rv_watched {}"));
  EXPECT_THAT(attribution->Take(),
              ElementsAre("RV_watched_2", "rv_watched", "count_rv-is_watched", "count_2rv_watched"));

  Reward({"unit", "Known"});
  EXPECT_THAT(analytics->TakeNames(),
              ElementsAre("rewarded_ad_first_taken_session", "rewarded_ad_taken", "count_rv-is_watched"));
  // Without a placement name there is nothing to be first for, so the list starts with the plain
  // event.
  Reward({"unit"});
  EXPECT_EQ(analytics->TakeNames().front(), "rewarded_ad_taken");
}

TEST_F(AdReporting, CountsInterstitialsWhenTheyAreShown) {
  BootQuietly();
  // The event named count_rv-is_watched is the same one that rewards raise. The first-ever event
  // comes for the first showing alone, count_2is_watched for the second.
  for (int i = 0; i < 2; ++i) Ads().interstitialProvider.AdShown.Raise({"unit", "Break"});
  EXPECT_THAT(analytics->TakeNames(),
              ElementsAre("interstitial_ad_show_succeeded", "interstitial_ad_first_watched_ever", "count_rv-is_watched",
                          "interstitial_ad_show_succeeded", "count_rv-is_watched", "count_2is_watched"));
  EXPECT_THAT(attribution->Take(), testing::IsSupersetOf({"IS_watched_1", "IS_watched_2", "is_watched"}));
  EXPECT_EQ(Analytics::Ads().InterstitialAdsWatched(), 2);
  EXPECT_EQ(Analytics::Ads().GetRewardedImpressionsCountLast24Hours(), 0);
}

TEST_F(AdReporting, CallsAnAdAbandonedUnlessItsOwnRewardComesWithinFiveSeconds) {
  BootQuietly();
  Ads().rewardedProvider.AdHidden.Raise(revive);
  RunSeconds(4);
  Reward(revive);
  // Six seconds after hiding, the wait of five has run out, and the reward at four seconds must
  // have called it off.
  RunSeconds(2);
  EXPECT_THAT(analytics->TakeNames(), testing::Not(Contains("rewarded_ad_abandoned")));

  // Neither this reward for another placement nor the earlier one for Revive may excuse the ad
  // hidden next. The cap set below shows up in the closing event, with one minute given as 60.0
  // seconds.
  Reward({"unit", "Elsewhere"});
  analytics->Take();
  Ads().cap = {true, 3, engine::TimeSpan::FromMinutes(1)};
  Ads().rewardedProvider.AdHidden.Raise(revive);
  EXPECT_THAT(analytics->Take(), ElementsAre(HasSubstr("rewarded_ad_closed"),
                                             HasSubstr(R"("rewarded_limit":3,"rewarded_cooldown":60.0)")));
  RunSeconds(5.1);
  EXPECT_THAT(analytics->TakeNames(), Contains("rewarded_ad_abandoned"));
}

TEST_F(AdReporting, ForgetsImpressionsAfterThirtyDaysAndCountsThoseOfTheLastDay) {
  // The entries are 1 hour, 25 hours, 29 days and 31 days old. They have to be in place before the
  // boot, which drops the last and leaves three; just the first lies within 24 hours.
  for (const double hours : {1, 25, 29 * 24, 31 * 24}) {
    Analytics::Database().AdsHistory.AdImpressions.push_back(
        {AdType::RewardedVideo, engine::Clock::UtcNow().AddHours(-hours)});
  }
  Boot();
  EXPECT_EQ(Analytics::Database().AdsHistory.AdImpressions.size(), 3);
  EXPECT_EQ(Analytics::Ads().GetRewardedImpressionsCountLast24Hours(), 1);
}

TEST_F(AdReporting, SendsAdViewsByCadenceAndThreshold) {
  UseCatalog(R"({"sdk-attribution-ad-view": {
      "BannerSettings": {"Enabled": true, "Cadence": 3, "RevenueThreshold": 0.5},
      "InterstitialSettings": {"Enabled": true, "Cadence": -4}, "RewardedVideoSettings": null}})");
  BootQuietly();
  // Three banners reach the cadence with 3 x 0.125 = 0.375, below the threshold of 0.5, so nothing
  // is sent and count and sum start over. The next two add up to 0.5 but are one short of the
  // cadence. The dollar impression is refused with an error and not counted, so the following 0.25
  // is the third and sends 0.75.
  EXPECT_THAT(AfterBanners(3, 0.125), IsEmpty());
  EXPECT_THAT(AfterBanners(2, 0.25), IsEmpty());
  EXPECT_THAT(AfterBanners(1, 9, "USD"), IsEmpty());
  EXPECT_THAT(AfterBanners(1, 0.25), ElementsAre("af_ad_view ad_type=banner revenue=0.75 currency=EUR"));

  // A cadence of -4 sends on the first view. The null settings send no view for rewarded videos,
  // yet both services still get the plain revenue call, which does not depend on the cadence.
  Ads().interstitialProvider.AdRevenuePaid.Raise({.Currency = "USD", .Revenue = 0.5});
  Ads().rewardedProvider.AdRevenuePaid.Raise({.Currency = "USD", .Revenue = 2});
  RunSeconds(1);
  EXPECT_THAT(attribution->Take(), ElementsAre("af_ad_view ad_type=interstitial revenue=0.5 currency=USD"));
  EXPECT_EQ(analytics->calls.back(), "revenue rewarded_video 2");
  EXPECT_EQ(attribution->calls, analytics->calls);
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("Currency mismatch for ad type banner. Expected EUR but received USD.")));
}

TEST_F(AdReporting, SendsAnAdViewWhenTheCadenceHasDroppedBelowTheStoredCount) {
  UseCatalog(R"({"sdk-attribution-ad-view": {"BannerSettings": {"Enabled": true, "Cadence": 2}}})");
  // The stored count is already past the cadence of 2, so a test for equality would never match
  // again. One more banner sends 1 + 0.5 = 1.5 and sets the count back to 0.
  preferences.SetInt("pelko_banner_accumulated_display", 7);
  preferences.SetString("pelko_banner_accumulated_revenue", "1");
  BootQuietly();
  EXPECT_THAT(AfterBanners(1, 0.5), ElementsAre("af_ad_view ad_type=banner revenue=1.5 currency=EUR"));
  EXPECT_EQ(preferences.GetInt("pelko_banner_accumulated_display"), 0);
}

using Monetization = AdReporting;

TEST_F(Monetization, SumsRevenueByDayAndAveragesTheLastFiftyImpressions) {
  int announced = 0;
  Profile::AdRevenueTracked.Subscribe(&owner, [&] { ++announced; });
  Await(Profile::Initialize());
  // A revenue of 0 is neither saved nor announced, which is why the count below ends at 61 and not
  // 62.
  Await(Profile::TrackAdRevenue({.Revenue = 0, .AdType = "banner"}));
  EXPECT_FALSE(ReadDataFile(kProfileFile));

  engine::Task<> last;
  // The calls are started without waiting for each other and only the last is awaited, so the
  // earlier ones have to be done by then, in order. The type is recognized despite its capital
  // letter.
  for (int i = 1; i <= 60; ++i) last = Profile::TrackAdRevenue({.Revenue = 1.0 * i, .AdType = "Interstitial"});
  Await(last);
  engine::Clock::ShiftCalendar(engine::TimeSpan::FromDays(1));
  Await(Profile::TrackAdRevenue({.Revenue = 5, .AdType = "banner"}));

  EXPECT_EQ(announced, 61);
  // Day 0 is today alone, with 5. One day back adds 1 + 2 + ... + 60 = 1830. The average covers 11
  // to 60, which is 35.5; asking for more impressions than are kept gives 0, not an average of
  // fewer.
  EXPECT_EQ(Profile::GetRollingLtvForDays(0), 5);
  EXPECT_EQ(Profile::GetRollingLtvForDays(1), 1835);
  EXPECT_EQ(Profile::GetInterstitialAbpForImpressions(50), 35.5);
  EXPECT_EQ(Profile::GetInterstitialAbpForImpressions(51), 0);
  EXPECT_EQ(Profile::GetBannerAbpForImpressions(2), 0);
  EXPECT_THAT(*ReadDataFile(kProfileFile), HasSubstr(R"("interstitial":[11.0,12.0)"));
}

TEST_F(Monetization, APurchaseMakesAPurchaserWhoIsSavedBeforeItIsAnnounced) {
  Await(Profile::Initialize());
  EXPECT_FALSE(Profile::IsPurchaser());
  bool savedWhenAnnounced = false;
  // Reads the file from within the announcement, since a check after the await could not tell
  // which of the two came first.
  Profile::PurchaseTracked.Subscribe(&owner, [&] {
    savedWhenAnnounced = ReadDataFile(kProfileFile).value_or("").find(R"("IsPurchaser":true)") != std::string::npos;
  });
  Await(Profile::TrackPurchase());
  EXPECT_TRUE(Profile::IsPurchaser());
  EXPECT_FALSE(Profile::IsSubscriber());
  EXPECT_TRUE(savedWhenAnnounced);
}

TEST_F(Monetization, LoadsAroundNullsDropsOldDaysAndReplacesItsFile) {
  // The age limit falls between the two days, so 100 is dropped and 3 stays. Nulls are skipped,
  // which leaves (2 + 4) / 2 = 3 for rewarded videos, and the text "yes" does not make a
  // subscriber.
  dataFolder.Write(kProfileFile, R"({"IsPurchaser": true, "IsSubscriber": "yes", "RevenueRecords": [null,
      {"Date": "2025-12-28T00:00:00Z", "AdRevenue": 100}, {"Date": "2025-12-29T00:00:00Z", "AdRevenue": 3}],
      "AbpImpressionRecords": {"banner": null, "rewarded_video": [2, null, 4]}})");
  // The second name points to the same file content. Saving over it in place would change both;
  // putting a new file in its place leaves the old text under "before", as checked at the end.
  std::filesystem::create_hard_link(dataFolder.Path() / kProfileFile, dataFolder.Path() / "before");
  Await(Profile::Initialize());
  EXPECT_TRUE(Profile::IsPurchaser());
  EXPECT_FALSE(Profile::IsSubscriber());
  EXPECT_EQ(Profile::GetRollingLtvForDays(30), 3);
  EXPECT_EQ(Profile::GetRewardedVideoAbpForImpressions(2), 3);

  Await(Profile::TrackSubscription());
  EXPECT_THAT(*ReadDataFile(kProfileFile), HasSubstr(R"("IsPurchaser":true,"IsSubscriber":true)"));
  EXPECT_THAT(*ReadDataFile("before"), HasSubstr(R"("yes")"));
}

TEST_F(Monetization, ReadsOnlyRecordsThatItCouldHaveWritten) {
  std::string prices;
  for (int index = 1; index <= 200; ++index) prices += std::to_string(index) + ", ";
  std::string days;
  for (int day = 0; day < 400; ++day) days += R"({"Date": "2026-02-01T00:00:00Z", "AdRevenue": 1}, )";
  // Of the two records for 4 January the first counts, so 2 and not 50. The 400 records ahead of
  // today share one date and add 1 in total. The prices end with 0, -3 and 1e300, which have to go
  // before the last 50 are picked, or they would push out 151 to 153.
  dataFolder.Write(kProfileFile, R"({"RevenueRecords": [{"Date": "2026-01-04T00:00:00Z", "AdRevenue": 2},
      {"Date": "2026-01-04T00:00:00Z", "AdRevenue": 50}, {"Date": "2026-01-03T12:00:00Z", "AdRevenue": 7},
      {"Date": "2026-01-02T00:00:00Z", "AdRevenue": -1}, )" +
                                     days +
                                     R"({"Date": "2026-01-01T00:00:00Z", "AdRevenue": 1e308}],
      "AbpImpressionRecords": {"odd": [1], "interstitial": [)" +
                                     prices + R"(0, -3, 1e300]}, "IsPurchaser": "yes"})");
  Await(Profile::Initialize());

  // One record of each day is kept, of a revenue above 0 that no sum can overflow, and the days ahead count once.
  EXPECT_EQ(Profile::GetRollingLtvForDays(8), 2 + 1);
  EXPECT_FALSE(Profile::IsPurchaser());
  // The last 50 revenues above 0: 151 to 200.
  EXPECT_EQ(Profile::GetInterstitialAbpForImpressions(50), 175.5);
  EXPECT_EQ(Profile::GetInterstitialAbpForImpressions(1), 200);
  // One for the day records, one for the day ahead, one for each of the unknown type, the revenues out of range and
  // those beyond 50, and one for the value of the wrong kind.
  EXPECT_EQ(log.Warnings().size(), 6u);
  EXPECT_THAT(log.Warnings(),
              testing::Contains(HasSubstr("IsPurchaser in PlayerMonetizationData.json cannot be read")));
  EXPECT_THAT(log.Warnings(), testing::Each(HasSubstr("PlayerMonetizationData.json")));
}

TEST_F(Monetization, CountsTheDaysAheadOfASetBackCalendarAsTodaysAndAgesThemFromToday) {
  const engine::DateTime today = engine::Clock::UtcNow().Date();
  LtvTracker tracker;
  // Today gathers 200,000 + 900,000 + 7 = 1,100,007, which is cut to 1,000,000. Yesterday's 3 is a
  // day of its own and is added on top.
  tracker.Initialize({{today.AddDays(365), 7}, {today.AddDays(-1), 3}, {today.AddDays(2), 900'000}, {today, 200'000}});
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("has 2 records of days after today: counted as today's")));
  // Today's sum is held to what a day may hold when it is read again.
  EXPECT_EQ(tracker.GetRollingLtvForDays(0), 1'000'000);
  EXPECT_EQ(tracker.GetRollingLtvForDays(1), 1'000'003);

  // After the shift the amounts must have aged out, including those that came from days ahead. A
  // second tracker is needed because old days are dropped on initializing.
  engine::Clock::ShiftCalendar(engine::TimeSpan::FromDays(LtvTracker::MaxDaysToKeep));
  LtvTracker reloaded;
  reloaded.Initialize(tracker.RevenueRecords);
  EXPECT_EQ(reloaded.GetRollingLtvForDays(400), 0);
}

}  // namespace
}  // namespace sdk
