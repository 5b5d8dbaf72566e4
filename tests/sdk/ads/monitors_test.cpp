/*
 * Drives the ad monitors in two ways: directly, with an AdMonitorBundle or a single banner
 * monitor, and through the mediation that StartMediation brings up. A monitor has a say before a
 * load, after it and before a show, and the tests check that a broken, unstarted or late one never
 * holds an ad back, while a verdict against a unit does. The desktop ad quality and header bidding
 * stand for the platform: tests set their blockedUnits or failure, then read the recorded calls,
 * tracked events and logged errors. Settings and manifest entries that a start reads must be in
 * place before StartMediation.
 */
#include "platform/desktop/ads/desktop_ad_quality.h"
#include "platform/desktop/ads/desktop_header_bidding.h"
#include "sdk/ads/monitors/ad_monitor_bundle.h"
#include "sdk/ads/monitors/ad_quality_monitors.h"
#include "sdk/ads/monitors/pre_initialization.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/identity/manifest.h"
#include "tests/sdk/ads/ads_test.h"

namespace tests {
namespace {

using namespace sdk::ads;

// None of these is a coroutine, so the exception leaves the call itself and no task is ever
// returned. A caller that guards only the awaiting of the task would miss it.
struct FailingMonitor final : IRewardedAdMonitor {
  engine::Task<> InitializeRewarded() override { throw std::runtime_error("broken"); }
  engine::Task<> BeforeRewardedLoadAsync(const std::string&) override { throw std::runtime_error("broken"); }
  engine::Task<bool> ValidateRewardedLoadAsync(const std::string&) override { throw std::runtime_error("broken"); }
  bool ValidateRewardedCanShow(const std::string&) override { throw std::runtime_error("broken"); }
  void RewardedLoadConsumed(const std::string&) override { throw std::runtime_error("broken"); }
};

// Takes one second to prepare and then answers at once with `accepts`. Initialize, can-show and
// consumed stay with the interface's own defaults.
struct SlowMonitor final : IRewardedAdMonitor {
  engine::Task<> BeforeRewardedLoadAsync(const std::string&) override { return engine::DelaySeconds(1); }
  engine::Task<bool> ValidateRewardedLoadAsync(const std::string&) override {
    ++questions;
    return engine::CompletedTask(accepts);
  }

  bool accepts = true;
  // Counts the load verdicts asked for, which shows whether a bundle went on past a refusal or a
  // failure.
  int questions = 0;
};

class MonitorsTest : public MediationTest {
 protected:
  static auto& Quality() { return As<platform::desktop::DesktopAdQuality>(platform::GetAdQuality()); }

  // `more` is pasted as raw JSON members behind a comma, so it must hold at least one member; the
  // harmless default is there for that. Passing "MonitorRewardedAds": false, for instance, puts
  // that member right after the key. Doubled braces are fmt's escape for literal ones.
  static std::string QualitySettings(std::string_view more = R"("IsDebug": false)") {
    return fmt::format(R"({{"appharbr-sdk-config": {{"Enabled": true, "AndroidApiKey": "secret", {}}}}})", more);
  }

  static void SetBidderId(std::string_view key, std::string value) {
    sdk::PelkoKorvelManifestConfiguration::SetEntry(std::move(value), {"applovin_amazon", key});
  }
};

TEST_F(MonitorsTest, ABundleAsksEveryMonitorAndTreatsAFailingOneAsNeutral) {
  const auto first = std::make_shared<SlowMonitor>();
  const auto last = std::make_shared<SlowMonitor>();
  const auto failing = std::make_shared<FailingMonitor>();
  // The failing monitor stands in the middle, so whatever `last` is asked proves that the bundle
  // went on past the exception.
  AdMonitorBundle bundle(platform::AdFormat::kRewarded, {first, failing, last}, sdk::LoggerFactory::Create("Test"));

  Await(bundle.Initialize());
  const engine::Task<> preparing = bundle.BeforeAdLoadAsync("u");
  // Two monitors need one second each. Not done at 0.9 s but done at 1.1 s means that they run
  // side by side; one after the other they would take 2 s.
  RunSeconds(0.9);
  EXPECT_FALSE(preparing.IsDone());
  RunSeconds(0.2);
  EXPECT_TRUE(preparing.Succeeded());
  EXPECT_TRUE(Await(bundle.ValidateAdLoadAsync("u")));
  EXPECT_TRUE(bundle.ValidateAdCanShow("u"));
  bundle.AdLoadConsumed("u");
  // One error for each of the five bundle calls, in call order. The failure before a load is
  // worded "Error" and the others "Exception".
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Exception while calling IRewardedAdMonitor.Initialize"),
                                        StartsWith("Error while calling IRewardedAdMonitor.BeforeAdLoadAsync"),
                                        StartsWith("Exception while calling IRewardedAdMonitor.ValidateAdLoadAsync"),
                                        StartsWith("Exception while calling IRewardedAdMonitor.ValidateAdCanShow"),
                                        StartsWith("Exception while calling IRewardedAdMonitor.AdLoadConsumed")));

