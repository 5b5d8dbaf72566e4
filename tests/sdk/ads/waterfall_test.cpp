/*
 * Checks how AdWaterfall searches a configured list of ad units for one that loads. Each test
 * builds a waterfall around a fake load function that notes the unit ids it is given, then
 * compares that order and the real time spent waiting between tries. The waterfall holds a
 * configuration handle, so settings patched later reach new searches but not one already running.
 */
#include "engine/core/clock.h"
#include "sdk/ads/waterfall/ad_waterfall.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "tests/sdk/ads/ads_test.h"

namespace tests {
namespace {

using namespace sdk::ads;

class WaterfallTest : public AdsTest {
 protected:
  /// Only the unit "good" loads.
  void Make(std::string_view settings) {
    Configure(fmt::format(R"({{"sdk-ads-rewarded-waterfall": {}}})", settings));
    tried.clear();
    // Replaces any earlier waterfall, so a test can call Make repeatedly and start with no failed
    // attempts and an empty `tried`.
    waterfall.emplace(
        [this](const std::string& id) {
          tried.push_back(id);
          return engine::CompletedTask(id == "good");
        },
        sdk::Configuration::Config::GetHandle<RewardedWaterfallConfig>(), sdk::LoggerFactory::Create("Waterfall"));
  }

  AdWaterfall::Result Load() { return Await(waterfall->LoadAd({})); }

  std::optional<AdWaterfall> waterfall;
  Lines tried;
};

TEST_F(WaterfallTest, StopsAtTheFirstUnitThatLoadsAndPassesOverOneWithoutAnId) {
  // The entries with a missing or null id are skipped without a try or an error, and "z" is not
  // reached since "good" has loaded.
  Make(R"({"Ads": [{"AdUnitId": "a"}, {}, {"AdUnitId": null}, {"AdUnitId": "good", "IsHighValue": true},
                   {"AdUnitId": "z"}]})");
  EXPECT_TRUE(Load().value().IsHighValue);
  EXPECT_THAT(tried, ElementsAre("a", "good"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(WaterfallTest, TriesTheLastUnitAgainAndGivesUpForGoodAfterThreePasses) {
  Make(R"({"Ads": [{"AdUnitId": "a"}, {"AdUnitId": "b"}]})");
  const double start = engine::Clock::RealTime();
  EXPECT_FALSE(Load());
  // A pass tries "a", then "b" three times, waiting 0.5 s and 0.5 * 1.5 = 0.75 s between the tries
  // of "b". Three passes make 3.75 s and 12 tries.
  EXPECT_NEAR(engine::Clock::RealTime() - start, 3 * (0.5 + 0.75), 0.15);
  EXPECT_THAT(tried, ElementsAre("a", "b", "b", "b", "a", "b", "b", "b", "a", "b", "b", "b"));

  // Three failed passes exhaust this waterfall for good: even settings with a loadable unit bring
  // no 13th try.
  PatchConfig(R"({"sdk-ads-rewarded-waterfall": {"Ads": [{"AdUnitId": "good"}]}})");
  EXPECT_FALSE(Load());
  EXPECT_THAT(tried, SizeIs(12));
}

TEST_F(WaterfallTest, ASearchKeepsItsSettingsWhileAnotherLoadTakesNewOnes) {
  Make(R"({"MaxWaterfallAttempts": 1, "Ads": [{"AdUnitId": "a"}]})");
  const auto first = waterfall->LoadAd({});
  PatchConfig(R"({"sdk-ads-rewarded-waterfall": {"Ads": [{"AdUnitId": "good"}]}})");
  EXPECT_TRUE(Load());
  EXPECT_FALSE(Await(first));
  // The first search tried "a" and was waiting when the settings changed. The second finds "good"
  // at once, and the first then finishes its two retries of the old unit.
  EXPECT_THAT(tried, ElementsAre("a", "good", "a", "a"));
}

TEST_F(WaterfallTest, AnEmptyEntryFailsTheSearchWithOneError) {
  Make(R"({"MaxWaterfallAttempts": 1, "Ads": [null, {"AdUnitId": "good"}]})");
  EXPECT_FALSE(Load());
  EXPECT_THAT(log.Errors(), SizeIs(1));
  // The null entry ends the pass although a loadable unit follows it. It counts as a failed
  // attempt and leaves no search in progress.
  EXPECT_EQ(waterfall->FailedWaterfallAttempts(), 1);
  EXPECT_FALSE(waterfall->IsInProgress());
}

TEST_F(WaterfallTest, DelaysOutOfRangeAreReadAsTheirDefaults) {
  // The default is 500 ms growing by half, and the other member is read as it stands.
  const struct {
    std::string_view delay;
    // The sum of the two waits, the second being the first times 1 + GrowthRate. In the second
    // case 3e9 is out of range and becomes 500 ms, while the rate of 1 is kept: 0.5 + 1.
    double waitedSeconds;
  } cases[] = {{R"({"InitialValue": -1})", 0.5 + 0.75},
               {R"({"InitialValue": 3e9, "GrowthRate": 1})", 0.5 + 1},
               {R"({"InitialValue": 100, "GrowthRate": 3e38})", 0.1 + 0.15}};
  for (const auto& [delay, waitedSeconds] : cases) {
    SCOPED_TRACE(delay);
    Make(fmt::format(R"({{"MaxWaterfallAttempts": 1, "Ads": [{{"AdUnitId": "a"}}], "ExtraLoadDelay": {}}})", delay));
    const double start = engine::Clock::RealTime();
    EXPECT_FALSE(Load());
    EXPECT_NEAR(engine::Clock::RealTime() - start, waitedSeconds, 0.05);
    EXPECT_THAT(tried, ElementsAre("a", "a", "a"));
    EXPECT_EQ(waterfall->FailedWaterfallAttempts(), 1);
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(WaterfallTest, ACancelledLoadStartsNoFurtherPass) {
  Make(R"({"Ads": [{"AdUnitId": "a"}]})");
  const engine::CancellationSource source;
  const auto load = waterfall->LoadAd(source.Token());
  source.Cancel();
  EXPECT_FALSE(Await(load));
  // Neither the two retries nor another pass follows the cancel, and the pass cut short still
  // counts as one failed attempt.
  EXPECT_THAT(tried, ElementsAre("a"));
  EXPECT_EQ(waterfall->FailedWaterfallAttempts(), 1);
}

}  // namespace
}  // namespace tests
