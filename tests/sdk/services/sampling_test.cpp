/*
 * Checks which events a random sample lets through to analytics and attribution. Some tests send
 * events through the services and look at what reaches the doubles; there the sampling applies
 * once StartServices has initialized both. The others ask an EventSampler directly, with a seed in
 * place of an install.
 */
#include <fmt/format.h>

#include "sdk/foundation/app/application_info.h"
#include "sdk/services/attribution/attribution_events.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/sampling/event_sampler.h"
#include "sdk/services/tracking/analytics.h"
#include "tests/support/services/services_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;

class Sampling : public tests::ServicesTest {
 protected:
  tests::Lines Surviving(std::initializer_list<const char*> names) {
    for (const char* name : names) Analytics::DesignEvent(name);
    return analytics->TakeNames();
  }

  static void StartServices() {
    PelkoBridgeServices::Analytics().front()->Initialize({});
    PelkoBridgeServices::Attributions().front()->Initialize("");
  }
};

TEST_F(Sampling, PurchasesPassTheSamplingUnchanged) {
  StartServices();
  PelkoBridgeServices::Analytics().front()->TrackIapRevenue(
      {.ProductId = "gems_50", .Currency = "EUR", .Price = 1.99, .TransactionId = "t1"});
  EXPECT_THAT(analytics->calls, ElementsAre("start", "purchase gems_50 1.99 EUR"));
}

TEST_F(Sampling, FollowsTheFirstMatchingOverrideOnceInitializedAndSkipsBrokenOnes) {
  UseCatalog(R"({"sdk-analytics-sampling": {"DefaultSampling": 0, "Overrides": [
      null, {"Sampling": 1}, {"EventMatchRegex": "(", "Sampling": 1},
      {"EventMatchRegex": "^wave_", "Sampling": 0}, {"EventMatchRegex": "start", "Sampling": 1}]}})");
  EXPECT_THAT(Surviving({"early"}), ElementsAre("early"));
  StartServices();

  const std::size_t errorsBefore = log.Errors().size();
  // wave_start also contains start, but the earlier ^wave_ override decides. Matching heeds case,
  // so run_START falls to the default 0, as does early, although it passed before initialization.
  // The unusable overrides cost one error in total.
  EXPECT_THAT(Surviving({"wave_start", "run_started", "run_START", "early"}), ElementsAre("run_started"));
  EXPECT_EQ(log.Errors().size(), errorsBefore + 1);
  // Attribution has a sampling section of its own, so the analytics default of 0 does not touch
  // it.
  AttributionEvents::Track("early");
  EXPECT_THAT(attribution->Take(), ElementsAre("early"));
}

TEST_F(Sampling, TakesNullOverridesAsNone) {
  UseCatalog(R"({"sdk-analytics-sampling": {"Overrides": null}, "sdk-attribution-sampling": {"DefaultSampling": 0}})");
  StartServices();
  EXPECT_THAT(Surviving({"wave_start", ""}), ElementsAre("wave_start"));
  AttributionEvents::Track("rv_watched");
  AttributionEvents::TrackWithPartnerParameters("af_ad_view", {});
  EXPECT_THAT(attribution->Take(), testing::IsEmpty());
}

TEST_F(Sampling, KeepsItsShareOfInstallsAndEachDecision) {
  const auto config = std::make_shared<EventSamplingConfig>(EventSamplingConfig{.DefaultSampling = 0.25f});
  const auto current = [config] { return config; };
  int kept = 0;
  // 2000 seeds at a share of 0.25 keep 500 on average with a standard deviation of about 19, so 60
  // allows for about three deviations.
  for (int seed = 0; seed < 2000; ++seed) kept += !EventSampler(current, seed).IsEventDiscarded("event");
  EXPECT_NEAR(kept, 500, 60);

  EventSampler sampler(current, 1);
  config->DefaultSampling = 0;
  EXPECT_TRUE(sampler.IsEventDiscarded("decided"));
  // The configuration changes in place, yet a name already judged keeps its answer; a new name
  // follows the new share.
  config->DefaultSampling = 1;
  EXPECT_TRUE(sampler.IsEventDiscarded("decided"));
  EXPECT_FALSE(sampler.IsEventDiscarded("new"));

  // In the editor even a name already judged as discarded goes through.
  ApplicationInfo::SetActive({.IsEditor = true});
  EXPECT_FALSE(sampler.IsEventDiscarded("decided"));
}

TEST_F(Sampling, KeepsEachDecisionOfAnEarlierConfigurationAmongNamesThatNeverRepeat) {
  auto config = std::make_shared<const EventSamplingConfig>(EventSamplingConfig{.DefaultSampling = 0});
  EventSampler sampler([&config] { return config; }, 1);
  EXPECT_TRUE(sampler.IsEventDiscarded("decided"));
  config = std::make_shared<const EventSamplingConfig>(EventSamplingConfig{.DefaultSampling = 1});
  // With a share of 1, a forgotten name would be judged anew and kept. The check after the loop
  // thus shows that a discard outlives 5000 other names as well as the exchanged configuration.
  for (int played = 0; played < 5000; ++played) {
    ASSERT_FALSE(sampler.IsEventDiscarded(fmt::format("Playtime:InSeconds:{}", played)));
  }
  EXPECT_TRUE(sampler.IsEventDiscarded("decided"));
  EXPECT_FALSE(sampler.IsEventDiscarded("Playtime:InSeconds:7"));
}

}  // namespace
}  // namespace sdk