  first->accepts = false;
  EXPECT_FALSE(Await(bundle.ValidateAdLoadAsync("u")));
  // One question came from the accepted load above and one from this refused load: a refusal by
  // `first` does not spare `last` the question.
  EXPECT_EQ(last->questions, 2);
}

TEST_F(MonitorsTest, OlderServicesAreCalledInTurnPastAFailingOne) {
  struct Service final : AppLovinPreInitializationService {
    // Both services hold a reference to the same list, so their calls land there in the order in
    // which they were made across services.
    Service(std::string name, Lines& calls) : AppLovinPreInitializationService(std::move(name)), calls(calls) {}
    void BeforeInitialization() override { Note("start"); }
    engine::Task<> BeforeBannerLoad(std::string) override { throw std::runtime_error("broken"); }
    engine::Task<> BeforeInterstitialLoad(std::string id) override { return Note("interstitial " + id); }
    engine::Task<> BeforeRewardedVideoLoad(std::string id) override { return Note("rewarded " + id); }
    // Records during the call, not when the task is awaited, so BeforeInitialization can drop the
    // returned task, which is already complete.
    engine::Task<> Note(const std::string& call) {
      calls.push_back(ServiceName() + " " + call);
      return engine::CompletedTask();
    }

    Lines& calls;
  };
  Lines calls;
  // Set before StartMediation, since the start itself calls BeforeInitialization on each
  // subscriber.
  AppLovinPreInitializationService::Subscribers = {std::make_shared<Service>("A", calls),
                                                   std::make_shared<Service>("B", calls)};
  StartMediation();
  EXPECT_TRUE(Await(rewarded->LoadAdAsync("u")));
  EXPECT_TRUE(Await(LoadBanner("u")));
  // The banner load leaves no line here because its hook throws before noting anything. It shows
  // up as one error per service instead, and the load still succeeds.
  EXPECT_THAT(calls, ElementsAre("A start", "B start", "A rewarded u", "B rewarded u"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Banner ad with pre-initialization service A"),
                                        HasSubstr("Banner ad with pre-initialization service B")));
}

TEST_F(MonitorsTest, ABlockedAdIsNeitherLoadedNorShown) {
  StartMediation(QualitySettings());
  Quality().blockedUnits = {"bad", "bad banner"};
  EXPECT_FALSE(Await(rewarded->LoadAdAsync("bad")));
  EXPECT_FALSE(Await(LoadBanner("bad banner")));
  // Loaded twice while still allowed, then blocked before the show. The second load checks that a
  // unit is watched only once: "late" appears a single time among the Watch calls below.
  EXPECT_TRUE(Await(interstitial->LoadAdAsync("late")));
  EXPECT_TRUE(Await(interstitial->LoadAdAsync("late")));
  Quality().blockedUnits.insert("late");
  interstitial->ShowAd("late", "Break");

  EXPECT_EQ(heard.back(), "show failed late Break");
  // The refusal comes before the mediation is asked to show, and the game hears it as a failed
  // show with its placement.
  EXPECT_THAT(Calls("mediation", "Show"), IsEmpty());
  EXPECT_THAT(Tracked("appharbr_ad_blocked"), ElementsAre(R"({"ad_unit_id":"bad","ad_type":"Rewarded"})",
                                                          R"({"ad_unit_id":"bad banner","ad_type":"Banner"})",
                                                          R"({"ad_unit_id":"late","ad_type":"Interstitial"})"));
  // Three ad formats are in use, yet the quality service is initialized once.
  EXPECT_THAT(Calls("adQuality", "Initialize"), SizeIs(1));
  EXPECT_THAT(Calls("adQuality", "Watch", "adUnitId"), ElementsAre("bad", "late"));
  EXPECT_THAT(Calls("adQuality", "UnwatchBanner", "adUnitId"), ElementsAre("bad banner"));
  // The key from the settings must not end up in the recorded platform calls.
  EXPECT_THAT(ReadDataFile("platform-calls.jsonl").value_or(""), testing::Not(HasSubstr("secret")));
}

TEST_F(MonitorsTest, WithoutAKeyOrAStartTheQualityMonitorsAreNeutral) {
  Quality().blockedUnits = {"bad"};
  // Enabled but without a key: the monitor logs an error and lets even a blocked unit load.
  StartMediation(R"({"appharbr-sdk-config": {"Enabled": true}})");
  EXPECT_TRUE(Await(rewarded->LoadAdAsync("bad")));

  // The flag is static and outlasts a start, so it is cleared for the second start to attempt
  // initialization and meet the refusal.
  AppHarbrInitializer::Initialized = false;
  Quality().failure = "refused";
  StartMediation(QualitySettings());
  EXPECT_TRUE(Await(rewarded->LoadAdAsync("bad")));
  EXPECT_THAT(log.Errors(), ElementsAre("AndroidApiKey not set in AppHarbrSdkConfig.",
                                        "AppHarbr initialization failed with error: refused"));
}

TEST_F(MonitorsTest, AQualityMonitorThatIsSwitchedOnLateHoldsNoLoad) {
  StartMediation(QualitySettings(R"("MonitorRewardedAds": false)"));
  // Monitoring was off at the start and is turned on only now. The load must still end within the
  // limit of 2 instead of waiting for a verdict.
  PatchConfig(R"({"appharbr-sdk-config": {"MonitorRewardedAds": true}})");
  EXPECT_TRUE(Await(rewarded->LoadAdAsync("u"), 2));
}

TEST_F(MonitorsTest, AVerdictThatIsReplacedOrRemovedEndsAsARefusalWithoutAnEvent) {
  // Only the settings are loaded, with no mediation, so the test alone decides when each step of
  // the monitor happens.
  Configure(QualitySettings());
  AppHarbrBannerAdMonitor monitor;
  Await(monitor.InitializeBanner());
  monitor.BeforeBannerLoadAsync("u", {});
  const engine::Task<bool> replaced = monitor.ValidateBannerLoadAsync("u");
  // A second load of the same unit opens a new verdict and ends the pending one as false;
  // `removed` belongs to the new one and stays open until BannerLoadConsumed drops it.
  monitor.BeforeBannerLoadAsync("u", {});
  const engine::Task<bool> removed = monitor.ValidateBannerLoadAsync("u");
  EXPECT_FALSE(Await(replaced, 1));
  EXPECT_FALSE(removed.IsDone());
  monitor.BannerLoadConsumed("u");
  EXPECT_FALSE(Await(removed, 1));
  // Both tasks gave false, but no ad was blocked, so no blocked event may be tracked.
  EXPECT_THAT(Tracked("appharbr_ad_blocked"), IsEmpty());
}

TEST_F(MonitorsTest, BidsReachTheMediationForEachBannerLoadAndEachUnitsFirstVideo) {
  StartMediation();
  // The repeated "a" checks that a rewarded unit asks for a bid on its first load only: "a" and
  // "b" give two requests of height 480 for three loads. The banner "c" asks on both of its loads,
  // hence 50 twice.
  for (const char* id : {"a", "a", "b"}) Await(rewarded->LoadAdAsync(id));
  Await(LoadBanner("c"));
  // A failed bid is passed on to the mediation as amazon_ad_error in place of a response, and the
  // banner loads all the same.
  As<platform::desktop::DesktopHeaderBidding>(platform::GetHeaderBidding()).failure = "No bid";
  EXPECT_TRUE(Await(LoadBanner("c")));

  EXPECT_THAT(Calls("headerBidding", "Initialize"), SizeIs(1));
  EXPECT_THAT(Calls("headerBidding", "RequestBid", "height"), ElementsAre("480", "480", "50", "50"));
  EXPECT_THAT(
      Calls("mediation", "SetLocalParameter"),
      ElementsAre(HasSubstr(R"("a","name":"amazon_ad_response","value":"bid:sample-rewarded-slot")"),
                  HasSubstr(R"("b","name":"amazon_ad_response")"), HasSubstr(R"("c","name":"amazon_ad_response")"),
                  HasSubstr(R"("c","name":"amazon_ad_error")")));
}

TEST_F(MonitorsTest, ABidderThatWasNotStartedIsNotAsked) {
  SetBidderId("s_android_app_id", "");
  StartMediation();
  // Neither format waits for a bidder that did not start: both loads succeed and no bid is
  // requested.
  EXPECT_TRUE(Await(LoadBanner("u")));
  EXPECT_TRUE(Await(interstitial->LoadAdAsync("u")));
  EXPECT_THAT(Calls("headerBidding", "RequestBid"), IsEmpty());
}

}  // namespace
}  // namespace tests
